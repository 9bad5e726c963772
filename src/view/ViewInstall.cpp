#include "view/ViewInstall.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/FoodNumberSelectPanel.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/orderview/OpenFoodOrderView.h"
#include "view/orderview/OrderDetailView.h"
#include "view/orderview/TimingFoodControlView.h"
#include "view/orderview/OrderViewTableInfoReasonView.h"
#include "view/setting/SettingViewPosPrinter.h"
#include "view/tableopenview/TableOpenExtTableView.h"
#include "view/tableopenview/TableOpenView.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewBillView.h"
#include "view/tableselectview/TableSelectViewChangeTableView.h"
#include "view/tableselectview/TableSelectViewLinkTableView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSelectViewTakeAwayView.h"
#include "view/tableselectview/TableSelectViewOfflineView.h"

namespace views {

void installViews()
{
    // the home frame's navigator
    ScreenRegistry::add<TableSelectView>(QStringLiteral("TableSelectView"));
    ScreenRegistry::add<OrderView>(QStringLiteral("OrderView"));
    ScreenHandover::addBill<OrderView>(QStringLiteral("OrderView"));
    ScreenRegistry::add<TableOpenView>(QStringLiteral("TableOpenView"));
    ScreenHandover::addTable<TableOpenView>(QStringLiteral("TableOpenView"));
    // the menu browser of the order screens' navigators
    ScreenRegistry::add<OrderViewSelectView>(QStringLiteral("OrderViewSelectView"));
    // the home screen's module screens
    ScreenRegistry::add<TableSelectViewTableView>(QStringLiteral("TableSelectViewTableView"));
    ScreenRegistry::add<TableSelectViewBillView>(QStringLiteral("TableSelectViewBillView"));
    ScreenRegistry::add<TableSelectViewTakeAwayView>(QStringLiteral("TableSelectViewTakeAwayView"));
    // pop-ups opened from the frame
    ScreenRegistry::addPopUp<SettingViewPosPrinter>(QStringLiteral("SettingViewPosPrinter"));
    // pop-ups of the table map: linking tables, changing a table, the
    // reason of a cancelled bill (also opened by the bill header editor)
    ScreenRegistry::addPopUp<TableSelectViewLinkTableView>(QStringLiteral("TableSelectViewLinkTableView"));
    ScreenRegistry::addPopUp<TableSelectViewChangeTableView>(QStringLiteral("TableSelectViewChangeTableView"));
    ScreenRegistry::addPopUp<OrderViewTableInfoReasonView>(QStringLiteral("OrderViewTableInfoReasonView"));
    ScreenRegistry::addPopUp<TableOpenExtTableView>(QStringLiteral("TableOpenExtTableView"));
    // the quantity panel is one instance for the process
    ScreenRegistry::addPopUp(QStringLiteral("FoodNumberSelectPanel"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(FoodNumberSelectPanel::shared()); });
    // staged ordering, open dishes, timed dishes and the guest list
    ScreenRegistry::add<TableSelectViewOfflineView>(QStringLiteral("TableSelectViewOfflineView"));
    ScreenRegistry::addPopUp(QStringLiteral("OpenFoodOrderView"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(OpenFoodOrderView::shared()); });
    ScreenRegistry::addPopUp(QStringLiteral("TimingFoodControlView"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(TimingFoodControlView::shared()); });
    ScreenRegistry::addPopUp<OrderDetailView>(QStringLiteral("OrderDetailView"));
}

} // namespace views
