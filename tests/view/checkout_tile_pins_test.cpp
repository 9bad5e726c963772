// The checkout screen's payment tiles and the order screen's 挂S / 追回,
// pressed where the cashier presses them: the line a tile's close icon
// cancels is the one it showed at the press, whatever loads before "是";
// a bank-terminal payment cancelled from any of the four tiles is voided on
// the fake terminal with the voucher the line names; hanging and bringing
// back a bill are refused in the texts and titles the cashier reads.

#include "view/TerminalScreenFixture.h"

#include "interfaceservice/InterfaceService.h"
#include "support/LocalRights.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckOutItem.h"
#include "component/CusLabel.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "runtime/events/InputSwitch.h"
#include "shell/ExceptUtil.h"
#include "util/cache/EntityManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/orderview/OrderView.h"

namespace {

using views::TerminalPayment;

class TilePins : public TerminalScreenFixture {
protected:
    // A bill of 68.00 with `cash` part payments of 10.00 in cash (ids from `firstId` on).
    void bill(const QString& accnt, int cash, int firstId = 100)
    {
        server->db().insertRow("pos_master", billRow(accnt));
        server->db().insertRow("pos_detail", lineRow(accnt, "68"));
        for (int n = 1; n <= cash; ++n)
            cashLine(accnt, n, "10.00", firstId + n);
    }
    // A part payment of that amount on the terminal, approved and posted.
    void payByTerminal(const QString& amount)
    {
        auto* form = terminalForm();
        ASSERT_TRUE(form);
        form->amountRow()->textinput->setText(amount);
        ui->stepFrames(1);
        pressPost(page);
        auto c = choice();
        ASSERT_TRUE(c) << boxesText();
        ASSERT_TRUE(ui->click(c->normalButton()));
        ui->stepFrames(2);
        ASSERT_TRUE(until([&] { return !server->callsTo("updateCheckOut").isEmpty(); })) << boxesText();
        finish();
        ASSERT_TRUE(boxes().empty()) << boxesText();
    }
    QString staOf(int id) const
    {
        return db("SELECT sta FROM pos_account WHERE id = ?", {rt::Value(id)}).at(0).at(0);
    }
};

// A reload between the press of a tile's close icon and "是" puts another
// payment on that tile: the payment shown at the press is the one cancelled.
TEST_F(TilePins, TheTileCancelsTheLineItShowedAtThePress)
{
    const QString accnt = "P2612278001";
    bill(accnt, 0);
    cashLine(accnt, 1, "10.00", 50);
    cashLine(accnt, 2, "20.00", 60);
    page = openForCheckout(accnt);
    ASSERT_TRUE(page);
    ASSERT_EQ(tiles(), (QStringList{"现金 ￥10", "现金 ￥20", "付款方式 ￥0", "付款方式 ￥0"}));
    server->clearRecords();
    ASSERT_TRUE(ui->click(page->tile(0)->closeIcon()));
    ui->stepFrames(2);
    ASSERT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要取消该付款项目?", "提示", {"是", "否"})}));

    // another station posts 99.00 meanwhile; the screen loads the bill again
    // and the new payment comes first
    cashLine(accnt, 3, "99.00", 10);
    page->load();
    settle();
    ASSERT_EQ(tiles(), (QStringList{"现金 ￥99", "现金 ￥10", "现金 ￥20", "付款方式 ￥0"}));
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    answer("是");
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("updateCancleAccount").size(), 1);
    EXPECT_EQ(server->callsTo("updateCancleAccount").at(0).arg(0).toString(), "50");
    EXPECT_EQ(staOf(50), "X");
    EXPECT_EQ(staOf(10), "I");
    EXPECT_EQ(staOf(60), "I");
    EXPECT_EQ(tiles(), (QStringList{"现金 ￥99", "现金 ￥20", "付款方式 ￥0", "付款方式 ￥0"}));
}

