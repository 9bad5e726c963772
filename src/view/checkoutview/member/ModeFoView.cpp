/*
 * Keeps the hotel transfer record for a room-account transfer and adds it to what the first step
 * receives. The record has to be set by name before the amount, since setAmount triggers the
 * handover.
 */
#include "view/checkoutview/member/ModeFoView.h"

#include "entity/PosHotelTransfer.h"
#include "view/checkoutview/member/IModeStep.h"

namespace views {

ModeFoView::ModeFoView() : ModeNavigatorBase(QStringLiteral("ModeFoViewOne")), m_hotelTransferData(std::make_shared<model::PosHotelTransfer>()) {}

bool ModeFoView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("hotelTransferData"))
        return false;
    m_hotelTransferData = value.as<model::PosHotelTransfer>();
    return true;
}

void ModeFoView::handTo(IModeStep& step)
{
    ModeNavigatorBase::handTo(step);
    step.setHotelTransferData(m_hotelTransferData);
}

} // namespace views
