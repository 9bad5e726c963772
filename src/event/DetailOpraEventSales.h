#pragma once
// The salesman of a line was changed.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventSales : public rt::Event {
public:
    explicit DetailOpraEventSales(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }


    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventSales>(type(), bubbles(), cancelable());
    }
};

} // namespace model
