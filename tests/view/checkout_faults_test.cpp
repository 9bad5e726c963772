// Faults met where the cashier meets them: the checkout screen opened on a
// bill, a code chosen on its tab, the amount typed and "入账" pressed, the
// fake local interface service as the bank-card terminal. Whatever the
// posting after a terminal approval meets (a time-out after the server kept
// it, a refusal text, a fault after writing), the card is charged once and
// its payment posted once; a charge left without a payment is shown when the
// screen opens on its bill again; a terminal address that cannot be used
// ends the request at once with its reason; a ticket line the ticket service
// cannot take is refused in words.

#include "view/TerminalCheckoutFixture.h"

#include "posserver/destinations/Destinations.h"

namespace {

using views::TerminalPayment;

const QString kAccnt = QStringLiteral("P2612276001");   // 68.00 due

class TerminalCheckout : public TerminalCheckoutFixture {};

// The posting the server kept is answered after the client's time-out: the
// screen reads the bill again and shows the payment, and the next "入账"
// finds the voucher on a line and posts nothing.
TEST_F(TerminalCheckout, APostingKeptButAnsweredLateIsNotPostedAgain)
{
    auto* form = openTerminal();
    ASSERT_TRUE(form);
    // the client gives up on an answer after a second (of real time: the
    // remoting channel's own timer), the server answers after two and a half
    RemoteConn::requestTimeout = 1;
    server->scriptDelay("updateCheckOut", 2500);
    ASSERT_TRUE(pay(form, "40"));
    approve();
    ASSERT_TRUE(until([&] { return !boxes().empty(); })) << "the time-out is shown";
    finish();
    EXPECT_EQ(page->rowText("付款："), "40.00") << "the screen shows what the server holds";
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_TRUE(boxes().at(0).text.contains("入账失败")) << boxesText();
    answer();
    const QString voucher = voucherNo();
    ASSERT_FALSE(voucher.isEmpty());
    // the late answer arrives and changes nothing
    waitFor([] { return false; }, 2000);
    settle();

    ASSERT_FALSE(pay(form, "28")) << "no new purchase";
    finish();
    EXPECT_EQ(boxes(), onlyBox("流水号 " + voucher + "、金额 40.00 的银行卡扣款已入账，不再重复入账。", "提示"))
        << boxesText();
    EXPECT_FALSE(ui->savePng("terminal_checkout_posted_already").isEmpty());
    answer();
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
    EXPECT_EQ(purchases().size(), 1);
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"5005", "40.00", voucher}}));
    EXPECT_FALSE(TerminalPayment::heldFor(kAccnt));
    EXPECT_EQ(page->rowText("付款："), "40.00");

    // the rest of the bill is a new purchase
    ASSERT_TRUE(pay(form, "28"));
    ASSERT_TRUE(ui->click(choice()->cancelButton()));
    ui->stepFrames(2);
}

// After the approval the server answers a refusal text, or faults after it
// wrote the line: the hold stays until the bill's lines carry the voucher,
// and the next "入账" posts the charge without charging again.
TEST_F(TerminalCheckout, TheHoldEndsOnlyWhenTheBillCarriesTheVoucher)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        int postings;   // updateCheckOut calls in all
        QString shown;
    };
    const Case cases[] = {
        {"a refusal text", [this] { server->scriptAnswer("updateCheckOut", rt::Value(QString("账单正在他处结账"))); }, 2,
         "入账失败：账单正在他处结账"},
        // the demo's switch: the posting of an approved charge faults once, late
        {"a fault after writing",
         [this] { ASSERT_TRUE(fake::destinations::installTerminalPostingFault(*server, "after-writing")); }, 1,
         "入账失败：数据库连接中断，入账未完成"},
    };
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->db().exec("DELETE FROM pos_account");
        server->db().exec("DELETE FROM pos_sign_requisitions");
        server->clearRecords();
        service.clearRecord();
        TerminalPayment::reset();
        ui->advance(IntSocketUtil::kPaceMs);
        auto* form = openTerminal();
        ASSERT_TRUE(form);
        c.script();
        ASSERT_TRUE(pay(form, "40"));
        approve();
        finish();
        const QString voucher = voucherNo();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_TRUE(boxes().at(0).text.contains("流水号 " + voucher + "，金额 40.00")) << boxesText();
        EXPECT_TRUE(boxes().at(0).text.contains(c.shown)) << boxesText();
        EXPECT_TRUE(boxes().at(0).text.contains("不会再次扣款")) << boxesText();
        if (!pictured) {
            EXPECT_FALSE(ui->savePng("terminal_checkout_refused_after_approval").isEmpty());
            pictured = true;
        }
        answer();
        ASSERT_TRUE(TerminalPayment::heldFor(kAccnt));

        // the next "入账" posts the approved 40.00, whatever the amount row says
        ASSERT_FALSE(pay(form, "68")) << "no new purchase";
        finish();
        EXPECT_TRUE(boxes().empty() || boxesText().find("已入账") != std::string::npos) << boxesText();
        while (!boxes().empty())
            answer(boxes().front().buttons.value(0));
        EXPECT_EQ(purchases().size(), 1);
        EXPECT_EQ(server->callsTo("updateCheckOut").size(), c.postings);
        EXPECT_EQ(lines(), (std::vector<QStringList>{{"5005", "40.00", voucher}}));
        EXPECT_FALSE(TerminalPayment::heldFor(kAccnt));
        EXPECT_EQ(page->rowText("付款："), "40.00");
    }
}

