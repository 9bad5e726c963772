/*
 * Builds the concrete event types and gives each its clone(), which copies the whole object and
 * then clears the dispatch state. The override matters in each class: the inherited clone() would
 * return a plain Event without the added fields, while member-function listeners cast the event to
 * their own argument type unchecked.
 */
#include "runtime/events/FocusEvent.h"
#include "runtime/events/HyperlinkEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TextEvent.h"
#include "runtime/events/TimerEvent.h"

namespace rt {

HyperlinkEvent::~HyperlinkEvent() = default;

// The record is a shared_ptr, so the clone points to the same HyperlinkRecord: a parameter added
// through one event shows in the other.
std::shared_ptr<Event> HyperlinkEvent::clone() const
{
    auto c = std::make_shared<HyperlinkEvent>(*this);
    c->resetDispatchState();
    return c;
}


// The order is ctrl, alt, shift, then the button state; all four are bool, so swapped arguments
// still compile.
MouseEvent::MouseEvent(const QString& type, bool bubbles, bool cancelable, double lx, double ly,
                       InteractiveObject* related, bool ctrl, bool alt, bool shift, bool down, int d)
    : Event(type, bubbles, cancelable)
    , localX(lx)
    , localY(ly)
    , delta(d)
    , buttonDown(down)
    , ctrlKey(ctrl)
    , shiftKey(shift)
    , altKey(alt)
    , relatedObject(related)
{
}

std::shared_ptr<Event> MouseEvent::clone() const
{
    auto c = std::make_shared<MouseEvent>(*this);
    c->resetDispatchState();
    return c;
}

KeyboardEvent::KeyboardEvent(const QString& type, bool bubbles, bool cancelable, unsigned cc,
                             unsigned kc, bool ctrl, bool alt, bool shift)
    : Event(type, bubbles, cancelable)
    , charCode(cc)
    , keyCode(kc)
    , ctrlKey(ctrl)
    , altKey(alt)
    , shiftKey(shift)
{
}

std::shared_ptr<Event> KeyboardEvent::clone() const
{
    auto c = std::make_shared<KeyboardEvent>(*this);
    c->resetDispatchState();
    return c;
}

FocusEvent::FocusEvent(const QString& type, bool bubbles, bool cancelable, InteractiveObject* related)
    : Event(type, bubbles, cancelable)
    , relatedObject(related)
{
}

// relatedObject is copied as a raw pointer; neither event keeps that object alive.
std::shared_ptr<Event> FocusEvent::clone() const
{
    auto c = std::make_shared<FocusEvent>(*this);
    c->resetDispatchState();
    return c;
}

TextEvent::TextEvent(const QString& type, bool bubbles, bool cancelable, const QString& t)
    : Event(type, bubbles, cancelable)
    , text(t)
{
}

std::shared_ptr<Event> TextEvent::clone() const
{
    auto c = std::make_shared<TextEvent>(*this);
    c->resetDispatchState();
    return c;
}

ErrorEvent::ErrorEvent(const QString& type, bool bubbles, bool cancelable, const QString& t, int id)
    : Event(type, bubbles, cancelable)
    , text(t)
    , errorID(id)
{
}

std::shared_ptr<Event> ErrorEvent::clone() const
{
    auto c = std::make_shared<ErrorEvent>(*this);
    c->resetDispatchState();
    return c;
}

TimerEvent::TimerEvent(const QString& type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable)
{
}

// Needed although the constructor only forwards to Event: the clone has to remain a TimerEvent.
std::shared_ptr<Event> TimerEvent::clone() const
{
    auto c = std::make_shared<TimerEvent>(*this);
    c->resetDispatchState();
    return c;
}

} // namespace rt
