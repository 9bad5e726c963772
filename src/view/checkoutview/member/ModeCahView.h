#pragma once
// The member-coupon navigator (CAH): the coupon search first, then the coupon form.

#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

class ModeCahView : public ModeNavigatorBase {
public:
    ModeCahView() : ModeNavigatorBase(QStringLiteral("ModeCahViewOne")) {}
};

} // namespace views