// A hold whose bill was settled another way, or that is still open, is shown
// when the screen opens on that bill, before any payment; the cashier can
// drop it once the charge is voided on the terminal.
TEST_F(TerminalCheckout, AHeldChargeIsShownWhenItsBillOpensAgain)
{
    auto* form = openTerminal();
    ASSERT_TRUE(form);
    server->scriptFault("updateCheckOut", "Server.Error", "数据库忙");
    ASSERT_TRUE(pay(form, "40"));
    approve();
    finish();
    answer();
    const QString voucher = voucherNo();
    ASSERT_TRUE(TerminalPayment::heldFor(kAccnt));
    const QString held = "银行卡已扣款（流水号 " + voucher + "，金额 40.00），尚未入账。";

    // the screen opens on the bill again: the charge is shown at once
    server->clearRecords();
    page = openForCheckout(kAccnt);
    ASSERT_TRUE(page);
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).buttons, (QStringList{"确定", "已在终端撤销"}));
    EXPECT_TRUE(boxes().at(0).text.startsWith(held)) << boxesText();
    EXPECT_TRUE(boxes().at(0).text.contains("点入账")) << boxesText();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty()) << "nothing is posted by itself";
    EXPECT_FALSE(ui->savePng("terminal_checkout_held_on_open").isEmpty());
    answer("确定");
    ASSERT_TRUE(TerminalPayment::heldFor(kAccnt));

    // settled another way meanwhile: the charge is to be voided on the terminal
    server->db().exec("UPDATE pos_master SET sta = 'O', billno = 'B2612276001' WHERE accnt = ?", {rt::Value(kAccnt)});
    page = openForCheckout(kAccnt);
    ASSERT_TRUE(page);
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_TRUE(boxes().at(0).text.startsWith(held)) << boxesText();
    EXPECT_TRUE(boxes().at(0).text.contains("在终端撤销")) << boxesText();
    answer("已在终端撤销");
    EXPECT_FALSE(TerminalPayment::heldFor(kAccnt));
    page = openForCheckout(kAccnt);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
}

// An address in the settings that names no usable port: the request ends at
// once with the reason, the terminal is free again, and with a good address
// the next payment reaches the terminal.
TEST_F(TerminalCheckout, ABadTerminalAddressEndsTheRequestAtOnceWithItsReason)
{
    auto* form = openTerminal();
    ASSERT_TRUE(form);
    bool pictured = false;
    for (const QString bad : {"127.0.0.1:99999", "127.0.0.1:20x89"}) {
        SCOPED_TRACE(bad.toStdString());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, bad);
        ASSERT_TRUE(pay(form, "40"));
        ASSERT_TRUE(ui->click(choice()->normalButton()));
        ui->stepFrames(2);
        finish();
        EXPECT_EQ(boxes(), onlyBox("请检查" + bad + ":303服务的地址设置\n" + TerminalPayment::NO_RESULT, "提示"))
            << boxesText();
        if (!pictured) {
            EXPECT_FALSE(ui->savePng("checkout_terminal_bad_address").isEmpty());
            pictured = true;
        }
        answer();
        EXPECT_FALSE(StaticVar::socket303);
        EXPECT_TRUE(rt::InputSwitch::enabled());
        ui->advance(IntSocketUtil::kPaceMs);
    }
    EXPECT_TRUE(purchases().isEmpty());
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
    ASSERT_TRUE(pay(form, "40"));
    approve();
    finish();
    EXPECT_EQ(purchases().size(), 1);
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"5005", "40.00", voucherNo()}}));
}

// A ticket line whose id the ticket service cannot take (beyond 32 bits),
// cancelled from its tile: refused in words, nothing sent.
TEST_F(TerminalCheckout, ATicketLineTheTicketServiceCannotTakeIsRefusedInWords)
{
    server->db().insertRow("pos_account", {{"id", rt::Value(QString("4294967301"))},
                                           {"hotel_group_id", rt::Value(1)},
                                           {"hotel_id", rt::Value(11)},
                                           {"accnt", rt::Value(kAccnt)},
                                           {"paycode", rt::Value(QString("5002"))},
                                           {"descript", rt::Value(QString("票券"))},
                                           {"reason", rt::Value(QString("M-T"))},
                                           {"credit", rt::Value(QString("20"))},
                                           {"sign", rt::Value(QString("00000000000000000000"))},
                                           {"sta", rt::Value(QString("I"))}});
    page = openForCheckout(kAccnt);
    ASSERT_TRUE(page);
    server->clearRecords();
    ASSERT_TRUE(ui->click(page->tile(0)->closeIcon()));
    settle();
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要取消该付款项目?", "提示", {"是", "否"})}));
    answer("是");
    settle();
    EXPECT_EQ(boxes(), onlyBox("票券编号无效，未能作废", "提醒"));
    EXPECT_FALSE(ui->savePng("checkout_ticket_line_refused").isEmpty());
    answer();
    EXPECT_TRUE(server->callsTo("strickTickets").isEmpty());
    EXPECT_TRUE(server->callsTo("updateCancleAccount").isEmpty());
    EXPECT_EQ(db("SELECT sta FROM pos_account WHERE id = 4294967301").at(0).at(0), "I");
}

} // namespace
