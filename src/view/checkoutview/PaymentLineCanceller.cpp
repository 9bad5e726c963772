/*
 * Takes a pressed payment line through a chain of callbacks that share one Run: start asks for
 * confirmation, proceed picks the route, and the routes that succeed meet in remove, which deletes
 * the line on the server and then calls done. A terminal line passes through findVoucher and
 * voidOnTerminal first, a ticket line through strikeTickets. A refusal, a cancelled question or a
 * failed void ends the chain before remove, so the line stays on the bill. The service of the
 * latest terminal void is held in a static that the next void replaces.
 */
#include "view/checkoutview/PaymentLineCanceller.h"

#include "component/CusAlert.h"
#include "entity/CodeTransaction.h"
#include "entity/PosAccount.h"
#include "entity/PosSignRequisitions.h"
#include "posInterface/PosEvent.h"
#include "posInterface/Vyt2MisService2.h"
#include "posInterface/Vyt2MisSt.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "service/PosPluFacade.h"
#include "service/PosSignRequisitionsFacadeService.h"
#include "service/TolvarTicketV2Facade.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "view/checkoutview/TerminalPayment.h"

#include <limits>

namespace views {

namespace {

const QString kHint = QStringLiteral("提示");
const QString kRefusal = QStringLiteral("提醒");
const QString kNoVoucher = QStringLiteral("未获取到结账交易号");

// The terminal of the void under way: one at a time, since the terminal
// takes the window's input while a request is out. Kept here so that the
// service outlives its own answer.
std::shared_ptr<Vyt2MisService2>& terminal()
{
    // Nothing empties this after an answer: the last service stays until the next void overwrites
    // it or install resets it.
    static std::shared_ptr<Vyt2MisService2> t;
    return t;
}

// One cancellation: the pressed line and where it was pressed, to the end.
struct Run {
    // Held from the press to the end, so a reload that replaces the screen's rows cannot take the
    // line away between two callbacks.
    std::shared_ptr<model::PosAccount> line;
    PaymentLineSource source = PaymentLineSource::Tile;
    // May be empty; it is called after the delete has been answered and not on a refusal.
    PaymentLineCancel::Done done;
    std::shared_ptr<model::CodeTransaction> code;   // null when not in the cache
};
using RunPtr = std::shared_ptr<Run>;

// Cancel has no branch of its own: onOk is not called and the chain simply ends there, with the
// line untouched.
void question(const QString& text, bool yesNo, std::function<void()> onOk)
{
    auto box = widgets::CusAlert::show(text, kHint, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                       [onOk = std::move(onOk)](ruvo::UIEvent& e) {
                                           if (e.detail == ruvo::UIEvent::OK)
                                               onOk();
                                       });
    if (yesNo && box) {
        box->setOkLabel(QStringLiteral("是"));
        box->setCancelLabel(QStringLiteral("否"));
    }
}

// Shows the box and nothing more; the caller has to return by itself to stop the cancellation.
void refuse(const QString& text, const QString& title = kRefusal)
{
    widgets::CusAlert::show(text, title);
}

// The common last step of the routes. done waits for the result callback, so it does not run while
// the delete is still on its way. Whatever must be undone elsewhere has to be finished before this
// is called.
void remove(const RunPtr& run)
{
    service::PosPluFacade::updateCancleAccount(run->line->id(), [run](rt::ResultEvent&) {
        if (run->done)
            run->done();
    });
}

// Builds the void from two records: the line gives the bill, pay code and amount, the voucher
// gives the response and number of the original transaction. The listeners are added before
// consumeCancel, so an answer raised during that call is heard too.
void voidOnTerminal(const RunPtr& run, const std::shared_ptr<model::PosSignRequisitions>& voucher,
                    const QString& transFlag)
{
    const auto& line = *run->line;
    Vyt2MisSt st;
    st.hotelGroupCode = UserManager::getHotelGroupCode();
    st.hotelCode = UserManager::getHotelCode();
    st.accnt = line.accnt();
    st.currentDatetime = DateUtils::format(rt::Clock::wall(), QStringLiteral("JJNNSSQQQ"));
    st.taCode = line.paycode();
    st.transFlag = transFlag;
    st.transType = QStringLiteral("04");
    st.setAmountYuan(rt::Decimal::parse(line.credit()));
    st.message = voucher->response();
    st.traceNo = voucher->voucherNo();

    auto t = rt::make<Vyt2MisService2>();
    // Stored before the request goes out: the local pointer ends with this function, while the
    // answer may come later.
    terminal() = t;
    t->setAccnt(line.accnt());
    t->setAccntType(QStringLiteral("P"));
    t->setTaCode(line.paycode());
    // one answer per request: the first outcome ends the listening
    auto heard = std::make_shared<bool>(false);
    // Both listeners share heard. The first event finds false and leaves true; a later one of
    // either kind finds true and returns, so a success after a failure cannot delete the line, nor
    // can a repeated success delete it twice.
    t->addEventListener(PosEvent::SAVE_SIGN, [run, heard](rt::Event&) {
        if (std::exchange(*heard, true))
            return;
        // the charge is voided: a hold of it is never posted again
        TerminalPayment::releaseIfOnBill(run->line->accnt(), {run->line});
        // The line goes after the terminal has reported the void; deleting it earlier could lose
        // the line while the charge still stands.
        remove(run);
    });
    t->addEventListener(PosEvent::SAVE_SIGN_FAILD, [heard](rt::Event&) {
        if (std::exchange(*heard, true))
            return;
        refuse(kNoVoucher);
    });
    // an amount the record cannot carry is not sent: the service answers it
    // with its failure
    t->consumeCancel(st.toString().value_or(QString()));
}

// Finds the signed record of the original charge, which voidOnTerminal needs for its request. The
// search is limited to this hotel and bill.
void findVoucher(const RunPtr& run, const QString& transFlag)
{
    const auto& line = *run->line;
    // the voucher number alone names the voucher: its batch and reference
    // numbers are other values of the record
    auto filter = std::make_shared<model::PosSignRequisitions>();
    filter->setHotelGroupId(UserManager::getHotelGroupId());
    filter->setHotelId(UserManager::getHotelId());
    filter->setAccnt(line.accnt());
    filter->setAccntType(QStringLiteral("P"));
    // The line's foliono is the link between the payment and its terminal record.
    filter->setVoucherNo(line.foliono());
    PosSignRequisitionsFacadeService::findPosSignRequisitions(
        filter,
        [run, transFlag](rt::ResultEvent& e) {
            const auto found = e.result().asArray();
            // Exactly one record will do: with none there is nothing to void, and with two it is
            // open which charge was meant.
            if (!found || found->length() != 1) {
                refuse(QStringLiteral("获取结账交易号出错!"));
                return;
            }
            auto voucher = std::dynamic_pointer_cast<model::PosSignRequisitions>(found->at(0).asObject());
            if (!voucher) {
                refuse(QStringLiteral("获取结账交易号出错!"));
                return;
            }
            voidOnTerminal(run, voucher, transFlag);
        },
        [](rt::FaultEvent*) { refuse(kNoVoucher); });
}

void strikeTickets(const RunPtr& run)
{
    // The id is checked before the service is called, so a refusal leaves both the tickets and the
    // line as they were.
    const auto id = PaymentLineCanceller::ticketLineId(run->line->id());
    if (!id) {
        // never another row's id: an id the ticket service cannot take stops here
        rt::trace(QStringLiteral("ticket payment line: the id does not fit the ticket service; nothing is cancelled"));
        refuse(QStringLiteral("票券编号无效，未能作废"));
        return;
    }
    // The line is deleted from the result callback, which keeps the order tickets first, line
    // second.
    TolvarTicketV2Facade::strickTickets(*id, UserManager::getUserCode(), [run](rt::ResultEvent&) { remove(run); });
}

// After "是": the rule's steps 3 to 9.
void proceed(const RunPtr& run)
{
    const auto& line = *run->line;
    // Without a cached code run->code stays null, the flag below stays null, and the line cannot
    // take the terminal route.
    if (const auto codes = PosIpUtil::getCodeTranSactionByCode(line.paycode()); codes && codes->length() > 0)
        run->code = std::dynamic_pointer_cast<model::CodeTransaction>(codes->at(0).asObject());
    const QString alipay = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"),
                                                                    QStringLiteral("alipay_pay_code"));
    const QString wx = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("scanpay"), QStringLiteral("wx_pay_code"));

