#pragma once
// The room-account transfer navigator (TF, and TOF after the target hotel
// was chosen): the account search ModeFoViewOne first, then the transfer
// form.

#include "view/checkoutview/member/HotelAccountNavigator.h"

namespace views {

class ModeFoView : public HotelAccountNavigator {
public:
    ModeFoView() : HotelAccountNavigator(QStringLiteral("ModeFoViewOne")) {}
};

} // namespace views
