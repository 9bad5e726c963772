/*
 * Keeps the discount amount that an opener gives by name and passes it on with the bill's shared
 * fields whenever a step is handed over; null or undefined becomes an empty text.
 */
#include "view/checkoutview/member/ModeVipView.h"

#include "view/checkoutview/member/IModeStep.h"

namespace views {

bool ModeVipView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("saleAmount"))
        return false;
    m_saleAmount = value.isNullOrUndefined() ? QString() : value.toString();
    return true;
}

void ModeVipView::handTo(IModeStep& step)
{
    step.setAccnt(accnt());
    step.setAccnts(accnts());
    step.setAmount(amount());
    step.setSaleAmount(m_saleAmount);
    step.setTableNo(tableNo());
    step.setPm(pm());
    step.setTa(ta());
}

} // namespace views
