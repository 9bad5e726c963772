/*
 * Checks frames, timeouts, intervals, timers and wall time, mostly on a clock that moves when a
 * test tells it to. A test makes a TestClock, registers callbacks, steps or advances the clock,
 * then reads what the callbacks counted or logged. The callbacks run inside the stepping call, so
 * the results can be checked straight after it. The RealClock tests turn to the static Clock and
 * Loop, one driven by the Qt event loop and the other compared with the system time.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(TestClockFrames, FramesRunAt24PerSecondWithEnterFrameBroadcast)
{
    TestClock clock;
    auto offStage = make<Sprite>();   // not on any stage: still gets enterFrame
    std::vector<double> times;
    offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { times.push_back(Clock::now()); });
    clock.stepFrames(3);
    ASSERT_EQ(times.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(times[static_cast<size_t>(i)], (i + 1) * 1000.0 / 24, 1e-9);
    // Three frames took 3 * 1000 / 24 = 125 ms, so this runs to 1125 ms, exactly when frame 27 is
    // due. The end of the span counts as inside it.
    clock.advance(1000);
    EXPECT_EQ(times.size(), 27u);
    EXPECT_EQ(Loop::frameCount(), 27);
}

TEST(TestClockFrames, TimersAndFramesRunInTimeOrder)
{
    TestClock clock;
    QStringList log;
    auto node = make<Sprite>();
    node->addEventListener(Event::ENTER_FRAME, [&](Event&) { log << QStringLiteral("frame@%1").arg(Clock::now(), 0, 'f', 1); });
    setTimeout([&] { log << QStringLiteral("t100@%1").arg(Clock::now()); }, 100);
    setTimeout([&] { log << QStringLiteral("t30@%1").arg(Clock::now()); }, 30);
    const TimeoutId cancelled = setTimeout([&] { log << "cancelled"; }, 50);
    // Two repeats of 45 ms tick at 45 and 90 ms. TIMER_COMPLETE follows the last tick, and the
    // timer then stops running without a call to stop().
    auto timer = make<Timer>(45, 2);
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) { log << QStringLiteral("timer@%1").arg(Clock::now()); });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log << "complete"; });
    timer->start();
    clearTimeout(cancelled);
    // The order follows due times, not registration: t30 was set after t100. The third frame, due
    // at 125 ms, falls outside.
    clock.advance(100);
    EXPECT_EQ(log, QStringList({"t30@30", "frame@41.7", "timer@45", "frame@83.3", "timer@90", "complete",
                                "t100@100"}));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 2);
    EXPECT_DOUBLE_EQ(clock.now(), 100);
}

TEST(TestClockFrames, TimerStoppedInItsHandlerAndResetRestarts)
{
    TestClock clock;
    Timer t(10);
    int ticks = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) {
        if (++ticks == 3)
            t.stop();
    });
    t.start();
    // Ticks come at 10, 20 and 30 ms; the stop made inside the third must hold for the other 70
    // ms.
    clock.advance(100);
    EXPECT_EQ(ticks, 3);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    t.start();
    // Restarted at 100 ms, the timer is due at 110 ms, so this span holds exactly one more tick.
    clock.advance(10);
    EXPECT_EQ(ticks, 4);
}

TEST(TestClockFrames, DestroyedTimerNeverFires)
{
    TestClock clock;
    // Lives outside the block, so a late tick would still have a valid counter to write to.
    int ticks = 0;
    {
        // t is the one reference the test holds. A started timer must not be kept alive by the
        // clock, or leaving the block would not destroy it.
        auto t = make<Timer>(10);
        t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
        t->start();
    }
    clock.advance(50);
    EXPECT_EQ(ticks, 0);
}

TEST(TestClockFrames, IntervalRepeatsUntilCleared)
{
    TestClock clock;
    int n = 0;
    TimeoutId id = 0;
    // id is captured by reference because setInterval returns it after the lambda is built.
    // Clearing happens inside the fourth call, at 100 ms; 500 ms would otherwise hold 20 calls.
    id = setInterval([&] {
        if (++n == 4)
            clearInterval(id);
    }, 25);
    clock.advance(500);
    EXPECT_EQ(n, 4);
}

TEST(TestClockFrames, RenderOnlyAfterInvalidateOncePerInvalidation)
{
    TestClock clock;
    auto stage = std::make_shared<Stage>();
    auto node = make<Sprite>();
    auto offStage = make<Sprite>();
    stage->addChild(node);
    QStringList log;
    node->addEventListener(Event::ENTER_FRAME, [&](Event&) { log << "enterFrame"; });
    node->addEventListener(Event::RENDER, [&](Event&) { log << "render"; });
    offStage->addEventListener(Event::RENDER, [&](Event&) { log << "offstage-render"; });
    clock.stepFrame();
    EXPECT_EQ(log, QStringList({"enterFrame"}));
    log.clear();
    stage->invalidate();
    // Two requests before one frame merge into a single render, which uses them up: the frame
    // after it logs enterFrame alone.
    stage->invalidate();
    clock.stepFrame();
    EXPECT_EQ(log, QStringList({"enterFrame", "render"}));
    log.clear();
    clock.stepFrame();
    EXPECT_EQ(log, QStringList({"enterFrame"}));
    log.clear();
    // Invalidated from an enterFrame handler: render follows in the same frame.
    node->addEventListener(Event::ENTER_FRAME, [&](Event&) { stage->invalidate(); });
    clock.stepFrame();
    EXPECT_EQ(log, QStringList({"enterFrame", "render"}));
}

TEST(TestClockFrames, FrameRateChangeTakesEffectFromTheNextFrame)
{
    TestClock clock;
    auto stage = std::make_shared<Stage>();
    EXPECT_DOUBLE_EQ(stage->frameRate(), 24);
    stage->setFrameRate(10);
    // The rate was set before any frame ran, so the first one already comes at 1000 / 10 = 100 ms
    // instead of 41.7 ms.
    clock.stepFrame();
    EXPECT_DOUBLE_EQ(clock.now(), 100);
    clock.stepFrame();
    EXPECT_DOUBLE_EQ(clock.now(), 200);
}

TEST(TestClockFrames, ListenerRemovedByAnEarlierOneDoesNotGetTheFrame)
{
    TestClock clock;
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    int bCalls = 0;
    ListenerId bId = b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bCalls; });
    // b and bId are captured by reference, so the handler removes the registration made below, not
    // the first one. The test on b matters in the second frame, when b is already null.
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (b)
            b->removeEventListener(Event::ENTER_FRAME, bId);
    });
    // b listened first, so it ran first; swap by re-adding.
    b->removeEventListener(Event::ENTER_FRAME, bId);
    // Now the listener of a comes first, and its removal must take effect within the broadcast
    // already under way.
    bId = b->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++bCalls; });
    clock.stepFrame();
    EXPECT_EQ(bCalls, 0);
    b.reset();   // a destroyed dispatcher drops out of the broadcast
    clock.stepFrame();
}

} // namespace

#include "runtime/core/Uncaught.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

namespace {

TEST(Uncaught, ErrorsFromTimersAndFramesGoToTheHandlerAndTheLoopGoesOn)
{
    TestClock clock;
    QStringList errors;
    // The message can be read only by rethrowing the exception_ptr. The handler refers to a local
    // list, so it is reset before the test returns.
    setUncaughtErrorHandler([&](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors << ex.what();
        }
    });
    auto bad = make<Sprite>();
    auto good = make<Sprite>();
    int goodFrames = 0, laterTimeouts = 0;
    // Registered ahead of good, so the throw comes first and must not cost good its frame.
    bad->addEventListener(Event::ENTER_FRAME, [](Event&) { throw std::runtime_error("frame"); });
    good->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++goodFrames; });
    setTimeout([] { throw std::runtime_error("timeout"); }, 10);
    setTimeout([&] { ++laterTimeouts; }, 20);
    // Takes in the timeouts at 10 and 20 ms and one frame at 41.7 ms, hence "timeout" before
    // "frame".
    clock.advance(50);
    resetUncaughtErrorHandler();
    EXPECT_EQ(goodFrames, 1);
    EXPECT_EQ(laterTimeouts, 1);
    EXPECT_EQ(errors, QStringList({"timeout", "frame"}));
}

TEST(RealClock, FramesAndTimeoutsRunFromTheQtEventLoop)
{
    Clock::reset();
    auto node = make<Sprite>();
    int frames = 0;
    bool fired = false;
    node->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    setTimeout([&] { fired = true; }, 5);
    Loop::start();
    QElapsedTimer wait;
    wait.start();
    // The 5000 ms limit turns a stalled loop into failed expectations instead of a hang.
    while ((frames < 2 || !fired) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    Loop::stop();
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(fired);
    Loop::reset();
}

TEST(RealClock, WallTimeIsTheTimeOfDayAndTheTestClockUnderTest)
{
    Clock::reset();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 wall = Clock::wallMs();
    EXPECT_GE(wall, before);
    EXPECT_LE(wall, QDateTime::currentMSecsSinceEpoch());
    {
        TestClock clock(5000);
        EXPECT_EQ(Clock::wallMs(), 5000);
        clock.advance(250);
        EXPECT_EQ(Clock::wallMs(), 5250);
        // Epoch milliseconds read in the zone TZ names.
        EXPECT_EQ(Clock::wall(), QDateTime::fromMSecsSinceEpoch(5250));
        // QDateTime equality compares instants, so the local time spec needs a check of its own.
        EXPECT_EQ(Clock::wall().timeSpec(), Qt::LocalTime);
    }
}

TEST(TestClockWall, StartsAtTheGivenWallTimeInAnyZoneAndMovesWithTheSteadyClock)
{
    // 23:59:30 in Shanghai is 15:59:30 UTC: the same instant whatever TZ says.
    const QDateTime shanghai(QDate(2026, 3, 7), QTime(23, 59, 30), QTimeZone("Asia/Shanghai"));
    // The second argument starts the steady clock, independently of the wall time.
    TestClock clock(shanghai, 1000);
    EXPECT_DOUBLE_EQ(Clock::now(), 1000);
    EXPECT_EQ(Clock::wallMs(), shanghai.toMSecsSinceEpoch());
    EXPECT_EQ(Clock::wall(), shanghai);
    EXPECT_EQ(Clock::wall().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(Clock::wall().toUTC().time(), QTime(15, 59, 30));

    int fired = 0;
    setTimeout([&] { ++fired; }, 60000);
    clock.advance(60000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Clock::wall(), shanghai.addSecs(60));
}

TEST(TestClockWall, SettingTheWallClockMovesNeitherTheSteadyClockNorTheTimers)
{
    TestClock clock;
    int fired = 0;
    setTimeout([&] { ++fired; }, 500);
    const QDateTime local(QDate(2026, 11, 1), QTime(1, 30), Qt::LocalTime);
    // A jump of the wall clock must not make the 500 ms timeout due, since delays run on the
    // steady clock.
    clock.setWall(local);
    EXPECT_DOUBLE_EQ(Clock::now(), 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Clock::wall(), local);
    clock.setWall(local.addDays(-2)); // back in time, as an operator may set it
    EXPECT_EQ(Clock::wall(), local.addDays(-2));
    clock.advance(500);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Clock::wallMs(), local.addDays(-2).toMSecsSinceEpoch() + 500);
    // Zero is an ordinary wall time here, the epoch itself, and does not mean unset.
    clock.setWallMs(0);
    EXPECT_EQ(Clock::wallMs(), 0);
}

TEST(TestClockWall, EachTestClockStartsFromItsOwnWallTime)
{
    {
        TestClock clock(QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC));
        EXPECT_EQ(Clock::wall().toUTC().date(), QDate(2030, 1, 1));
    }
    // Must show its own start, with nothing left over from the 2030 clock destroyed above.
    TestClock plain(42);
    EXPECT_EQ(Clock::wallMs(), 42);
}

} // namespace
