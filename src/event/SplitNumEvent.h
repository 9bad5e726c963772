#pragma once
// The count typed in the split-bill count panel.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class SplitNumEvent : public rt::Event {
public:
    explicit SplitNumEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString snType = QStringLiteral("");
    QString num = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<SplitNumEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
