// The cash, tendered-cash and bank-card forms in the checkout's form
// navigator: what the operator reads on them, the amount check, the payment
// line the test server kept from "入账" and the "checkOutEvent" each posting
// raised.

#include "PaymentFixture.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "view/checkoutview/ModeCardView.h"
#include "view/checkoutview/ModeCashView.h"
#include "view/checkoutview/ModeOnlyCashView.h"

namespace {

using views::ModeCardView;
using views::ModeCashView;
using views::ModeOnlyCashView;

// Adds nothing to the fixture. Its prepare() shows a form for a payment code with 88.50 as the
// amount unless a test passes another.
class PaymentForms : public PaymentFixture {};

TEST_F(PaymentForms, CashFormChecksTheAmountAndPostsItAsTyped)
{
    // coi is the first argument of the posting: "0" when the payment settles the bill, "1" when
    // the bill stays open.
    struct Case {
        const char* typed;
        bool posted;
        const char* coi;
        const char* credit;   // as the server kept it
    };
    // The amount is compared with 88.50 by value, so 88.5 settles too, while every other accepted
    // amount, even the larger 100, posts "1". An open point or a leading plus is accepted; a
    // second point, a comma, a blank, an exponent, a lone sign and an empty field are not.
    const Case cases[] = {
        {"88.5", true, "0", "88.50"},  {"88.50", true, "0", "88.50"}, {"100", true, "1", "100.00"},
        {"12.", true, "1", "12.00"},   {".5", true, "1", "0.50"},     {"+3", true, "1", "3.00"},
        {"1.2.3", false, "", ""},      {"", false, "", ""},           {"1,000", false, "", ""},
        {" 12", false, "", ""},        {"1e3", false, "", ""},        {"-", false, "", ""},
    };
    // The server's records are not cleared between the cases, so this is the running total: an
    // accepted amount raises it by one, a refused one must leave it as it is.
    int postings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Preparing the form again puts 88.50 back over what the previous case typed.
        auto* form = prepare<ModeCashView>("ModeCashView", "9020");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->amountRow()->text(), "88.50");
        retype(form->amountRow()->textinput.get(), c.typed);
        ok();
        if (!c.posted) {
            EXPECT_EQ(boxes(), onlyBox("请输入合法的金额！", "提示"));
            answer();
            EXPECT_EQ(server->callsTo("updateCheckOut").size(), postings);
            continue;
        }
        EXPECT_TRUE(boxes().empty()) << boxesText();
        const auto calls = server->callsTo("updateCheckOut");
        ASSERT_EQ(calls.size(), ++postings);
        EXPECT_EQ(calls.back().arg(0).toString(), c.coi);
        // The form does not tidy the number: "12." is sent as it stands and appears as 12.00 only
        // in the stored line.
        EXPECT_EQ(calls.back().arg(5).toString(), c.typed) << "the amount travels as typed";
        const auto rows = payments();
        ASSERT_FALSE(rows.empty());
        // a posting that settles the bill (coi "0") settles its payment with it
        EXPECT_EQ(rows.back(), (QStringList{"9020", c.credit, "", "", "", "", c.coi, QLatin1String(c.coi) == QLatin1String("0") ? "O" : "I"}));
        // Takes the posting back: without the payment and with the bill open again, the next case
        // meets the full 88.50 due.
        server->db().exec("DELETE FROM pos_account WHERE accnt = ?", {rt::Value(kBill)});
        server->db().exec("UPDATE pos_master SET sta = 'I', billno = NULL WHERE accnt = ?", {rt::Value(kBill)});
    }
}

TEST_F(PaymentForms, PostingsRaiseCheckOutEventWithTheSettlementNumber)
{
    auto* form = prepare<ModeCashView>("ModeCashView", "9020");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->text(), "支票");
    retype(form->amountRow()->textinput.get(), "60");
    form->remarkRow()->textinput->setText("先付一部分");
    ok();
    // A part payment raises the event as well, with an empty settlement number.
    ASSERT_EQ(billNos, QStringList{""}) << "a part payment leaves the bill open";

    prepare<ModeCashView>("ModeCashView", "9020", "28.50");
    // The pointer from the first showing is still used, as the navigator shows the same form
    // again; a remark left over would be posted with the second payment.
    EXPECT_EQ(form->remarkRow()->text(), "") << "every showing clears the remark";
    ok();
    EXPECT_EQ(billNos, (QStringList{"", "B2612276001"}));
    // 60.00 + 28.50 = 88.50. The second posting settles the bill and moves the earlier part
    // payment to "O" as well, though that line keeps its coi "1".
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"9020", "60.00", "", "", "", "先付一部分", "1", "O"},
                                                    {"9020", "28.50", "", "", "", "", "0", "O"}}));
    const auto call = server->callsTo("updateCheckOut").back();
    EXPECT_EQ(call.arg(1).get("accnt").toString(), kBill);
    EXPECT_EQ(call.arg(2).toString(), "A02");
    EXPECT_EQ(call.arg(3).toString(), kBill + "," + kLinked);
    EXPECT_EQ(call.arg(4).toString(), "9020");
    EXPECT_EQ(db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(kBill)})[0][0], "O");
}

