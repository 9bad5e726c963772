#pragma once
// A dish moved to another table in use.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventNine : public rt::Event {
public:
    explicit DetailOpraEventNine(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString num;
    QString accnt;
    QString tableNo;
    QString pccode;

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventNine>(type(), bubbles(), cancelable());
    }
};

} // namespace model
