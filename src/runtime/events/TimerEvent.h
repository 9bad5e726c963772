/*
 * Declares the timer event, which adds two type names but no data, and by default neither bubbles
 * nor can be cancelled.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

class TimerEvent : public Event {
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    explicit TimerEvent(const QString& type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<Event> clone() const override;
};

} // namespace rt