// A terminal payment on each of the four tiles, cancelled from its tile:
// the voucher is looked up by its number alone and the void the terminal
// receives carries that voucher's trace number and reply.
TEST_F(TilePins, ATerminalPaymentOnAnyTileIsVoidedWithItsVoucher)
{
    bool pictured = false;
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile + 1);
        const QString accnt = QStringLiteral("P261227810%1").arg(tile);
        bill(accnt, tile, 200 + 10 * tile);
        server->clearRecords();
        service.clearRecord();
        ui->advance(IntSocketUtil::kPaceMs);
        page = openForCheckout(accnt);
        ASSERT_TRUE(page);
        payByTerminal("20");
        ASSERT_EQ(requests("05").size(), 1u);
        const auto vouchers =
            db("SELECT voucher_no, response FROM pos_sign_requisitions WHERE accnt = ?", {rt::Value(accnt)});
        ASSERT_EQ(vouchers.size(), 1u);
        const QString voucher = vouchers[0][0], reply = vouchers[0][1];
        ASSERT_EQ(tiles().at(tile), "银行卡终端 ￥20");

        ui->advance(IntSocketUtil::kPaceMs);
        ASSERT_TRUE(ui->click(page->tile(tile)->closeIcon()));
        ui->stepFrames(2);
        ASSERT_TRUE(answer("是")) << boxesText();
        settle();
        ASSERT_TRUE(answer("确定")) << boxesText();
        settle();
        const auto finds = server->callsTo("findPosSignRequisitions");
        ASSERT_EQ(finds.size(), 1);
        const rt::Value filter = finds[0].arg(0);
        EXPECT_EQ(filter.get("voucherNo").toString(), voucher);
        EXPECT_EQ(filter.get("accnt").toString(), accnt);
        EXPECT_TRUE(filter.get("batchNo").isNullOrUndefined() || filter.get("batchNo").toString().isEmpty());
        EXPECT_TRUE(filter.get("refNo").isNullOrUndefined() || filter.get("refNo").toString().isEmpty());
        ASSERT_TRUE(until([&] { return !requests("04").empty(); })) << boxesText();
        finish();
        const QStringList v = requests("04").at(0);
        EXPECT_EQ(v.mid(0, 3), (QStringList{"ZV", "H001", accnt}));
        EXPECT_EQ(v.mid(6, 3), (QStringList{"5005", "2", "04"}));
        EXPECT_EQ(v.at(11), "000000002000");
        EXPECT_EQ(v.at(12), voucher);
        EXPECT_EQ(v.mid(20).join('^'), reply);
        ASSERT_TRUE(until([&] {
            return db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND paycode = '5005' AND sta = 'X'",
                      {rt::Value(accnt)}) == std::vector<QStringList>{{"1"}};
        })) << boxesText();
        finish();
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(page->rowText("付款："), QStringLiteral("%1.00").arg(10 * tile));
        if (!pictured) {
            EXPECT_FALSE(ui->savePng("tile_void_first_tile").isEmpty());
            pictured = true;
        }
    }
}

// ---- 挂S and 追回 on the order screen in check-out mode ----

class HangPins : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        identifyAs("ADMIN");
        ExceptUtil::start();
    }
    void bill(const QString& accnt, const QString& sta)
    {
        server->db().insertRow("pos_master", billRow(accnt, "A09", sta));
        server->db().insertRow("pos_detail", lineRow(accnt, "50"));
    }
    void clickBar(const QString& label)
    {
        auto* b = order->button(label);
        ASSERT_TRUE(b) << label.toStdString() << " in " << order->buttonLabels().join(",").toStdString();
        if (!testsupport::UiDriver::isShown(b)) {
            ASSERT_TRUE(ui->clickText("更多..."));
            ui->stepFrames(2);
        }
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        ui->stepFrames(2);
        settle();
    }
    // The screen loads the bill again as the checkout page's reload makes it.
    void reload(views::OrderViewCheckOutView* page)
    {
        page->load();
        settle();
    }
    QString state(const QString& accnt) const
    {
        return db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(accnt)}).at(0).at(0);
    }
    // The user logged in with the posting rights and the ones given, no others.
    void loginWith(const QStringList& rights)
    {
        identifyAs("WANG");
        testsupport::loginAs("WANG");
        EntityManager::getInstance().sqlConnection().execute("DELETE FROM UserPosAuthUserAuth WHERE userCode = 'WANG'", {});
        int id = 5900;
        for (const QString& r : QStringList{"pos!posCashier!checkOut", "pos!posCashier!checkOutS"} + rights)
            testsupport::grantRight(id, "WANG", r);
    }
    int revokes() const { return server->callsTo("updateCheckoutRevoke").size(); }
};

