/*
 * Pays with a QC card by booking two lines one after the other: a balancing line of minus the
 * discount amount, then a card line for the received amount. The second is sent only after the
 * first is answered without a refusal text. A fault on either call leads to withdrawBalancing(),
 * which looks on the bill for the balancing line and cancels it. Both amounts start from the
 * opener's figures and are read from their rows when the operator confirms.
 */
#include "view/checkoutview/member/ModeVipViewQC.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Decimal.h"
#include "dto/PosMasterDto.h"
#include "entity/BillRules.h"
#include "entity/PosAccount.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/UserManager.h"

namespace views {

namespace {
// A text read as a number: "" is 0.
rt::Decimal number(const QString& text) { return rt::Decimal::parse(text); }
// NaN is shown as a word, so an unreadable amount stays visible in the row and is not formatted as
// a number.
QString twoDecimals(const rt::Decimal& d) { return d.isNaN() ? QStringLiteral("NaN") : d.toFixed(2); }
} // namespace

ModeVipViewQC::ModeVipViewQC() : ModeVipPayStep(85) {}

ModeVipViewQC::~ModeVipViewQC() = default;

void ModeVipViewQC::createChildren()
{
    // The rows are made before the base builds its children, so amountRows() has them to give if
    // it is asked meanwhile.
    m_received = amountRow(QStringLiteral("实收金额:"));
    m_balancing = amountRow(QStringLiteral("平账金额:"));
    ModeVipPayStep::createChildren();
    // The setters may have run before the rows existed and then only stored their values, so both
    // rows are filled here.
    show(*m_balancing, twoDecimals(number(m_saleamount)));
    // The received amount includes the discount: 80 due and 20 discount show 100.00. The lines
    // later booked, -20.00 and 100.00, together come to the 80 due.
    show(*m_received, twoDecimals(number(m_amount) + number(m_saleamount)));
}

std::vector<std::shared_ptr<widgets::ModeTitleTextInput>> ModeVipViewQC::amountRows() const
{
    return {m_received, m_balancing};
}

// Only the balancing row is refreshed here. The received row takes in a new discount at the next
// setAmount(), so an opener gives the discount first.
void ModeVipViewQC::setSaleamount(const QString& saleamount)
{
    m_saleamount = saleamount;
    if (m_balancing)
        show(*m_balancing, twoDecimals(number(saleamount)));
}

void ModeVipViewQC::setAmount(const QString& amount)
{
    ModeVipPayStep::setAmount(amount);
    if (m_received)
        show(*m_received, twoDecimals(number(amount) + number(m_saleamount)));
}

bool ModeVipViewQC::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("saleamount")) {
        setSaleamount(value.isNullOrUndefined() ? QString() : value.toString());
        return true;
    }
    return ModeVipPayStep::setOpenerField(name, value);
}

void ModeVipViewQC::doOk()
{
    const QString received = m_received->text();
    const QString balancing = m_balancing->text();
    if (!lawful(received))
        return;
    // The balancing text can have the form of an amount and still not parse, so both tests must
    // pass before it is negated.
    if (!model::bill::isAmountText(balancing) || number(balancing).isNaN()) {
        widgets::CusAlert::show(QStringLiteral("请输入合法的金额！"), QStringLiteral("提示"));
        return;
    }
    // Only the received amount is held against the card. An amount equal to the balance passes,
    // and an empty balance counts as 0.
    if (number(received) > number(m_balance)) {
        widgets::CusAlert::show(QStringLiteral("会员卡余额不足"), QStringLiteral("提示"));
        return;
    }
    // Read once here, so both lines carry the same remark even if the field changes while the
    // first call is under way.
    const QString remark = remarkText();
    std::weak_ptr<int> alive = m_alive;
    // The balancing line goes first and with its sign turned: "20" in the row is sent as "-20.00".
    service::PosPluFacade::updateCheckOut(QStringLiteral("1"), m_pm, m_tableNo, m_accnts,
                                          m_ta ? m_ta->code() : QString(), (-number(balancing)).toFixed(2),
                                          QStringLiteral(""), m_reason, m_reasonCode, remark, m_balance,
                                          [this, alive, received, remark](rt::ResultEvent& e) {
                                              if (alive.expired())
                                                  return;
                                              // a negative line settles nothing: a text is the server's refusal,
                                              // and nothing was booked
                                              const QString refusal =
                                                  e.result().isNullOrUndefined() ? QString() : e.result().toString();
                                              if (!refusal.isEmpty()) {
                                                  checkedOut(refusal);
                                                  return;
                                              }
                                              // the card line only once the balancing line is booked
                                              postCardLine(received, remark);
                                          },
                                          [this, alive, balancing](rt::FaultEvent* f) {
                                              // the server may have kept the line it did not answer for
                                              if (!alive.expired())
                                                  withdrawBalancing(balancing, f ? f->faultString() : QString());
                                          });
}

