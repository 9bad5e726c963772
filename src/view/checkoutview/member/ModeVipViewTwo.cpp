/*
 * Feeds the amount due into one editable row and posts what the cashier leaves there. The base
 * step keeps the due amount in m_amount, the row holds the amount to pay, and doOk() compares the
 * two before sending. The answer comes back later and goes to checkedOut().
 */
#include "view/checkoutview/member/ModeVipViewTwo.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Decimal.h"
#include "service/PosPluFacade.h"

namespace views {

ModeVipViewTwo::ModeVipViewTwo() : ModeVipPayStep(135) {}

ModeVipViewTwo::~ModeVipViewTwo() = default;

void ModeVipViewTwo::createChildren()
{
    // The row exists before the base builds its children, so amountRows() does not hand out a null
    // row during that call.
    m_amountRow = amountRow(QStringLiteral("金额:"));
    ModeVipPayStep::createChildren();
    show(*m_amountRow, m_amount);
}

std::vector<std::shared_ptr<widgets::ModeTitleTextInput>> ModeVipViewTwo::amountRows() const { return {m_amountRow}; }

void ModeVipViewTwo::setAmount(const QString& amount)
{
    ModeVipPayStep::setAmount(amount);
    // Before createChildren() there is no row yet; the amount then waits in m_amount and is shown
    // there.
    if (m_amountRow)
        show(*m_amountRow, amount);
}

void ModeVipViewTwo::doOk()
{
    const QString pay = m_amountRow->text();
    if (!lawful(pay))
        return;
    const QString coi = model::bill::coiFor(pay, m_amount);
    // Compared as numbers, since as text "90" would rank above "100". Paying exactly the balance
    // passes.
    if (rt::Decimal::parse(pay) > rt::Decimal::parse(m_balance)) {
        widgets::CusAlert::show(QStringLiteral("会员卡余额不足"), QStringLiteral("提示"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOut(coi, m_pm, m_tableNo, m_accnts, m_ta ? m_ta->code() : QString(), pay,
                                          QStringLiteral(""), m_reason, m_reasonCode, remarkText(), m_balance,
                                          [this, alive](rt::ResultEvent& e) {
                                              if (!alive.expired())
                                                  checkedOut(e.result().isNullOrUndefined() ? QString()
                                                                                            : e.result().toString());
                                          });
}

} // namespace views
