/*
 * Wraps Qt's file classes in free functions that report failure through their return value: false,
 * an empty string or an empty optional. Text goes through the byte functions as UTF-8, and writes
 * replace the target only on commit.
 */
#include "runtime/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace rt::files {

std::vector<DirEntry> listDir(const QString& dir)
{
    std::vector<DirEntry> out;
    // QDir takes an empty path as the current directory, which would be listed by mistake.
    if (dir.isEmpty())
        return out;
    const QDir d(dir);
    const auto order = QDir::Name | QDir::IgnoreCase;
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, order))
        out.push_back({f.fileName(), true});
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, order))
        out.push_back({f.fileName(), false});
    return out;
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

bool exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool isDir(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile f(path);
    // An empty optional means the file did not open; an empty file gives an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

std::optional<QString> readText(const QString& path)
{
    auto b = readAll(path);
    if (!b)
        return std::nullopt;
    return QString::fromUtf8(*b);
}

bool writeAll(const QString& path, const QByteArray& data)
{
    // The result is not checked here, because a missing parent makes the open below fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size()) {
        // After a short write the temporary file is dropped and the old target keeps its content.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool writeText(const QString& path, const QString& text)
{
    return writeAll(path, text.toUtf8());
}

bool copyFile(const QString& from, const QString& to, bool overwrite)
{
    if (!QFileInfo(from).isFile())
        return false;
    if (QFileInfo::exists(to)) {
        if (!overwrite)
            return false;
        // QFile::copy refuses an existing target, so it has to go first.
        QFile::remove(to);
    }
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

bool removeRecursively(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    QDir d(dir);
    // A folder that is already gone counts as removed.
    if (!d.exists())
        return true;
    return d.removeRecursively();
}

bool makePath(const QString& dir)
{
    return QDir().mkpath(dir);
}

QString createTempDir(const QString& prefix)
{
    QTemporaryDir t(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
    if (!t.isValid())
        return QString();
    // Without this the destructor of t would delete the folder on return.
    t.setAutoRemove(false);
    return t.path();
}

std::optional<QString> safeJoin(const QString& base, const QString& relative)
{
    if (base.isEmpty() || relative.isEmpty())
        return std::nullopt;
    if (relative.contains(QChar(0)))
        return std::nullopt;
    QString rel = relative;
    // Backslashes become slashes first, so the checks below see one form: "a\..\b" is split into
    // "a", "..", "b".
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (rel.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (rel.size() >= 2 && rel[1] == QLatin1Char(':'))
        return std::nullopt; // drive letter
    const QStringList parts = rel.split(QLatin1Char('/'));
    // Compares whole segments, so a name like "a..b" passes.
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return std::nullopt;
    const QString cleanBase = QDir::cleanPath(QDir(base).absolutePath());
    const QString joined = QDir::cleanPath(cleanBase + QLatin1Char('/') + rel);
    // The trailing slash makes the result lie strictly below base: with base "/data", "a/b" gives
    // "/data/a/b", while "." resolves to "/data" itself and is refused.
    if (!joined.startsWith(cleanBase + QLatin1Char('/')))
        return std::nullopt;
    return joined;
}

} // namespace rt::files