TEST_F(PaymentForms, TerminalCodesNeverPostBeforeTheTerminalApproved)
{
    // Pressing "入账" on either form with a terminal code does nothing at all: no posting, no frame
    // to the terminal and no box.
    for (const char* form : {"ModeCashView", "ModeOnlyCashView"}) {
        SCOPED_TRACE(form);
        // Asked for by the common base type, since the loop shows forms of two classes.
        auto* shown = prepare<views::CheckOutPaymentForm>(form, "9120");
        ASSERT_TRUE(shown);
        ok();
        EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
        EXPECT_TRUE(terminal.frames().isEmpty());
        EXPECT_TRUE(boxes().empty()) << boxesText();
    }
    // the bank-card form posts such a code at once
    prepare<ModeCardView>("ModeCardView", "9120");
    ok();
    // The records were never cleared, so a count of one also confirms that the two forms above
    // posted nothing.
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
}

TEST_F(PaymentForms, TenderedCashShowsTheExactChangeAndPostsTheAmountRow)
{
    auto* form = prepare<ModeOnlyCashView>("ModeOnlyCashView", "9010");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->text(), "人民币现金");
    struct Case {
        const char* tendered;
        const char* change;
    };
    // Change is the tendered amount less the amount row, with two decimals and a minus sign when
    // too little was given: 100 - 88.50 = 11.50 and 0.1 - 88.50 = -88.40. It is worked out when a
    // field loses the focus, hence the click on the remark.
    for (const Case& c : {Case{"100", "11.50"}, Case{"80", "-8.50"}, Case{"88.5", "0.00"}, Case{"0.1", "-88.40"}}) {
        SCOPED_TRACE(c.tendered);
        retype(form->tenderedRow()->textinput.get(), c.tendered);
        // the focus leaves the tendered row for the remark
        ASSERT_TRUE(ui->click(form->remarkRow()->textinput));
        ui->stepFrames(2);
        EXPECT_EQ(form->changeRow()->text(), c.change);
    }
    retype(form->amountRow()->textinput.get(), "90");
    ASSERT_TRUE(ui->click(form->remarkRow()->textinput));
    ui->stepFrames(2);
    // The tendered row still holds 0.1 from the last case, and 0.1 - 90 = -89.90.
    EXPECT_EQ(form->changeRow()->text(), "-89.90") << "the amount row's leaving counts too";
    EXPECT_FALSE(ui->savePng("payforms_tendered_cash").isEmpty());
    ok();
    // The line takes 90.00 from the amount row and nothing from the tendered 0.1. As 90 is not the
    // 88.50 proposed, it posts "1" and stays "I".
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"9010", "90.00", "", "", "", "", "1", "I"}}));

    // a new showing empties tendered and change
    prepare<ModeOnlyCashView>("ModeOnlyCashView", "9010");
    EXPECT_EQ(form->tenderedRow()->text(), "");
    EXPECT_EQ(form->changeRow()->text(), "");
}

TEST_F(PaymentForms, CardNumberTravelsAsTheReasonText)
{
    auto* form = prepare<ModeCardView>("ModeCardView", "9110");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->text(), "国内银行卡");
    retype(form->cardRow()->textinput.get(), "6222020011112222");
    form->remarkRow()->textinput->setText("刷卡");
    EXPECT_FALSE(ui->savePng("payforms_card").isEmpty());
    ok();
    // the card settled the bill; open it again for a second payment
    server->db().exec("UPDATE pos_master SET sta = 'I' WHERE accnt = ?", {rt::Value(kBill)});
    prepare<ModeCardView>("ModeCardView", "9110", "0.00");
    EXPECT_EQ(form->cardRow()->text(), "") << "the account's setter clears the card number";
    // The form was opened with 0.00 because the first card had paid everything; the 1 typed here
    // differs from it, so this payment posts "1".
    retype(form->amountRow()->textinput.get(), "1");
    ok();
    // The card number is stored in the fourth column of the first line alone, which shows that it
    // is not carried over to the second payment.
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"9110", "88.50", "", "6222020011112222", "", "刷卡", "0", "O"},
                                                    {"9110", "1.00", "", "", "", "", "1", "I"}}));
}

TEST_F(PaymentForms, CashFormShowsItsRows)
{
    auto* form = prepare<ModeCashView>("ModeCashView", "9020");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->label(), "付款方式:");
    EXPECT_EQ(form->amountRow()->label(), "金额:");
    EXPECT_EQ(form->remarkRow()->label(), "备注:");
    EXPECT_EQ(form->remarkRow()->height(), 200);
    EXPECT_FALSE(ui->savePng("payforms_cash").isEmpty());
    // "入账" with nothing shown does nothing
    views::CheckOutViewModeView empty;
    // A navigator without a form must take the button press without failing; the test passes by
    // getting past this call.
    empty.ok();
}

} // namespace
