// The generic and cash forms on a code paid on the bank-card terminal: "入账"
// runs the terminal procedure (the request-mode choice, the purchase the
// terminal receives) and the payment is posted with the voucher number once
// the terminal approved. An approved charge whose posting failed is posted on
// the next "入账", also after a restart of the program, without a second
// charge.

#include "TerminalFormFixture.h"

#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "runtime/storage/SettingsStore.h"
#include "view/checkoutview/CheckOutPaymentForm.h"
#include "view/checkoutview/ModeCashView.h"
#include "view/checkoutview/ModeOnlyCashView.h"
#include "view/checkoutview/OrderCheckOutVytTraceNoInPut.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"

#include <functional>

namespace {

using views::TerminalPayment;

const QString kAccnt = QStringLiteral("P2612270001");   // 68.00 due

// Both tests pay the same bill, so the state one payment leaves behind has to be undone with
// payAfresh before the next. The fixture itself does not do this between the rounds of a loop.
class CashFormTerminalTest : public TerminalFormFixture {
protected:
    // The default amount equals what the bill owes, so one payment settles it. Form is the view
    // class to open; bill, code and amount stay the same for each of them.
    template <class Form>
    Form* form(const QString& amount = QStringLiteral("68.00"))
    {
        return prepare<Form>(amount, bill(kAccnt, "A02"), code("9300", "银联刷卡", "VYT2,2"));
    }
    // Puts the bill back to unpaid and empties the records of server calls, terminal purchases and
    // bill numbers, so that the counts checked afterwards start at zero. It leaves TerminalPayment
    // and the settings store alone; a test that needs those forgotten resets them itself.
    void payAfresh()
    {
        server->db().exec("UPDATE pos_master SET sta = 'I', billno = NULL WHERE accnt = ?", {rt::Value(kAccnt)});
        server->db().exec("DELETE FROM pos_account WHERE accnt = ?", {rt::Value(kAccnt)});
        server->clearRecords();
        service.clearRecord();
        billNos.clear();
    }
};

TEST_F(CashFormTerminalTest, TheCashFormsPayTerminalCodesOnTheTerminalThenPostWithTheVoucher)
{
    struct Case {
        const char* what;
        // A function rather than a ready form, because the form must be opened after payAfresh has
        // reopened the bill.
        std::function<views::CheckOutPaymentForm*()> show;
        QString traceNo;   // empty: "正常入账"
        // The value expected at index 8 of the purchase record: "05" for a normal entry, "20" when
        // a trace number is typed in.
        QString type;
    };
    const Case cases[] = {
        {"generic form", [this]() -> views::CheckOutPaymentForm* { return form<views::ModeCashView>(); }, "", "05"},
        {"cash form", [this]() -> views::CheckOutPaymentForm* { return form<views::ModeOnlyCashView>(); }, "", "05"},
        {"cash form, supplementary entry",
         [this]() -> views::CheckOutPaymentForm* { return form<views::ModeOnlyCashView>(); }, "000123", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        payAfresh();
        auto* f = c.show();
        ASSERT_TRUE(f);
        f->remarkRow()->textinput->setText("刷卡");
        ok();
        EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty()) << "nothing is posted before the terminal approved";
        auto mode = choice();
        ASSERT_TRUE(mode);
        if (c.traceNo.isEmpty()) {
            press(mode->normalButton());
        } else {
            press(mode->supplementButton());
            auto input = ui->find<views::OrderCheckOutVytTraceNoInPut>();
            ASSERT_TRUE(input);
            input->input()->setText(c.traceNo);
            ui->stepFrames(1);
            press(input->okButton());
        }
        // The purchase must have reached the terminal before finish() runs and the record is read.
        ASSERT_TRUE(until([&] { return !purchases().isEmpty(); }));
        finish();
        const QStringList r = purchases().value(0).split('^');
        // Fatal on purpose: the at() calls below would run out of range on a shorter record.
        ASSERT_EQ(r.size(), 21);
        EXPECT_EQ(r.mid(0, 3), QStringList({"ZV", "H001", kAccnt}));
        EXPECT_EQ(r.mid(6, 3), QStringList({"9300", "2", c.type}));
        // The amount travels in hundredths, padded with zeros to twelve digits: 68.00 becomes
        // 6800, then 000000006800.
        EXPECT_EQ(r.at(11), "000000006800");
        EXPECT_EQ(r.at(12), c.traceNo);
        const auto calls = server->callsTo("updateCheckOut");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls.back().arg(0).toString(), "0");
        EXPECT_EQ(calls.back().arg(5).toString(), "68.00");
        EXPECT_EQ(calls.back().arg(7).toString(), voucherNo()) << "the voucher number is the reason text";
        EXPECT_EQ(calls.back().arg(9).toString(), "刷卡");
        EXPECT_EQ(payments(kAccnt), (std::vector<QStringList>{{"9300", "68.00"}}));
        EXPECT_EQ(billNos, QStringList{"B2612270001"});
        EXPECT_TRUE(boxes().empty()) << boxesText();
        ui->advance(IntSocketUtil::kPaceMs);
    }
}

TEST_F(CashFormTerminalTest, AnApprovedChargeWhosePostingFailedIsPostedAfterARestartWithoutASecondCharge)
{
    payAfresh();
    TerminalPayment::reset();
    auto* f = form<views::ModeCashView>();
    ASSERT_TRUE(f);
    // The fault hits one call only: the first posting fails, and the second, after the restart,
    // goes through.
    server->scriptFault("updateCheckOut", "Server.Error", "数据库忙");
    ok();
    ASSERT_TRUE(choice());
    press(choice()->normalButton());
    ASSERT_TRUE(answered("updateCheckOut", 1));
    finish();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_TRUE(boxes().at(0).text.contains("入账失败")) << boxesText();
    answer();
    EXPECT_TRUE(payments(kAccnt).empty());
    // Kept from the first charge, to prove below that the later posting carries this same voucher.
    const QString voucher = voucherNo();
    ASSERT_FALSE(voucher.isEmpty());

    // the program starts again: what it held in memory is gone
    TerminalPayment::reset();
    // Without this reset the form could still find the charge in memory, and the test would not
    // show that it survives a restart. payAfresh is left out here because the records must span
    // both runs.
    rt::SettingsStore::reset();
    ui->advance(IntSocketUtil::kPaceMs);
    f = form<views::ModeCashView>();
    ok();
    finish();
    EXPECT_FALSE(choice()) << "no new purchase is started";
    EXPECT_EQ(purchases().size(), 1);
    // The failed posting and the repeated one, against a single purchase.
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 2);
    EXPECT_EQ(server->callsTo("updateCheckOut").back().arg(7).toString(), voucher);
    EXPECT_EQ(payments(kAccnt), (std::vector<QStringList>{{"9300", "68.00"}}));
    EXPECT_TRUE(boxes().empty()) << boxesText();

    // posted once: a later payment of the bill is a new purchase
    payAfresh();
    TerminalPayment::reset();
    rt::SettingsStore::reset();
    form<views::ModeCashView>();
    ok();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    // Bill, code and amount are the same as before, so the choice appears only if the settled
    // charge is no longer held as pending.
    ASSERT_TRUE(choice());
    press(choice()->cancelButton());
}

} // namespace
