/*
 * Takes a card payment from the amount to the posted bill line. start() opens the choice of
 * transaction, request() sends the record to the terminal, approved() or failed() takes the
 * outcome, and post() books the charge and reads the bill again to see whether it is there. An
 * approved charge is written to the settings store before it is posted and leaves it when a bill
 * line carries its voucher number or the operator says it was voided. While such a charge is held,
 * start() posts it instead of charging the card again.
 */
#include "view/checkoutview/TerminalPayment.h"

#include "component/CusAlert.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PaymentRouting.h"
#include "entity/PosMaster.h"
#include "posInterface/PosEvent.h"
#include "posInterface/Vyt2MisService2.h"
#include "posInterface/Vyt2MisSt.h"
#include "runtime/core/Make.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/storage/SettingsStore.h"
#include "ruvo/core/UIComponent.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "dto/PosMasterDto.h"
#include "entity/PosAccount.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"

#include <QMap>
#include <QVariantMap>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kAccountType = QStringLiteral("P");

// The held vouchers by bill, read from the settings store at the first use
// after a start (or a reset); every change is written back at once.
class HeldVouchers {
public:
    static HeldVouchers& get()
    {
        // Allocated once and not deleted, so the object outlives all users, also during shutdown.
        static auto& h = *new HeldVouchers;
        return h;
    }
    std::optional<TerminalPayment::HeldVoucher> find(const QString& accnt)
    {
        load();
        const auto it = m_map.constFind(accnt);
        if (it == m_map.constEnd())
            return std::nullopt;
        return it.value();
    }
    // Keeps one voucher per bill: a second insert for the same bill replaces the first. The flush
    // puts it on disk at once, so the hold survives an end of the program during posting.
    void insert(const QString& accnt, const TerminalPayment::HeldVoucher& v)
    {
        load();
        m_map.insert(accnt, v);
        QVariantMap entry;
        entry.insert(QStringLiteral("amount"), v.amount);
        entry.insert(QStringLiteral("traceNo"), v.traceNo);
        entry.insert(QStringLiteral("taCode"), v.taCode);
        auto store = rt::SettingsStore::getLocal(TerminalPayment::STORE_NAME);
        store->setValue(accnt, entry);
        store->flush();
    }
    void remove(const QString& accnt)
    {
        // Without this load an entry from an earlier run would not be in the map, the test below
        // would return, and the stored hold would stay.
        load();
        if (!m_map.remove(accnt))
            return;
        auto store = rt::SettingsStore::getLocal(TerminalPayment::STORE_NAME);
        store->remove(accnt);
        store->flush();
    }
    // Drops the copy in memory but not the store; the next access reads the entries back from
    // there.
    void forget()
    {
        m_map.clear();
        m_loaded = false;
    }

private:
    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        m_map.clear();
        auto store = rt::SettingsStore::getLocal(TerminalPayment::STORE_NAME);
        for (const QString& accnt : store->keys()) {
            const QVariantMap entry = store->value(accnt).toMap();
            TerminalPayment::HeldVoucher v;
            v.amount = entry.value(QStringLiteral("amount")).toString();
            v.traceNo = entry.value(QStringLiteral("traceNo")).toString();
            v.taCode = entry.value(QStringLiteral("taCode")).toString();
            // An entry without a bill or an amount could not be posted and is left out of the map.
            if (!accnt.isEmpty() && !v.amount.isEmpty())
                m_map.insert(accnt, v);
        }
    }

    bool m_loaded = false;
    QMap<QString, TerminalPayment::HeldVoucher> m_map;
};

// The reply record of a request the terminal approved ("00"); nothing for
// a refusal or no reply.
std::optional<Vyt2MisSt> approvedRecord(const Vyt2MisService2& driver)
{
    if (driver.reply().isEmpty())
        return std::nullopt;
    Vyt2MisSt st;
    if (!st.fromString(driver.reply()) || st.returnCode.value_or(QString()) != QLatin1String("00"))
        return std::nullopt;
    return st;
}

} // namespace

TerminalPayment::TerminalPayment() = default;

TerminalPayment::~TerminalPayment()
{
    stopListening();
}

// Accepts an amount that is valid text, above zero and short enough for the record's amount field,
// counted in cents: "12.34" becomes 1234 and takes four digits, while "0" fails the sign test.
bool TerminalPayment::isTerminalAmount(const QString& text)
{
    if (!model::bill::isAmountText(text))
        return false;
    const rt::Decimal cents = Vyt2MisSt::yuanToCents(rt::Decimal::parse(text));
    return !cents.isNaN() && cents.sign() > 0 && cents.toFixed(0).size() <= Vyt2MisSt::AMOUNT_LENGTH;
}

