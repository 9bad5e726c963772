/*
 * Turns the outcome of the member pages into events dispatched on this navigator: the bill number
 * of a posting, a failed posting or a recomputed bill.
 */
#include "view/fastfood/member/FastFoodModeVipView.h"

#include "event/CheckOutEvent.h"
#include "event/CommonEvent.h"

namespace views {

void FastFoodModeVipView::checkedOut(const QString& billNo)
{
    model::CheckOutEvent e(KC_CHECK_OUT_EVENT);
    e.billNo = billNo;
    dispatchEvent(e);
}

void FastFoodModeVipView::postingFailed()
{
    rt::Event e(KC_CHECK_OUT_FAULT);
    dispatchEvent(e);
}

void FastFoodModeVipView::amountRecomputed(const rt::Value& answer)
{
    model::CommonEvent e(KC_AMOUNT_EVENT, answer);
    dispatchEvent(e);
}

} // namespace views
