#pragma once
// The other hotel chosen for a transfer payment.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {
class PosHotelTransfer;

class HotelTransferQueryEvent : public rt::Event {
public:
    explicit HotelTransferQueryEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    std::shared_ptr<PosHotelTransfer> hotelTransferSelect;

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<HotelTransferQueryEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
