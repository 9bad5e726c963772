/*
 * Opens the pushed cashier screen for a new or a listed bill and starts its card reading. The
 * screen's lifetime is recorded through opened before anything else, so a failed show leaves no
 * screen behind for the base class.
 */
#include "view/fastfoodforauto/TableSelectViewFastFoodView.h"

#include "shell/LoginView.h"
#include "view/fastfoodforauto/FastFoodViewAuto.h"

namespace views {

// The true adds the batch void to this list's buttons.
TableSelectViewFastFoodView::TableSelectViewFastFoodView() : TableSelectViewFastFoodBase(true) {}
TableSelectViewFastFoodView::~TableSelectViewFastFoodView() = default;

FastFoodViewAutoBase* TableSelectViewFastFoodView::screen() const { return screenAlive() ? fastFoodViewAuto : nullptr; }

void TableSelectViewFastFoodView::openNew(const QString& outlet)
{
    fastFoodViewAuto = LoginView::show<FastFoodViewAuto>();
    opened(fastFoodViewAuto);
    if (!fastFoodViewAuto)
        return;
    fastFoodViewAuto->setPcCode(outlet);
    fastFoodViewAuto->initPage();
    // Registering comes last, when the outlet and the page are already set up for a card read.
    fastFoodViewAuto->IntSocketUtilRegister();
}

void TableSelectViewFastFoodView::openListed(const QString& accnt, const QString& tableNo, const QString& outlet)
{
    fastFoodViewAuto = LoginView::show<FastFoodViewAuto>();
    opened(fastFoodViewAuto);
    if (!fastFoodViewAuto)
        return;
    // These fields must be filled before showOldPosMasterInit, which takes no arguments.
    fastFoodViewAuto->accnt = accnt;
    fastFoodViewAuto->tableNo = tableNo;
    fastFoodViewAuto->setPcCode(outlet);
    fastFoodViewAuto->showOldPosMasterInit();
    fastFoodViewAuto->IntSocketUtilRegister();
}

} // namespace views
