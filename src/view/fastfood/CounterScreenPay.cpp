// The counter screens' payment: the payment types offered, the order sent and
// the amount due computed, the cash route with its change, the posting and
// its re-read of the bill, the receipt "805", the next bill and the revoke.
#include "view/fastfood/CounterScreen.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "component/TitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "posInterface/BillUtil.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/UserManager.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/PrintCopies.h"
#include "view/fastfood/CounterLines.h"
#include "view/orderview/RightCheck.h"

namespace views {

// ---- payment types ----

std::shared_ptr<model::CodeTransaction> CounterScreen::selectedType() const
{
    // Null when the list has not been built yet or when no payment type is chosen, so callers test
    // the result before using it.
    return m_payList ? m_payList->selectedItem().as<model::CodeTransaction>() : nullptr;
}

// True does not promise a usable list: codes may exist with none whose scope holds "K", and then
// `types` comes back empty. `autoType` is not reset here, so without a "KK" code the caller keeps
// the value it passed in.
bool CounterScreen::counterTypes(std::vector<std::shared_ptr<model::CodeTransaction>>& types,
                                 std::shared_ptr<model::CodeTransaction>& autoType)
{
    const auto codes = PosIpUtil::getCodeTranSaction();
    if (!codes || codes->length() == 0)
        return false;
    types.clear();
    std::vector<std::shared_ptr<model::CodeTransaction>> others;
    for (const rt::Value& v : codes->items()) {
        auto ta = v.as<model::CodeTransaction>();
        // "KK" also contains "K", so this test lets both kinds through and the next one tells them
        // apart.
        if (!ta || !ta->appScope().contains(QLatin1Char('K')))
            continue;
        if (ta->appScope().contains(QStringLiteral("KK"))) {
            // Inserting at the front reverses the automatic types. Cached codes A "K", B "KK", C
            // "KK", D "K" end as C, B, A, D with `autoType` C, so the automatic type set here is
            // also the first entry of the list.
            types.insert(types.begin(), ta);
            autoType = ta;
        } else {
            others.push_back(ta);
        }
    }
    // The ordinary types follow in their cache order.
    types.insert(types.end(), others.begin(), others.end());
    return true;
}

void CounterScreen::offerTypes(const std::vector<std::shared_ptr<model::CodeTransaction>>& types, int selected)
{
    auto data = rt::Array::make();
    for (const auto& ta : types)
        data->push(rt::Value(ta));
    m_payList->setDataProvider(data);
    // The index refers to the new list, so the data has to be in place first. The fields are
    // emptied after the choice, so they end up empty whatever a change of choice wrote into them.
    m_payList->setSelectedIndex(selected);
    m_shoukuan->setText(QString());
    m_zhaoling->setText(QString());
}

bool CounterScreen::typeFieldsShown()
{
    m_zhaoling->setText(QStringLiteral("0"));
    m_dueFresh = false;
    // Raising the number disowns a computation still under way: computeDue() compares it when the
    // answer arrives, so an amount asked for under the previous type cannot fill 收款 or mark the
    // amount as fresh.
    ++m_dueSeq;
    const auto ta = selectedType();
    if (!ta) {
        widgets::AppSearchTextInput::getInstance()->setFocus();
        m_shoukuan->setVisible(false);
        m_zhaoling->setVisible(false);
        m_shoukuan->setText(QStringLiteral("0"));
        return false;
    }
    m_shoukuan->setVisible(true);
    m_zhaoling->setVisible(ta->catPosting() == QLatin1String("PO"));
    return true;
}

void CounterScreen::leaveSettlingForm()
{
    // The same pair as in typeFieldsShown(): the flag drops the amount already known, the raised
    // number drops one still on its way.
    m_dueFresh = false;
    ++m_dueSeq;
    m_payList->setSelectedIndex(-1);
    m_shoukuan->setText(QString());
    m_zhaoling->setText(QString());
    // The menu browser is brought back only if a payment form had taken its place; otherwise the
    // right side is left as it is.
    if (m_isRpcCheckOut) {
        m_isRpcCheckOut = false;
        showMenu();
    }
}

// ---- sending the order and the amount due ----

void CounterScreen::sendOrder()
{
    if (busy(m_sending))
        return;
    // The bill's number is kept by value. If the next bill opens before the sending ends,
    // orderSent() does not run, so the new bill is not taken on to payment by the old one's
    // answer.
    const int bill = m_billSeq;
    counter::sendUnsent(m_posMaster, tableNo, m_alive, m_sending, [this, bill] {
        if (bill == m_billSeq)
            orderSent();
    });
}

void CounterScreen::computeDue()
{
    // No pending flag is used here: a later call simply outdates an earlier one. If two calls take
    // 4 and 5, answer 4 is dropped in whichever order they arrive.
    const int seq = ++m_dueSeq;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateGetPosMasterDtoForCo(accnt, QString(""), UserManager::bizDate(),
                                                [this, alive, seq, bill](rt::ResultEvent& e) {
                                                    // `alive` is tested first because the other two
                                                    // conditions read members, which are gone once the
                                                    // screen is destroyed.
                                                    if (!alive.expired() && seq == m_dueSeq && bill == m_billSeq)
                                                        amountDueAnswer(e.result());
                                                });
}

bool CounterScreen::takeAmountDue(const rt::Value& answer)
{
    auto dto = answer.as<model::PosMasterDto>();
    // Leaves before anything is written, so a failed answer keeps the header, the amount and the
    // stale mark as they were.
    if (!dto || !dto->posMaster())
        return false;
    m_posMaster = dto->posMaster();
    m_dto = dto;
    m_checkOutAmount = m_posMaster->amountDue();
    // 收款 starts at the full amount due. With 找零 at "0" an exact cash payment then passes
    // postCash() without a question: 58.00 − 0 = 58.00. The totals row shows this amount too, in
    // place of the sum of the lines.
    m_shoukuan->setText(m_checkOutAmount);
    m_sumAmount->setText(m_checkOutAmount);
    m_dueFresh = true;
    return true;
}

// ---- posting ----

bool CounterScreen::isCardPosting(const QString& cat)
{
    return cat == QLatin1String("RCV") || cat == QLatin1String("RCP") || cat == QLatin1String("RPQ");
}

bool CounterScreen::cardPostingAllowed(const QString& cardNo, bool hasAutoType) const
{
    const QString error = QStringLiteral("错误");
    if (cardNo.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("当前主单卡号为空不允许使用会员卡结账!"), error);
        return false;
    }
    // Compared as decimals rather than as texts, so the way an amount is written does not decide
    // the outcome.
    if (model::bill::dec(m_shoukuan->text()) != model::bill::dec(m_checkOutAmount)) {
        widgets::CusAlert::show(QStringLiteral("付款和消费金额不一致,不允许结账!"), error);
        return false;
    }
    if (!hasAutoType) {
        widgets::CusAlert::show(QStringLiteral("未设置会员自动结账付款方式!"), error);
        return false;
    }
    return true;
}

