// The mall counter's paths the cashier meets less often: a member payment
// where the hotel set no automatic type, "确定" going to the scan form shown
// on the right, and a revoke answered 取消, after which the revoked bill is
// loaded again by its number.
#include "view/MallFixture.h"

#include "component/CusTextInput.h"
#include "view/checkoutview/ModeScanView.h"

namespace {

class MallCounterPaths : public MallFixture {
protected:
    void SetUp() override
    {
        MallFixture::SetUp();
        if (HasFatalFailure())
            return;
        seedBill("P2612279301", "I", {{"0101", "1", "38.00"}, {"0201", "1", "12.00"}});
    }
};

} // namespace

// Without a code marked "KK" nothing is preselected, and a member payment
// with a bound card and the whole amount is refused in words: nothing is sent.
TEST_F(MallCounterPaths, AMemberPaymentWithoutAnAutomaticTypeIsRefused)
{
    EntityManager::getInstance().sqlConnection().execute("DELETE FROM CodeTransaction WHERE appScope LIKE '%KK%'", {});
    ASSERT_TRUE(orderFromList("P2612279301"));
    EXPECT_FALSE(typeNames().contains("会员自动结账"));
    EXPECT_EQ(selectedType(), -1);
    chooseCard("VC2301");
    tapType("快餐储值卡");
    ASSERT_EQ(mall->checkOutAmount(), "50.00");
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("未设置会员自动结账付款方式!", "错误"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    EXPECT_TRUE(payments("P2612279301").empty());
    EXPECT_EQ(balance("VC2301"), "800.00");
    EXPECT_EQ(mall->accnt, "P2612279301");
}

// A wallet code shows the scan form in place of the menu; the counter's
// "确定" is the form's: it posts the scanned payment once, and the
// settlement opens the next bill.
TEST_F(MallCounterPaths, ConfirmGoesToTheScanFormShown)
{
    setOption("scanpay", "wx_pay_code", "9611");
    ASSERT_TRUE(orderFromList("P2612279301"));
    tapType("快餐银行卡");
    auto* scan = dynamic_cast<views::ModeScanView*>(mall->rightNavigator()->currentView());
    ASSERT_TRUE(scan);
    EXPECT_TRUE(testsupport::UiDriver::isShown(scan));
    EXPECT_EQ(scan->amountRow()->text(), "50.00");
    scan->authRow()->textinput->setText("134567890123456789");
    ui->stepFrames(1);
    shot("mall_counter_scan_form");
    press(mall->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(calls("updateCheckOut"), 1);
    const auto post = server->callsTo("updateCheckOut").at(0);
    EXPECT_EQ(post.arg(4).toString(), "9611");
    EXPECT_EQ(post.arg(5).toString(), "50.00");
    EXPECT_EQ(payments("P2612279301"), (std::vector<QStringList>{{"9611", "50.00"}}));
    EXPECT_EQ(billCell("P2612279301", "sta"), "O");
    EXPECT_NE(mall->accnt, "P2612279301");
    // the next press belongs to the new bill: nothing is posted again
    press(mall->okButton());
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 1);
}

// 消单 answered "1", then 取消: the home screen's first module is shown, and
// the counter loads the revoked bill again by its number (the counter proper
// forgets it).
TEST_F(MallCounterPaths, ARevokeAnsweredCancelReloadsTheRevokedBill)
{
    ASSERT_TRUE(orderFromList("P2612279301"));
    press(mall->revokeButton());
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).text, "是否确认消单?");
    answer("是");
    settle();
    EXPECT_EQ(billCell("P2612279301", "sta"), "X");
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).text, "消单成功,选择确定继续收银,选择取消结束收银?");
    server->clearRecords();
    answer("取消");
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(calls("savePosMaster"), 0);
    EXPECT_EQ(mall->accnt, "P2612279301");
    const auto loads = server->callsTo("getPosMasterDtoByAccnt");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.at(0).arg(0).toString(), "P2612279301");
    EXPECT_EQ(mall->posMaster() ? mall->posMaster()->sta() : QString(), "X");
    EXPECT_FALSE(dynamic_cast<views::FastFoodViewTakeAway*>(LoginView::viewNavigator()->currentView()));
}
