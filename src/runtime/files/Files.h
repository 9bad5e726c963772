#pragma once
// File access helpers.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace rt::files {

bool exists(const QString& path);
// An entry of a folder: its name and whether it is a folder itself.
struct DirEntry {
    QString name;
    bool dir = false;
};
// The folders, then the files of a folder, each in name order (case
// insensitive), without "." and ".."; empty for a folder that cannot be read.
std::vector<DirEntry> listDir(const QString& dir);
// The native form of a path (the platform's separators).
QString nativePath(const QString& path);
bool isFile(const QString& path);
bool isDir(const QString& path);
std::optional<QByteArray> readAll(const QString& path);
std::optional<QString> readText(const QString& path); // UTF-8
// Writes through a temporary file and renames it into place; creates the
// parent folders.
bool writeAll(const QString& path, const QByteArray& data);
bool writeText(const QString& path, const QString& text);
bool copyFile(const QString& from, const QString& to, bool overwrite = true);
bool removeRecursively(const QString& dir);
bool makePath(const QString& dir);
// A new, empty folder under the system temporary folder (kept after use).
QString createTempDir(const QString& prefix = QStringLiteral("nolt"));

// Joins a relative path taken from outside (an archive entry, a download)
// onto base. Answers nothing when the path is absolute, names a drive, holds
// a ".." segment, a NUL or a backslash-absolute form, or would otherwise
// resolve outside base.
std::optional<QString> safeJoin(const QString& base, const QString& relative);

} // namespace rt::files
