#pragma once
// A navigator has shown a view.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class ViewEvent : public rt::Event {
public:
    static inline const QString SHOW = QStringLiteral("show");
    explicit ViewEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }


    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<ViewEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
