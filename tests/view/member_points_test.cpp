// Points payments at the checkout: the points code (VC241, "积分付款") opens
// the member navigator; the card chosen there (VC24001, 300 points, card id
// 24001) is handed to the points form as the card search hands it, and the
// form posts the money amount while the test server takes amount × rate
// (option member/point_money_rate, 10) off the card's points.
#include "view/MemberPayFixture.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "runtime/core/Trace.h"
#include "view/checkoutview/member/ModeVipRcpViewTwo.h"
#include "view/checkoutview/member/ModeVipViewOne.h"
#include "component/ModeSearchTextInput.h"
#include "component/YesButton.h"

namespace {

using views::ModeVipRcpViewTwo;

class MemberPoints : public MemberPayFixture {
protected:
    void SetUp() override
    {
        MemberPayFixture::SetUp();
        if (HasFatalFailure())
            return;
        setOption("member", "point_money_rate", "10");
    }
    // The bill's checkout with the points code chosen and the card handed
    // to the points form, in the search's order (ta last).
    ModeVipRcpViewTwo* payByPoints(const QString& due, const QString& accnt = kBill)
    {
        bill(accnt, due);
        if (!openForCheckout(accnt))
            return nullptr;
        clickTab("现付");
        clickCode("积分付款");
        auto* nav = navigator();
        if (!nav)
            return nullptr;
        auto* form = dynamic_cast<ModeVipRcpViewTwo*>(nav->showStep("ModeVipRcpViewTwo"));
        if (!form)
            return nullptr;
        const auto card = db("SELECT card_no, card_descript, card_id, amount, point_balance FROM member_card "
                             "WHERE card_no = 'VC24001'")
                              .at(0);
        form->setAccnt(nav->accnt());
        form->setAccnts(nav->accnts());
        form->setAmount(nav->amount());
        form->setTableNo(nav->tableNo());
        form->setPm(nav->pm());
        form->setReason("[" + card[0] + "]" + card[1]);
        form->setReasonCode(card[2]);
        form->setBalance(card[3]);
        form->setPointBalance(card[4]);
        form->setTa(nav->ta());
        ui->stepFrames(2);
        return form;
    }
    QString points() const
    {
        return db("SELECT point_balance FROM member_card WHERE card_no = 'VC24001'").at(0).at(0);
    }
};

TEST_F(MemberPoints, AmountAndPointsConvertAtTheRateAndThePostingTakesThePointsOffTheCard)
{
    auto* form = payByPoints("25");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->text(), "积分付款");
    EXPECT_EQ(form->accountRow()->text(), "[VC24001]林晓");
    EXPECT_EQ(form->amountRow()->text(), "25.00");
    EXPECT_EQ(form->pointsRow()->text(), "250.00");
    EXPECT_FALSE(ui->savePng("member_points").isEmpty());

    // points typed and Enter: the amount follows; an amount typed and Enter: the points follow
    retype(form->pointsRow(), "100");
    enter();
    EXPECT_EQ(form->amountRow()->text(), "10.00");
    retype(form->amountRow(), "12.345");
    enter();
    EXPECT_EQ(form->pointsRow()->text(), "123.45");
    retype(form->amountRow(), "10.00");
    enter();
    EXPECT_EQ(form->pointsRow()->text(), "100.00");
    EXPECT_TRUE(boxes().empty()) << boxesText();

    rt::TraceCapture trace;
    post();
    for (const char* secret : {"VC24001", "24001"})
        EXPECT_FALSE(trace.contains(secret)) << secret;
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("updateCheckOut").size(), 1);
    const auto call = server->callsTo("updateCheckOut").at(0);
    EXPECT_EQ(call.arg(0).toString(), "1");
    EXPECT_EQ(call.arg(4).toString(), "VC241");
    EXPECT_EQ(call.arg(5).toString(), "10.00");
    EXPECT_EQ(call.arg(6).toString(), "");
    EXPECT_EQ(call.arg(7).toString(), "[VC24001]林晓");
    EXPECT_EQ(call.arg(8).toString(), "24001");
    EXPECT_EQ(call.arg(10).toString(), "80.00");
    // paycode, credit, reason, reason text, card number, remark, partial flag, state
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"VC241", "10.00", "", "[VC24001]林晓", "24001", "", "1", "I"}}));
    EXPECT_EQ(points(), "200.00");
    EXPECT_EQ(db("SELECT kind, amount, balance FROM member_card_charge WHERE card_id = '24001'"),
              (std::vector<QStringList>{{"POINT", "100.00", "200.00"}}));
    EXPECT_EQ(state(), "I");
}

TEST_F(MemberPoints, TheAmountDueAsNumberSettlesTheBill)
{
    auto* form = payByPoints("25");
    ASSERT_TRUE(form);
    retype(form->amountRow(), "25");
    enter();
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(payments().size(), 1u);
    EXPECT_EQ(payments()[0][6], "0");
    EXPECT_EQ(state(), "O");
    EXPECT_EQ(points(), "50.00");
}

