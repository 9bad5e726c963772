// Member pay codes at the checkout: on the scan tab (扫码, option
// scanpay/card_account_scan_pay "T") the stored-value code VC244
// ("会员码支付") opens the pay-code navigator; the scanner types the member's
// pay code and Enter, and the form finds the card of the code and posts to
// its stored value, against the test server's cards (VC24PAY0002: card
// VC24002 with 500.00; VC24PAYTWIN: two cards; VC24PAY0004: a two-account
// card with one account).
#include "view/MemberPayFixture.h"

#include "component/FillGroup.h"
#include "runtime/core/Trace.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "view/checkoutview/member/ModeRcvScanViewOne.h"
#include "view/checkoutview/member/ModeVipRntViewTwo.h"

namespace {

using views::ModeRcvScanViewOne;

class MemberPayCode : public MemberPayFixture {
protected:
    void SetUp() override
    {
        MemberPayFixture::SetUp();
        if (HasFatalFailure())
            return;
        setOption("scanpay", "card_account_scan_pay", "T");
    }
    ModeRcvScanViewOne* openPayCode(const QString& due)
    {
        bill(kBill, due);
        if (!openForCheckout(kBill))
            return nullptr;
        clickTab("扫码");
        clickCode("会员码支付");
        return step<ModeRcvScanViewOne>();
    }
    // The scanner: the code typed into the focused field, then Enter.
    void scan(ModeRcvScanViewOne* form, const QString& code)
    {
        retype(form->codeRow(), code);
        enter();
    }
    QString stored(const QString& card) const
    {
        return db("SELECT amount FROM member_card WHERE card_no = ?", {rt::Value(card)}).at(0).at(0);
    }
};

TEST_F(MemberPayCode, AScannedCodePaysFromItsCardsStoredValue)
{
    auto* form = openPayCode("12.5");
    ASSERT_TRUE(form) << ui->visibleTexts().join(",").toStdString();
    EXPECT_EQ(form->captionRow()->label(), "扫码支付:");
    EXPECT_EQ(form->captionRow()->text(), "会员码支付");
    EXPECT_EQ(form->amountRow()->text(), "12.50");
    EXPECT_EQ(form->codeRow()->text(), "");
    EXPECT_FALSE(ui->savePng("member_paycode").isEmpty());

    rt::TraceCapture trace;
    scan(form, "VC24PAY0002");
    // neither the pay code nor the card reaches the trace
    for (const char* secret : {"VC24PAY0002", "VC24002", "24002"})
        EXPECT_FALSE(trace.contains(secret)) << secret << trace.lines().join("\n").toStdString();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("findCardInfoByCardPayCode").size(), 1);
    EXPECT_EQ(server->callsTo("findCardInfoByCardPayCode").at(0).arg(0).toString(), "VC24PAY0002");
    EXPECT_EQ(server->callsTo("findCardInfoByCardPayCode").at(0).arg(1).toString(), "100");
    ASSERT_EQ(server->callsTo("updateCheckOutWithDto").size(), 1);
    const auto call = server->callsTo("updateCheckOutWithDto").at(0);
    EXPECT_EQ(call.arg(0).toString(), "0");
    EXPECT_EQ(call.arg(3).toString(), kBill);
    const rt::Value line = call.arg(4);
    EXPECT_EQ(line.get("payCode").toString(), "VC244");
    EXPECT_EQ(line.get("credit").toString(), "12.50");
    EXPECT_EQ(line.get("foliono").toString(), "VC24PAY0002");
    EXPECT_EQ(line.get("sign").toString(), "10000000000000000000");
    EXPECT_EQ(line.get("reason").toString(), "");
    EXPECT_EQ(line.get("cardNo").toString(), "24002");
    EXPECT_EQ(line.get("info2").toString(), "[VC24002]周敏");
    EXPECT_EQ(db("SELECT paycode, credit, foliono, cardno, info2, sign, flag FROM pos_account WHERE accnt = ?",
                 {rt::Value(kBill)}),
              (std::vector<QStringList>{
                  {"VC244", "12.50", "VC24PAY0002", "24002", "[VC24002]周敏", "10000000000000000000", "0"}}));
    EXPECT_EQ(stored("VC24002"), "487.50");
    EXPECT_EQ(state(), "O");
}

TEST_F(MemberPayCode, ARepeatedScanPostsOnce)
{
    auto* form = openPayCode("20");
    ASSERT_TRUE(form);
    retype(form->codeRow(), "VC24PAY0002");
    // the scanner's Enter twice, and "入账" while the first is out
    ui->key(13);
    ui->key(13);
    navigator()->doOk();
    settle();
    EXPECT_EQ(server->callsTo("findCardInfoByCardPayCode").size(), 1);
    EXPECT_EQ(server->callsTo("updateCheckOutWithDto").size(), 1);
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_account WHERE accnt = ?", {rt::Value(kBill)}).at(0).at(0), "1");
    EXPECT_EQ(stored("VC24002"), "480.00");
}

