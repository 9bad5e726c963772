/*
 * Builds the cash form's two extra rows and keeps the change in step with what is typed. extraRows
 * hands both rows to the base form and listens for focus leaving the amount or tendered row.
 * Either event runs showChange, which passes both texts to the static change(). A new amount
 * empties both rows.
 */
#include "view/checkoutview/ModeOnlyCashView.h"

#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/value/Decimal.h"
#include "util/StringUtils.h"

namespace views {

std::vector<std::shared_ptr<ruvo::UIComponent>> ModeOnlyCashView::extraRows()
{
    m_tendered = amountStyleRow(QStringLiteral("实收:"), true);
    m_change = amountStyleRow(QStringLiteral("找零:"), false);
    // the field's own focus notice reaches the rows
    amountRow()->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { showChange(); }, false, 0, this);
    m_tendered->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { showChange(); }, false, 0, this);
    return {m_tendered, m_change};
}

void ModeOnlyCashView::setAmount(const QString& amount)
{
    CheckOutPaymentForm::setAmount(amount);
    // The rows exist only once extraRows has run, so an amount set earlier reaches the base form
    // alone.
    if (m_tendered)
        m_tendered->setText(QStringLiteral(""));
    if (m_change)
        m_change->setText(QStringLiteral(""));
}

QString ModeOnlyCashView::change(const QString& tendered, const QString& amount)
{
    // Both texts are checked before parsing. "100" against "87.5" gives "12.50", and "50" against
    // "80" gives "-30.00".
    if (!model::bill::isAmountText(tendered) || !model::bill::isAmountText(amount))
        return QStringLiteral("");
    return (rt::Decimal::parse(tendered) - rt::Decimal::parse(amount)).toFixed(2);
}

void ModeOnlyCashView::showChange()
{
    const QString tendered = m_tendered->text();
    if (!StringUtils::isNotEmpty(tendered))
        return;
    m_change->setText(change(tendered, amountRow()->text()));
}

} // namespace views
