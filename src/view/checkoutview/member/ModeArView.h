#pragma once
// The city-ledger-account transfer navigator (TA, and TOA after the target hotel was chosen): the account search
// first, then the transfer form. It carries the other hotel chosen for a
// transfer there (`hotelTransferData`, a new empty record until the checkout
// sets one), handed to the search last.

#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace model {
class PosHotelTransfer;
}

namespace views {

class ModeArView : public ModeNavigatorBase {
public:
    ModeArView();

    void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data) { m_hotelTransferData = data; }
    std::shared_ptr<model::PosHotelTransfer> hotelTransferData() const { return m_hotelTransferData; }

    bool setOpenerField(const QString& name, const rt::Value& value) override;

protected:
    void handTo(IModeStep& step) override;

private:
    std::shared_ptr<model::PosHotelTransfer> m_hotelTransferData;
};

} // namespace views
