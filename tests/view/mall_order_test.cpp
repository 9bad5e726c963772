// The mall order screen: a bill created in the mall list is ordered, sent and
// handed to the checkout page; a listed bill opened for checkout; the bars of
// the two buttons, the unsent-lines check, the void that reloads a shown
// checkout page, 开新单 and the plain totals.
#include "view/MallFixture.h"

#include "component/CheckoutButton.h"
#include "view/checkoutview/OrderViewCheckOutView.h"

namespace {

class MallOrder : public MallFixture {
protected:
    views::TakeAwayView* screen() const
    {
        return dynamic_cast<views::TakeAwayView*>(LoginView::viewNavigator()->currentView());
    }
    // The list's 结账 on a listed bill.
    views::TakeAwayView* checkOutFromList(const QString& accnt)
    {
        auto* list = openList();
        if (!list)
            return nullptr;
        clickTile(list, accnt);
        pressBar(list, "结账");
        ui->stepFrames(2);
        settle();
        return screen();
    }
    views::OrderViewSelectView* mallMenu() const
    {
        auto* s = screen();
        return s ? dynamic_cast<views::OrderViewSelectView*>(s->rightNavigator()->currentView()) : nullptr;
    }
    // The dish tapped in the real menu browser.
    void order(const QString& code) { children().tapDish(mallMenu(), code, "1"); }
    void pressScreen(int i)
    {
        ASSERT_TRUE(screen());
        press(screen()->barButton(i));
    }
};

} // namespace

// A bill created in the list: order mode, a dish ordered, 下单结账 sends and
// hands the bill to the checkout page; settled there, the left column shows
// it closed and a dish is refused once back at ordering.
TEST_F(MallOrder, OrdersSendsAndHandsTheNewBillToTheCheckout)
{
    auto* list = openList();
    ASSERT_TRUE(list);
    list->filter()->setOpen(true);
    ui->stepFrames(2);
    ASSERT_TRUE(ui->click((*list->filter()->outletList()->helper().usedItemRenderers)[0]));
    settle();
    pressBar(list, "开新单");
    ui->stepFrames(2);
    settle();
    auto* s = screen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), "商场");
    EXPECT_FALSE(s->checkOutMode());
    EXPECT_EQ(s->barLabels(), (QStringList{"消单", "下单结账"}));
    EXPECT_EQ(s->totalAmountText(), "0");
    ASSERT_TRUE(mallMenu());
    EXPECT_EQ(mallMenu()->pcCode(), "100");

    order("0101");
    ASSERT_EQ(calls("savePosOrder"), 1);
    EXPECT_EQ(s->lines()->length(), 1u);
    EXPECT_EQ(s->totalQuantityText(), "1");
    EXPECT_EQ(s->totalAmountText(), "38");
    shot("mall_order_ordering");

    pressScreen(1);
    ASSERT_EQ(calls("updateOrderToDetail"), 1);
    EXPECT_TRUE(s->checkOutMode());
    EXPECT_EQ(s->barLabels(), (QStringList{"消单", "返回点菜"}));
    auto* page = s->checkOutPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->accnt(), s->accnt);
    ASSERT_TRUE(until([&] { return page->amountDue() == "38.00"; })) << page->amountDue().toStdString();
    shot("mall_order_checkout");

    // a cash posting in the page settles the bill: the left column follows
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = ?", {rt::Value(s->accnt)});
    page->load();
    settle();
    ASSERT_TRUE(s->posMaster());
    EXPECT_EQ(s->posMaster()->sta(), "O");
    EXPECT_TRUE(s->checkOutMode());
    pressScreen(1);
    EXPECT_EQ(s->barLabels(), (QStringList{"消单", "下单结账"}));
    order("0101");
    EXPECT_EQ(boxes(), onlyBox("非有效状态，不能入账！", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("savePosOrder"), 1);
}

