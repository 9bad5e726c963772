#pragma once
// A free dish (or a write-off) with its reason text and quantity.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventTwo : public rt::Event {
public:
    explicit DetailOpraEventTwo(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString info = QStringLiteral("");
    QString number = QStringLiteral("0");

    // The reason sent with a free dish: the reason text with "A" when the whole
    // quantity is given free, else with ":" + line quantity + "免" + number + "B".
    static QString freeReason(const QString& info, const QString& lineNumber, const QString& number);

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventTwo>(type(), bubbles(), cancelable());
    }
};

} // namespace model
