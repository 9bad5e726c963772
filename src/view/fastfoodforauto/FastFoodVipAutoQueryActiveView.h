#pragma once
// The card panel of the polled quick-cashier screen: lookups by keyword and
// by "读卡" only; it takes no pushed reads.

#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"

namespace views {

class FastFoodVipAutoQueryActiveView : public FastFoodVipAutoQueryBase {
public:
    FastFoodVipAutoQueryActiveView() = default;
};

} // namespace views