// A listed bill opened for checkout with unsent lines: back at ordering,
// 下单结账 refuses while lines are unsent; one more dish, and it sends.
TEST_F(MallOrder, CheckingOutWithoutSendingRefusesUnsentLines)
{
    seedBill("P2612279201", "I", {{"0101", "1", "10.50"}, {"0201", "1", "2"}});
    auto* s = checkOutFromList("P2612279201");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->checkOutMode());
    EXPECT_EQ(s->barLabels(), (QStringList{"消单", "返回点菜"}));
    EXPECT_EQ(s->totalQuantityText(), "2");
    EXPECT_EQ(s->totalAmountText(), "12.5");
    pressScreen(1);
    EXPECT_EQ(s->barLabels(), (QStringList{"消单", "下单结账"}));
    pressScreen(1);
    EXPECT_EQ(boxes(), onlyBox("还有未下单菜项，不能结账！", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateOrderToDetail"), 0);
    EXPECT_FALSE(s->checkOutMode());
    order("0101");
    pressScreen(1);
    EXPECT_EQ(calls("updateOrderToDetail"), 1);
    EXPECT_TRUE(s->checkOutMode());
}

// 消单 with the checkout page shown: the void is answered, and the page
// loads the bill again, so it shows the bill voided and offers no payment on
// it; the left column follows the page's load.
TEST_F(MallOrder, AVoidReloadsTheShownCheckoutPage)
{
    seedBill("P2612279202", "I", {{"0101", "1", "38.00"}});
    auto* s = checkOutFromList("P2612279202");
    ASSERT_TRUE(s);
    auto* page = s->checkOutPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(until([&] { return page->posMaster() && page->posMaster()->sta() == "I"; }));
    pressScreen(0);
    EXPECT_EQ(boxes(), onlyBox("消单成功!", "提示"));
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(billCell("P2612279202", "sta"), "X");
    ASSERT_TRUE(page->posMaster());
    EXPECT_EQ(page->posMaster()->sta(), "X");
    ASSERT_TRUE(s->posMaster());
    EXPECT_EQ(s->posMaster()->sta(), "X");
    EXPECT_TRUE(s->checkOutMode());
    shot("mall_order_voided");
    // a second void is refused by the server
    pressScreen(0);
    EXPECT_EQ(boxes(), onlyBox("消单失败!", "提示"));
}

// A hung bill without the right to change it: 下单结账 shows the refusal and
// sends nothing.
TEST_F(MallOrder, AHungBillNeedsTheRightToChangeIt)
{
    seedBill("P2612279203", "S", {{"0101", "1", "38.00"}});
    // the operator does not hold the right here
    testsupport::withdrawRight(UserManager::getUserCode(), "pos!posCashier!SstaChange");
    auto* s = checkOutFromList("P2612279203");
    ASSERT_TRUE(s);
    pressScreen(1);
    order("0101");
    EXPECT_EQ(s->barLabels(), (QStringList{"消单", "下单结账"}));
    pressScreen(1);
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!SstaChange 权限描述：S单操作", "提示信息:"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateOrderToDetail"), 0);
    EXPECT_FALSE(s->checkOutMode());
    grant(UserManager::getUserCode(), "pos!posCashier!SstaChange");
    pressScreen(1);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(calls("updateOrderToDetail"), 1);
    EXPECT_TRUE(s->checkOutMode());
}

// 开新单 on the screen: a mall bill of the screen's outlet, its table number
// the header's own; a double press opens one bill.
TEST_F(MallOrder, NewBillOnTheScreenOpensOnce)
{
    seedBill("P2612279204", "I", {{"0101", "1", "38.00"}});
    auto* s = checkOutFromList("P2612279204");
    ASSERT_TRUE(s);
    server->scriptDelay("savePosMaster", 300);
    ASSERT_TRUE(ui->click(s->newBillButton()));
    ui->advance(600);
    // the busy mask takes the second press while the first is under way
    ui->click(s->newBillButton());
    settle();
    ASSERT_EQ(calls("savePosMaster"), 1);
    const rt::Value sent = server->callsTo("savePosMaster").at(0).arg(0);
    EXPECT_EQ(sent.get("type1").toString(), "WM");
    EXPECT_EQ(sent.get("pccode").toString(), "100");
    EXPECT_NE(s->accnt, "P2612279204");
    EXPECT_TRUE(s->isAddPosMaster);
    EXPECT_EQ(s->tableNo, s->accnt.right(4));
    EXPECT_FALSE(s->checkOutMode());
    EXPECT_EQ(billCell(s->accnt, "type1"), "WM");
}
