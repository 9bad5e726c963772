#include "view/tableselectview/pages/BillListInstall.h"

#include "view/ScreenHandover.h"
#include "view/tableselectview/TableSelectViewOfflineView.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"

namespace views {

void installBillListPages()
{
    // the rail's modules that start afresh each time they are chosen
    ScreenHandover::addEntry<TableSelectViewBillView>(QStringLiteral("TableSelectViewBillView"));
    ScreenHandover::addEntry<TableSelectViewOfflineView>(QStringLiteral("TableSelectViewOfflineView"));
}

} // namespace views
