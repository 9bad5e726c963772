#pragma once
// Starting native programs and opening documents. A program is started with
// an argument list and never through a shell.

#include <QString>
#include <QStringList>

#include <functional>

namespace rt::process {

// Whether this platform can start native programs.
bool canStartProcesses();

// Whether the program runs on Windows.
bool isWindows();

// Starts program with args, detached. False when it could not be started.
bool start(const QString& program, const QStringList& args = {});

// Opens an http or https address, or an existing local file, with the
// system's default program. Anything else is refused (false).
bool openUrl(const QString& urlOrPath);

// Tests replace the two system actions; an empty function restores them.
void setStarter(std::function<bool(const QString&, const QStringList&)> fn);
void setOpener(std::function<bool(const QString&)> fn);

} // namespace rt::process
