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
    FastFoodMemberPage::setAmount(amount);
    amountToPoints();
}

rt::Decimal FastFoodModeVipRcpViewTwo::rate() const
{
    const QString r =
        SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("member"), QStringLiteral("point_money_rate")).trimmed();
    if (r.isEmpty())
        return rt::Decimal::nan();
    const rt::Decimal d = rt::Decimal::parse(r);
    return d.isNaN() || d.sign() <= 0 ? rt::Decimal::nan() : d;
}

void FastFoodModeVipRcpViewTwo::amountToPoints()
{
    const rt::Decimal r = rate();
    if (!r.isNaN() && m_pointsRow)
        write(*m_pointsRow, model::bill::fixed2(model::bill::dec(m_amountRow->text()) * r));
}

void FastFoodModeVipRcpViewTwo::pointsToAmount()
{
    const rt::Decimal r = rate();
    if (!r.isNaN() && m_pointsRow)
        write(*m_amountRow, model::bill::dec(m_pointsRow->text()).div(r, 2).toFixed(2));
}

void FastFoodModeVipRcpViewTwo::doOk()
{
    if (posting())
        return;
    const QString pay = m_amountRow->text().trimmed();
    if (!isPayAmount(pay)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, TITLE);
        return;
    }
    if (rate().isNaN()) {
        widgets::CusAlert::show(NO_RATE, TITLE);
        return;
    }
    if (model::bill::dec(m_pointsRow->text()) > model::bill::dec(m_pointBalance)) {
        widgets::CusAlert::show(SHORT_OF_POINTS, TITLE);
        return;
    }
    if (!inFull(pay))
        return;
    postInFull(pay);
}

} // namespace views
