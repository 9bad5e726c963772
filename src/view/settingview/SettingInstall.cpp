/*
 * Fills the screen registry with the settings module, its pages and the printer pop-up, each under
 * a text name. SettingView later looks its pages up by those names, so this has to run before a
 * page is chosen.
 */
#include "view/settingview/SettingInstall.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/settingview/SettingView.h"
#include "view/settingview/SettingViewFour.h"
#include "view/settingview/SettingViewNewHotelSetting.h"
#include "view/settingview/SettingViewOne.h"
#include "view/settingview/SettingViewOther.h"
#include "view/settingview/SettingViewPassword.h"
#include "view/settingview/SettingViewPccodeNoteType.h"
#include "view/settingview/SettingViewPlumoraLinkView.h"
#include "view/settingview/SettingViewPosPrinter.h"
#include "view/settingview/SettingViewPrint.h"
#include "view/settingview/SettingViewRebuild.h"
#include "view/settingview/SettingViewSyncCheck.h"
#include "view/settingview/SettingViewThree.h"
#include "view/settingview/SettingViewWechatManage.h"

namespace views {

// A page is tied to its menu entry only by text: the name given here must equal the page name in
// SettingView::entries(). A name that is not found makes SettingView::showPage return null, and
// the page shown before stays. Adding a page therefore takes its include, a line here and an entry
// there.
void installSettingViews()
{
    // the module of the home rail's "更多"
    ScreenRegistry::add<SettingView>(QStringLiteral("SettingView"));
    // chosen on the rail, it starts afresh
    ScreenHandover::addEntry<SettingView>(QStringLiteral("SettingView"));
    // its pages, found by their class names
    ScreenRegistry::add<SettingViewPassword>(QStringLiteral("SettingViewPassword"));
    // Registering sets no condition; the check of the local right is made in SettingView::choose,
    // before the page is shown.
    ScreenRegistry::add<SettingViewPrint>(QStringLiteral("SettingViewPrint"));
    ScreenRegistry::add<SettingViewOther>(QStringLiteral("SettingViewOther"));
    ScreenRegistry::add<SettingViewPlumoraLinkView>(QStringLiteral("SettingViewPlumoraLinkView"));
    ScreenRegistry::add<SettingViewWechatManage>(QStringLiteral("SettingViewWechatManage"));
    // The class name tells nothing of the menu position; captions and order come from
    // SettingView::entries(), where this page stands behind the local service guard.
    ScreenRegistry::add<SettingViewFour>(QStringLiteral("SettingViewFour"));
    ScreenRegistry::add<SettingViewOne>(QStringLiteral("SettingViewOne"));
    ScreenRegistry::add<SettingViewThree>(QStringLiteral("SettingViewThree"));
    ScreenRegistry::add<SettingViewPccodeNoteType>(QStringLiteral("SettingViewPccodeNoteType"));
    // Registered in every installation; SettingView::choose decides by hotel and user code whether
    // it opens.
    ScreenRegistry::add<SettingViewNewHotelSetting>(QStringLiteral("SettingViewNewHotelSetting"));
    ScreenRegistry::add<SettingViewRebuild>(QStringLiteral("SettingViewRebuild"));
    ScreenRegistry::add<SettingViewSyncCheck>(QStringLiteral("SettingViewSyncCheck"));
    // the printer pop-up, opened from the home frame's printer icon
    ScreenRegistry::addPopUp<SettingViewPosPrinter>(QStringLiteral("SettingViewPosPrinter"));
}

} // namespace views
