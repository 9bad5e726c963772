#include "view/tableselectview/pages/ReservationInstall.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/tableselectview/pages/TableSelectViewReserveChooseView.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"
#include "view/tableselectview/pages/TableSelectViewReserveView.h"

namespace views {

void installReservationPages()
{
    ScreenRegistry::add<TableSelectViewReserveView>(QStringLiteral("TableSelectViewReserveView"));
    ScreenHandover::addEntry<TableSelectViewReserveView>(QStringLiteral("TableSelectViewReserveView"));
    // the detail panel the table map embeds and the bill header opens
    ScreenRegistry::addPopUp<TableSelectViewReserveInfoView>(QStringLiteral("TableSelectViewReserveInfoView"));
    // the reservation chooser of the bill header
    ScreenRegistry::addPopUp<TableSelectViewReserveChooseView>(QStringLiteral("TableSelectViewReserveChooseView"));
}

} // namespace views
