/*
 * Keeps the original price, the discount rate and the amount to pay in step on a discount form.
 * setDec fills all three rows from the stored amount and discount; after that, typing in the rate
 * or the amount row makes m_sync call recompute, which rewrites the other one. discountAmount
 * reads the result back from the rows.
 */
#include "view/operationview/DiscountFormBase.h"

#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/TextEvent.h"
#include "ruvo/event/UIEvent.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

using model::bill::dec;

DiscountFormBase::DiscountFormBase() : m_sync([this](PendingRecompute::From f) { recompute(f); })
{
    fieldValue(QStringLiteral("isFastFood"), [this](const rt::Value& v) { setIsFastFood(valueTrue(v)); });
    field(QStringLiteral("amount"), [this](const QString& v) { setAmount(v); });
    field(QStringLiteral("dec"), [this](const QString& v) { setDec(v); });
    field(QStringLiteral("selCode"), [this](const QString& v) { setSelCode(v); });
}

void DiscountFormBase::addRateRows()
{
    addCaption(QStringLiteral("折扣"));
    m_price = addRow(QStringLiteral("原价"), false);
    m_rate = addRow(QStringLiteral("折扣"));
    m_after = addRow(QStringLiteral("金额"));
    addKeypad(m_rate.get());
    wireSyncedRows(m_rate.get(), m_after.get(), m_sync, [this] { submit(); });
}

void DiscountFormBase::setDec(const QString& v)
{
    m_dec = v;
    // A recompute still pending from earlier typing would overwrite the values put below.
    m_sync.drop();
    // Before addRateRows there are no rows to fill; the value is still kept in m_dec.
    if (!m_price)
        return;
    const rt::Decimal amount = dec(m_amount);
    const rt::Decimal after = amount - dec(v);
    put(m_price.get(), model::bill::fixed2(amount));
    put(m_after.get(), model::bill::fixed2(after));
    // a line of nothing has nothing to discount: the guest pays the whole of it
    put(m_rate.get(), lineops::ratio2(after, amount, QStringLiteral("1")));
    widgets::ModeTitleTextInput* focus = m_isFastFood ? m_after.get() : m_rate.get();
    bindKeypad(focus);
    focus->setFocus();
    focus->selectAll();
}

void DiscountFormBase::recompute(PendingRecompute::From from)
{
    const rt::Decimal amount = dec(m_amount);
    // With an amount of 80, a typed rate of 0.85 gives 68.00 to pay; text that is no number gives
    // 0.00.
    if (from == PendingRecompute::From::Rate) {
        const QString t = m_rate->text();
        const rt::Decimal r = lineops::typed(t);
        put(m_after.get(), r.isNaN() ? QStringLiteral("0.00") : model::bill::fixed2((amount * r).round(2)));
    } else if (from == PendingRecompute::From::Amount) {
        // The way back: 60 typed on an amount of 80 gives the rate 0.75.
        const QString t = m_after->text();
        const rt::Decimal a = lineops::typed(t);
        if (a.isNaN())
            put(m_rate.get(), QStringLiteral("0.00"));
        else if (!amount.isZero())
            put(m_rate.get(), a.div(amount, 2).toFixed(2));
        // on a line of 0 the rate stays as it is: there is nothing to divide by
    }
}

QString DiscountFormBase::discountAmount() const
{
    // Taken from the texts on show, so it follows what was typed: 80.00 less 68.00 gives 12.00.
    return model::bill::fixed2((dec(m_price->text()) - dec(m_after->text())).round(2));
}

} // namespace views
