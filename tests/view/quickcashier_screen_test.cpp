// The quick-cashier screen: a new counter bill, the card laid on the reader
// bound to it (pushed by the service or polled on a timer), the balance
// guard, one-step settlement in cash or on the card with the receipt "805"
// and the next bill, the line operations and the revoke.
#include "view/QuickCashierFixture.h"

#include "component/ViewContainer.h"
#include "entity/PosMaster.h"
#include "runtime/time/Timer.h"
#include "view/operationview/OrderOperationView.h"
#include "view/orderview/OrderViewTableHeader.h"

namespace {

class QuickScreen : public QuickScreenFixture {
protected:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        service.setCardText(QStringLiteral("VC2301"));
        // pushed reads come when a test lays a card on the reader
        service.setCardPushOnly(true);
    }
};

} // namespace

// A read interval of 0 or one that is no digit polls every 2 seconds, never
// with a 0 ms timer.
TEST(QuickCashierInterval, ZeroOrNoDigitGivesTwoSeconds)
{
    for (const auto& [setting, ms] : {std::pair{"2", 2000.0}, std::pair{"5", 5000.0}, std::pair{"0", 2000.0},
                                      std::pair{"a", 2000.0}, std::pair{"", 2000.0}, std::pair{"|", 2000.0}})
        EXPECT_EQ(views::FastFoodViewAutoBase::readInterval(QString::fromUtf8(setting)), ms) << setting;
}

// The pushed screen takes the reader with its new bill: the card laid on it
// is looked up for the outlet and bound to the bill, on screen and in the
// server's header; a member settlement posts on the automatic type with the
// card's details, prints "805" and opens the next bill.
TEST_F(QuickScreen, PushedCardBindsAndSettlesOnTheCard)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    const QString first = s->accnt;
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(layCard("VC2301"));
    ASSERT_TRUE(until([&] { return !s->cardNoNow.isEmpty() && s->isSaveMasterMode(); })) << boxesText();
    settle();
    EXPECT_EQ(s->cardText(), "VC2301/张三/800.00");
    EXPECT_EQ(s->tempCardText(), "T2301");
    EXPECT_EQ(billCell(first, "cardno"), "VC2301");
    EXPECT_EQ(billCell(first, "cardinfo"), "张三#T2301");
    EXPECT_TRUE(s->isSaveMasterMode());
    ASSERT_EQ(calls("getCardFkWithPccodeList"), 1);
    EXPECT_EQ(server->callsTo("getCardFkWithPccodeList").at(0).arg(0).toString(), "VC2301##");
    EXPECT_EQ(server->callsTo("getCardFkWithPccodeList").at(0).arg(1).toString(), "100");
    EXPECT_LE(service.openConnections(), 2);
    shot("quick_screen_card");

    // the automatic type stands first and is chosen, but no amount is known
    // for the bill yet: nothing is posted
    EXPECT_EQ(selectedType(), "会员自动结账");
    EXPECT_FALSE(s->shoukuanInput()->visible());
    ok();
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    tapDish("0101");
    tapType("会员自动结账");
    tapDish("0201");
    EXPECT_EQ(s->totalAmountText(), "50");
    // an added dish clears the choice; a choice made before does not count
    EXPECT_EQ(selectedType(), "");
    ok();
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);

    tapType("快餐储值卡");
    EXPECT_EQ(s->checkOutAmount(), "50.00");
    EXPECT_EQ(s->totalAmountText(), "50.00");
    ok();
    ASSERT_EQ(calls("updateCheckOut"), 1) << boxesText();
    const auto post = server->callsTo("updateCheckOut").at(0);
    EXPECT_EQ(post.arg(4).toString(), "9615");
    EXPECT_EQ(post.arg(5).toString(), "50.00");
    EXPECT_EQ(post.arg(7).toString(), "[VC2301]张三#T2301");
    EXPECT_EQ(post.arg(8).toString(), "23101");
    EXPECT_EQ(post.arg(9).toString(), "G1/金卡#GOLD/金卡计划#主卡");
    EXPECT_EQ(post.arg(10).toString(), "800.00");
    EXPECT_EQ(billCell(first, "sta"), "O");
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed().at(0).code, "805");
    EXPECT_EQ(printParams(0).value("accnt").toString(), first);
    // the next bill is open; the card of the settled one is refused once
    settle();
    EXPECT_NE(s->accnt, first);
    EXPECT_EQ(calls("savePosMaster"), 2);
    ASSERT_TRUE(layCard("VC2301"));
    EXPECT_EQ(boxes(), onlyBox("注意当前卡与上一次结账的卡相同,请F5重置读卡", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(s->cardNoNow, "");
    EXPECT_EQ(s->cardText(), "");
    // the same card laid again binds
    ASSERT_TRUE(layCard("VC2301"));
    EXPECT_EQ(s->cardNoNow, "VC2301");
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// Settling in cash: the change question, the receipt's tendered and change.
TEST_F(QuickScreen, CashAsksForTheChangeAndPrintsIt)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    settle();
    tapDish("0101");
    tapType("人民币现金");
    EXPECT_TRUE(s->shoukuanInput()->visible());
    EXPECT_TRUE(s->zhaolingInput()->visible());
    tender("100");
    ok();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).text, "找零:62.00  ,是否继续结账");
    shot("quick_screen_change_question");
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_EQ(calls("updateCheckOut"), 0);
    const QString bill = s->accnt;
    ok();
    ASSERT_EQ(calls("updateCheckOut"), 1) << boxesText();
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(4).toString(), "9010");
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), "38.00");
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(printParams(0).value("shouKuan").toString(), "100");
    EXPECT_EQ(printParams(0).value("zhaoLing").toString(), "62.00");
    EXPECT_EQ(billCell(bill, "sta"), "O");
}

