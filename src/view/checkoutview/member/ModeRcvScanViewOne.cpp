/*
 * Charges a member whose pay code is scanned. doOk checks the amount and the code and looks up the
 * card; found() goes on only with a single card and either posts at once or asks for the card's
 * accounts first. With two or more accounts the payment moves to ModeVipRntViewTwo, otherwise
 * post() sends it from here. One posting state spans this whole chain of requests, so each way out
 * that shows an alert, posts or hands over has to release it.
 */
#include "view/checkoutview/member/ModeRcvScanViewOne.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/FillGroup.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "dto/PosCheckOutInfoDto.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/member/ModeVipRntViewTwo.h"

namespace views {

namespace {

constexpr unsigned kEnter = 13;

// Gives an empty string for a null object as well as for an absent or null field, so callers need
// only an isEmpty test.
QString field(const std::shared_ptr<rt::Object>& o, const char* name)
{
    if (!o)
        return QString();
    const rt::Value v = o->get(QString::fromLatin1(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// The rows of a list answer that are records.
std::vector<rt::Value> rowsOf(const rt::Value& answer)
{
    // An answer that is no list gives an empty result, and entries that are no records drop out.
    // The sizes tested in found() and accountsFound() thus count records: one card and one null
    // count as 1.
    std::vector<rt::Value> out;
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                out.push_back(r);
    return out;
}

bool hasRight(const QString& right)
{
    // The answer is "1" when the right is granted; otherwise its text is itself the message shown
    // to the user.
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, UserPosAuthUtil::ALERT_TITLE);
    return false;
}

} // namespace

ModeRcvScanViewOne::ModeRcvScanViewOne() : MemberPayForm(QStringLiteral("扫码支付"), 140) {}

void ModeRcvScanViewOne::createChildren()
{
    MemberPayForm::createChildren();
    m_caption->setLabel(QStringLiteral("扫码支付:"));
    m_codeRow = inputRow(QStringLiteral("扫码:"));
    m_codeRow->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        const auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (key && key->keyCode == kEnter)
            enter();
    });
    addChild(m_caption);
    addChild(m_amountRow);
    addChild(m_codeRow);
    addChild(m_remark);
}

void ModeRcvScanViewOne::setAccnt(const QString& accnt)
{
    m_accnt = accnt;
    initialize();
    // A remark typed for one account must not travel into the payment of the next.
    write(*m_remark, QString(""));
}

bool ModeRcvScanViewOne::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void ModeRcvScanViewOne::initPage()
{
    initialize();
    write(*m_remark, QString(""));
    write(*m_codeRow, QString(""));
    // The scanner's input has to land in the code row, so the focus goes there once the fields are
    // empty.
    m_codeRow->setFocus();
}

// Enter from the scanner: the checks of the checkout's "入账" first.
void ModeRcvScanViewOne::enter()
{
    if (posting())
        return;
    // doOk asks for no rights, so they are settled here before it runs.
    if (!hasRight(QStringLiteral("pos!posCashier!checkOut")))
        return;
    // A bill with sta "S" needs a second right. The state is tested first because hasRight shows
    // an alert on refusal, which other bills must not trigger.
    if (m_pm && m_pm->sta() == QLatin1String("S") && !hasRight(QStringLiteral("pos!posCashier!checkOutS")))
        return;
    doOk();
}

void ModeRcvScanViewOne::doOk()
{
    if (posting())
        return;
    // Both texts are copied here and the copy travels through the callbacks, so editing the fields
    // during the lookup cannot change what is posted.
    const Payment p{m_amountRow->text().trimmed(), m_codeRow->text().trimmed()};
    if (!isPayAmount(p.amount)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, TITLE);
        return;
    }
    if (p.payCode.isEmpty()) {
        widgets::CusAlert::show(NO_CODE, TITLE);
        return;
    }
    if (!beginPosting())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::findCardInfoByCardPayCode(
        p.payCode, m_pm ? m_pm->pccode() : QString(""),
        [this, alive, p](rt::ResultEvent& e) {
            if (!alive.expired())
                found(p, e.result());
        },
        failed());
}

