// A bank-terminal payment made on the checkout screen and cancelled from its
// payment tile: the line the server keeps carries the voucher's number, so
// the cancellation finds the voucher and voids the charge on the terminal
// before the line is deleted. The void is read where the terminal gets it,
// at the fake local interface service; the fourth tile, whose line is found
// by the voucher number alone, is the one pressed.

#include "view/TerminalScreenFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckOutItem.h"
#include "component/CusLabel.h"
#include "component/ModeTitleTextInput.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "runtime/events/InputSwitch.h"
#include "shell/ExceptUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"

namespace {

using views::TerminalPayment;

const QString kAccnt = QStringLiteral("P2612276101");   // 68.00 due

class TerminalVoid : public TerminalScreenFixture {
protected:
    void SetUp() override
    {
        TerminalScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        server->db().insertRow("pos_master", billRow(kAccnt));
        server->db().insertRow("pos_detail", lineRow(kAccnt, "68"));
        // three part payments in cash before the card
        for (int n = 1; n <= 3; ++n)
            cashLine(kAccnt, n, "10.00");
    }
};

TEST_F(TerminalVoid, ATerminalPaymentCancelledOnTheFourthTileIsVoidedOnTheTerminal)
{
    page = openForCheckout(kAccnt);
    ASSERT_TRUE(page);
    auto* form = terminalForm();
    ASSERT_TRUE(form);
    form->amountRow()->textinput->setText("20");
    ui->stepFrames(1);
    pressPost(page);
    auto c = choice();
    ASSERT_TRUE(c) << boxesText();
    ASSERT_TRUE(ui->click(c->normalButton()));
    ui->stepFrames(2);
    ASSERT_TRUE(until([&] { return !server->callsTo("updateCheckOut").isEmpty(); })) << boxesText();
    finish();
    ASSERT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(requests("05").size(), 1u);

    const auto vouchers = db("SELECT voucher_no, response FROM pos_sign_requisitions WHERE accnt = ?", {rt::Value(kAccnt)});
    ASSERT_EQ(vouchers.size(), 1u);
    const QString voucher = vouchers[0][0], reply = vouchers[0][1];
    ASSERT_FALSE(voucher.isEmpty());
    // the payment line names its voucher
    EXPECT_EQ(db("SELECT paycode, credit, foliono FROM pos_account WHERE accnt = ? AND paycode = '5005'", {rt::Value(kAccnt)}),
              (std::vector<QStringList>{{"5005", "20.00", voucher}}));
    EXPECT_EQ(tiles(), (QStringList{"现金 ￥10", "现金 ￥10", "现金 ￥10", "银行卡终端 ￥20"}));

    ui->advance(IntSocketUtil::kPaceMs);
    ASSERT_TRUE(ui->click(page->tile(3)->closeIcon()));
    ui->stepFrames(2);
    ASSERT_TRUE(answer("是")) << boxesText();
    settle();
    ASSERT_TRUE(answer("确定")) << boxesText();
    settle();
    const auto finds = server->callsTo("findPosSignRequisitions");
    ASSERT_EQ(finds.size(), 1);
    EXPECT_EQ(finds[0].arg(0).get("voucherNo").toString(), voucher);
    ASSERT_TRUE(until([&] { return !requests("04").empty(); })) << boxesText();
    finish();
    const QStringList v = requests("04").at(0);
    // the message, last, is the sale's reply as the voucher keeps it (its own fields included)
    ASSERT_EQ(v.size(), 20 + reply.split('^').size()) << v.join('^').toStdString();
    EXPECT_EQ(v.mid(0, 3), (QStringList{"ZV", "H001", kAccnt}));
    EXPECT_EQ(v.mid(6, 3), (QStringList{"5005", "2", "04"}));
    EXPECT_EQ(v.at(11), "000000002000");
    EXPECT_EQ(v.at(12), voucher) << "the trace number is the voucher's";
    EXPECT_EQ(v.mid(20).join('^'), reply);
    ASSERT_TRUE(until([&] {
        return db("SELECT sta FROM pos_account WHERE accnt = ? AND paycode = '5005'", {rt::Value(kAccnt)}) ==
               std::vector<QStringList>{{"X"}};
    })) << boxesText();
    finish();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(tiles(), (QStringList{"现金 ￥10", "现金 ￥10", "现金 ￥10", "付款方式 ￥0"}));
    EXPECT_EQ(page->rowText("付款："), "30.00");
    EXPECT_FALSE(ui->savePng("terminal_void_fourth_tile").isEmpty());
}

} // namespace
