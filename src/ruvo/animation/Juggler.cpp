/*
 * Drives all registered animations from one frame listener on a private shape. add subscribes when
 * the ticker is idle, tick advances each animation by the time since the last tick, and a tick
 * that ends with an empty list unsubscribes. Animations may be added or removed from callbacks
 * during a tick, so removal then only empties slots, and the list is compacted after the pass.
 */
#include "ruvo/animation/Juggler.h"

#include <algorithm>
#include <cstdint>

#include "ruvo/core/RuvoUI.h"
#include "runtime/core/Make.h"
#include "runtime/display/Shape.h"
#include "runtime/events/Event.h"
#include "runtime/time/Clock.h"

namespace ruvo {

namespace {

struct JugglerState {
    bool running = false;
    std::int64_t lastTime = 0;
    std::shared_ptr<rt::Shape> ticker;
    rt::ListenerId listener{};
    std::vector<std::shared_ptr<IAnimatable>> list;
    // True during the pass in tick; it blocks nested ticks and makes remove leave the list's
    // length alone.
    bool ticking = false;
};

JugglerState& state()
{
    // Never destroyed: the ticker node must not outlive the runtime's registries at exit.
    static JugglerState* s = new JugglerState;
    return *s;
}

std::int64_t clockNow()
{
    return static_cast<std::int64_t>(rt::Clock::now());
}

void stop()
{
    auto& s = state();
    if (s.ticker && s.running)
        s.ticker->removeEventListener(rt::Event::ENTER_FRAME, s.listener);
    s.running = false;
}

} // namespace

void Juggler::add(const std::shared_ptr<IAnimatable>& animatable)
{
    auto& s = state();
    if (animatable && std::find(s.list.begin(), s.list.end(), animatable) == s.list.end())
        s.list.push_back(animatable);
    if (!s.running) {
        debug(QStringLiteral("[Juggler] Start"));
        // Restarting the clock keeps idle time out of the first step: after a stop at 1000 and an
        // add at 5000, a frame at 5016 advances by 16, not 4016.
        s.lastTime = clockNow();
        if (!s.ticker)
            s.ticker = rt::make<rt::Shape>();
        s.listener = s.ticker->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) { Juggler::tick(); });
        s.running = true;
    }
}

void Juggler::remove(const IAnimatable* animatable)
{
    if (!animatable)
        return;
    auto& s = state();
    for (auto& slot : s.list)
        if (slot.get() == animatable)
            slot.reset();
    // Erasing during a pass would shift the indices tick is using. Removing the last animation
    // leaves the listener in place until the next tick stops it.
    if (!s.ticking)
        s.list.erase(std::remove(s.list.begin(), s.list.end(), nullptr), s.list.end());
}

void Juggler::remove(const std::shared_ptr<IAnimatable>& animatable)
{
    remove(animatable.get());
}

bool Juggler::isRunning()
{
    return state().running;
}

bool Juggler::contains(const IAnimatable* animatable)
{
    const auto& l = state().list;
    return std::any_of(l.begin(), l.end(), [&](const auto& a) { return a.get() == animatable; });
}

int Juggler::count()
{
    const auto& l = state().list;
    return int(std::count_if(l.begin(), l.end(), [](const auto& a) { return a != nullptr; }));
}

void Juggler::reset()
{
    stop();
    auto& s = state();
    s.list.clear();
    s.ticking = false;
    s.ticker.reset();
}

void Juggler::tick()
{
    auto& s = state();
    if (!s.running || s.ticking)
        return;
    const std::int64_t now = clockNow();
    const double elapsed = double(now - s.lastTime);
    s.lastTime = now;
    s.ticking = true;
    // Going backwards from the starting size means animations appended by a callback wait for the
    // next frame.
    for (std::size_t i = s.list.size(); i-- > 0;) {
        // The list can shrink under the loop when a callback calls reset.
        if (i >= s.list.size())
            continue;
        // This copy keeps the animation alive even if its own callback removes it.
        std::shared_ptr<IAnimatable> a = s.list[i];
        if (!a)
            continue; // emptied during this pass
        if (a->currentTime() + elapsed < a->totalTime()) {
            a->setCurrentTime(a->currentTime() + elapsed);
        } else {
            // The time is clamped to the end: at 190 of 200 with 16 elapsed, it gets 200 rather
            // than 206 and then leaves the list.
            a->setCurrentTime(a->totalTime());
            for (auto& slot : s.list)
                if (slot == a)
                    slot.reset();
        }
    }
    s.ticking = false;
    s.list.erase(std::remove(s.list.begin(), s.list.end(), nullptr), s.list.end());
    if (s.list.empty()) {
        debug(QStringLiteral("[Juggler] Stop"));
        stop();
    }
}

} // namespace ruvo
