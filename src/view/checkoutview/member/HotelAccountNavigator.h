#pragma once
// What the room-account and city-ledger transfer navigators share: the
// account search first, then the transfer form, and the other hotel chosen
// for a transfer (`hotelTransferData`, a new empty record until the checkout
// sets one), handed to the search last.

#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace model {
class PosHotelTransfer;
}

namespace views {

class HotelAccountNavigator : public ModeNavigatorBase {
public:
    void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data) { m_hotelTransferData = data; }
    std::shared_ptr<model::PosHotelTransfer> hotelTransferData() const { return m_hotelTransferData; }

    bool setOpenerField(const QString& name, const rt::Value& value) override;

protected:
    explicit HotelAccountNavigator(const QString& firstStep);
    void handTo(IModeStep& step) override;

private:
    std::shared_ptr<model::PosHotelTransfer> m_hotelTransferData;
};

} // namespace views
