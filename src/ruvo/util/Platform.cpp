/*
 * Derives platform facts from three strings and serves them from a cache. The accessors all go
 * through get(), which fills the cache on first use from rt::Capabilities or, after overrideFacts,
 * from the stored Source. osVersion keeps a second cache built on the first, so overrideFacts and
 * reset clear both.
 */
#include "ruvo/util/Platform.h"

#include "ruvo/core/RuvoUI.h"
#include "runtime/core/System.h"

#include <QRegularExpression>
#include <optional>

namespace ruvo {

namespace {
struct Facts {
    QString version, os, playerType;
    bool isAndroid = false, isIOS = false, isBlackBerry = false, isMobile = false;
    bool isMac = false, isWindows = false, isLinux = false, isIPad = false;
    bool isDesktop = true, isDesktopRuntime = false, isBrowser = false;
};

// While overridden is true all three strings come from here, empty ones included; they are not
// mixed with the runtime's values.
struct Source {
    bool overridden = false;
    QString version, os, playerType;
};

std::optional<Facts>& facts()
{
    static std::optional<Facts> f;
    return f;
}
Source& source()
{
    static Source s;
    return s;
}
std::optional<QString>& osVersionCache()
{
    static std::optional<QString> v;
    return v;
}

const Facts& get()
{
    auto& f = facts();
    if (!f) {
        Facts n;
        const Source& s = source();
        n.version = s.overridden ? s.version : rt::Capabilities::version();
        n.os = s.overridden ? s.os : rt::Capabilities::os();
        n.playerType = s.overridden ? s.playerType : rt::Capabilities::playerType();
        // These are case-sensitive substring tests: a version of "AND 21,0,0,1" sets isAndroid and
        // with it isMobile.
        n.isAndroid = n.version.contains(QStringLiteral("AND"));
        n.isIOS = n.version.contains(QStringLiteral("IOS"));
        n.isBlackBerry = n.version.contains(QStringLiteral("QNX"));
        n.isMobile = n.isAndroid || n.isIOS || n.isBlackBerry;
        n.isMac = n.os.contains(QStringLiteral("Mac OS"));
        n.isWindows = n.os.contains(QStringLiteral("Windows"));
        n.isLinux = n.os.contains(QStringLiteral("Linux"));
        // isIPad reads os while isIOS reads version, so neither flag follows from the other.
        n.isIPad = n.os.contains(QStringLiteral("iPad"));
        // Whatever is not one of the three mobile systems counts as desktop, an unknown version
        // string included.
        n.isDesktop = !n.isMobile;
        n.isDesktopRuntime = n.playerType == QStringLiteral("Desktop");
        n.isBrowser = n.playerType == QStringLiteral("Plugin") || n.playerType == QStringLiteral("ActiveX");
        f = n;
    }
    return *f;
}
} // namespace

QString Platform::version() { return get().version; }
QString Platform::os() { return get().os; }
QString Platform::playerType() { return get().playerType; }
bool Platform::isAndroid() { return get().isAndroid; }
bool Platform::isIOS() { return get().isIOS; }
bool Platform::isBlackBerry() { return get().isBlackBerry; }
bool Platform::isMobile() { return get().isMobile; }
bool Platform::isMac() { return get().isMac; }
bool Platform::isWindows() { return get().isWindows; }
bool Platform::isLinux() { return get().isLinux; }
bool Platform::isIPad() { return get().isIPad; }
bool Platform::isDesktop() { return get().isDesktop; }
bool Platform::isDesktopRuntime() { return get().isDesktopRuntime; }
bool Platform::isBrowser() { return get().isBrowser; }

QString Platform::osVersion()
{
    auto& cached = osVersionCache();
    if (cached)
        return *cached;
    const Facts& f = get();
    QString result;
    if (f.isIOS) {
        // An os of "iPhone OS 9.3.5 iPad4,1" gives "9.3.5"; the capture stops at the space.
        static const QRegularExpression ios(QStringLiteral("iPhone OS ([0-9.]+)"));
        auto m = ios.match(f.os);
        if (m.hasMatch())
            result = m.captured(1);
    } else if (f.isAndroid) {
        // The host offers no Android version.
        result = QString();
    } else {
        // "Windows 10" gives "10" and "Mac OS 10.11.6" gives "10.11.6".
        static const QRegularExpression other(QStringLiteral("[A-Za-z ]+([0-9.]+)"));
        auto m = other.match(f.os);
        if (m.hasMatch())
            result = m.captured(1);
    }
    // The outcome is kept even when no number was found, so the search is not repeated until the
    // cache is cleared.
    cached = result.isNull() ? QStringLiteral("") : result;
    return *cached;
}

void Platform::overrideFacts(const QString& version, const QString& os, const QString& playerType)
{
    source() = Source{true, version, os, playerType};
    // Without clearing both caches, values computed from the earlier strings would still be
    // returned.
    facts().reset();
    osVersionCache().reset();
}

void Platform::reset()
{
    source() = Source{};
    facts().reset();
    osVersionCache().reset();
}

} // namespace ruvo
