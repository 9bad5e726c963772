/*
 * Keeps a service rate and a line total in step over a basis that depends on the mode. setSrv
 * fills the rows from the stored amount, discount and flags, so it has to come after their
 * setters. Typing goes through m_sync to recompute, which normally fills whichever of the two rows
 * was not typed in. submit derives the service amount from the total row, not from the rate.
 */
#include "view/operationview/OrderViewOperationViewTen.h"

#include "component/CalculateView.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "event/DetailOpraEventTen.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/TextEvent.h"
#include "ruvo/event/UIEvent.h"
#include "util/cache/SysOptionUtil.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

using model::bill::dec;
using model::bill::fixed2;

namespace {
const QString kTitle = QStringLiteral("提示");
const QString kZero = QStringLiteral("0.00");
}

OrderViewOperationViewTen::OrderViewOperationViewTen() : m_sync([this](PendingRecompute::From f) { recompute(f); })
{
    operation(QStringLiteral("init"), [this] { init(); });
    fieldValue(QStringLiteral("isFastFood"), [this](const rt::Value& v) { setIsFastFood(valueTrue(v)); });
    field(QStringLiteral("flag1"), [this](const QString& v) { setFlag1(v); });
    field(QStringLiteral("amount"), [this](const QString& v) { setAmount(v); });
    field(QStringLiteral("dsc"), [this](const QString& v) { setDsc(v); });
    field(QStringLiteral("srv"), [this](const QString& v) { setSrv(v); });
}

void OrderViewOperationViewTen::createChildren()
{
    OperationForm::createChildren();
    m_mode = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("discount_mode_flag"));
    addCaption(QStringLiteral("服务费"));
    m_price = addRow(QStringLiteral("原价"), false);
    m_rate = addRow(QStringLiteral("服务"));
    m_total = addRow(QStringLiteral("金额"));
    m_discounted = addRow(QStringLiteral("折扣价"), false);
    addKeypad(m_rate.get());
    wireSyncedRows(m_rate.get(), m_total.get(), m_sync, [this] { submit(); });
    init();
}

// Runs on the opener's call and at the end of createChildren. Before the rows exist it only turns
// an empty mode into "0".
void OrderViewOperationViewTen::init()
{
    if (m_mode.isEmpty())
        m_mode = QStringLiteral("0");
    if (!m_discounted)
        return;
    const bool discounted = m_mode == QLatin1String("1");
    m_discounted->setVisible(discounted);
    // the keypad closes up under the last row shown
    if (m_keypad)
        m_keypad->setY(m_discounted->y() + (discounted ? kRowHeight + 6 : 0) + 4);
}

bool OrderViewOperationViewTen::complimentary() const { return lineops::flagSet(m_flag1, 5); }

bool OrderViewOperationViewTen::knownMode() const
{
    return m_mode == QLatin1String("0") || m_mode == QLatin1String("1") || m_mode == QLatin1String("2");
}

// In mode "1" the charge is a rate of the discounted amount, unless flag 5 or 6 is set: amount 100
// and dsc 20 give 80. In the other cases the basis is the full 100.
rt::Decimal OrderViewOperationViewTen::basis() const
{
    const bool discounted = m_mode == QLatin1String("1") && !complimentary() && !lineops::flagSet(m_flag1, 6);
    return discounted ? dec(m_amount) - dec(m_dsc) : dec(m_amount);
}

void OrderViewOperationViewTen::setSrv(const QString& v)
{
    m_srv = v;
    // A recompute still waiting from earlier typing would otherwise overwrite the rows filled
    // below.
    m_sync.drop();
    if (!m_price)
        return;
    // With a basis of 80 and srv 8, the total row shows 88.00 and the rate is 8 / 80, that is 0.1.
    const rt::Decimal amount = dec(m_amount), srv = dec(v), b = basis();
    put(m_price.get(), fixed2(amount));
    put(m_discounted.get(), fixed2(amount - dec(m_dsc)));
    put(m_total.get(), fixed2(b + srv));
    // a basis of 0.00 carries no rate
    put(m_rate.get(), lineops::ratio2(srv, b, kZero));
    widgets::ModeTitleTextInput* focus = m_isFastFood ? m_total.get() : m_rate.get();
    bindKeypad(focus);
    focus->setFocus();
    focus->selectAll();
}

void OrderViewOperationViewTen::recompute(PendingRecompute::From from)
{
    // An unknown mode ends in the alert and leaves both rows as they are.
    if (!knownMode()) {
        widgets::CusAlert::show(QStringLiteral("未设置折扣模式参数,请设置该参数"), kTitle);
        return;
    }
    if (complimentary() && m_mode == QLatin1String("1")) {
        widgets::CusAlert::show(QStringLiteral("赠送菜'折扣后计算服务费模式'下，菜项的服务费费率为0"), kTitle);
        return;
    }
    const rt::Decimal amount = dec(m_amount), b = basis();
    // Here the typing is undone: the row just changed goes back to the value setSrv gave it,
    // worked out from m_srv. The basis is the full amount in this mode, so the plain amount can
    // stand for it.
    if (complimentary() && m_mode == QLatin1String("2")) {
        widgets::CusAlert::show(QStringLiteral("在'赠送菜免服务费模式'下，不要对菜项设置服务费操作"), kTitle);
        if (from == PendingRecompute::From::Rate)
            put(m_rate.get(), lineops::ratio2(dec(m_srv), amount, kZero));
        else
            put(m_total.get(), fixed2(amount + dec(m_srv)));
        return;
    }
    if (from == PendingRecompute::From::Rate) {
        // On a basis of 80, a rate of 0.15 gives 80 + 12 = 92.00. A rate that is no number sets
        // the total to 0.00.
        const rt::Decimal r = lineops::typed(m_rate->text());
        put(m_total.get(), r.isNaN() ? kZero : fixed2((b + b * r).round(2)));
    } else if (from == PendingRecompute::From::Amount) {
        const rt::Decimal t = lineops::typed(m_total->text());
        // The reverse way: a total of 92 on a basis of 80 gives 92 / 80 - 1 = 0.15. A zero basis
        // is caught before the division.
        if (t.isNaN() || b.isZero())
            put(m_rate.get(), kZero);
        else
            put(m_rate.get(), fixed2((t.div(b, 10) - rt::Decimal(1)).round(2)));
    }
}

void OrderViewOperationViewTen::submit()
{
    auto e = std::make_shared<model::DetailOpraEventTen>(QStringLiteral("detailOpraEventTen"));
    e->srv0 = m_rate->text();
    // A total of 92 over a basis of 80 answers a service amount of 12.00.
    e->srv = fixed2((dec(m_total->text()) - basis()).round(2));
    raise(e);
}

} // namespace views
