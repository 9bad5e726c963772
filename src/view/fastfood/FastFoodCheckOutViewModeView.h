#pragma once
// The navigator that holds a counter's payment form on the right-hand side
// (the scan-pay form or the member-card forms) and passes "确定" on to the
// form it shows, as the checkout's form area does.

#include "view/checkoutview/CheckOutViewModeView.h"

namespace views {

class FastFoodCheckOutViewModeView : public CheckOutViewModeView {
public:
    FastFoodCheckOutViewModeView() = default;
};

} // namespace views