// The card's balance guards each dish: the balance equal to what the bill
// would come to lets the dish through, a cent less refuses it.
TEST_F(QuickScreen, TheBalanceGuardsEachDish)
{
    server->db().exec("UPDATE member_card SET amount = '50.00' WHERE card_no = 'VC2301'");
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    ASSERT_TRUE(layCard("VC2301"));
    ASSERT_EQ(s->cardNoNow, "VC2301") << boxesText();
    tapDish("0101");
    tapDish("0201");
    EXPECT_EQ(calls("savePosOrderNew"), 2);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    tapDish("0201", "0.01");
    EXPECT_EQ(calls("savePosOrderNew"), 2);
    EXPECT_EQ(boxes(), onlyBox("当前卡余额不足,不能再继续点菜！", "提示"));
}

// 快餐退单 takes back exactly the line's quantity, fractions included.
TEST_F(QuickScreen, TakingBackALineSendsItsExactQuantity)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    settle();
    tapDish("0101", "1.5");
    ASSERT_EQ(s->lineData()->length(), 1u);
    auto& cells = *s->lineList()->helper().usedItemRenderers;
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(ui->click(cells[0]));
    ui->stepFrames(2);
    auto* panel = dynamic_cast<views::OrderOperationView*>(s->operationPanel());
    ASSERT_TRUE(panel) << "the real line panel";
    children().pressPanel(panel, "快餐退单");
    ASSERT_EQ(calls("updateCahngeNum"), 1);
    EXPECT_EQ(server->callsTo("updateCahngeNum").at(0).arg(5).toString(), "-1.5");
    EXPECT_EQ(server->callsTo("updateCahngeNum").at(0).arg(2).toString(), "1");
}

// A failed receipt still opens the next bill; the settled bill is not
// posted a second time.
TEST_F(QuickScreen, AFailedReceiptStillOpensTheNextBill)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    settle();
    tapDish("0101");
    tapType("人民币现金");
    const QString bill = s->accnt;
    server->scriptFault("getPosBillDtoByAccnt", "Server.Error", "打印数据读取失败");
    ok();
    settle();
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 1);
    EXPECT_EQ(calls("savePosMaster"), 2);
    EXPECT_NE(s->accnt, bill);
    EXPECT_TRUE(service.printed().isEmpty());
    ok();
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 1);
}

// A double press of 确定 posts once.
TEST_F(QuickScreen, ADoublePressPostsOnce)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    settle();
    tapDish("0101");
    tapType("人民币现金");
    server->scriptDelay("updateCheckOut", 3000);
    ui->advance(600);
    ASSERT_TRUE(ui->click(s->okButton()));
    ui->advance(600);
    ui->click(s->okButton());
    settle();
    EXPECT_EQ(calls("updateCheckOut"), 1);
}

// The polled screen reads on its timer while it is on show; hidden behind
// another screen of the home frame its ticks read nothing, so the read of
// another screen is never taken for the hidden bill.
TEST_F(QuickScreen, ThePolledScreenReadsOnlyWhileShown)
{
    service.setCardPushOnly(false);
    service.setCard(fake::InterfaceService::Card::Error);
    auto* s = openScreen("F");
    ASSERT_TRUE(s);
    auto* polled = dynamic_cast<views::FastFoodViewAutoActive*>(s);
    ASSERT_TRUE(polled);
    EXPECT_TRUE(polled->timer->running());
    EXPECT_EQ(polled->timer->delay(), 2000);
    ui->advance(2000);
    settle();
    EXPECT_EQ(polled->reads, 1);
    // the home icon: another screen on show, no module change
    frame->homeClick();
    settle();
    EXPECT_TRUE(polled->timer->running());
    ui->advance(2000);
    settle();
    ui->advance(2000);
    settle();
    EXPECT_EQ(polled->reads, 1);
    // a module change stops the timer
    tapRail("账单");
    EXPECT_FALSE(polled->timer->running());
}

// The polled screen binds the card its tick read; the temporary card shows
// but does not go into the header.
TEST_F(QuickScreen, ThePolledScreenBindsTheCardItRead)
{
    service.setCardPushOnly(false);
    auto* s = openScreen("F");
    ASSERT_TRUE(s);
    ui->advance(2000);
    ASSERT_TRUE(until([&] { return !s->cardNoNow.isEmpty(); })) << boxesText();
    settle();
    EXPECT_EQ(s->cardText(), "VC2301/张三/800.00");
    EXPECT_EQ(s->tempCardText(), "T2301");
    EXPECT_EQ(billCell(s->accnt, "cardno"), "VC2301");
    EXPECT_EQ(billCell(s->accnt, "cardinfo"), "张三");
    shot("quick_screen_polled_card");
}
