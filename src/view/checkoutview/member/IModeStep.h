#pragma once
// A step of a payment-form navigator (ModeNavigatorBase). When the opener
// sets the navigator's amount, the navigator shows its first step, hands it
// the bill's fields in the order of its family and calls initPage. Further
// steps are shown by the step before them, which sets their fields itself.

#include "view/checkoutview/IModeView.h"

#include <QString>

#include <memory>

namespace model {
class PosHotelTransfer;
}

namespace views {

class IModeStep : public IModeView, public ICheckOutForm {
public:
    // The bill's discount amount (member-card steps only).
    virtual void setSaleAmount(const QString& saleAmount) { (void)saleAmount; }
    // The other hotel chosen for a transfer (room and city-ledger steps only).
    virtual void setHotelTransferData(const std::shared_ptr<model::PosHotelTransfer>& data) { (void)data; }
    // Refills the step from the fields just handed to it.
    virtual void initPage() = 0;
};

} // namespace views
