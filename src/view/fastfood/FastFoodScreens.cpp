#include "view/fastfood/FastFoodScreens.h"

#include "shell/ScreenRegistry.h"
#include "view/fastfood/FastFoodView.h"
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
}

} // namespace views
