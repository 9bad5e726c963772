#pragma once
// Name, quantity, price and unit of an open dish.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventFiveOr : public rt::Event {
public:
    explicit DetailOpraEventFiveOr(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString descript = QStringLiteral("");
    QString num = QStringLiteral("");
    QString price = QStringLiteral("");
    QString unit = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventFiveOr>(type(), bubbles(), cancelable());
    }
};

} // namespace model