void CounterScreen::postCash()
{
    // With 58.00 due, 100 tendered and change 0, the difference is 100, so the change is asked
    // about. Once 42.00 stands in the change field, 100 − 42 = 58 and the next press posts at
    // once.
    const rt::Decimal tendered = model::bill::dec(m_shoukuan->text());
    const rt::Decimal change = model::bill::dec(m_zhaoling->text());
    const rt::Decimal due = model::bill::dec(m_checkOutAmount);
    // a short payment is asked about on every press, whatever the change
    // field shows after an earlier answer
    if (tendered - change == due && !(tendered < due)) {
        postPlain();
        return;
    }
    // A short payment gives a negative change: 50 against 58.00 gives "-8.00". 50 − (−8) equals
    // the amount due again, which is why the test above also compares the tendered amount itself.
    const QString changeNow = changeText(m_shoukuan->text(), m_checkOutAmount);
    m_zhaoling->setText(changeNow);
    askOnBill(QStringLiteral("找零:") + changeNow + QStringLiteral("  ,是否继续结账"), QStringLiteral("确定"),
              QStringLiteral("取消"), [this, changeNow](bool yes) {
                  if (yes)
                      postPlain();
                  else
                      m_zhaoling->setText(changeNow);
              });
}

// `pending` is captured by reference and written when the answer arrives, so it must be a member
// of this screen, not a local of the caller. It is set without being tested: keeping out a second
// press is up to the caller.
void CounterScreen::postBill(const Posting& p, bool& pending, std::function<void(rt::FaultEvent&)> refused)
{
    pending = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    // The amount posted is the amount due, not what 收款 holds; the tendered sum and the change go
    // only to the receipt.
    service::PosPluFacade::updateCheckOut(
        QStringLiteral("0"), m_posMaster, tableNo, accnt, p.taCode, m_checkOutAmount, QString(""), p.reasonDesc,
        p.cardNo, p.remark, p.balance,
        [this, alive, bill, &pending](rt::ResultEvent& e) {
            // Comes before `pending` is touched, since the flag lives in the screen and goes with
            // it.
            if (alive.expired())
                return;
            pending = false;
            // A null answer becomes an empty number, which posted() ignores, so the bill stays on
            // the screen.
            if (bill == m_billSeq)
                posted(e.result().isNullOrUndefined() ? QString() : e.result().toString());
        },
        [this, alive, bill, &pending, refused](rt::FaultEvent* f) {
            if (alive.expired())
                return;
            pending = false;
            // Without a fault object there is nothing to show, but the bill is still read again
            // below.
            if (f)
                refused(*f);
            // the server may have settled the bill all the same
            if (bill == m_billSeq)
                postingUnanswered();
        });
}

