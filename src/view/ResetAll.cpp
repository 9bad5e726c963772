/*
 * Clears the program's process-wide state by calling each holder's own reset in a fixed order,
 * from views through shell, utilities and services to the toolkit and runtime.
 */
#include "view/ResetAll.h"

#include "component/WidgetState.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PrinterUtil.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/core/RuntimeState.h"
#include "service/ServiceState.h"
#include "shell/ScreenRegistry.h"
#include "shell/ShellState.h"
#include "util/UtilState.h"
#include "view/ScreenHandover.h"
#include "view/checkoutview/PaymentLineCancel.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/checkoutview/member/ModeVipPassWordPyrn.h"
#include "view/checkoutview/member/ModeVipViewPassCheck.h"
#include "view/orderview/OpenFoodOrderView.h"
#include "view/checkoutview/hotel/SignBillListView.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/orderview/TimingFoodControlView.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewTableView.h"

namespace views {

void resetAll()
{
    // Nothing finds the holders by itself: a view that gains static state needs its own line here,
    // or its state carries over into the next run.
    TableSelectView::reset();
    OrderViewSelectView::reset();
    OpenFoodOrderView::reset();
    TimingFoodControlView::reset();
    SignBillListView::reset();
    TableSelectViewTableView::reset();
    // Screen registrations and their handovers sit in separate tables, so both are emptied
    // together.
    ScreenRegistry::reset();
    ScreenHandover::reset();
    PaymentLineCancel::reset();
    TerminalPayment::reset();
    ModeVipViewPassCheck::reset();
    ModeVipPassWordPyrn::reset();
    IntSocketUtil::reset();
    PrinterUtil::reset();
    resetShellState();
    resetUtilState();
    resetServiceState();
    widgets::resetWidgetState();
    ruvo::resetToolkitState();
    // Last, because the layers above are built on the runtime.
    rt::resetRuntimeState();
}

} // namespace views
