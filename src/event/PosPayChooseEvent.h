#pragma once
// The deposit chosen to pay a bill with.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {
class PosPay;

class PosPayChooseEvent : public rt::Event {
public:
    explicit PosPayChooseEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    std::shared_ptr<PosPay> posPay;

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<PosPayChooseEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
