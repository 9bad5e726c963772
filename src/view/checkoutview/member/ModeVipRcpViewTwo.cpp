/*
 * Lets the operator pay in money or in points and keeps the two fields in step. setTa reads the
 * exchange rate, and the conversions and doOk go through rate(), where NaN means that none can be
 * used. The field last left or confirmed with Enter rewrites the other one, and doOk posts the
 * money amount once PointsRule accepts it.
 */
#include "view/checkoutview/member/ModeVipRcpViewTwo.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "service/PosPluFacade.h"
#include "util/cache/SysOptionUtil.h"

namespace views {

namespace {
constexpr unsigned kEnter = 13;
}

ModeVipRcpViewTwo::ModeVipRcpViewTwo() : MemberPayForm(QStringLiteral("储值卡"), 100)
{
    m_opener.field(QStringLiteral("reason"), [this](const rt::Value& v) { setReason(textOf(v)); });
    m_opener.field(QStringLiteral("reasonCode"), [this](const rt::Value& v) { setReasonCode(textOf(v)); });
    m_opener.field(QStringLiteral("balance"), [this](const rt::Value& v) { setBalance(textOf(v)); });
    m_opener.field(QStringLiteral("pointBalance"), [this](const rt::Value& v) { setPointBalance(textOf(v)); });
}

void ModeVipRcpViewTwo::createChildren()
{
    MemberPayForm::createChildren();
    m_accountRow = pickerRow(QStringLiteral("账号:"), QStringLiteral("ModeVipViewOne"));
    m_pointsRow = inputRow(QStringLiteral("积分:"));
    addChild(m_caption);
    addChild(m_accountRow);
    addChild(m_amountRow);
    addChild(m_pointsRow);
    addChild(m_remark);
    m_amountRow->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) { typed(e, true); });
    m_pointsRow->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) { typed(e, false); });
    // Leaving a field converts it even without Enter, so points typed last replace the amount
    // before the operator reaches another control. With no rate both fields stay as typed and the
    // alert is shown.
    m_amountRow->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) {
        if (rate().isNaN())
            widgets::CusAlert::show(NO_RATE_ON_KEY, TITLE);
        else
            amountToPoints();
    });
    m_pointsRow->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) {
        if (rate().isNaN())
            widgets::CusAlert::show(NO_RATE_ON_KEY, TITLE);
        else
            pointsToAmount();
    });
}

// initialize() must come before the write, because m_accountRow is made in createChildren and a
// card may be handed over earlier.
void ModeVipRcpViewTwo::setReason(const QString& reason)
{
    m_reason = reason;
    initialize();
    write(*m_accountRow, reason);
}

// The rate is read again whenever a code is set, so a changed option takes effect at the next
// payment code. With a usable rate the points are filled in at once from the amount shown.
void ModeVipRcpViewTwo::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    MemberPayForm::setTa(ta);
    m_rate = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("member"), QStringLiteral("point_money_rate"));
    if (rate().isNaN()) {
        widgets::CusAlert::show(NO_RATE, TITLE);
        return;
    }
    amountToPoints();
}

rt::Decimal ModeVipRcpViewTwo::rate() const { return PointsRule::rate(m_rate); }

// Points are the amount times the rate: at a rate of 10, an amount of 30 gives 300 points, and
// pointsToAmount turns 300 back into 30.
void ModeVipRcpViewTwo::amountToPoints()
{
    const rt::Decimal r = rate();
    if (!r.isNaN())
        write(*m_pointsRow, PointsRule::pointsFor(m_amountRow->text(), r));
}

void ModeVipRcpViewTwo::pointsToAmount()
{
    const rt::Decimal r = rate();
    if (!r.isNaN())
        write(*m_amountRow, PointsRule::amountFor(m_pointsRow->text(), r));
}

// The rate is tested before the key, so without a rate the alert comes on every key press, not
// just on Enter.
void ModeVipRcpViewTwo::typed(const rt::Event& e, bool amountField)
{
    if (rate().isNaN()) {
        widgets::CusAlert::show(NO_RATE_ON_KEY, TITLE);
        return;
    }
    const auto* key = dynamic_cast<const rt::KeyboardEvent*>(&e);
    if (!key || key->keyCode != kEnter)
        return;
    if (amountField)
        amountToPoints();
    else
        pointsToAmount();
}

void ModeVipRcpViewTwo::doOk()
{
    if (posting())
        return;
    const QString pay = m_amountRow->text().trimmed();
    // Refuses before beginPosting, so a payment turned down here starts no posting and the
    // operator can correct it and try again.
    if (!PointsRule::payable(pay, rate(), m_pointsRow->text(), m_pointBalance))
        return;
    if (!beginPosting())
        return;
    // The first argument is worked out from the amount paid and the amount due. Without a payment
    // code an empty text is sent.
    service::PosPluFacade::updateCheckOut(model::bill::coiFor(pay, m_amount), m_pm, m_tableNo, m_accnts,
                                          m_ta ? m_ta->code() : QString(""), pay, QString(""), m_reason,
                                          m_reasonCode, m_remark->text(), m_balance, answered(), failed());
}

} // namespace views
