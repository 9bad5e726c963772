// Cancelling a payment line from a payment tile or a detail row: the boxes
// the operator answers, the refusals, the terminal void the fake terminal
// received, the tickets struck first, and the line the test server kept.

#include "PaymentFixture.h"

#include "util/cache/EntityManager.h"
#include "view/checkoutview/PaymentLineCancel.h"
#include "view/checkoutview/PaymentLineCanceller.h"

#include <functional>

namespace {

using views::PaymentLineCancel;
using views::PaymentLineSource;
using Terminal = fake::InterfaceService::Terminal;

// The labels belong to the expected boxes: a box is compared by text, title and buttons, so the
// first question must offer 是/否 and the refund question 确定/取消.
const QStringList kYesNo{"是", "否"};
const QStringList kOkCancel{"确定", "取消"};
const QString kConfirm = QStringLiteral("确定要取消该付款项目?");
const QString kRefund = QStringLiteral("移动支付删除付款将把钱退还给客人，请谨慎删除，确定要删除付款？");

// Plays the operator: start() opens the question, press() answers it, and staOf(), the server's
// records and the terminal's bodies then tell what came of it.
class PaymentCancel : public PaymentFixture {
protected:
    // Starts the cancellation of the line as a tile (or a detail row) does.
    void start(qint64 id, PaymentLineSource source = PaymentLineSource::Tile)
    {
        // The callback is the sole place where done grows, so done tells a finished cancellation
        // from one refused or given up. The frames stepped after it let the first box appear
        // before a test reads it.
        ASSERT_TRUE(PaymentLineCancel::start(line(id), source, nullptr, [this] { ++done; }));
        ui->stepFrames(2);
    }
    void press(const QString& label)
    {
        // An ASSERT in a helper leaves just the helper, so a missing button is reported here with
        // the boxes then open, while the calling test runs on.
        ASSERT_TRUE(answer(label)) << label.toStdString() << ": " << boxesText();
        settle();
    }
    // A stored voucher of a terminal payment of the bill.
    void addVoucher(const QString& voucherNo, const QString& batchNo, const QString& refNo,
                    const QString& accnt = kBill)
    {
        // The stored reply is built from the voucher number, so a void request can be traced to
        // its voucher: 000121 stores SALE-REPLY-000121. The amount is fixed at 10.00 whatever the
        // payment line holds.
        server->db().insertRow("pos_sign_requisitions",
                               {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                {"accnt", rt::Value(accnt)}, {"accnt_type", rt::Value(QString("P"))},
                                {"voucher_no", rt::Value(voucherNo)}, {"batch_no", rt::Value(batchNo)},
                                {"ref_no", rt::Value(refNo)}, {"terminal_no", rt::Value(QString("T001"))},
                                {"card_no", rt::Value(QString("6222****1234"))},
                                {"response", rt::Value(QString("SALE-REPLY-" + voucherNo))},
                                {"amount", rt::Value(QString("10.00"))}});
    }
    QStringList terminalRequests() const
    {
        // Keeps the bodies that begin with "303|" and drops these four characters, so what the
        // local service received for other purposes doesn't count as a terminal request.
        QStringList out;
        for (const QString& b : terminal.bodies())
            if (b.startsWith("303|"))
                out << b.mid(4);
        return out;
    }

