// What the fast-food counter charges after a line was taken back, through
// its real menu browser and line panel against the test POS server: a dish
// taken back before it was sent costs nothing; a line changed in the panel
// after the type was tapped needs the tap again before 确定 posts. The bill, its payment and the
// receipt agree to the cent.
#include "view/BillMoney.h"
#include "view/FastFoodFixture.h"

#include "view/orderview/TimingFoodControlView.h"

namespace {

class FastFoodLinesMoney : public FastFoodFixture {
protected:
    void expectAddsUp(const QString& accnt, const QString& costs)
    {
        testsupport::expectBillAddsUp([this](const QString& sql, const std::vector<rt::Value>& p) { return db(sql, p); },
                                      accnt, costs);
    }
    void tapLine(const QString& descript) { children().tapLine(counter->lineList(), descript); }
    void pressPanel(const QString& label) { children().pressPanel(linePanel(), label); }
    // 确定 with the amount due as tendered, the change question answered.
    void settleInCash()
    {
        press(counter->okButton());
        if (!boxes().empty() && boxes().back().text.startsWith("找零:")) {
            ASSERT_TRUE(answer("确定"));
            settle();
        }
    }
};

} // namespace

// 宫保鸡丁 sent with the tap of the type, 拍黄瓜 tapped after it and taken
// back before it was sent: the bill costs what is served, 38.00, and is
// settled at that.
TEST_F(FastFoodLinesMoney, ADishTakenBackBeforeItWasSentCostsNothing)
{
    ASSERT_TRUE(open());
    fillMenu();
    tapDish("0101");
    tapType("人民币现金");
    ASSERT_EQ(counter->checkOutAmount(), "38.00");
    tapDish("0201");
    const QString bill = counter->accnt;
    ASSERT_EQ(counter->haveOrderData()->length(), 2u);
    EXPECT_EQ(counter->totalAmountText(), "50.00");
    tapLine("拍黄瓜");
    ASSERT_TRUE(linePanel()) << "the real line panel";
    shot("fastfood_lines_panel");
    pressPanel("快餐退单");
    ASSERT_EQ(calls("updateCahngeNum"), 1);
    EXPECT_EQ(server->callsTo("updateCahngeNum").at(0).arg(5).toString(), "-1");
    EXPECT_EQ(server->callsTo("updateCahngeNum").at(0).arg(2).toString(), "1");
    // the line is gone from the bill, on the server and on the screen
    EXPECT_TRUE(db("SELECT id FROM pos_order WHERE accnt = ?", {rt::Value(bill)}).empty());
    EXPECT_EQ(counter->haveOrderData()->length(), 1u);
    EXPECT_EQ(counter->totalAmountText(), "38.00");
    // the panel stays up after the take-back; only a tap that takes the
    // choice away or the counter's next bill closes it
    ASSERT_TRUE(linePanel());
    EXPECT_TRUE(linePanel()->isPopUp());
    shot("fastfood_lines_taken_back");
    tapType("人民币现金");
    EXPECT_EQ(counter->checkOutAmount(), "38.00");
    settleInCash();
    ASSERT_EQ(calls("updateCheckOut"), 1) << boxesText();
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), "38.00");
    EXPECT_EQ(billCell(bill, "sta"), "O");
    expectAddsUp(bill, "38.00");
    ASSERT_TRUE(until([&] { return !service.printed().isEmpty(); }));
    EXPECT_EQ(printParams(0).value("accnt").toString(), bill);
}

// A line changed through the real line panel after the type was tapped (the
// box tea, started when it was tapped and sent with the tap of the type, its
// timing ended in the panel's 计时) leaves no amount due: 确定 asks for the
// type again and posts nothing; the next tap prices the bill as it stands.
TEST_F(FastFoodLinesMoney, ALineChangedAfterTheTypeTapNeedsTheTapAgain)
{
    ASSERT_TRUE(open());
    fillMenu();
    tapDish("0101");
    // the box tea is timed: the control its tap opens starts it
    tapDish("0801");
    auto timing = ui->find<views::TimingFoodControlView>();
    ASSERT_TRUE(timing && timing->isPopUp());
    ASSERT_TRUE(ui->click(timing->startButton()));
    ui->stepFrames(2);
    settle();
    const QString bill = counter->accnt;
    tapType("人民币现金");
    ASSERT_EQ(counter->checkOutAmount(), "68.00") << boxesText();
    tapLine("包厢茶位");
    ASSERT_TRUE(linePanel()) << "the real line panel";
    pressPanel("计时");
    ASSERT_TRUE(timing->isPopUp());
    EXPECT_EQ(timing->sta, "1");
    ASSERT_TRUE(ui->click(timing->stopButton()));
    ui->stepFrames(2);
    settle();
    ASSERT_EQ(calls("updatePosDetailForTimingNotByType"), 1);
    EXPECT_EQ(db("SELECT flag1 FROM pos_detail WHERE accnt = ? AND code = '0801'", {rt::Value(bill)}),
              (std::vector<QStringList>{{"0090000000"}}));
    press(counter->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    EXPECT_EQ(billCell(bill, "sta"), "I");
    // the tap prices the bill with the timing ended
    const int priced = calls("updateGetPosMasterDtoForCo");
    tapType("人民币现金");
    if (counter->payTypeList()->selectedIndex() < 0)
        tapType("人民币现金");
    EXPECT_GT(calls("updateGetPosMasterDtoForCo"), priced);
    EXPECT_EQ(counter->checkOutAmount(), "68.00");
    settleInCash();
    ASSERT_EQ(calls("updateCheckOut"), 1) << boxesText();
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), "68.00");
    EXPECT_EQ(billCell(bill, "sta"), "O");
    expectAddsUp(bill, "68.00");
    ASSERT_TRUE(until([&] { return !service.printed().isEmpty(); }));
}
