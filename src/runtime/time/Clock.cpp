/*
 * Reads steady time from the shared Scheduler, and wall time from the system or, in test mode,
 * from steady time plus an offset. TestClock switches that one Scheduler into test mode and moves
 * its time by hand, so its effect is process-wide and ends with its destructor.
 */
#include "runtime/time/Clock.h"

#include <QDateTime>

#include "runtime/time/Loop.h"
#include "runtime/time/Scheduler.h"

#include <cmath>

namespace rt {

using detail::Scheduler;

namespace {
// Under a test clock: wall milliseconds minus steady milliseconds.
std::int64_t& wallOffset()
{
    static std::int64_t offset = 0;
    return offset;
}
} // namespace

double Clock::now() { return Scheduler::get().now(); }

std::int64_t Clock::nowMs() { return static_cast<std::int64_t>(std::floor(Scheduler::get().now())); }
std::int64_t Clock::wallMs() { return testMode() ? nowMs() + wallOffset() : QDateTime::currentMSecsSinceEpoch(); }

QDateTime Clock::wall() { return QDateTime::fromMSecsSinceEpoch(wallMs()); }

bool Clock::testMode() { return Scheduler::get().testMode(); }

void Clock::reset()
{
    auto& s = Scheduler::get();
    if (s.testMode())
        s.leaveTestMode();
    s.clearTasks();
    wallOffset() = 0;
}

TestClock::TestClock(double startMs)
{
    Loop::reset();
    Scheduler::get().enterTestMode(startMs);
    wallOffset() = 0;
}

// The delegated constructor runs first, because setWall needs the test time already in place to
// work out its offset.
TestClock::TestClock(const QDateTime& wallStart, double startMs) : TestClock(startMs)
{
    setWall(wallStart);
}

TestClock::~TestClock()
{
    Scheduler::get().leaveTestMode();
    wallOffset() = 0;
    Loop::reset();
}

double TestClock::now() const { return Scheduler::get().now(); }

void TestClock::advance(double ms)
{
    auto& s = Scheduler::get();
    // A negative ms counts as zero, so time does not run backwards.
    s.advanceTo(s.now() + std::max(0.0, ms));
}

void TestClock::stepFrame() { Scheduler::get().advanceTo(Scheduler::get().nextFrameTime()); }

void TestClock::stepFrames(int n)
{
    for (int i = 0; i < n; ++i)
        stepFrame();
}

double TestClock::nextFrameTime() const { return Scheduler::get().nextFrameTime(); }

void TestClock::setWall(const QDateTime& wall) { setWallMs(wall.toMSecsSinceEpoch()); }

// With nowMs at 5000, setting 1000000 stores 995000; after advance(250) wallMs gives 5250 + 995000
// = 1000250.
void TestClock::setWallMs(std::int64_t ms) { wallOffset() = ms - Clock::nowMs(); }

} // namespace rt
