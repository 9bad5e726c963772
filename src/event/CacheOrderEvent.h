#pragma once
// A staged order placed on a table in use.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class CacheOrderEvent : public rt::Event {
public:
    explicit CacheOrderEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString accnt = QStringLiteral("");
    QString tableNo = QStringLiteral("");
    QString pcCode = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<CacheOrderEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