TEST_F(MemberPayCode, TheAmountMustBeAnUnsignedDecimalOnEnterAsOnPosting)
{
    auto* form = openPayCode("20");
    ASSERT_TRUE(form);
    struct Case {
        const char* amount;
        bool passes;
    };
    const Case cases[] = {{"12.50", true}, {"12.", true}, {".5", true}, {"", false}, {"12a", false},
                          {"1.2.3", false}, {"-5", false}, {"+5", false}};
    int lookups = 0;
    for (const Case& c : cases)
        for (const bool byEnter : {true, false}) {
            retype(form->amountRow(), c.amount);
            // a code of two cards: a passing amount is looked up and refused there
            retype(form->codeRow(), "VC24PAYTWIN");
            if (byEnter)
                enter();
            else
                post();
            if (c.passes) {
                ++lookups;
                EXPECT_EQ(shownBoxes(), QStringList{"提示信息|没有获取到相关会员信息，扣款不成功!"}) << c.amount;
            } else {
                EXPECT_EQ(shownBoxes(), QStringList{"提示|请输入合法的金额！"}) << c.amount;
            }
            answer();
            EXPECT_EQ(server->callsTo("findCardInfoByCardPayCode").size(), lookups) << c.amount;
        }
    EXPECT_EQ(form->codeRow()->text(), "VC24PAYTWIN");
    EXPECT_TRUE(server->callsTo("updateCheckOutWithDto").isEmpty());
    EXPECT_EQ(stored("VC24005"), "100.00");
}

TEST_F(MemberPayCode, EnterNeedsThePostingRightAndAScannedCode)
{
    auto* form = openPayCode("20");
    ASSERT_TRUE(form);
    enter();
    EXPECT_EQ(shownBoxes(), QStringList{"提示|请扫码！"});
    answer();
    // a kept posting spends the scan: the pay code is emptied
    retype(form->amountRow(), "5");
    scan(form, "VC24PAY0002");
    EXPECT_EQ(state(), "I");
    EXPECT_EQ(form->codeRow()->text(), "");
    EXPECT_EQ(server->callsTo("updateCheckOutWithDto").size(), 1);

    EntityManager::getInstance().sqlConnection().execute(
        "DELETE FROM UserPosAuthUserAuth WHERE authCode = 'pos!posCashier!checkOut'", {});
    bill("P2612277409", "20");
    ASSERT_TRUE(openForCheckout("P2612277409"));
    clickTab("扫码");
    clickCode("会员码支付");
    auto* other = step<ModeRcvScanViewOne>();
    ASSERT_TRUE(other);
    scan(other, "VC24PAY0002");
    EXPECT_EQ(shownBoxes(),
              QStringList{"提示信息:|您的权限不足！\n权限代码：pos!posCashier!checkOut 权限描述：结账"});
    answer();
    EXPECT_EQ(server->callsTo("findCardInfoByCardPayCode").size(), 1);
}

TEST_F(MemberPayCode, ACardWithTwoAccountsGoesOnToTheTwoAccountFormAndOneWithASingleAccountIsPostedDirectly)
{
    auto* form = openPayCode("30");
    ASSERT_TRUE(form);
    scan(form, "VC24PAY0004");
    ASSERT_EQ(server->callsTo("getCardAccountMasterInfoByCardId").size(), 1);
    EXPECT_EQ(server->callsTo("getCardAccountMasterInfoByCardId").at(0).arg(0).toString(), "24004");
    // one account only: posted as any card; the server finds its stored value short
    ASSERT_EQ(server->callsTo("updateCheckOutWithDto").size(), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes().at(0).text.contains("会员卡余额不足")) << boxesText();
    answer();
    EXPECT_EQ(stored("VC24004"), "20.00");

    scan(form, "VC24PAY0003");
    auto* two = step<views::ModeVipRntViewTwo>();
    ASSERT_TRUE(two);
    EXPECT_EQ(server->callsTo("updateCheckOutWithDto").size(), 1);
    EXPECT_EQ(two->accountRow()->text(), "[VC24003]吴桐");
    EXPECT_EQ(two->remarkRow()->text(), "G2/金卡#GOLD/储值计划#副卡#");
    EXPECT_FALSE(testsupport::UiDriver::isShown(views::OrderViewCheckOutView::fillGroup1()));
    // the account field goes back to the pay-code page as it was left
    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    EXPECT_EQ(step<ModeRcvScanViewOne>(), form);
    EXPECT_EQ(form->amountRow()->text(), "30.00");
}

} // namespace
