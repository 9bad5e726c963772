/*
 * Runs repeating Timer objects, setTimeout and setInterval on the shared Scheduler. A scheduled
 * task runs once, so repetition comes from booking the next task inside the current one, counted
 * from the previous due time rather than from now, which avoids drift. Both repeating forms book
 * the next run before calling user code, so that code can still stop or clear it.
 */
#include "runtime/time/Timer.h"

#include "runtime/events/TimerEvent.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <map>

namespace rt {

using detail::Scheduler;

Timer::Timer(double delayMs, int repeatCount)
    : delay_(delayMs)
    , repeatCount_(std::max(0, repeatCount))
    , alive_(std::make_shared<int>(0))
{
}

Timer::~Timer()
{
    if (taskId_)
        Scheduler::get().cancel(taskId_);
}

void Timer::setDelay(double ms)
{
    delay_ = ms;
    if (running_) {
        // A new delay restarts the current period from now; count_ is kept.
        Scheduler::get().cancel(taskId_);
        due_ = Scheduler::get().now();
        schedule();
    }
}

void Timer::setRepeatCount(int n)
{
    repeatCount_ = std::max(0, n);
    // Lowering the limit to a count already reached stops the timer without a timerComplete event.
    if (running_ && repeatCount_ > 0 && count_ >= repeatCount_)
        stop();
}

void Timer::start()
{
    if (running_)
        return;
    running_ = true;
    due_ = Scheduler::get().now();
    schedule();
}

void Timer::stop()
{
    running_ = false;
    if (taskId_) {
        Scheduler::get().cancel(taskId_);
        taskId_ = 0;
    }
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::schedule()
{
    // A repeating timer needs a positive period or time could never move on.
    due_ += std::max(delay_, 1.0);
    // The task holds only a weak reference, so it does nothing if the timer is gone when it runs.
    std::weak_ptr<int> alive = alive_;
    taskId_ = Scheduler::get().schedule(due_, [alive, this] {
        if (alive.lock())
            fire();
    });
}

void Timer::fire()
{
    taskId_ = 0;
    if (!running_)
        return;
    ++count_;
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    // Booked before the dispatch below, so a listener that calls stop() cancels the next tick.
    if (last)
        running_ = false;
    else
        schedule();
    // A listener may drop the last reference to this timer. keep holds a shared-owned timer until
    // the end, and alive tells whether it still exists before the second event.
    std::weak_ptr<int> alive = alive_;
    auto keep = weak_from_this().lock();
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (last && alive.lock()) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

namespace {
struct Timeouts {
    std::map<TimeoutId, std::uint64_t> tasks;   // id -> scheduler task
    TimeoutId next = 1;
};
Timeouts& timeouts()
{
    // Never deleted, so it stays usable during static destruction.
    static Timeouts& t = *new Timeouts;
    return t;
}

void scheduleRepeating(TimeoutId id, std::shared_ptr<std::function<void()>> fn, double ms, double due)
{
    const double next = due + std::max(ms, 1.0);
    // Each run overwrites the map entry, so id stays valid for the caller while the scheduler task
    // behind it changes.
    timeouts().tasks[id] = Scheduler::get().schedule(next, [id, fn, ms, next] {
        auto& t = timeouts();
        if (!t.tasks.count(id))
            return;
        scheduleRepeating(id, fn, ms, next);
        (*fn)();
    });
}
} // namespace

TimeoutId setTimeout(std::function<void()> fn, double ms)
{
    auto& t = timeouts();
    const TimeoutId id = t.next++;
    auto& s = Scheduler::get();
    t.tasks[id] = s.schedule(s.now() + std::max(0.0, ms), [id, fn = std::move(fn)] {
        // Erased first, so clearTimeout on this id inside fn finds nothing to cancel.
        timeouts().tasks.erase(id);
        if (fn)
            fn();
    });
    return id;
}

void clearTimeout(TimeoutId id)
{
    auto& t = timeouts();
    auto it = t.tasks.find(id);
    if (it == t.tasks.end())
        return;
    Scheduler::get().cancel(it->second);
    t.tasks.erase(it);
}

TimeoutId setInterval(std::function<void()> fn, double ms)
{
    auto& t = timeouts();
    const TimeoutId id = t.next++;
    scheduleRepeating(id, std::make_shared<std::function<void()>>(std::move(fn)), ms,
                      Scheduler::get().now());
    return id;
}

// Timeouts and intervals draw ids from one counter and share one map.
void clearInterval(TimeoutId id) { clearTimeout(id); }

} // namespace rt
