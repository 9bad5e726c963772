#include "view/ViewInstall.h"

#include "shell/ScreenRegistry.h"
#include "view/orderview/OrderView.h"
#include "view/setting/SettingViewPosPrinter.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewBillView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSelectViewTakeAwayView.h"

namespace views {

void installViews()
{
    // the home frame's navigator
    ScreenRegistry::add<TableSelectView>(QStringLiteral("TableSelectView"));
    ScreenRegistry::add<OrderView>(QStringLiteral("OrderView"));
    // the home screen's module screens
    ScreenRegistry::add<TableSelectViewTableView>(QStringLiteral("TableSelectViewTableView"));
    ScreenRegistry::add<TableSelectViewBillView>(QStringLiteral("TableSelectViewBillView"));
    ScreenRegistry::add<TableSelectViewTakeAwayView>(QStringLiteral("TableSelectViewTakeAwayView"));
    // pop-ups opened from the frame
    ScreenRegistry::addPopUp<SettingViewPosPrinter>(QStringLiteral("SettingViewPosPrinter"));
}

} // namespace views
