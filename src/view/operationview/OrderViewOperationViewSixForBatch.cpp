/*
 * Collects one discount rate for the batch panel. createChildren builds the reason list and the
 * rate row, setDec prefills that row from the stored amount and flag, and submit answers the
 * reason and the rate text. No discount amount is worked out here, so the event's dec is left
 * unset.
 */
#include "view/operationview/OrderViewOperationViewSixForBatch.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "event/DetailOpraEventSix.h"
#include "runtime/events/FocusEvent.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

using model::bill::dec;

OrderViewOperationViewSixForBatch::OrderViewOperationViewSixForBatch()
{
    fieldValue(QStringLiteral("isFastFood"), [this](const rt::Value& v) { setIsFastFood(valueTrue(v)); });
    field(QStringLiteral("amount"), [this](const QString& v) { setAmount(v); });
    fieldValue(QStringLiteral("flagForOne"), [this](const rt::Value& v) { setFlagForOne(valueTrue(v)); });
    field(QStringLiteral("dec"), [this](const QString& v) { setDec(v); });
    field(QStringLiteral("selCode"), [this](const QString& v) { setSelCode(v); });
}

void OrderViewOperationViewSixForBatch::createChildren()
{
    OperationForm::createChildren();
    addCaption(QStringLiteral("理由"));
    m_reasons = addReasons(QStringLiteral("pos_dsc_reason"));
    addCaption(QStringLiteral("折扣"));
    m_rate = addRow(QStringLiteral("折扣"));
    addKeypad(m_rate.get());
    m_rate->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { submit(); });
    m_rate->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { raiseCancel(); });
    m_rate->addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { m_rate->selectAll(); });
}

// Uses m_amount and m_flagForOne, so both must be set first; a later change of either does not
// refill the row. Before the row exists the value is only stored.
void OrderViewOperationViewSixForBatch::setDec(const QString& v)
{
    m_dec = v;
    if (!m_rate)
        return;
    QString rate;
    // This compares texts, so "0.00" does not match. It comes before the flag, so two "0" texts
    // give "1" for several lines too.
    if (m_amount == QLatin1String("0") && v == QLatin1String("0"))
        rate = QStringLiteral("1");
    else if (m_flagForOne)
        // a line of nothing has nothing to discount: the guest pays the whole of it
        rate = lineops::ratio2(dec(m_amount) - dec(v), dec(m_amount), QStringLiteral("1"));
    // For one line with amount 50 and dec 10 the rate is 40 / 50, that is 0.8. For several lines
    // it is still empty here, which clears what an earlier opening left in the row.
    put(m_rate.get(), rate);
    // In fast food the row is filled but does not take the focus.
    if (m_isFastFood)
        return;
    m_rate->setFocus();
    m_rate->selectAll();
}

void OrderViewOperationViewSixForBatch::submit()
{
    const rt::Value chosen = m_reasons->selectedItem();
    if (!m_isFastFood && !chosen.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择折扣理由！"));
        return;
    }
    auto e = std::make_shared<model::DetailOpraEventSix>(QStringLiteral("detailOpraEventSix"));
    e->reason = m_isFastFood ? QStringLiteral("KC") : valueText(chosen.get(QStringLiteral("code")));
    e->amount5 = m_rate->text();
    raise(e);
}

} // namespace views
