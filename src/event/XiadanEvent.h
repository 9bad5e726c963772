#pragma once
// The whole-bill remark of the confirm-order pop-up.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class XiadanEvent : public rt::Event {
public:
    explicit XiadanEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString info = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<XiadanEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
