#include "view/historyview/HistoryViews.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/historyview/KitchenMessageInfoView.h"
#include "view/historyview/SplitBillView.h"

namespace views {

void installHistoryViews()
{
    // the table map's 分单
    ScreenRegistry::add<SplitBillView>(QStringLiteral("SplitBillView"));
    ScreenHandover::addBill<SplitBillView>(QStringLiteral("SplitBillView"));
    // the menu browser's 厨打信息, a new pop-up each time
    ScreenRegistry::addPopUp<KitchenMessageInfoView>(QStringLiteral("KitchenMessageInfoView"));
}

} // namespace views