TEST_F(MemberPoints, MorePointsThanTheCardHoldsAreRefusedAndTheBalanceItselfPasses)
{
    auto* form = payByPoints("40");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pointsRow()->text(), "400.00");
    post();
    EXPECT_EQ(shownBoxes(), QStringList{"提示|会员卡积分余额不足"});
    answer();
    // 300.01 points are still too many; the fields keep their texts
    retype(form->amountRow(), "30");
    retype(form->pointsRow(), "300.01");
    ASSERT_TRUE(ui->click(form->remarkRow()->textinput));
    ui->stepFrames(2);
    EXPECT_EQ(form->amountRow()->text(), "30.00");
    retype(form->pointsRow(), "300.01");
    post();
    EXPECT_EQ(shownBoxes(), QStringList{"提示|会员卡积分余额不足"});
    answer();
    EXPECT_EQ(form->pointsRow()->text(), "300.01");
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    // exactly the balance passes
    retype(form->pointsRow(), "300");
    enter();
    EXPECT_EQ(form->amountRow()->text(), "30.00");
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(payments().size(), 1u);
    EXPECT_EQ(points(), "0.00");
}

TEST_F(MemberPoints, WithoutARateNothingConvertsAndNothingIsPosted)
{
    EntityManager::getInstance().sqlConnection().execute(
        "DELETE FROM SysOption WHERE catalog = 'member' AND item = 'point_money_rate'", {});
    auto* form = payByPoints("25");
    ASSERT_TRUE(form);
    EXPECT_EQ(shownBoxes(), QStringList{"提示|请先设置积分兑换率!"});
    answer();
    EXPECT_EQ(form->pointsRow()->text(), "");

    // every key in the amount field says so again, with the full-width mark
    ASSERT_TRUE(ui->click(form->amountRow()->textinput));
    ui->stepFrame();
    ui->type("1");
    ui->key('1');
    ui->stepFrames(2);
    EXPECT_EQ(shownBoxes().value(0), "提示|请先设置积分兑换率！");
    while (!boxes().empty())
        answer();

    // the points cannot be valued: the posting is refused
    post();
    EXPECT_EQ(shownBoxes().value(0), "提示|请先设置积分兑换率!") << boxesText();
    while (!boxes().empty())
        answer();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    EXPECT_TRUE(payments().empty());
    EXPECT_EQ(points(), "300.00");
}

TEST_F(MemberPoints, AnAmountThatIsNoUnsignedDecimalIsRefused)
{
    auto* form = payByPoints("25");
    ASSERT_TRUE(form);
    for (const char* typed : {"", "-5", "5-", "1.2.3"}) {
        retype(form->amountRow(), typed);
        post();
        EXPECT_EQ(shownBoxes().value(0), "提示|请输入合法的金额！") << typed;
        while (!boxes().empty())
            answer();
    }
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    EXPECT_EQ(points(), "300.00");
}

TEST_F(MemberPoints, TheCardChosenInTheSearchComesToThePointsFormWhoseAccountFieldGoesBack)
{
    bill(kBill, "25");
    ASSERT_TRUE(openForCheckout(kBill));
    clickTab("现付");
    clickCode("积分付款");
    auto* search = step<views::ModeVipViewOne>();
    ASSERT_TRUE(search);
    retype(search->keyRow(), "VC24001");
    enter();
    clickCell(search->list(), 0);
    ASSERT_TRUE(ui->click(search->okButton()));
    ui->stepFrames(2);
    settle();
    auto* form = step<ModeVipRcpViewTwo>();
    ASSERT_TRUE(form) << boxesText();
    EXPECT_EQ(form->accountRow()->text(), "[VC24001]林晓");
    EXPECT_EQ(form->amountRow()->text(), "25.00");
    EXPECT_EQ(form->pointsRow()->text(), "250.00");

    // the account field shows the search as it was left; "入账" there posts nothing
    ASSERT_TRUE(ui->click(form->accountRow()));
    ui->stepFrames(2);
    EXPECT_EQ(step<views::ModeVipViewOne>(), search);
    EXPECT_EQ(search->keyRow()->text(), "VC24001");
    post();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    // back to the form, which kept its texts, and on to the posting
    clickCell(search->list(), 0);
    ASSERT_TRUE(ui->click(search->okButton()));
    ui->stepFrames(2);
    ASSERT_EQ(step<ModeVipRcpViewTwo>(), form);
    post();
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"VC241", "25.00", "", "[VC24001]林晓", "24001", "", "0", "O"}}));
    EXPECT_EQ(points(), "50.00");
    EXPECT_EQ(state(), "O");
}

} // namespace
