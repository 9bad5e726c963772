/*
 * Registers two settings screens and one pop-up with ScreenRegistry, each under its class name as
 * text; a lookup has to use the same spelling.
 */
#include "view/pmsview/PmsInstall.h"

#include "shell/ScreenRegistry.h"
#include "view/pmsview/SettingViewPmsInforQuery.h"
#include "view/pmsview/SettingViewPmsGuestSpecial.h"
#include "view/pmsview/SettingViewScan.h"

namespace views {

void installPmsViews()
{
    ScreenRegistry::add<SettingViewScan>(QStringLiteral("SettingViewScan"));
    ScreenRegistry::add<SettingViewPmsInforQuery>(QStringLiteral("SettingViewPmsInforQuery"));
    ScreenRegistry::addPopUp<SettingViewPmsGuestSpecial>(QStringLiteral("SettingViewPmsGuestSpecial"));
}

} // namespace views