    // Tested ahead of the routes, so an irrevocable line is refused before a refund question or a
    // terminal request.
    if (line.isIrrevocable()) {
        refuse(run->source == PaymentLineSource::DetailRow ? QStringLiteral("改付款不允许撤销!")
                                                           : QStringLiteral("该付款不允许撤销!"));
        return;
    }
    const QString paycode = line.paycode();
    // An empty pay code is ruled out first, since it would equal an option that has no text.
    const bool wallet = !paycode.isEmpty() && (paycode == alipay || paycode == wx) && line.refundsGuest();
    if (wallet) {
        question(model::PosAccount::refundQuestion(), false, [run] { remove(run); });
        return;
    }
    // A null flag means no terminal code, an empty one is still a terminal code. Testing isEmpty
    // instead would send "VYT2," down the ticket or plain route.
    const QString flag = run->code ? PaymentLineCanceller::voidTransFlag(run->code->extraCategroy2()) : QString();
    if (!flag.isNull()) {
        // needsTerminalVoid is asked when the question is answered, not when it is shown; a line
        // that needs no void is deleted straight away.
        question(model::PosAccount::refundQuestion(), false, [run, flag] {
            if (!run->line->needsTerminalVoid())
                remove(run);
            else
                findVoucher(run, flag);
        });
        return;
    }
    if (line.isTicketPayment()) {
        strikeTickets(run);
        return;
    }
    remove(run);
}

} // namespace