TEST_F(HangPins, HangAndRecoverAreRefusedInTheirTextsAndTitles)
{
    const QString denied = QStringLiteral("您的权限不足！\n权限代码：%1 权限描述：%2");
    struct Case {
        const char* what;
        const char* opensIn;    // the bill's state when the screen opens
        const char* serverSta;  // the state the server holds when pressed ("" as opened)
        QStringList rights;
        const char* press;
        std::vector<testsupport::Box> shown;
    };
    const Case cases[] = {
        {"hang without its right", "I", "", {"pos!posCashier!checkReC"}, "挂S",
         onlyBox(denied.arg("pos!posCashier!checkS", "挂S账"), "提示信息:")},
        {"hang of a bill hung meanwhile", "I", "S", {"pos!posCashier!checkS"}, "挂S",
         onlyBox("该单已处于S状态", "提示信息:")},
        {"recover without its right", "S", "", {"pos!posCashier!checkS"}, "追回",
         onlyBox(denied.arg("pos!posCashier!checkReC", "追回S账"), "提示信息:")},
        {"recover of a bill brought back meanwhile", "I", "", {"pos!posCashier!checkReC"}, "追回",
         onlyBox("该单不是S状态，不能追回!", "追回提醒")},
    };
    int n = 0;
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loginWith(c.rights);
        const QString accnt = QStringLiteral("P261227820%1").arg(++n);
        const bool broughtBack = QString(c.press) == "追回" && QString(c.opensIn) == "I";
        bill(accnt, broughtBack ? "S" : c.opensIn);
        auto* page = openForCheckout(accnt);
        ASSERT_TRUE(page);
        if (broughtBack)
            server->db().exec("UPDATE pos_master SET sta = 'I' WHERE accnt = ?", {rt::Value(accnt)});
        else if (*c.serverSta)
            server->db().exec("UPDATE pos_master SET sta = ? WHERE accnt = ?",
                              {rt::Value(QString(c.serverSta)), rt::Value(accnt)});
        reload(page);
        ASSERT_TRUE(boxes().empty()) << boxesText();
        const QString before = state(accnt);
        clickBar(c.press);
        EXPECT_EQ(boxes(), c.shown);
        if (!pictured) {
            EXPECT_FALSE(ui->savePng("hang_refused_right").isEmpty());
            pictured = true;
        }
        answer();
        EXPECT_EQ(revokes(), 0);
        EXPECT_EQ(state(accnt), before);
    }
}

// With lines not yet sent, entered at another station, only "确定" hangs the bill.
TEST_F(HangPins, UnsentLinesAskFirstAndOnlyOkHangs)
{
    struct Case {
        const char* press;
        int revokes;
        const char* sta;
    };
    const Case cases[] = {{"取消", 0, "I"}, {"确定", 1, "S"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        const QString accnt = QStringLiteral("P261227821%1").arg(++n);
        bill(accnt, "I");
        auto* page = openForCheckout(accnt);
        ASSERT_TRUE(page);
        ASSERT_EQ(order->buttonLabels(), (QStringList{"打印", "点菜", "挂S", "客人清单", "一键开票"}));
        // a line entered at another station, not sent yet
        server->db().insertRow("pos_order", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                             {"accnt", rt::Value(accnt)}, {"plu_code", rt::Value(QString("0101"))},
                                             {"descript", rt::Value(QString("宫保鸡丁"))},
                                             {"number", rt::Value(QString("1"))}, {"amount", rt::Value(QString("38"))},
                                             {"orderno", rt::Value(QString("0"))}});
        server->clearRecords();
        clickBar("挂S");
        EXPECT_EQ(boxes(),
                  (std::vector<testsupport::Box>{box("还有未下单的菜品,是否继续挂S账?", "提示", {"确定", "取消"})}));
        if (n == 1)
            EXPECT_FALSE(ui->savePng("hang_unsent_question").isEmpty());
        answer(c.press);
        settle();
        EXPECT_EQ(revokes(), c.revokes);
        EXPECT_EQ(state(accnt), c.sta);
        while (!boxes().empty())
            answer(boxes().back().buttons.value(0));
    }
}

// A recovery the server refuses names its answer in the hang's failure box
// and keeps the button; the next one brings the bill back.
TEST_F(HangPins, AFailedRecoveryNamesTheServersAnswer)
{
    const QString accnt = QStringLiteral("P2612278221");
    bill(accnt, "S");
    auto* page = openForCheckout(accnt);
    ASSERT_TRUE(page);
    ASSERT_EQ(order->buttonLabels(), (QStringList{"打印", "点菜", "追回", "客人清单", "一键开票"}));
    server->scriptAnswer("updateCheckoutRevoke", rt::Value(QString("已交班")));
    clickBar("追回");
    EXPECT_EQ(boxes(), onlyBox("提示信息:已交班", "挂S账失败"));
    answer();
    EXPECT_EQ(state(accnt), "S");
    EXPECT_EQ(order->buttonLabels(), (QStringList{"打印", "点菜", "追回", "客人清单", "一键开票"}));
    clickBar("追回");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(state(accnt), "I");
    EXPECT_EQ(order->buttonLabels(), (QStringList{"打印", "点菜", "挂S", "客人清单", "一键开票"}));
}

} // namespace
