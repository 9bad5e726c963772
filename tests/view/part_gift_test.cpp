// A part of a line given away from the line panel, then a whole-bill rate
// from the checkout's 折扣: the rest of the line stays charged, the given
// part stays free, and the order list and the checkout show the same sums.
#include "LineOpsFixture.h"

#include "component/CheckoutButton.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/PriceDecView.h"
#include "view/operationview/OrderViewOperationViewTwo.h"

namespace {

using Rows = std::vector<QStringList>;

class PartGift : public LineOpsFixture {
protected:
    void SetUp() override
    {
        LineOpsFixture::SetUp();
        if (HasFatalFailure())
            return;
        define("pos!posCashier!pluAllDsc", "整单折扣");
        grant("ADMIN", "pos!posCashier!pluAllDsc");
    }
    views::OrderViewCheckOutView* checkout() const
    {
        return m_view ? dynamic_cast<views::OrderViewCheckOutView*>(m_view->checkOutPage()) : nullptr;
    }
};

TEST_F(PartGift, OneOfTwoGivenThenABillRateKeepsTheRestChargedOnEveryScreen)
{
    addLine(10001, true, {});   // 青岛啤酒 2 × 15.00
    addLine(10002, true, {{"code", "0101"}, {"descript", "宫保鸡丁"}, {"number", "1"}, {"price", "38.00"},
                          {"amount", "38.00"}, {"unit", "份"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("赠送"));
    auto* f = form<views::OrderViewOperationViewTwo>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(ui->click(f->reasonList()->helper().usedItemRenderers->at(0)));
    keyIn("1");
    keys({"OK"});
    ASSERT_TRUE(ui->boxes().empty()) << boxesText();
    EXPECT_EQ(lastArgs("updateFreePlu").last(), "1");
    // one bottle free, one charged
    EXPECT_EQ(db("SELECT flag1, amount, dsc FROM pos_detail WHERE id = 10001"), (Rows{{"0000100000", "30.00", "15.00"}}));
    EXPECT_EQ(bill()->totalAmountText(), "53.00");

    clickButton(bill(), "结账");
    settle();
    auto* page = checkout();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rowText("折扣："), "15.00");
    EXPECT_EQ(page->rowText("应收："), "53.00");

    // 任意折扣 0.9 on the whole bill
    ui->advance(1100);
    ASSERT_TRUE(ui->click(page->upperButton()));
    ui->stepFrames(2);
    settle();
    auto dialog = ui->find<views::PriceDecView>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ui->click(ui->findByText("任意折扣", dialog->tabBar())));
    ui->stepFrames(2);
    for (const QString k : {"C", "0", ".", "9", "OK"}) {
        ASSERT_TRUE(ui->click(ui->findByText(k, dialog->keypad()))) << k.toStdString();
        ui->stepFrame();
    }
    settle();
    ui->answerAll("否");
    settle();
    ASSERT_TRUE(ui->boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("updatePosDec").size(), 1);
    // 38.00 and the charged bottle at 0.9; the given bottle stays free
    EXPECT_EQ(db("SELECT dsc FROM pos_detail WHERE id = 10001"), (Rows{{"16.50"}}));
    EXPECT_EQ(page->rowText("折扣："), "20.30");
    EXPECT_EQ(page->rowText("应收："), "47.70");
    EXPECT_EQ(bill()->totalAmountText(), "47.70");
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("checkout_after_part_gift_and_bill_rate").isEmpty());
}

} // namespace
