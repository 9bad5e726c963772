/*
 * Runs and counts frames, while the Scheduler decides when they are due and calls runFrame back,
 * from its timer or from a test clock's advance.
 */
#include "runtime/time/Loop.h"

#include "runtime/events/Event.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Scheduler.h"

namespace rt {

namespace detail {
// Stage.cpp: sends "render" on invalidated stages and asks windows to redraw.
void renderStages();
} // namespace detail

namespace {
std::int64_t g_frames = 0;
double g_frameTime = 0;
} // namespace

double Loop::frameRate() { return detail::Scheduler::get().frameRate(); }

void Loop::setFrameRate(double fps) { detail::Scheduler::get().setFrameRate(fps); }

void Loop::runFrame()
{
    auto& s = detail::Scheduler::get();
    const double at = s.now();
    g_frameTime = at;
    ++g_frames;
    // Counted before the listeners run, so nextFrameTime already gives the following frame, and a
    // listener that calls setFrameRate starts the new period from this frame.
    s.frameDone(at);
    EventDispatcher::broadcast(Event(Event::ENTER_FRAME));
    detail::renderStages();
}

std::int64_t Loop::frameCount() { return g_frames; }

double Loop::frameTime() { return g_frameTime; }

void Loop::start() { detail::Scheduler::get().startFrames(); }

void Loop::stop() { detail::Scheduler::get().stopFrames(); }

bool Loop::running() { return detail::Scheduler::get().framesRunning(); }

void Loop::reset()
{
    g_frames = 0;
    g_frameTime = 0;
    detail::Scheduler::get().resetFrames();
}

} // namespace rt
