#pragma once
// Facts about the platform, computed together on first use and kept.
#include <QString>

namespace ruvo {

class Platform {
public:
    static QString version();
    static QString os();
    static QString playerType();
    static bool isAndroid();
    static bool isIOS();
    static bool isBlackBerry();
    static bool isMobile();
    static bool isMac();
    static bool isWindows();
    static bool isLinux();
    static bool isIPad();
    static bool isDesktop();
    static bool isDesktopRuntime();
    static bool isBrowser();
    // Version number taken from os (iOS: after "iPhone OS "); "" when none.
    static QString osVersion();

    // Computes the facts from the given strings in place of the runtime's (tests).
    static void overrideFacts(const QString& version, const QString& os, const QString& playerType);
    // Back to the runtime's facts, computed again on next use (tests).
    static void reset();
};

} // namespace ruvo
