#include "runtime/time/Scheduler.h"

#include "runtime/core/Trace.h"
#include "runtime/core/Uncaught.h"
#include "runtime/time/Loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace rt::detail {

Scheduler& Scheduler::get()
{
    // Never destroyed: Timers that are statics cancel themselves at exit.
    static Scheduler& s = *new Scheduler;
    return s;
}

Scheduler::Scheduler() { real_.start(); }

double Scheduler::now() const
{
    if (test_)
        return testNow_;
    return static_cast<double>(real_.nsecsElapsed()) / 1e6;
}

std::uint64_t Scheduler::schedule(double due, std::function<void()> fn)
{
    const std::uint64_t id = nextId_++;
    const Key key{due, nextSeq_++};
    queue_.emplace(key, std::make_pair(id, std::move(fn)));
    index_.emplace(id, key);
    arm();
    return id;
}

void Scheduler::cancel(std::uint64_t id)
{
    auto it = index_.find(id);
    if (it == index_.end())
        return;
    queue_.erase(it->second);
    index_.erase(it);
}

void Scheduler::setFrameRate(double fps)
{
    if (!(fps > 0))
        fps = 24;
    fps = std::min(fps, 1000.0);
    if (fps == fps_)
        return;
    // Keep the frames already run; the next one follows at the new period.
    const double last = frameOrigin_ + static_cast<double>(frameIndex_) * 1000.0 / fps_;
    frameOrigin_ = last;
    frameIndex_ = 0;
    fps_ = fps;
    arm();
}

double Scheduler::nextFrameTime() const
{
    return frameOrigin_ + static_cast<double>(frameIndex_ + 1) * 1000.0 / fps_;
}

void Scheduler::frameDone(double at)
{
    ++frameIndex_;
    if (!test_ && nextFrameTime() < at) {
        // Fell behind in real time: skip the missed frames instead of bursting.
        frameOrigin_ = at;
        frameIndex_ = 0;
    }
}

void Scheduler::enterTestMode(double start)
{
    clearTasks();
    stopFrames();
    test_ = true;
    testNow_ = start;
    frameOrigin_ = start;
    frameIndex_ = 0;
}

void Scheduler::leaveTestMode()
{
    clearTasks();
    test_ = false;
    resetFrames();
}

bool Scheduler::runNextDue(double limit, bool frames)
{
    const bool haveTask = !queue_.empty() && queue_.begin()->first.due <= limit;
    const double frameAt = nextFrameTime();
    const bool haveFrame = frames && frameAt <= limit;
    if (!haveTask && !haveFrame)
        return false;
    if (haveTask && (!haveFrame || queue_.begin()->first.due <= frameAt)) {
        auto it = queue_.begin();
        if (test_)
            testNow_ = std::max(testNow_, it->first.due);
        auto fn = std::move(it->second.second);
        index_.erase(it->second.first);
        queue_.erase(it);
        if (fn)
            guarded(fn);
        return true;
    }
    if (test_)
        testNow_ = std::max(testNow_, frameAt);
    guarded([] { Loop::runFrame(); });
    return true;
}

void Scheduler::advanceTo(double target)
{
    if (!test_)
        return;
    // A task that keeps rescheduling itself at the same instant would never let
    // time move; stop after a generous number of runs.
    std::int64_t runs = 0;
    while (runNextDue(target, true)) {
        if (++runs > 5'000'000) {
            trace(QStringLiteral("[TestClock] too many tasks at one instant; advance stopped"));
            break;
        }
    }
    testNow_ = std::max(testNow_, target);
}

void Scheduler::startFrames()
{
    if (test_ || framesOn_)
        return;
    framesOn_ = true;
    // The first frame is due at once, so a window shows its laid-out content
    // without waiting a whole frame interval after start.
    frameOrigin_ = now() - 1000.0 / fps_;
    frameIndex_ = 0;
    arm();
}

void Scheduler::stopFrames()
{
    framesOn_ = false;
    arm();
}

void Scheduler::clearTasks()
{
    queue_.clear();
    index_.clear();
}

void Scheduler::resetFrames()
{
    fps_ = 24;
    frameOrigin_ = now();
    frameIndex_ = 0;
    framesOn_ = false;
    if (driver_)
        driver_->stop();
}

void Scheduler::arm()
{
    if (test_ || inDriver_ || !QCoreApplication::instance())
        return;
    double next = 1e300;
    if (!queue_.empty())
        next = queue_.begin()->first.due;
    if (framesOn_)
        next = std::min(next, nextFrameTime());
    if (next >= 1e300) {
        if (driver_)
            driver_->stop();
        return;
    }
    if (!driver_) {
        driver_ = new QTimer(QCoreApplication::instance());
        driver_->setSingleShot(true);
        driver_->setTimerType(Qt::PreciseTimer);
        QObject::connect(driver_, &QTimer::timeout, [this] { onDriver(); });
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [this] { driver_ = nullptr; });
    }
    const double wait = std::max(0.0, next - now());
    driver_->start(static_cast<int>(std::ceil(wait)));
}

void Scheduler::onDriver()
{
    if (test_)
        return;
    inDriver_ = true;
    struct Reset {
        bool& f;
        Scheduler* s;
        ~Reset()
        {
            f = false;
            s->arm();
        }
    } reset{inDriver_, this};
    const double limit = now();
    // Tasks scheduled while running are due later than `limit`, so this ends.
    int guard = 0;
    while (runNextDue(limit, framesOn_) && ++guard < 10000) {
    }
}

} // namespace rt::detail
