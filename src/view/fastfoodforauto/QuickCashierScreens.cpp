/*
 * Enters the quick cashier's views in ScreenRegistry, the bill lists and cashier screens through
 * add and the card panels through addPopUp.
 */
#include "view/fastfoodforauto/QuickCashierScreens.h"

#include "shell/ScreenRegistry.h"
#include "view/fastfoodforauto/FastFoodViewAuto.h"
#include "view/fastfoodforauto/FastFoodViewAutoActive.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryActiveView.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryView.h"
#include "view/fastfoodforauto/TableSelectViewFastFoodActiveView.h"
#include "view/fastfoodforauto/TableSelectViewFastFoodView.h"

namespace views {

void installQuickCashierScreens()
{
    // The name is a plain string apart from the type, so renaming a class does not rename its
    // entry. Code that asks for a screen by name depends on the string staying the same.
    ScreenRegistry::add<TableSelectViewFastFoodView>(QStringLiteral("TableSelectViewFastFoodView"));
    ScreenRegistry::add<TableSelectViewFastFoodActiveView>(QStringLiteral("TableSelectViewFastFoodActiveView"));
    ScreenRegistry::add<FastFoodViewAuto>(QStringLiteral("FastFoodViewAuto"));
    ScreenRegistry::add<FastFoodViewAutoActive>(QStringLiteral("FastFoodViewAutoActive"));
    // a panel of its own for each host (the mall counter embeds the pushed one)
    ScreenRegistry::addPopUp<FastFoodVipAutoQueryView>(QStringLiteral("FastFoodVipAutoQueryView"));
    ScreenRegistry::addPopUp<FastFoodVipAutoQueryActiveView>(QStringLiteral("FastFoodVipAutoQueryActiveView"));
}

} // namespace views
