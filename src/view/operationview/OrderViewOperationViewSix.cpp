/*
 * Puts a reason list above the base form's rate rows and, on submit, turns the choice and the rows
 * into one answer event. Without a reason, submit stops at an alert and raises nothing, except in
 * fast food mode.
 */
#include "view/operationview/OrderViewOperationViewSix.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "event/DetailOpraEventSix.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/PopUpParts.h"

namespace views {

void OrderViewOperationViewSix::createChildren()
{
    DiscountFormBase::createChildren();
    addCaption(QStringLiteral("理由"));
    m_reasons = addReasons(QStringLiteral("pos_dsc_reason"));
    addRateRows();
}

void OrderViewOperationViewSix::submit()
{
    const rt::Value chosen = m_reasons->selectedItem();
    if (!m_isFastFood && !chosen.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择折扣理由！"));
        return;
    }
    auto e = std::make_shared<model::DetailOpraEventSix>(QStringLiteral("detailOpraEventSix"));
    // Fast food takes the fixed code even when a reason is selected; the choice is ignored then.
    e->reason = m_isFastFood ? QStringLiteral("KC") : fieldText(chosen, QStringLiteral("code"));
    e->amount5 = m_rate->text();
    e->dec = discountAmount();
    raise(e);
}

} // namespace views
