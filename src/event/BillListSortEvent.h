#pragma once
// A click on a sortable column of the bill list.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class BillListSortEvent : public rt::Event {
public:
    explicit BillListSortEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString sortItem = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<BillListSortEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
