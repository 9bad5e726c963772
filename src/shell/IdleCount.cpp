/*
 * Counts timer ticks and, when armed and at the limit, restarts the count and sends each notice as
 * a plain event on the channel.
 */
#include "shell/IdleCount.h"

#include "runtime/events/TimerEvent.h"
#include "runtime/time/Timer.h"

void IdleCount::tick(rt::EventDispatcher& channel, const QStringList& notices)
{
    ++count;
    // A limit of 0 switches the notices off. With limit 600 they go out after 600 ticks of 100 ms,
    // or 60 seconds. The count also runs while not armed.
    if (armed && limit > 0 && count >= limit) {
        // Cleared before the notices go out, so a value that a handler gives to count is kept.
        count = 0;
        for (const QString& n : notices) {
            rt::Event e(n);
            channel.dispatchEvent(e);
        }
    }
}

void IdleCount::ensureTimer(rt::EventDispatcher& channel, const QStringList& notices)
{
    if (timer)
        return;
    timer = std::make_shared<rt::Timer>(100, 0);
    rt::EventDispatcher* pc = &channel;
    // The callback holds plain pointers to this object and the channel, so both must outlive the
    // running timer. The notices are copied.
    timer->addEventListener(rt::TimerEvent::TIMER, [this, pc, notices](rt::Event&) { tick(*pc, notices); });
    timer->start();
}

void IdleCount::dropTimer()
{
    // Stopped before release, because another holder of the shared pointer would otherwise keep it
    // ticking.
    if (timer)
        timer->stop();
    timer.reset();
}
