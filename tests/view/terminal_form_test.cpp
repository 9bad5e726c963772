// The bank-terminal payment form in the checkout screen's form navigator:
// the request the terminal receives, the amounts refused before anything is
// sent, the request-mode and trace-number pop-ups, and the outcomes of a
// terminal payment as the operator, the terminal and the server see them.

#include "TerminalFormFixture.h"

#include "component/ModeTitleTextInput.h"
#include "posInterface/Vyt2MisSt.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/OrderCheckOutVytTraceNoInPut.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"

#include <functional>

namespace {

using Terminal = fake::InterfaceService::Terminal;
using views::TerminalPayment;

const QString kAccnt = QStringLiteral("P2612270001");   // 68.00 due

class TerminalFormTest : public TerminalFormFixture {
protected:
    // The defaults open the form on a table A02 bill for exactly the 68.00 due. The second comma
    // piece of extra is the flag expected later in the request, so "VYT2,2" gives flag 2.
    views::ModeVyt2View* form(const QString& amount = QStringLiteral("68.00"),
                              const QString& extra = QStringLiteral("VYT2,2"))
    {
        return prepare<views::ModeVyt2View>(amount, bill(kAccnt, "A02"), code("9300", "银联刷卡", extra));
    }
    void typeAmount(views::ModeVyt2View* f, const QString& text)
    {
        f->amountRow()->textinput->setText(text);
        ui->stepFrames(1);
    }
    // Null also when the pop-up object still exists but is no longer shown, so a false result
    // means closed to the operator.
    std::shared_ptr<views::OrderCheckOutVytTraceNoInPut> traceInput() const
    {
        auto c = ui->find<views::OrderCheckOutVytTraceNoInPut>();
        return c && testsupport::UiDriver::isShown(c.get()) ? c : nullptr;
    }
    // The box texts now shown, each then closed by its first button.
    void look()
    {
        // Pop-ups need frames to appear before they can be read. A box without buttons is recorded
        // but stays open.
        ui->stepFrames(2);
        for (const auto& b : boxes()) {
            seen << b.text;
            if (!b.buttons.isEmpty())
                answer(b.buttons.first());
        }
    }
    // Gathers texts over several look() calls, because a case may look in its own steps and again
    // at the end. The outcome test clears it for each case.
    QStringList seen;
};

TEST_F(TerminalFormTest, TheTerminalGetsTheRequestOfTheChosenModeAndThePaymentCarriesItsVoucher)
{
    struct Case {
        const char* what;
        QString due, typed, extra, traceNo;   // traceNo empty: "正常入账"
        QString type, flag, cents, coi, pay;
    };
    // Amounts go out as twelve digits of cents: 88.5 becomes 000000008850, while the payment is
    // posted as 88.50. 0.29 catches truncation, since 0.29 * 100 in binary floating point falls
    // just below 29. The coi value is 0 when the payment covers the amount due and 1 when it is
    // partial, as with 0.29 of 68.00.
    const Case cases[] = {
        {"88.5 typed, 88.50 due", "88.50", "88.5", "VYT2,2", "", "05", "2", "000000008850", "0", "88.50"},
        {"a supplementary entry", "68.00", "68.00", "VYT2,2", "000123", "20", "2", "000000006800", "0", "68.00"},
        {"flag 7, pieces after it ignored", "68.00", "0.29", "VYT2,7,9", "", "05", "7", "000000000029", "1", "0.29"},
    };
    // Turns true only in the trace-number branch, so the first case pictures the choice, the
    // second the trace number, and the third neither.
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalPayment::reset();
        billNos.clear();
        server->clearRecords();
        service.clearRecord();
        // each case pays the bill afresh
        server->db().exec("UPDATE pos_master SET sta = 'I' WHERE accnt = ?", {rt::Value(kAccnt)});
        // Without this the payment posted by the previous case would still stand against the bill.
        server->db().exec("DELETE FROM pos_account WHERE accnt = ?", {rt::Value(kAccnt)});
        auto* f = form(c.due, c.extra);
        ASSERT_TRUE(f);
        typeAmount(f, c.typed);
        ok();
        auto mode = choice();
        ASSERT_TRUE(mode);
        if (c.traceNo.isEmpty()) {
            if (!pictured) {
                EXPECT_FALSE(ui->savePng("terminal_form_choice").isEmpty());
            }
            press(mode->normalButton());
        } else {
            press(mode->supplementButton());
            // The supplementary entry needs one more step: nothing goes to the terminal until the
            // trace number is confirmed here.
            auto input = traceInput();
            ASSERT_TRUE(input);
            input->input()->setText(c.traceNo);
            ui->stepFrames(1);
            if (!pictured) {
                EXPECT_FALSE(ui->savePng("terminal_form_trace_no").isEmpty());
                pictured = true;
            }
            press(input->okButton());
        }
        EXPECT_FALSE(choice());
        // The request reaches the service some time after the press, so it is waited for before
        // its pieces are read.
        ASSERT_TRUE(until([&] { return !purchases().isEmpty(); }));
        finish();
        const QStringList r = purchases().value(0).split('^');
        // Stops here on a wrong piece count, because the at() calls below would run past the end
        // of a shorter list.
        ASSERT_EQ(r.size(), 21);
        EXPECT_EQ(r.mid(0, 3), QStringList({"ZV", "H001", kAccnt}));
        // This piece is checked for its length alone.
        EXPECT_EQ(r.at(5).size(), 9);
        EXPECT_EQ(r.mid(6, 3), QStringList({"9300", c.flag, c.type}));
        EXPECT_EQ(r.at(11), c.cents);
        EXPECT_EQ(r.at(12), c.traceNo);
        // Vouchers of earlier cases are not deleted in this test, so the order by id makes the
        // last row the one of this case.
        const auto voucher = db("SELECT accnt, accnt_type, ta_code FROM pos_sign_requisitions ORDER BY id");
        ASSERT_FALSE(voucher.empty());
        EXPECT_EQ(voucher.back(), QStringList({kAccnt, "P", "9300"}));
        EXPECT_EQ(postings(), (std::vector<QStringList>{{c.coi, c.pay, voucherNo(), ""}}));
        EXPECT_EQ(billNos.size(), 1);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        // Lets the socket's pacing interval pass before the next case sends its own request.
        ui->advance(IntSocketUtil::kPaceMs);
    }
}

