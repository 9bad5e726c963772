#pragma once
// The idle timer: tenths of a second since the last mouse or keyboard input
// on the window; while armed, "idleHandler" is sent each time the lock time
// ("IDLE_TIMES" seconds) passes without input.

#include "runtime/events/EventDispatcher.h"

#include <QString>

#include <memory>

namespace rt {
class Stage;
}

class TimeOutUtil {
public:
    TimeOutUtil() = delete;
    static inline const QString IDLE_HANDLER = QStringLiteral("idleHandler");

    static QString idleCount; // lock time in seconds as read at the last arming, "0" at start

    // Reads "IDLE_TIMES"; arms when it is a number above 0.
    static void systemManagerIde();
    static void destroyTimeOut();
    static bool armed();

    // Restarts the idle count (mouse or keyboard input).
    static void userInput();
    // Hears the stage's mouse and key input from now on.
    static void attach(rt::Stage& stage);
    // Tenths of a second since the last input.
    static int count();

    static rt::EventDispatcher& eventDispatcher();
    static void reset();
};