    // Adds up over a whole test; a loop over cases has to set it back to 0 itself.
    int done = 0;
};

// Each case adds a line of its own, answers "是" to the common question and then compares the
// second box, the line's final state and the number of callbacks.
TEST_F(PaymentCancel, EachKindOfLineIsAskedRefusedOrDeletedAsItNeeds)
{
    struct Case {
        const char* what;
        std::map<QString, QString> columns;
        PaymentLineSource source;
        std::vector<testsupport::Box> second;   // boxes after "是"
        const char* answer;                     // to the second box ("" none)
        const char* sta;                        // of the line at the end
        int done;
    };
    // The second character of sign refuses the cancellation, the first alone does not, and the
    // refusal's wording depends on the source. A wallet line asks about the refund when it has an
    // order number; a terminal line asks even without a voucher number. A code missing from the
    // cache is handled as a plain line.
    const Case cases[] = {
        {"plain", {}, PaymentLineSource::Tile, {}, "", "X", 1},
        {"may not be revoked, tile", {{"sign", "01000000000000000000"}}, PaymentLineSource::Tile,
         {box("该付款不允许撤销!", "提醒")}, "确定", "I", 0},
        {"may not be revoked, detail row", {{"sign", "01000000000000000000"}}, PaymentLineSource::DetailRow,
         {box("改付款不允许撤销!", "提醒")}, "确定", "I", 0},
        {"first sign flag only", {{"sign", "10000000000000000000"}}, PaymentLineSource::Tile, {}, "", "X", 1},
        {"wallet, confirmed", {{"paycode", "9210"}, {"orderno", "ALI001"}, {"foliono", "F001"}},
         PaymentLineSource::Tile, {box(kRefund, "提示", kOkCancel)}, "确定", "X", 1},
        {"wallet, kept", {{"paycode", "9210"}, {"orderno", "ALI001"}, {"foliono", "F001"}},
         PaymentLineSource::Tile, {box(kRefund, "提示", kOkCancel)}, "取消", "I", 0},
        {"wallet without trade number", {{"paycode", "9210"}, {"foliono", "F001"}}, PaymentLineSource::Tile, {}, "",
         "X", 1},
        {"terminal without voucher number", {{"paycode", "9120"}}, PaymentLineSource::Tile,
         {box(kRefund, "提示", kOkCancel)}, "确定", "X", 1},
        {"code no longer cached", {{"paycode", "7777"}}, PaymentLineSource::Tile, {}, "", "X", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 id = addPayment(c.columns);
        start(id, c.source);
        EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box(kConfirm, "提示", kYesNo)}));
        press("是");
        EXPECT_EQ(boxes(), c.second);
        // An empty answer starts with the terminating zero, so nothing is pressed for the cases
        // without a second box.
        if (*c.answer)
            press(c.answer);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(staOf(id), c.sta);
        EXPECT_EQ(done, c.done);
        // Holds for the terminal line as well: with no voucher number it is deleted after the
        // refund question and no void is sent.
        EXPECT_TRUE(terminalRequests().isEmpty());
        done = 0;
    }
    // "否" stops before anything is sent
    server->clearRecords();
    const qint64 id = addPayment({});
    start(id);
    press("否");
    EXPECT_EQ(staOf(id), "I");
    // Meaningful because the records were cleared after the loop, whose deleted lines had left
    // calls of this operation behind.
    EXPECT_TRUE(server->callsTo("updateCancleAccount").isEmpty());
}

TEST_F(PaymentCancel, ACancelledLineLeavesTheBillsCredit)
{
    const qint64 kept = addPayment({{"credit", "30.00"}});
    const qint64 gone = addPayment({{"credit", "20.00"}});
    start(gone);
    press("是");
    EXPECT_EQ(staOf(gone), "X") << "the line is kept, cancelled";
    EXPECT_EQ(staOf(kept), "I");
    // The bill held 30.00 + 20.00; cancelling the second line takes its 20.00 out of the bill's
    // credit and leaves 30.00.
    EXPECT_EQ(db("SELECT credit FROM pos_master WHERE accnt = ?", {rt::Value(kBill)})[0][0], "30.00");
    // a second cancellation of the same line is refused by the server: no done
    start(gone);
    // The question is still asked for a line already cancelled, so the refusal comes after "是".
    // The count stays at the 1 of the first cancellation.
    press("是");
    EXPECT_EQ(done, 1);
}