// Books the received amount on the card, with the same bill, table and payment code as the
// balancing line. It runs only from the success answer of that line.
void ModeVipViewQC::postCardLine(const QString& received, const QString& remark)
{
    std::weak_ptr<int> alive = m_alive;
    const QString balancing = m_balancing->text();
    service::PosPluFacade::updateCheckOut(QStringLiteral("QC"), m_pm, m_tableNo, m_accnts,
                                          m_ta ? m_ta->code() : QString(), received, QStringLiteral(""), m_reason,
                                          m_reasonCode, remark, m_balance, [this, alive](rt::ResultEvent& e) {
                                              if (!alive.expired())
                                                  checkedOut(e.result().isNullOrUndefined() ? QString()
                                                                                            : e.result().toString());
                                          },
                                          [this, alive, balancing](rt::FaultEvent* f) {
                                              // the card line failed: the balancing line goes again
                                              if (!alive.expired())
                                                  withdrawBalancing(balancing, f ? f->faultString() : QString());
                                          });
}

// Reads the bill, deletes the newest live balancing line of this code (minus
// the balancing amount), then shows why the card line failed and has the
// checkout read the bill again. A retry starts from a bill with neither line.
void ModeVipViewQC::withdrawBalancing(const QString& balancing, const QString& why)
{
    std::weak_ptr<int> alive = m_alive;
    const QString code = m_ta ? m_ta->code() : QString();
    // The line was booked with the sign turned, so a balancing text of "20" is looked up as a
    // credit of -20.
    const rt::Decimal credit = -number(balancing);
    // Every path that finds the step alive ends here once: the operator sees the reason for the
    // first failure, and checkedOut() gets an empty text.
    const auto done = [this, alive, why] {
        if (alive.expired())
            return;
        widgets::CusAlert::show(why, QStringLiteral("提示"));
        checkedOut(QString());
    };
    // The bill is read afresh because a call that ended in a fault does not tell whether its line
    // was booked.
    PosMasterFacade::updateGetPosMasterDtoForCo(
        m_pm ? m_pm->accnt() : QString(), QString(), UserManager::bizDate(),
        [alive, code, credit, done](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            std::shared_ptr<model::PosAccount> line;
            if (const auto dto = e.result().as<model::PosMasterDto>())
                for (const auto& l : dto->paymentLines())
                    if (l && l->sta() != QLatin1String("X") && l->paycode() == code &&
                        rt::Decimal::parse(l->credit()) == credit)
                        line = l;
            // No match means there is no balancing line to take off, so only the reason is shown.
            if (!line) {
                done();
                return;
            }
            service::PosPluFacade::updateCancleAccount(line->id(), [done](rt::ResultEvent&) { done(); },
                                                       [done](rt::FaultEvent*) { done(); });
        },
        [done](rt::FaultEvent*) { done(); });
}

} // namespace views
