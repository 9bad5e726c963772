#pragma once
// A returned dish (or a bill-void reason) with its reason text and quantity.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventThree : public rt::Event {
public:
    explicit DetailOpraEventThree(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString info = QStringLiteral("");
    QString number = QStringLiteral("0");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventThree>(type(), bubbles(), cancelable());
    }
};

} // namespace model
