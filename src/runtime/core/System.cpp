#include "runtime/core/System.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <unistd.h>

namespace rt {

void System::quit()
{
    if (QCoreApplication::instance())
        QCoreApplication::quit();
}

namespace {
// Pages of (virtual size, resident) from /proc/self/statm.
bool statm(std::uint64_t& size, std::uint64_t& resident)
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> parts = f.readAll().simplified().split(' ');
    if (parts.size() < 2)
        return false;
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    size = parts[0].toULongLong() * page;
    resident = parts[1].toULongLong() * page;
    return true;
}
} // namespace

std::uint64_t System::totalMemory()
{
    std::uint64_t size = 0, resident = 0;
    return statm(size, resident) ? resident : 0;
}

std::uint64_t System::freeMemory()
{
    std::uint64_t size = 0, resident = 0;
    if (!statm(size, resident) || size < resident)
        return 0;
    return size - resident;
}

std::uint64_t System::machineFreeMemory()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith("MemAvailable:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                return parts[1].toULongLong() * 1024;
        }
    }
    return 0;
}

QString Capabilities::version()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("WIN 1,0,0,0");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("MAC 1,0,0,0");
#else
    return QStringLiteral("LNX 1,0,0,0");
#endif
}

QString Capabilities::os()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows ") + QSysInfo::productVersion();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
#else
    QString v = QSysInfo::kernelVersion();
    static const QRegularExpression digits(QStringLiteral("^[0-9.]+"));
    const auto m = digits.match(v);
    return QStringLiteral("Linux ") + (m.hasMatch() ? m.captured(0) : v);
#endif
}

QString Capabilities::playerType() { return QStringLiteral("Desktop"); }

double Capabilities::screenDPI()
{
    if (!qGuiApp)
        return 72;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 72;
}

int Capabilities::screenResolutionX()
{
    QScreen* s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? s->geometry().width() : 0;
}

int Capabilities::screenResolutionY()
{
    QScreen* s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? s->geometry().height() : 0;
}

QString Capabilities::language() { return QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')); }

} // namespace rt