std::optional<TerminalPayment::HeldVoucher> TerminalPayment::heldFor(const QString& accnt)
{
    if (accnt.isEmpty())
        return std::nullopt;
    return HeldVouchers::get().find(accnt);
}

void TerminalPayment::release(const QString& accnt)
{
    HeldVouchers::get().remove(accnt);
}

QString TerminalPayment::heldText(const HeldVoucher& v)
{
    return QStringLiteral("银行卡已扣款（流水号 %1，金额 %2），尚未入账。").arg(v.traceNo, v.amount);
}

std::shared_ptr<model::PosAccount> TerminalPayment::lineCarrying(
    const std::vector<std::shared_ptr<model::PosAccount>>& lines, const QString& voucherNo)
{
    // Must come first: an empty number would match any line that has one of the four fields empty.
    if (voucherNo.isEmpty())
        return nullptr;
    // The voucher number may stand in any of four fields. Cancelled lines do not count, so a
    // charge whose payment line was cancelled is not taken as posted.
    for (const auto& line : lines)
        if (line && line->sta() != QLatin1String(model::PosAccount::STA_CANCELLED) &&
            (line->foliono() == voucherNo || line->info1() == voucherNo || line->info2() == voucherNo ||
             line->reason() == voucherNo))
            return line;
    return nullptr;
}

QString TerminalPayment::postedText(const HeldVoucher& v)
{
    return QStringLiteral("流水号 %1、金额 %2 的银行卡扣款已入账，不再重复入账。").arg(v.traceNo, v.amount);
}

// Ends the hold if the given lines already carry the voucher and returns the voucher for the
// message. An empty result means that nothing is held or that the charge is not on the bill, and
// the hold stays as it was.
std::optional<TerminalPayment::HeldVoucher> TerminalPayment::releaseIfOnBill(
    const QString& accnt, const std::vector<std::shared_ptr<model::PosAccount>>& lines)
{
    const auto v = heldFor(accnt);
    if (!v || !lineCarrying(lines, v->traceNo))
        return std::nullopt;
    release(accnt);
    return v;
}

void TerminalPayment::showHeld(const QString& accnt, const QString& sta,
                               const std::vector<std::shared_ptr<model::PosAccount>>& lines)
{
    // the server kept its posting though the answer was lost: it is paid
    if (const auto posted = releaseIfOnBill(accnt, lines)) {
        widgets::CusAlert::show(postedText(*posted), kTitle);
        return;
    }
    const auto held = heldFor(accnt);
    if (!held)
        return;
    // In these three states the text offers posting the held charge; in any other it leaves only
    // voiding on the terminal.
    const bool open = sta == QLatin1String("I") || sta == QLatin1String("C") || sta == QLatin1String("S");
    const QString what = heldText(*held) +
                         (open ? QStringLiteral("\n请在银行卡终端的付款方式上点入账，将按这笔扣款入账，不会再次扣款；"
                                                "或在终端撤销这笔交易。")
                               : QStringLiteral("\n该账单已不能付款，请在终端撤销这笔交易。"));
    // The second button, detail 8, is relabelled below and is the one that ends the hold. Closing
    // the box with the first button keeps it, so the message comes again.
    auto box = widgets::CusAlert::show(what, kTitle, 4 | 8, nullptr, [accnt](ruvo::UIEvent& e) {
        // "已在终端撤销": the charge was voided on the terminal
        if (e.detail == 8)
            release(accnt);
    });
    box->setOkLabel(QStringLiteral("确定"));
    box->setCancelLabel(QStringLiteral("已在终端撤销"));
}

void TerminalPayment::reset()
{
    HeldVouchers::get().forget();
}

void TerminalPayment::start(const TerminalPaymentBill& bill, const QString& amountText, ruvo::UIComponent* host,
                            Posted posted)
{
    // One payment at a time: this refuses while a posting runs, while the choice pop-up still
    // exists, or while the driver waits for the terminal. It must stand before the assignments
    // below, since the running payment still reads `m_bill` and `m_posted`.
    if (m_posting || !m_choice.expired() || (m_driver && m_driver->waiting())) {
        widgets::CusAlert::show(IN_USE, kTitle);
        return;
    }
    m_bill = bill;
    m_posted = std::move(posted);
    m_host = host;
    // an approved charge of this bill not posted yet: post it, charge nothing
    if (const auto v = heldFor(bill.accnt)) {
        postHeld(*v);
        return;
    }
    if (!isTerminalAmount(amountText)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, kTitle);
        return;
    }
    if (StaticVar::socket303) {
        widgets::CusAlert::show(IN_USE, kTitle);
        return;
    }
    auto choice = rt::make<PosCheckOutModeSelected>();
    std::weak_ptr<int> alive = m_alive;
    choice->callBackFunction = [this, alive, amountText](const QString& type, const QString& traceNo) {
        if (!alive.expired())
            request(amountText, type, traceNo);
    };
    // A weak reference: once the pop-up is destroyed it expires and start() lets the next payment
    // in.
    m_choice = choice;
    ruvo::PopUpManager::addPopUp(choice, host, true, true);
    ruvo::PopUpManager::centerPopUp(choice);
}

