/*
 * Adds a points row to the member payment page and keeps it in step with the money amount. Each
 * conversion reads the text of one row and writes the other, with the rate fetched anew from the
 * system option each time. Only the money amount is posted; the points serve the check against the
 * card's balance.
 */
#include "view/fastfood/member/FastFoodModeVipRcpViewTwo.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "util/cache/SysOptionUtil.h"

namespace views {

namespace {
constexpr unsigned kEnter = 13;
}

void FastFoodModeVipRcpViewTwo::addAmountRows()
{
    m_pointsRow = inputRow(QStringLiteral("积分:"));
    addChild(m_amountRow);
    addChild(m_pointsRow);
    auto onEnter = [](std::function<void()> convert) {
        return [convert = std::move(convert)](rt::Event& e) {
            const auto* key = dynamic_cast<const rt::KeyboardEvent*>(&e);
            if (key && key->keyCode == kEnter)
                convert();
        };
    };
    m_amountRow->addEventListener(rt::KeyboardEvent::KEY_DOWN, onEnter([this] { amountToPoints(); }));
    m_pointsRow->addEventListener(rt::KeyboardEvent::KEY_DOWN, onEnter([this] { pointsToAmount(); }));
    m_amountRow->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { amountToPoints(); });
    m_pointsRow->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { pointsToAmount(); });
}

void FastFoodModeVipRcpViewTwo::setAmount(const QString& amount)
{
    // amountToPoints reads the row and not the argument, so the base class has to take the amount
    // first.
    FastFoodMemberPage::setAmount(amount);
    amountToPoints();
}

rt::Decimal FastFoodModeVipRcpViewTwo::rate() const
{
    return PointsRule::rate(
        SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("member"), QStringLiteral("point_money_rate")).trimmed());
}

void FastFoodModeVipRcpViewTwo::amountToPoints()
{
    const rt::Decimal r = rate();
    // Without a rate, or before addAmountRows has made the points row, the other field keeps its
    // text. At a rate of 10 an amount of 25 gives 250 points.
    if (!r.isNaN() && m_pointsRow)
        write(*m_pointsRow, PointsRule::pointsFor(m_amountRow->text(), r));
}

void FastFoodModeVipRcpViewTwo::pointsToAmount()
{
    const rt::Decimal r = rate();
    if (!r.isNaN() && m_pointsRow)
        write(*m_amountRow, PointsRule::amountFor(m_pointsRow->text(), r));
}

void FastFoodModeVipRcpViewTwo::doOk()
{
    if (posting())
        return;
    const QString pay = m_amountRow->text().trimmed();
    // The || stops at the first refusal, so inFull and its message come only after payable has
    // agreed.
    if (!PointsRule::payable(pay, rate(), m_pointsRow->text(), m_pointBalance) || !inFull(pay))
        return;
    postInFull(pay);
}

} // namespace views
