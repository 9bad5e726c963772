#include "view/historyview/HistoryViews.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/historyview/FerrowView.h"
#include "view/historyview/KitchenMessageInfoView.h"
#include "view/historyview/OrderHistoryView.h"
#include "view/historyview/SplitBillView.h"

namespace views {

void installHistoryViews()
{
    // the table map's 分单
    ScreenRegistry::add<SplitBillView>(QStringLiteral("SplitBillView"));
    ScreenHandover::addBill<SplitBillView>(QStringLiteral("SplitBillView"));
    // the menu browser's 厨打信息, a new pop-up each time
    ScreenRegistry::addPopUp<KitchenMessageInfoView>(QStringLiteral("KitchenMessageInfoView"));
    // the bill list's 详情 in 历史: the bill handed over, initPageForCo, then initPage
    ScreenRegistry::add<OrderHistoryView>(QStringLiteral("OrderHistoryView"));
    ScreenHandover::addBill<OrderHistoryView>(QStringLiteral("OrderHistoryView"));
    ScreenHandover::addEntry<OrderHistoryView>(QStringLiteral("OrderHistoryView"));
    // 一键开票 of the order screen and of the closed-bill screen: each opener keeps the one it made
    ScreenRegistry::addPopUp<FerrowView>(QStringLiteral("FerrowView"));
}

} // namespace views