void TerminalPayment::request(const QString& amountText, const QString& transType, const QString& traceNo)
{
    // Tested again because the terminal may have been taken while the choice was open.
    if (StaticVar::socket303) {
        widgets::CusAlert::show(IN_USE, kTitle);
        return;
    }
    const QString taCode = m_bill.ta ? m_bill.ta->code() : QString();
    Vyt2MisSt st;
    st.hotelGroupCode = UserManager::getHotelGroupCode();
    st.hotelCode = UserManager::getHotelCode();
    st.accnt = m_bill.accnt;
    st.currentDatetime = DateUtils::format(DateUtils::now(), QStringLiteral("JJNNSSQQQ"));
    st.taCode = taCode;
    // Takes the part before the first comma, so "A,B" gives "A"; text without a comma is used
    // whole.
    st.transFlag = m_bill.ta ? model::terminalTransFlag(*m_bill.ta).section(QLatin1Char(','), 0, 0) : QString();
    st.transType = transType;
    st.setAmountYuan(rt::Decimal::parse(amountText));
    st.traceNo = traceNo;
    // No text means that the fields do not fit the record; nothing has been sent at this point, so
    // stopping here charges nothing.
    const std::optional<QString> text = st.toString();
    if (!text) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, kTitle);
        return;
    }
    // Takes the listeners off the driver of the last payment before `m_driver` is replaced, as the
    // stored handles belong to that driver.
    stopListening();
    m_driver = rt::make<Vyt2MisService2>();
    // the voucher's bill and code are the driver's before anything is sent
    m_driver->setAccnt(m_bill.accnt);
    m_driver->setAccntType(kAccountType);
    m_driver->setTaCode(taCode);
    std::weak_ptr<int> alive = m_alive;
    m_signed = m_driver->addEventListener(PosEvent::SAVE_SIGN, [this, alive](rt::Event& e) {
        if (!alive.expired())
            approved(static_cast<PosEvent&>(e).batchNo);
    });
    m_signFailed = m_driver->addEventListener(PosEvent::SAVE_SIGN_FAILD, [this, alive](rt::Event&) {
        if (!alive.expired())
            failed();
    });
    m_driver->consumeLow(*text);
}

// Removes both listeners but keeps `m_driver`, whose reply is still read afterwards and whose
// waiting() start() asks for.
void TerminalPayment::stopListening()
{
    if (!m_driver)
        return;
    m_driver->removeEventListener(PosEvent::SAVE_SIGN, m_signed);
    m_driver->removeEventListener(PosEvent::SAVE_SIGN_FAILD, m_signFailed);
    m_signed = m_signFailed = 0;
}

// Holds the charge first and posts it second. In the other order a lost answer or a program end
// during posting would leave no trace of it, and the next start() would charge the card again.
void TerminalPayment::approved(const QString& voucherNo)
{
    const auto driver = m_driver;
    stopListening();
    HeldVoucher v;
    v.traceNo = voucherNo;
    v.taCode = m_bill.ta ? m_bill.ta->code() : QString();
    // The amount comes from the terminal's reply, not from the text typed in, so the bill gets
    // what was charged.
    if (const auto sign = driver->getPosSign(driver->reply()))
        v.amount = sign->amount;
    HeldVouchers::get().insert(m_bill.accnt, v);
    post(v);
}

// Tells three outcomes apart: no reply, where the result is unknown; an approved reply without a
// saved voucher; and a refusal, which falls through with no message from here.
void TerminalPayment::failed()
{
    const auto driver = m_driver;
    stopListening();
    // no record from the terminal: the card may have been charged
    if (driver->reply().isEmpty()) {
        const QString why = driver->lostText();
        widgets::CusAlert::show(why.isEmpty() ? NO_RESULT : why + QLatin1Char('\n') + NO_RESULT, kTitle);
        return;
    }
    // the terminal charged the card, but no voucher was kept: say so
    if (const auto st = approvedRecord(*driver)) {
        const QString traceNo = st->traceNo.value_or(QString());
        const QString amount = Vyt2MisService2::centsToYuan(st->amount.value_or(QString()));
        // a voucher the server could not keep (it was unreachable or failed)
        // is held for this bill: the next "入账" posts this charge instead of
        // charging the card again
        if (driver->voucherNotKept() && !traceNo.isEmpty() && !amount.isEmpty()) {
            // Stored in the same form as in approved(), so the next start() finds it through
            // heldFor() and goes to postHeld().
            HeldVoucher v;
            v.traceNo = traceNo;
            v.amount = amount;
            v.taCode = m_bill.ta ? m_bill.ta->code() : QString();
            HeldVouchers::get().insert(m_bill.accnt, v);
            widgets::CusAlert::show(QStringLiteral("终端已扣款（流水号 %1，金额 %2），但交易凭证未保存，未入账。"
                                                   "请再点入账，将按这笔扣款入账，不会再次扣款；或在终端撤销。")
                                        .arg(traceNo, amount),
                                    kTitle);
            return;
        }
        widgets::CusAlert::show(QStringLiteral("终端已扣款（流水号 %1，金额 %2），但交易凭证未保存，未入账。"
                                               "请核对终端，用补登入账或在终端撤销。")
                                    .arg(traceNo, amount),
                                kTitle);
    }
}

