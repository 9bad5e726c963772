#pragma once
// A supervisor authorised an action; code is the authorising user.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class RoleSuccessEvent : public rt::Event {
public:
    explicit RoleSuccessEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString code = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<RoleSuccessEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
