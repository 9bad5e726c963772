/*
 * Passes a default title, the code TOA and the search page's class to HotelTransferForm.
 */
#include "view/checkoutview/hotel/ModeArViewTwo.h"

#include "ruvo/component/ComponentClass.h"
#include "view/checkoutview/hotel/ModeArViewOne.h"

namespace views {

ModeArViewTwo::ModeArViewTwo()
    : HotelTransferForm(QStringLiteral("转应收"), QStringLiteral("TOA"), ruvo::ComponentClass::of<ModeArViewOne>())
{
}

} // namespace views
