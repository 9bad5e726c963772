/*
 * Opens the polled cashier screen for a new or a listed bill. Both ways show the screen, record
 * its lifetime through opened, start its timer and then pass the bill data before the call that
 * sets up the page.
 */
#include "view/fastfoodforauto/TableSelectViewFastFoodActiveView.h"

#include "runtime/time/Timer.h"
#include "shell/LoginView.h"
#include "view/fastfoodforauto/FastFoodViewAutoActive.h"

namespace views {

// The false leaves the batch void out of this list's buttons.
TableSelectViewFastFoodActiveView::TableSelectViewFastFoodActiveView() : TableSelectViewFastFoodBase(false) {}
TableSelectViewFastFoodActiveView::~TableSelectViewFastFoodActiveView() = default;

// The raw pointer may outlive its screen, so it is given out only while the base's weak reference
// still holds.
FastFoodViewAutoBase* TableSelectViewFastFoodActiveView::screen() const { return screenAlive() ? fastFoodViewAutoActive : nullptr; }

void TableSelectViewFastFoodActiveView::openNew(const QString& outlet)
{
    fastFoodViewAutoActive = LoginView::show<FastFoodViewAutoActive>();
    opened(fastFoodViewAutoActive);
    if (!fastFoodViewAutoActive)
        return;
    fastFoodViewAutoActive->timer->start();
    fastFoodViewAutoActive->setPcCode(outlet);
    fastFoodViewAutoActive->initPage();
}

void TableSelectViewFastFoodActiveView::openListed(const QString& accnt, const QString& tableNo, const QString& outlet)
{
    fastFoodViewAutoActive = LoginView::show<FastFoodViewAutoActive>();
    opened(fastFoodViewAutoActive);
    if (!fastFoodViewAutoActive)
        return;
    fastFoodViewAutoActive->timer->start();
    // showOldPosMasterInit takes no arguments, so the bill, table and outlet must be set before it
    // is called.
    fastFoodViewAutoActive->accnt = accnt;
    fastFoodViewAutoActive->tableNo = tableNo;
    fastFoodViewAutoActive->setPcCode(outlet);
    fastFoodViewAutoActive->showOldPosMasterInit();
}

} // namespace views
