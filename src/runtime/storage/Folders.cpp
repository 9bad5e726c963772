/*
 * Finds each working folder in the same order: an override kept in one process-wide State, then an
 * environment variable, then a platform default. The setters fill that State and reset empties it,
 * so the variables apply again. A variable is read at each call that finds no override, so a
 * change to it shows at once.
 */
#include "runtime/storage/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rt {
namespace {

struct State {
    QString program, storage, documents, desktop;
};

State& state()
{
    static State s;
    return s;
}

QString clean(const QString& dir)
{
    // A relative path is resolved against the current directory of the moment, so a stored
    // override stays put if that directory changes later.
    return QDir::cleanPath(QDir(dir).absolutePath());
}

QString fromEnv(const char* name)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString() : clean(QString::fromLocal8Bit(v));
}

} // namespace

QString Folders::programDir()
{
    if (!state().program.isEmpty())
        return state().program;
    QString env = fromEnv("POS_PROGRAM_DIR");
    if (!env.isEmpty())
        return env;
    // The executable's path needs an application object. Before one exists the current directory
    // is the answer; it is not kept, so a later call can still give the executable's folder.
    if (QCoreApplication::instance()) {
        // the executable's real folder: started through a link (an installed
        // copy's bin/), the program still finds the files beside it; the
        // executable stays where it is, so its folder is resolved once
        static const QString real = [] {
            const QString canonical = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
            return clean(canonical.isEmpty() ? QCoreApplication::applicationDirPath() : canonical);
        }();
        return real;
    }
    return clean(QDir::currentPath());
}

QString Folders::storageDir()
{
    QString dir = state().storage;
    if (dir.isEmpty())
        dir = fromEnv("POS_HOME");
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dir.isEmpty())
            dir = QDir::homePath() + QStringLiteral("/.nolt");
        dir = clean(dir);
    }
    // Done at every call, also for an override, so callers can build file paths under it straight
    // away.
    QDir().mkpath(dir);
    return dir;
}

QString Folders::documentsDir()
{
    if (!state().documents.isEmpty())
        return state().documents;
    QString env = fromEnv("POS_DOCUMENTS");
    if (!env.isEmpty())
        return env;
    return clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString Folders::desktopDir()
{
    if (!state().desktop.isEmpty())
        return state().desktop;
    QString env = fromEnv("POS_DESKTOP");
    if (!env.isEmpty())
        return env;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return clean(dir.isEmpty() ? QDir::homePath() : dir);
}

void Folders::setDesktopDir(const QString& dir)
{
    // An empty dir lifts the override; passed to clean it would name the current directory
    // instead.
    state().desktop = dir.isEmpty() ? QString() : clean(dir);
}

void Folders::setProgramDir(const QString& dir)
{
    state().program = dir.isEmpty() ? QString() : clean(dir);
}

void Folders::setStorageDir(const QString& dir)
{
    state().storage = dir.isEmpty() ? QString() : clean(dir);
}

void Folders::setDocumentsDir(const QString& dir)
{
    state().documents = dir.isEmpty() ? QString() : clean(dir);
}

void Folders::reset()
{
    state() = State{};
}

} // namespace rt
