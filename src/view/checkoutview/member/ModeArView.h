#pragma once
// The city-ledger-account transfer navigator (TA, and TOA after the target
// hotel was chosen): the account search ModeArViewOne first, then the
// transfer form.

#include "view/checkoutview/member/HotelAccountNavigator.h"

namespace views {

class ModeArView : public HotelAccountNavigator {
public:
    ModeArView() : HotelAccountNavigator(QStringLiteral("ModeArViewOne")) {}
};

} // namespace views
