/*
 * Finds the navigator that holds a step by walking up its parents, and raises the posting's answer
 * there as "checkOutEvent"; a step outside a navigator raises nothing.
 */
#include "view/checkoutview/member/ModeStepBase.h"

#include "event/CheckOutEvent.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

ModeNavigatorBase* ModeStepBase::navigator() const
{
    for (auto* p = parent(); p; p = p->parent())
        if (auto* nav = dynamic_cast<ModeNavigatorBase*>(p))
            return nav;
    return nullptr;
}

void ModeStepBase::checkedOut(const QString& billNo)
{
    auto* nav = navigator();
    if (!nav)
        return;
    model::CheckOutEvent e(QStringLiteral("checkOutEvent"));
    e.billNo = billNo;
    nav->dispatchEvent(e);
}

} // namespace views
