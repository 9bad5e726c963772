#include "shell/TimeOutUtilCore.h"

#include "shell/IdleCount.h"

namespace {
IdleCount& core()
{
    static IdleCount s;
    return s;
}
} // namespace

rt::EventDispatcher& TimeOutUtilCore::eventDispatcher()
{
    static auto d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

void TimeOutUtilCore::startTimeOut(int seconds)
{
    IdleCount& s = core();
    s.limit = seconds > 0 ? seconds * 10 : 18000;
    s.armed = true;
    s.count = 0;
    s.ensureTimer(eventDispatcher(), {POP_TIME_OUT_WND, IDLE_HANDLER});
}

void TimeOutUtilCore::stopTimeOut() { core().armed = false; }
void TimeOutUtilCore::userInput() { core().count = 0; }

void TimeOutUtilCore::reset()
{
    core().dropTimer();
    core() = IdleCount();
    eventDispatcher().removeAllEventListeners();
}
