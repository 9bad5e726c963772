/*
 * Adds the opener field hotelTransferData to the base navigator and passes it to a step once the
 * base has handed over its own fields.
 */
#include "view/checkoutview/member/HotelAccountNavigator.h"

#include "entity/PosHotelTransfer.h"
#include "view/checkoutview/member/IModeStep.h"

namespace views {

HotelAccountNavigator::HotelAccountNavigator(const QString& firstStep)
    : ModeNavigatorBase(firstStep), m_hotelTransferData(std::make_shared<model::PosHotelTransfer>())
{
}

bool HotelAccountNavigator::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("hotelTransferData"))
        return false;
    m_hotelTransferData = value.as<model::PosHotelTransfer>();
    return true;
}

void HotelAccountNavigator::handTo(IModeStep& step)
{
    ModeNavigatorBase::handTo(step);
    // The step gets the same shared record, not a copy, and a null one if null was set.
    step.setHotelTransferData(m_hotelTransferData);
}

} // namespace views