TEST_F(TerminalFormTest, AnAmountTheTerminalCannotTakeIsRefusedBeforeAnythingIsSent)
{
    // 0.004 is above zero but comes to no whole cent. 10000000000 would be 1000000000000 cents,
    // thirteen digits for a field of twelve. " 5" and "1,000" show that the text is neither
    // trimmed nor freed of separators.
    for (const QString typed : {"0", "0.00", "-5", "0.004", "abc", "", "1.2.3", " 5", "1,000", "10000000000"}) {
        SCOPED_TRACE(typed.toStdString());
        auto* f = form();
        typeAmount(f, typed);
        ok();
        EXPECT_EQ(boxes(), onlyBox(TerminalPayment::ILLEGAL_AMOUNT, "提示"));
        // The refusal comes before the mode pop-up, so the operator never picks a mode for an
        // amount that cannot be sent.
        EXPECT_FALSE(choice());
        answer();
    }
    EXPECT_TRUE(service.bodies().isEmpty());
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
}

TEST_F(TerminalFormTest, ThePopUpsSendNothingUntilAModeIsChosen)
{
    form();
    ok();
    ASSERT_TRUE(choice());
    // a second press while the choice is open opens no second one
    ok();
    EXPECT_EQ(boxes(), onlyBox(TerminalPayment::IN_USE, "提示"));
    answer();
    EXPECT_EQ(ui->findAll<views::PosCheckOutModeSelected>().size(), 1u);

    press(choice()->supplementButton());
    auto input = traceInput();
    ASSERT_TRUE(input);
    // The literal word "null" counts as blank, just like spaces.
    for (const QString blank : {"", "   ", "null"}) {
        input->input()->setText(blank);
        press(input->okButton());
        EXPECT_EQ(boxes(), onlyBox("请输入交易流水号", "提示")) << blank.toStdString();
        answer();
        // The refusal leaves the pop-up open, so the number can be entered again.
        EXPECT_TRUE(traceInput());
    }
    // Cancelling steps back one level: from the trace number to the choice still open behind it,
    // and from there to the form.
    press(input->cancelButton());
    EXPECT_FALSE(traceInput());
    ASSERT_TRUE(choice());
    press(choice()->cancelButton());
    EXPECT_FALSE(choice());
    // Gives a delayed send time to show up before the service is checked for silence.
    ui->advance(500);
    EXPECT_TRUE(service.bodies().isEmpty());
    EXPECT_FALSE(StaticVar::socket303);
}