// A held charge that still has to be posted sends this event twice, from postHeld() and again from
// post(), so a listener must bear the repetition.
void TerminalPayment::announcePosting()
{
    if (m_host)
        m_host->dispatchEvent(std::make_shared<rt::Event>(POSTING_EVENT));
}

// Reads the bill from the server and tells `then` whether a live payment line carries the voucher.
// On a fault `then` is not called; clearing `m_posting` lets the operator press again, and the
// kept hold leads to postHeld().
void TerminalPayment::readLines(const HeldVoucher& v, std::function<void(bool carried)> then)
{
    std::weak_ptr<int> alive = m_alive;
    const QString traceNo = v.traceNo;
    PosMasterFacade::updateGetPosMasterDtoForCo(
        m_bill.accnt, QString(), UserManager::bizDate(),
        [alive, traceNo, then](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            const auto dto = e.result().as<model::PosMasterDto>();
            then(dto && lineCarrying(dto->paymentLines(), traceNo));
        },
        [this, alive](rt::FaultEvent*) {
            // the bill could not be read: nothing is posted, the hold stays
            if (alive.expired())
                return;
            m_posting = false;
        });
}

// Looks at the bill before posting, because an earlier try may have been booked although its
// answer was lost; posting blindly would book one charge twice. `m_posting` is set before the
// read, so a second press meanwhile is refused by start().
void TerminalPayment::postHeld(const HeldVoucher& v)
{
    m_posting = true;
    announcePosting();
    const QString accnt = m_bill.accnt;
    readLines(v, [this, v, accnt](bool carried) {
        if (!carried) {
            post(v);
            return;
        }
        // the server kept this charge's payment though its answer was lost
        m_posting = false;
        HeldVouchers::get().remove(accnt);
        widgets::CusAlert::show(postedText(v), kTitle);
        // Reports back with an empty string, as no posting was sent on this path and there is no
        // answer to pass on.
        if (m_posted)
            m_posted(QString());
    });
}

void TerminalPayment::post(const HeldVoucher& v)
{
    m_posting = true;
    announcePosting();
    const QString accnt = m_bill.accnt;
    std::weak_ptr<int> alive = m_alive;
    // Captures nothing, so both callbacks can hold a copy of it without depending on this object.
    const auto notPosted = [](const HeldVoucher& held, const QString& why) {
        widgets::CusAlert::show(QStringLiteral("银行卡已扣款（流水号 %1，金额 %2），入账失败：%3\n"
                                               "请再点入账，将按这笔扣款入账，不会再次扣款。")
                                    .arg(held.traceNo, held.amount, why),
                                kTitle);
    };
    // The voucher number sent here is what lineCarrying() looks for afterwards; without it the
    // charge could not be found on the bill and would stay held.
    service::PosPluFacade::updateCheckOut(
        model::bill::coiFor(v.amount, m_bill.amountDue), m_bill.pm, m_bill.tableNo, m_bill.accnts, v.taCode,
        v.amount, QString(""), v.traceNo, QString(""), m_bill.remark, QString(""),
        [this, alive, accnt, v, notPosted](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            // the hold ends only when the bill's lines carry the voucher
            readLines(v, [this, accnt, v, answer, notPosted](bool carried) {
                // Cleared before `m_posted` runs, so that the callback may start the next payment
                // at once.
                m_posting = false;
                if (carried) {
                    HeldVouchers::get().remove(accnt);
                    if (m_posted)
                        m_posted(answer);
                    return;
                }
                // The line is not on the bill, so the server's answer is shown as the reason, or a
                // fixed text if it is empty. The hold stays.
                notPosted(v, answer.isEmpty() ? QStringLiteral("账单上没有这笔付款") : answer);
                if (m_posted)
                    m_posted(QString());
            });
        },
        [this, alive, v, notPosted](rt::FaultEvent* f) {
            if (alive.expired())
                return;
            // A fault does not prove that nothing was booked. The hold is kept, and the next
            // start() reads the bill before it posts again.
            m_posting = false;
            notPosted(v, f ? f->faultString() : QString());
        });
}

} // namespace views