// Runs the same payment against an approving and a declining terminal: approval lets the deletion
// follow, a decline keeps the line and shows a box.
TEST_F(PaymentCancel, TerminalPaymentIsVoidedOnTheTerminalBeforeItIsDeleted)
{
    struct Case {
        const char* what;
        Terminal outcome;
        const char* sta;
        std::vector<testsupport::Box> after;
    };
    const Case cases[] = {
        {"approved", Terminal::Approve, "X", {}},
        {"declined", Terminal::Decline, "I", {box("未获取到结账交易号", "提醒")}},
    };
    // Gives each case its own voucher, 000121 and then 000122, so that the lookup by number finds
    // exactly one row although the earlier voucher is still stored.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        terminal.setTerminal(c.outcome);
        // Without this the second case would find the first case's request at once and check the
        // wrong one.
        terminal.clearRecord();
        const QString voucher = QString("00012%1").arg(++n);
        // batch and reference numbers of the voucher are values of their own
        addVoucher(voucher, "B900", "R700", kLinked);
        // The line is put on the linked bill, not on the default one, so the filter and the
        // request show whether the account comes from the line. Its foliono is the value that has
        // to match the voucher number.
        const qint64 id = addPayment({{"paycode", "9120"}, {"credit", "12.34"}, {"foliono", voucher},
                                      {"accnt", kLinked}});
        start(id, PaymentLineSource::DetailRow);
        press("是");
        EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box(kRefund, "提示", kOkCancel)}));
        press("确定");
        // The recorded calls pile up over the cases, so the newest one is taken below.
        const auto finds = server->callsTo("findPosSignRequisitions");
        ASSERT_FALSE(finds.isEmpty());
        const rt::Value filter = finds.back().arg(0);
        EXPECT_EQ(filter.get("voucherNo").toString(), voucher);
        EXPECT_EQ(filter.get("accnt").toString(), kLinked) << "the line's own bill";
        EXPECT_EQ(filter.get("accntType").toString(), "P");
        // Either form of "not given" is accepted, undefined or empty. The lookup must go by
        // voucher number and account, without passing a batch or reference number on.
        EXPECT_TRUE(filter.get("batchNo").isNullOrUndefined() || filter.get("batchNo").toString().isEmpty());
        EXPECT_TRUE(filter.get("refNo").isNullOrUndefined() || filter.get("refNo").toString().isEmpty());
        // The request reaches the terminal some time after the lookup, and first() below needs a
        // list that is not empty.
        ASSERT_TRUE(until([&] { return !terminalRequests().isEmpty(); }));
        const QStringList request = terminalRequests().first().split('^');
        // An ASSERT because the checks below index up to field 20; a shorter request would be read
        // past its end.
        ASSERT_EQ(request.size(), 21) << terminalRequests().first().toStdString();
        EXPECT_EQ(request[0], "ZV");
        EXPECT_EQ(request[1], "H001");
        EXPECT_EQ(request[2], kLinked);
        EXPECT_EQ(request[5].size(), 9) << "JJNNSSQQQ";
        EXPECT_EQ(request[6], "9120");
        EXPECT_EQ(request[7], "2");
        EXPECT_EQ(request[8], "04");
        // The line's credit in cents, padded with zeros to twelve digits: 12.34 gives
        // 000000001234. The voucher's own 10.00 would give 000000001000.
        EXPECT_EQ(request[11], "000000001234");
        EXPECT_EQ(request[12], voucher) << "the trace number is the voucher's";
        // The reply stored with the sale goes back to the terminal in the last field.
        EXPECT_EQ(request[20], "SALE-REPLY-" + voucher);
        // State and boxes are awaited together, since a declined line is "I" from the start and
        // its box alone shows that the reply has arrived. The comparison after settling catches a
        // box that comes late.
        EXPECT_TRUE(until([&] { return staOf(id) == c.sta && boxes() == c.after; })) << boxesText();
        settle();
        EXPECT_EQ(boxes(), c.after);
        answer();
        // Read again once the box is closed, as closing it must not delete the line either.
        EXPECT_EQ(staOf(id), c.sta);
    }
}

