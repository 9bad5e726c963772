/*
 * Posts a stored-value payment once the amount passes three checks; the first one that fails shows
 * its message and nothing is sent.
 */
#include "view/fastfood/member/FastFoodModeVipViewTwo.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"

namespace views {

void FastFoodModeVipViewTwo::doOk()
{
    if (posting())
        return;
    const QString pay = m_amountRow->text().trimmed();
    // Checked first, so that the comparisons below work on a valid number.
    if (!isPayAmount(pay)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, TITLE);
        return;
    }
    if (model::bill::dec(pay) > model::bill::dec(m_balance)) {
        widgets::CusAlert::show(SHORT_OF_MONEY, TITLE);
        return;
    }
    if (!inFull(pay))
        return;
    postInFull(pay);
}

} // namespace views
