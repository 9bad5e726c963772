// What the fast-food counter charges after a line was taken back, through
// its real menu browser and line panel against the test POS server: a dish
// taken back before it was sent costs nothing. The bill, its payment and the
// receipt agree to the cent.
#include "view/BillMoney.h"
#include "view/FastFoodFixture.h"

namespace {

class FastFoodLinesMoney : public FastFoodFixture {
protected:
    FastFoodLinesMoney() { realChildren = true; }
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
