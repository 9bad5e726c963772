#include "view/historyview/HistoryViews.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/historyview/SplitBillView.h"

namespace views {

void installHistoryViews()
{
    // the table map's 分单
    ScreenRegistry::add<SplitBillView>(QStringLiteral("SplitBillView"));
    ScreenHandover::addBill<SplitBillView>(QStringLiteral("SplitBillView"));
}

} // namespace views
