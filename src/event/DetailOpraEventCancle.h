#pragma once
// A line-operation form was cancelled or is done.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventCancle : public rt::Event {
public:
    explicit DetailOpraEventCancle(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }


    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventCancle>(type(), bubbles(), cancelable());
    }
};

} // namespace model
