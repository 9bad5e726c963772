/*
 * Carries the hotel transfer record of a city-ledger transfer to the first step. setOpenerField
 * takes it by name, and it must arrive before the amount, because setting the amount is what runs
 * handTo.
 */
#include "view/checkoutview/member/ModeArView.h"

#include "entity/PosHotelTransfer.h"
#include "view/checkoutview/member/IModeStep.h"

namespace views {

ModeArView::ModeArView() : ModeNavigatorBase(QStringLiteral("ModeArViewOne")), m_hotelTransferData(std::make_shared<model::PosHotelTransfer>()) {}

bool ModeArView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("hotelTransferData"))
        return false;
    m_hotelTransferData = value.as<model::PosHotelTransfer>();
    return true;
}

void ModeArView::handTo(IModeStep& step)
{
    ModeNavigatorBase::handTo(step);
    step.setHotelTransferData(m_hotelTransferData);
}

} // namespace views
