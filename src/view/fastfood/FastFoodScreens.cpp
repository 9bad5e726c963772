#include "view/fastfood/FastFoodScreens.h"

#include "shell/ScreenRegistry.h"
#include "view/fastfood/FastFoodView.h"

namespace views {

void installFastFoodScreens()
{
    // the counter, shown in the home frame by the rail entry "快餐"
    ScreenRegistry::add<FastFoodView>(QStringLiteral("FastFoodView"));
}

} // namespace views
