#pragma once
// New quantity of an order line.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventOne : public rt::Event {
public:
    explicit DetailOpraEventOne(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString num = QStringLiteral("");

    // The quantity form's check of the typed quantity: "" when it may be sent,
    // else the text to show.
    static QString checkNum(const QString& num);

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventOne>(type(), bubbles(), cancelable());
    }
};

} // namespace model
