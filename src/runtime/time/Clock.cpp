#include "runtime/time/Clock.h"

#include <QDateTime>

#include "runtime/time/Loop.h"
#include "runtime/time/Scheduler.h"

#include <cmath>

namespace rt {

using detail::Scheduler;

double Clock::now() { return Scheduler::get().now(); }

std::int64_t Clock::nowMs() { return static_cast<std::int64_t>(std::floor(Scheduler::get().now())); }
std::int64_t Clock::wallMs() { return testMode() ? nowMs() : QDateTime::currentMSecsSinceEpoch(); }

bool Clock::testMode() { return Scheduler::get().testMode(); }

void Clock::reset()
{
    auto& s = Scheduler::get();
    if (s.testMode())
        s.leaveTestMode();
    s.clearTasks();
}

TestClock::TestClock(double startMs)
{
    Loop::reset();
    Scheduler::get().enterTestMode(startMs);
}

TestClock::~TestClock()
{
    Scheduler::get().leaveTestMode();
    Loop::reset();
}

double TestClock::now() const { return Scheduler::get().now(); }

void TestClock::advance(double ms)
{
    auto& s = Scheduler::get();
    s.advanceTo(s.now() + std::max(0.0, ms));
}

void TestClock::stepFrame() { Scheduler::get().advanceTo(Scheduler::get().nextFrameTime()); }

void TestClock::stepFrames(int n)
{
    for (int i = 0; i < n; ++i)
        stepFrame();
}

double TestClock::nextFrameTime() const { return Scheduler::get().nextFrameTime(); }

} // namespace rt