// Parses as 64 bits and then checks the 32-bit range. " 42 " gives 42 and "12a" gives nothing;
// "2147483648" parses but is one above the maximum, and a plain cast would turn it into another
// id.
std::optional<qint32> PaymentLineCanceller::ticketLineId(const QString& id)
{
    bool ok = false;
    const qlonglong v = id.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

// "VYT2,01" gives "01"; "VYT2" has one piece and "VYT2,01,x" three, so both give null.
QString PaymentLineCanceller::voidTransFlag(const QString& extraCategroy2)
{
    const QStringList pieces = extraCategroy2.split(QLatin1Char(','));
    if (pieces.size() != 2 || pieces.at(0) != QLatin1String("VYT2"))
        return QString();
    // Keeps an empty flag apart from null, because proceed chooses the route with isNull.
    return pieces.at(1).isNull() ? QStringLiteral("") : pieces.at(1);
}

// Drops a service left from an earlier void before start becomes the handler.
void PaymentLineCanceller::install()
{
    terminal().reset();
    PaymentLineCancel::install(&PaymentLineCanceller::start);
}

// A null line ends here without a notice and without calling done. The host is not used.
void PaymentLineCanceller::start(std::shared_ptr<model::PosAccount> line, PaymentLineSource source,
                                 ruvo::UIComponent*, PaymentLineCancel::Done done)
{
    if (!line)
        return;
    // Only a press on a detail row is tested for the open state; a tile press goes on to the
    // question.
    if (source == PaymentLineSource::DetailRow && line->sta() != QLatin1String(model::PosAccount::STA_OPEN)) {
        refuse(QStringLiteral("状态不对，不能删除付款!"), QStringLiteral("付款删除提醒"));
        return;
    }
    // The callbacks own the Run together, so it lives as long as the last one still pending.
    auto run = std::make_shared<Run>();
    run->line = std::move(line);
    run->source = source;
    run->done = std::move(done);
    question(QStringLiteral("确定要取消该付款项目?"), true, [run] { proceed(run); });
}

} // namespace views
