#pragma once

#include "runtime/events/EventDispatcher.h"

#include <QString>

// A second idle timer of the same kind, armed by nothing; the fault router
// sends "popTimeOutWnd" on its channel when it marks a session lost.
class TimeOutUtilCore {
public:
    TimeOutUtilCore() = delete;
    static inline const QString POP_TIME_OUT_WND = QStringLiteral("popTimeOutWnd");
    static inline const QString IDLE_HANDLER = QStringLiteral("idleHandler");

    // seconds <= 0: 1800 s.
    static void startTimeOut(int seconds);
    static void stopTimeOut();
    static void userInput();
    static rt::EventDispatcher& eventDispatcher();
    static void reset();
};