void ModeRcvScanViewOne::found(const Payment& p, const rt::Value& answer)
{
    const auto rows = rowsOf(answer);
    // No card and several cards are treated alike, as it would be unclear whom to charge. The
    // posting state is released so that the user can scan again.
    if (rows.size() != 1) {
        endPosting();
        widgets::CusAlert::show(NO_MEMBER, NO_MEMBER_TITLE);
        return;
    }
    const auto card = rows[0].asObject();
    const QString cat = m_ta ? m_ta->catPosting() : QString();
    // "RNT" goes to the account query whatever the card says, and "RCV" only when the card's
    // isTreatAccnt is "T". With another category, or no payment code set, the amount is posted
    // directly.
    const bool twoAccounts = cat == QLatin1String("RNT") ||
                             (cat == QLatin1String("RCV") && field(card, "isTreatAccnt") == QLatin1String("T"));
    if (!twoAccounts) {
        post(p, card);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getCardAccountMasterInfoByCardId(
        field(card, "cardId"),
        [this, alive, p, card](rt::ResultEvent& e) {
            if (!alive.expired())
                accountsFound(p, card, e.result());
        },
        failed());
}

void ModeRcvScanViewOne::accountsFound(const Payment& p, const std::shared_ptr<rt::Object>& card,
                                       const rt::Value& answer)
{
    const auto accounts = rowsOf(answer);
    // Two accounts are needed before there is anything to divide; with none or one the payment
    // goes through as a plain card payment.
    if (accounts.size() < 2) {
        post(p, card);
        return;
    }
    // Nothing has been posted at this point. The state is released because the two-account form
    // takes over the payment.
    endPosting();
    handToTwoAccounts(card, accounts);
}

void ModeRcvScanViewOne::post(const Payment& p, const std::shared_ptr<rt::Object>& card)
{
    auto line = model::PosCheckOutInfoDto::scannedMemberPayment(m_ta ? m_ta->code() : QString(""), p.amount,
                                                                p.payCode, field(card, "cardId"),
                                                                field(card, "cardNo"), field(card, "cardDescript"));
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOutWithDto(
        model::bill::coiFor(p.amount, m_amount), m_pm, m_tableNo, m_accnts, line,
        [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // Released before the navigator is told, so this form is no longer posting while the
            // result is handled.
            endPosting();
            // the scan is spent: the same code never posts a second time
            write(*m_codeRow, QString(""));
            postedOnNavigator(textOf(e.result()));
        },
        failed());
}

void ModeRcvScanViewOne::handToTwoAccounts(const std::shared_ptr<rt::Object>& card,
                                           const std::vector<rt::Value>& accounts)
{
    // The info group belongs to the checkout and would otherwise stay visible beside the next
    // form.
    if (auto* group = OrderViewCheckOutView::fillGroup1())
        group->setVisible(false);
    auto* next = dynamic_cast<ModeVipRntViewTwo*>(showStep(QStringLiteral("ModeVipRntViewTwo")));
    if (!next)
        return;
    std::shared_ptr<rt::Object> treat, base;
    // Accounts are told apart by tag, not by position. Other tags are ignored, a repeated tag
    // keeps the last account, and an account that is not found is handed on as null.
    for (const rt::Value& a : accounts) {
        const QString tag = a.get(QStringLiteral("tag")).isNullOrUndefined() ? QString()
                                                                              : a.get(QStringLiteral("tag")).toString();
        if (tag == QLatin1String(model::PosCheckOutInfoDto::TAG_TREAT))
            treat = a.asObject();
        else if (tag == QLatin1String(model::PosCheckOutInfoDto::TAG_BASE))
            base = a.asObject();
    }
    const QString id = field(card, "cardId");
    const QString balance = field(card, "amount");
    next->setTreatCardInfo(treat);
    next->setBaseCardInfo(base);
    next->setAccnt(m_accnt);
    next->setAccnts(m_accnts);
    next->setAmount(m_amount);
    next->setTableNo(m_tableNo);
    next->setPm(m_pm);
    next->setReason(QLatin1Char('[') + field(card, "cardNo") + QLatin1Char(']') + field(card, "cardDescript"));
    // The card is identified by cardId, or by cardNo when it has none. An absent balance is passed
    // as "0" rather than as empty text.
    next->setReasonCode(id.isEmpty() ? field(card, "cardNo") : id);
    next->setBalance(balance.isEmpty() ? QStringLiteral("0") : balance);
    next->setTa(m_ta);
    // Builds level/name#type/name and a closing mark. Level "G", "Gold", type "M", "Member" and no
    // guestid give "G/Gold#M/Member#主卡#"; with a guestid the end is "#副卡#".
    next->setCardInfo(field(card, "cardLevel") + QLatin1Char('/') + field(card, "cardLevelDes") + QLatin1Char('#') +
                      field(card, "cardType") + QLatin1Char('/') + field(card, "cardTypeDes") +
                      (field(card, "guestid").isEmpty() ? QStringLiteral("#主卡#") : QStringLiteral("#副卡#")));
    next->setIsScan(QStringLiteral("T"));
    // Runs last, when the accounts, the bill's fields and the scan mark are all in place.
    next->init();
}

} // namespace views