void CounterScreen::postingUnanswered(bool paidInFull)
{
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    auto answer = [this, alive, bill, paidInFull](rt::ResultEvent& e) {
        if (alive.expired() || bill != m_billSeq)
            return;
        const auto dto = e.result().as<model::PosMasterDto>();
        const auto header = dto ? dto->posMaster() : nullptr;
        // Only a bill that is still the one shown and whose state is "O" goes on; with any other
        // state it stays open for another try.
        if (!header || header->accnt() != accnt || header->sta() != QLatin1String("O"))
            return;
        // posted() stops at an empty number, so a settled bill without one passes its account
        // instead and still gets its receipt.
        posted(header->billno().isEmpty() ? header->accnt() : header->billno(), paidInFull);
    };
    // unread, the bill stays as it is: the fault was shown already
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), answer, [](rt::FaultEvent*) {});
}

// A settlement number closes the bill: its receipt is printed once its print
// values arrive, and the next bill opens now, whatever becomes of the print.
void CounterScreen::posted(const QString& billNo, bool paidInFull)
{
    if (billNo.isEmpty())
        return;
    // Everything the receipt needs is gathered before initPage() starts the next bill, so the two
    // calls at the end must keep their order.
    const QString billAccnt = accnt;
    const QString billTable = m_posMaster ? m_posMaster->tableno() : tableNo;
    // a payment of the whole amount due took nothing in cash and gave no change
    const QString tendered = paidInFull ? m_checkOutAmount : m_shoukuan->text();
    // Equal amounts give a zero change in the two-decimal form the cash route uses.
    const QString change = paidInFull ? changeText(m_checkOutAmount, m_checkOutAmount) : m_zhaoling->text();
    printBill(billAccnt, billTable, tendered, change, m_pagerRow->text());
    initPage();
}

void CounterScreen::printBill(const QString& billAccnt, const QString& billTable, const QString& tendered,
                              const QString& change, const QString& pager)
{
    // The callback holds copies of the texts and not the screen, so the receipt can still print
    // when the next bill is shown or the screen is gone.
    service::PosPluFacade::getPosBillDtoByAccnt(billAccnt, billTable, [tendered, change, pager](rt::ResultEvent& e) {
        const rt::Value a = e.result();
        // An answer that is no object prints nothing; the settlement is not affected.
        if (!a.isObject())
            return;
        auto params = rt::Object::make();
        for (const char* f : {"accnt", "tableNo", "tableDesc", "tableDescEn", "pccode", "pcDesc", "pcDescEn", "billNo",
                              "couser", "cashier", "bizDate", "market", "marketDesc", "source", "sourceDesc"})
            params->set(QString::fromUtf8(f), a.get(QString::fromUtf8(f)));
        params->set(QStringLiteral("num"), rt::Value(a.get(QStringLiteral("num")).toNumber()));
        params->set(QStringLiteral("foodNo"), rt::Value(pager));
        params->set(QStringLiteral("shouKuan"), rt::Value(tendered));
        params->set(QStringLiteral("zhaoLing"), rt::Value(change));
        const int copies = printcopies::stored(EncryptedLocalStoreUtil::POS_BILL_NUM);
        BillUtil::print(copies, QStringLiteral("1"), QStringLiteral("805"), QString(), QString(), params,
                        QStringLiteral("C"));
    });
}

// ---- 消单 or 退出 ----

bool CounterScreen::mayRevoke() const { return m_posMaster != nullptr; }

void CounterScreen::revokeClick()
{
    if (!mayRevoke() || busy(m_revoking))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revoke")))
        return;
    askOnBill(QStringLiteral("是否确认消单?"), QStringLiteral("是"), QStringLiteral("否"), [this](bool yes) {
        // Tested again because time passes between the question and its answer: the header may be
        // gone or a revoke already under way.
        if (!yes || !m_posMaster || busy(m_revoking))
            return;
        // No callback is given here; the outcome shown to the cashier comes from the answer to
        // voidBill() alone.
        service::PosPluFacade::deletePosOrder(m_posMaster, tableNo);
        counter::voidBill(accnt, QStringLiteral("KC-消单"), m_alive, m_revoking,
                          [this](const rt::Value& answer) { revoked(answer); });
    });
}

void CounterScreen::revoked(const rt::Value& answer)
{
    const QString text = answer.isNullOrUndefined() ? QString() : answer.toString();
    // Anything but "1" counts as a failure, a null answer included, and the bill then stays on the
    // screen.
    if (text != QLatin1String("1")) {
        widgets::CusAlert::show(QStringLiteral("消单失败!"), QStringLiteral("提示"));
        return;
    }
    getMaster();
    askOnBill(QStringLiteral("消单成功,选择确定继续收银,选择取消结束收银?"), QStringLiteral("确定"),
              QStringLiteral("取消"), [this](bool yes) {
                  if (yes)
                      initPage();
                  else
                      endCounterWork();
              });
}

} // namespace views