// Every outcome of a terminal payment: the purchases the terminal received,
// the payments the server kept, what the operator was shown, input on again.
// No card is charged twice, and no approved charge is left without a payment
// or a message.
TEST_F(TerminalFormTest, EveryTerminalOutcomeEndsWithOneChargeAtMostAndAPaymentOrAMessage)
{
    // constLast() must not be called on an empty list, hence the empty string.
    const auto lastRecord = [this] { return purchases().isEmpty() ? QString() : purchases().constLast(); };
    // A failed ASSERT in a lambda leaves only the lambda, so the case goes on to its remaining
    // checks.
    const auto waitForRequest = [this] { ASSERT_TRUE(until([&] { return !purchases().isEmpty(); })); };
    struct Case {
        const char* what;
        std::function<void()> script;   // before "入账"
        std::function<void()> then;     // after "正常入账"
        int purchases;
        int payments;
        QString shown;                  // part of a text shown; "" for none
    };
    const Case cases[] = {
        {"approve", [] {}, [] {}, 1, 1, ""},
        {"decline", [this] { service.setTerminal(Terminal::Decline); }, [] {}, 1, 0, ""},
        {"amount mismatch", [this] { service.setTerminal(Terminal::AmountMismatch); }, [] {}, 1, 0, "终端已扣款"},
        {"success with an empty record", [this] { service.setTerminal(Terminal::EmptyRecord); }, [] {}, 1, 0,
         TerminalPayment::NO_RESULT},
        {"no reply within 60 s", [this] { service.silence("303"); },
         [&, this] {
             // The clock moves only once the request is at the service; otherwise the wait would
             // not be measured on a charge in progress.
             waitForRequest();
             ui->advance(PosMisService::kInputGuardMs);
             EXPECT_TRUE(rt::InputSwitch::enabled());
             // Input is back on but the charge is still unsettled, so this press must meet the
             // in-use message and send no second purchase.
             ok();
             look();
             // the terminal's refusal comes at last and frees it
             service.pushFrame("303|SUCCESS|" + fake::InterfaceService::terminalRecord(lastRecord(), "51", 0));
         },
         1, 0, TerminalPayment::IN_USE},
        {"a late reply after the 60 s", [this] { service.silence("303"); },
         [&, this] {
             // Same silence as the case before, but the late record carries 00 instead of 51, and
             // the payment is still posted.
             waitForRequest();
             ui->advance(PosMisService::kInputGuardMs + 1000);
             service.pushFrame("303|SUCCESS|" + fake::InterfaceService::terminalRecord(lastRecord(), "00", 0));
         },
         1, 1, ""},
        {"a dropped connection", [this] { service.drop("303"); }, [] {}, 1, 0, TerminalPayment::NO_RESULT},
        {"a posting fault after approval", [this] { server->scriptFault("updateCheckOut", "Server.Error", "数据库忙"); },
         [&, this] {
             ASSERT_TRUE(answered("updateCheckOut", 1));
             look();
             // the next "入账" posts the approved charge, without a new purchase
             ok();
             ASSERT_TRUE(answered("updateCheckOut", 2));
             // The retry repeats the first posting, voucher number included.
             EXPECT_EQ(postings().at(0), postings().at(1));
         },
         1, 1, "入账失败"},
        {"duplicate check 1, continued", [this] { server->scriptAnswer("checkDuplicate", rt::Value(1)); },
         [this] {
             // The question appears only after the server has answered the check, and look() then
             // takes its first button, which continues to the posting.
             ASSERT_TRUE(until([&] { return boxShown(PosMisService::DUPLICATE_QUESTION); }));
             look();
         },
         1, 1, PosMisService::DUPLICATE_QUESTION},
        {"duplicate check 2", [this] { server->scriptAnswer("checkDuplicate", rt::Value(2)); }, [] {}, 1, 0,
         "终端已扣款"},
        {"a double press of 入账", [] {},
         [this] {
             // Pressed while the first payment is still under way.
             ok();
             look();
         },
         1, 1, TerminalPayment::IN_USE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->db().exec("DELETE FROM pos_account");
        server->db().exec("UPDATE pos_master SET sta = 'I' WHERE accnt = ?", {rt::Value(kAccnt)});
        server->db().exec("DELETE FROM pos_sign_requisitions");
        server->clearRecords();
        // Scripts are cleared and the terminal set back to approving before c.script() runs, so a
        // case changes only what it names.
        service.clearScripts();
        service.clearRecord();
        service.setTerminal(Terminal::Approve);
        TerminalPayment::reset();
        seen.clear();
        form();
        // Runs after the form is open, so faults and silences apply to the payment and not to
        // opening the screen.
        c.script();
        ok();
        ASSERT_TRUE(choice());
        press(choice()->normalButton());
        c.then();
        finish();
        // Collects the boxes still open after the payment has settled; those met in then() are
        // already in seen.
        look();
        EXPECT_EQ(purchases().size(), c.purchases);
        EXPECT_EQ(int(payments(kAccnt).size()), c.payments);
        // The second condition keeps back() off an empty list when the count check above has
        // failed.
        if (c.payments > 0 && !payments(kAccnt).empty()) {
            EXPECT_EQ(payments(kAccnt).back(), QStringList({"9300", "68.00"}));
            EXPECT_EQ(postings().back().at(2), voucherNo());
        }
        // An empty text demands that no box appeared at all, not merely that none matched.
        if (c.shown.isEmpty())
            EXPECT_TRUE(seen.isEmpty()) << seen.join(" | ").toStdString();
        else
            EXPECT_TRUE(seen.join(" | ").contains(c.shown)) << seen.join(" | ").toStdString();
        // Whatever the outcome, input and the socket flag must be released, or the operator could
        // not start another payment.
        EXPECT_TRUE(rt::InputSwitch::enabled());
        EXPECT_FALSE(StaticVar::socket303);
        ui->advance(IntSocketUtil::kPaceMs);
    }
}

} // namespace