// The void needs exactly one matching voucher. With none, with two or with a failed lookup the
// line stays and the terminal hears nothing.
TEST_F(PaymentCancel, AVoucherThatIsMissingOrAmbiguousStopsTheCancellation)
{
    struct Case {
        const char* what;
        int vouchers;
        std::function<void(fake::PosServer&)> script;
        std::vector<testsupport::Box> after;
    };
    // No match and two matches share one message; a lookup that fails has another.
    const Case cases[] = {
        {"none", 0, {}, {box("获取结账交易号出错!", "提醒")}},
        {"two", 2, {}, {box("获取结账交易号出错!", "提醒")}},
        {"lookup fails", 1,
         [](fake::PosServer& s) { s.scriptFault("findPosSignRequisitions", "Server.Processing", "down"); },
         {box("未获取到结账交易号", "提醒")}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh number per case keeps the two vouchers of the second case out of the third
        // case's lookup.
        const QString voucher = QString("00099%1").arg(++n);
        // The vouchers share number and bill and differ in batch and reference, B900/R700 and
        // B901/R701, so the number alone cannot decide between them.
        for (int i = 0; i < c.vouchers; ++i)
            addVoucher(voucher, "B90" + QString::number(i), "R70" + QString::number(i));
        // An empty std::function tests false, which leaves the server unscripted for the first two
        // cases.
        if (c.script)
            c.script(*server);
        const qint64 id = addPayment({{"paycode", "9120"}, {"foliono", voucher}});
        start(id);
        press("是");
        press("确定");
        EXPECT_EQ(boxes(), c.after);
        answer();
        EXPECT_EQ(staOf(id), "I");
        EXPECT_TRUE(terminalRequests().isEmpty());
    }
}

TEST_F(PaymentCancel, TicketsAreStruckBeforeTheLineIsDeleted)
{
    const qint64 id = addPayment({{"reason", "M-T"}, {"descript", "票券"}});
    start(id);
    press("是");
    const auto calls = server->calls();
    QStringList order;
    // Only these two operations are kept, so other calls in between do not disturb the comparison
    // of their order.
    for (const auto& call : calls)
        if (call.operation == "strickTickets" || call.operation == "updateCancleAccount")
            order << call.operation;
    EXPECT_EQ(order, (QStringList{"strickTickets", "updateCancleAccount"}));
    const auto strike = server->callsTo("strickTickets");
    ASSERT_EQ(strike.size(), 1);
    // The number must travel as an integer; the comparison by value below would also accept a
    // floating-point one.
    EXPECT_TRUE(strike[0].arg(0).isInt());
    EXPECT_EQ(strike[0].arg(0).toNumber(), double(id));
    EXPECT_EQ(strike[0].arg(1).toString(), "ADMIN");
    EXPECT_EQ(staOf(id), "X");

    // a failing strike leaves the line
    server->clearRecords();
    const qint64 kept = addPayment({{"reason", "M-T"}});
    server->scriptFault("strickTickets", "Server.Processing", "ticket service down");
    start(kept);
    press("是");
    // The deletion is not even requested after the failed strike. The records were cleared first,
    // because the successful half above had left one such call.
    EXPECT_TRUE(server->callsTo("updateCancleAccount").isEmpty());
    EXPECT_EQ(staOf(kept), "I");
}

TEST_F(PaymentCancel, ATicketLineIdBeyondThirtyTwoBitsIsNeverWrapped)
{
    // 2^32 + 5 would wrap onto line 5
    addPayment({{"id", "5"}, {"reason", "M-T"}});
    const qint64 big = addPayment({{"id", "4294967301"}, {"reason", "M-T"}});
    server->clearRecords();
    start(big);
    press("是");
    EXPECT_TRUE(server->callsTo("strickTickets").isEmpty());
    EXPECT_TRUE(server->callsTo("updateCancleAccount").isEmpty());
    EXPECT_EQ(staOf(big), "I");
    EXPECT_EQ(staOf(5), "I");
    EXPECT_EQ(done, 0);
    // 2147483647 is the largest value a signed 32-bit integer holds. One more yields no id, and
    // neither does text with trailing letters, which is not read as 12.
    EXPECT_EQ(views::PaymentLineCanceller::ticketLineId("2147483647"), 2147483647);
    EXPECT_FALSE(views::PaymentLineCanceller::ticketLineId("2147483648"));
    EXPECT_FALSE(views::PaymentLineCanceller::ticketLineId("12a"));
}

TEST_F(PaymentCancel, TheLinePressedIsTheLineCancelledWhateverLoadsMeanwhile)
{
    const qint64 pressed = addPayment({{"id", "50"}, {"credit", "10.00"}});
    // The question stays open while the next payment is added, so the cancellation has to remember
    // the line's id and not its position in the list.
    start(pressed);
    // a reload meanwhile puts another payment first
    const qint64 other = addPayment({{"id", "10"}, {"credit", "99.00"}});
    press("是");
    EXPECT_EQ(staOf(pressed), "X");
    EXPECT_EQ(staOf(other), "I");
    // Exactly one call, and it names id 50: the line with the smaller id 10 that arrived later is
    // neither cancelled instead nor as well.
    ASSERT_EQ(server->callsTo("updateCancleAccount").size(), 1);
    EXPECT_EQ(server->callsTo("updateCancleAccount")[0].arg(0).toString(), QString::number(pressed));
}

} // namespace
