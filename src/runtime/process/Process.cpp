/*
 * Starts detached programs and opens web addresses or local files, each through a replaceable
 * function with Qt's own call as the fallback. Input is checked before the replacement is
 * consulted, so a test's function sees just what passed the checks. The two replacements are
 * process-wide state without a lock.
 */
#include "runtime/process/Process.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

namespace rt::process {
namespace {

std::function<bool(const QString&, const QStringList&)>& starter()
{
    static std::function<bool(const QString&, const QStringList&)> f;
    return f;
}

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> f;
    return f;
}

} // namespace

bool canStartProcesses()
{
    return true;
}

bool isWindows()
{
    return QSysInfo::productType().toLower().contains(QLatin1String("win"));
}

bool start(const QString& program, const QStringList& args)
{
    if (program.isEmpty())
        return false;
    if (starter())
        return starter()(program, args);
    return QProcess::startDetached(program, args);
}

bool openUrl(const QString& urlOrPath)
{
    if (urlOrPath.isEmpty())
        return false;
    QUrl url;
    // Strict parsing does not repair bad characters. Text that matches no accepted scheme is still
    // tried as a path: "C:/a.pdf" parses with scheme "c" and reaches the last file test.
    const QUrl parsed(urlOrPath, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        if (parsed.host().isEmpty())
            return false;
        url = parsed;
    } else if (parsed.isValid() && scheme == QLatin1String("file")) {
        // isFile() is false for a directory, so folders are refused here and below.
        if (!QFileInfo(parsed.toLocalFile()).isFile())
            return false;
        url = parsed;
    } else if (QFileInfo(urlOrPath).isFile()) {
        url = QUrl::fromLocalFile(QFileInfo(urlOrPath).absoluteFilePath());
    } else {
        return false;
    }
    const QString s = url.toString();
    if (opener())
        return opener()(s);
    return QDesktopServices::openUrl(url);
}

void setStarter(std::function<bool(const QString&, const QStringList&)> fn)
{
    starter() = std::move(fn);
}

void setOpener(std::function<bool(const QString&)> fn)
{
    opener() = std::move(fn);
}

} // namespace rt::process
