/*
 * Passes a default title, the code TOF and the search page's class to HotelTransferForm.
 */
#include "view/checkoutview/hotel/ModeFoViewTwo.h"

#include "ruvo/component/ComponentClass.h"
#include "view/checkoutview/hotel/ModeFoViewOne.h"

namespace views {

ModeFoViewTwo::ModeFoViewTwo()
    : HotelTransferForm(QStringLiteral("转前台"), QStringLiteral("TOF"), ruvo::ComponentClass::of<ModeFoViewOne>())
{
}

} // namespace views
