/*
 * Builds the full paths of the database, resource, module and image folders beneath the storage
 * folder, and native-style paths for names inside the first three. Each folder path is worked out
 * on first request and then held in one process-wide cache, which reset() empties. The module
 * folder also depends on the build kind, so config.xml has to be loaded before that path is first
 * asked for. A separate step copies a database from beside the program folder when the expected
 * one is missing.
 */
#include "util/config/FilePathUtil.h"

#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "util/config/LoadConfig.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {
// An empty optional means "not worked out yet".
struct Paths {
    std::optional<QString> db, resource, modules, bck;
};
Paths& paths()
{
    static Paths p;
    return p;
}
QString withSep(const QString& p)
{
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}
} // namespace

QString FilePathUtil::DB_DIRECTORY() { return QStringLiteral("db"); }
QString FilePathUtil::RESOURCE_DIRECTORY() { return QStringLiteral("Tavelo_resource"); }
QString FilePathUtil::MODULES_DIRECTORY() { return QStringLiteral("Tavelo_modules"); }
QString FilePathUtil::BCK_IMG() { return QStringLiteral("Tavelo_img"); }

QString FilePathUtil::DB_FULL_PATH()
{
    if (!paths().db) {
        const QString p = withSep(rt::Folders::storageDir()) + DB_DIRECTORY();
        // Only this folder is created here; the other getters return their path whether or not the
        // folder exists.
        QDir().mkpath(p);
        paths().db = withSep(p);
    }
    return *paths().db;
}

QString FilePathUtil::RESOURCE_FULL_PATH()
{
    if (!paths().resource)
        paths().resource = withSep(withSep(rt::Folders::storageDir()) + RESOURCE_DIRECTORY());
    return *paths().resource;
}

QString FilePathUtil::MODULES_FULL_PATH()
{
    if (!paths().modules) {
        if (isDebugBuild()) {
            // The storage path cut at its last two separators, then
            // "TaveloModules/bin-debug".
            QString s = rt::Folders::storageDir();
            // Without this the first cut would remove only the trailing slash. Storage "/a/b/c/"
            // is cut to "/a/b", then "/a", and gives "/a/TaveloModules/bin-debug/".
            if (s.endsWith(QLatin1Char('/')))
                s.chop(1);
            QString parent = s.left(qMax(0, s.lastIndexOf(QLatin1Char('/'))));
            parent = parent.left(qMax(0, parent.lastIndexOf(QLatin1Char('/'))));
            paths().modules = withSep(parent + QStringLiteral("/TaveloModules/bin-debug"));
        } else {
            paths().modules = withSep(withSep(rt::Folders::storageDir()) + MODULES_DIRECTORY());
        }
    }
    return *paths().modules;
}

QString FilePathUtil::BCKIMG_PATH()
{
    if (!paths().bck)
        paths().bck = withSep(withSep(rt::Folders::storageDir()) + BCK_IMG());
    return *paths().bck;
}

QString FilePathUtil::getDBUrl(const QString& dbName)
{
    return QDir::toNativeSeparators(DB_FULL_PATH() + dbName);
}

QString FilePathUtil::getResourceUrl(const QString& url)
{
    return QDir::toNativeSeparators(RESOURCE_FULL_PATH() + url);
}

QString FilePathUtil::getModuleUrl(const QString& url)
{
    return QDir::toNativeSeparators(MODULES_FULL_PATH() + url);
}

bool FilePathUtil::isDebugBuild()
{
    return LoadConfig::updateXMLPath == QLatin1String("debug");
}

void FilePathUtil::copyDBFromOldVersion(const QString& newFile0)
{
    // The search for the storage path needs forward slashes, while getDBUrl() hands out native
    // separators.
    const QString newFile = QDir::fromNativeSeparators(newFile0);
    if (QFileInfo::exists(newFile))
        return;
    const QString storage = rt::Folders::storageDir();
    const int at = newFile.indexOf(storage);
    if (at < 0)
        return;
    QString program = rt::Folders::programDir();
    if (program.endsWith(QLatin1Char('/')))
        program.chop(1);
    const QString programParent = program.left(qMax(0, program.lastIndexOf(QLatin1Char('/'))));
    QString older = newFile;
    // With storage "/u/data" and program folder "/opt/app/bin", "/u/data/db/x.db" becomes
    // "/opt/app/db/x.db".
    older.replace(at, storage.size(), programParent);
    if (older != newFile && QFileInfo(older).isFile())
        rt::files::copyFile(older, newFile, true);
}

void FilePathUtil::reset()
{
    paths() = Paths{};
}
