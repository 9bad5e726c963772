#pragma once
// The outlet and table-type filter of a table list.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class TableFilterEvent : public rt::Event {
public:
    explicit TableFilterEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString pccode = QStringLiteral("");
    QString typecode = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<TableFilterEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
