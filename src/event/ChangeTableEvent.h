#pragma once
// A table (or a remark text) chosen in a picker.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class ChangeTableEvent : public rt::Event {
public:
    explicit ChangeTableEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString accnt = QStringLiteral("");
    QString tableNo = QStringLiteral("");
    QString pcCode = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<ChangeTableEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
