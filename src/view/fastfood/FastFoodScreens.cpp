#include "view/fastfood/FastFoodScreens.h"

#include "shell/ScreenRegistry.h"
#include "view/fastfood/FastFoodView.h"
#include "view/fastfood/member/FastFoodModeVipRcpViewTwo.h"
#include "view/fastfood/member/FastFoodModeVipView.h"
#include "view/fastfood/member/FastFoodModeVipViewOne.h"
#include "view/fastfood/member/FastFoodModeVipViewTwo.h"
#include "view/fastfoodtakeaway/FastFoodViewTakeAway.h"
#include "view/fastfoodtakeaway/TakeAwayView.h"

namespace views {

void installFastFoodScreens()
{
    // the counter, shown in the home frame by the rail entry "快餐"
    ScreenRegistry::add<FastFoodView>(QStringLiteral("FastFoodView"));
    // the mall order screen and the mall counter, opened from the mall list
    ScreenRegistry::add<TakeAwayView>(QStringLiteral("TakeAwayView"));
    ScreenRegistry::add<FastFoodViewTakeAway>(QStringLiteral("FastFoodViewTakeAway"));
    // the counter's member-card forms
    ScreenRegistry::add<FastFoodModeVipView>(QStringLiteral("FastFoodModeVipView"));
    ScreenRegistry::add<FastFoodModeVipViewOne>(QStringLiteral("FastFoodModeVipViewOne"));
    ScreenRegistry::add<FastFoodModeVipViewTwo>(QStringLiteral("FastFoodModeVipViewTwo"));
    ScreenRegistry::add<FastFoodModeVipRcpViewTwo>(QStringLiteral("FastFoodModeVipRcpViewTwo"));
}

} // namespace views
