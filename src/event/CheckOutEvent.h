#pragma once
// A payment form posted its payment; billNo is the bill number when it closed the bill.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class CheckOutEvent : public rt::Event {
public:
    explicit CheckOutEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString billNo = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<CheckOutEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
