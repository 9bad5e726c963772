/*
 * Implements the base event; a clone is a plain member copy whose dispatch state is then cleared,
 * so it can be sent while the original is still under way.
 */
#include "runtime/events/Event.h"

namespace rt {

Event::Event(const QString& type, bool bubbles, bool cancelable)
    : type_(type)
    , bubbles_(bubbles)
    , cancelable_(cancelable)
{
}

Event::~Event() = default;

std::shared_ptr<Event> Event::clone() const
{
    auto c = std::make_shared<Event>(*this);
    c->resetDispatchState();
    return c;
}

QString Event::toString() const
{
    return QStringLiteral("[Event type=\"%1\" bubbles=%2 cancelable=%3 eventPhase=%4]")
        .arg(type_, bubbles_ ? QStringLiteral("true") : QStringLiteral("false"),
             cancelable_ ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(phase_);
}

// EventDispatcher also runs this before it sends an event, so one object can be dispatched again
// and again.
void Event::resetDispatchState()
{
    phase_ = NONE_PHASE;
    target_ = nullptr;
    currentTarget_ = nullptr;
    stopped_ = stoppedImmediate_ = prevented_ = false;
    dispatching_ = false;
}

} // namespace rt
