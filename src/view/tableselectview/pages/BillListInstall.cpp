/*
 * Ties the names of four screens and one pop-up to their classes, each name being spelled like the
 * class given as the template argument.
 */
#include "view/tableselectview/pages/BillListInstall.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/tableselectview/TableSelectViewOfflineView.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"
#include "view/tableselectview/pages/TableSelectViewPosCouponView.h"
#include "view/tableselectview/pages/TableSelectViewTransferView.h"
#include "view/tableselectview/pages/TolvarTicketV2Wnd.h"

namespace views {

void installBillListPages()
{
    // the rail's modules that start afresh each time they are chosen
    ScreenHandover::addEntry<TableSelectViewBillView>(QStringLiteral("TableSelectViewBillView"));
    ScreenHandover::addEntry<TableSelectViewOfflineView>(QStringLiteral("TableSelectViewOfflineView"));
    // The transfer and coupon pages are added to both the registry and the handover, and the two
    // calls have to use the same name to mean the same page. The bill and offline views get only
    // their handover entry here.
    ScreenRegistry::add<TableSelectViewTransferView>(QStringLiteral("TableSelectViewTransferView"));
    ScreenHandover::addEntry<TableSelectViewTransferView>(QStringLiteral("TableSelectViewTransferView"));
    ScreenRegistry::add<TableSelectViewPosCouponView>(QStringLiteral("TableSelectViewPosCouponView"));
    ScreenHandover::addEntry<TableSelectViewPosCouponView>(QStringLiteral("TableSelectViewPosCouponView"));
    // the checkout's window for ticket payment codes
    ScreenRegistry::addPopUp<TolvarTicketV2Wnd>(QStringLiteral("TolvarTicketV2Wnd"));
}

} // namespace views
