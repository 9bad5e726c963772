// The price and payment detail pop-up: the rows of each tab as the operator
// reads them, the tab choice, and cancelling payment lines from its rows,
// which sets payCancel for the checkout screen.

#include "PaymentFixture.h"

#include "component/AppPageList.h"
#include "component/CancelItem.h"
#include "renderer/PayDetailInfoHeaderRenderer.h"
#include "renderer/PayDetailInfoListRenderer.h"
#include "renderer/PriceDetailListHeaderRenderer.h"
#include "renderer/PriceDetailListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/checkoutview/PriceDetailView.h"

namespace {

using views::PriceDetailView;

// Prepares the pop-up for each test but does not open it, so that a test can add its payments
// first and then call open.
class PriceDetail : public PaymentFixture {
protected:
    // A fatal failure in the base set-up only leaves that function, so it is checked before the
    // database and the registry are used.
    void SetUp() override
    {
        PaymentFixture::SetUp();
        if (HasFatalFailure())
            return;
        // a set-menu component on the linked bill, in category 03
        server->db().insertRow("pos_detail", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                              {"accnt", rt::Value(kLinked)}, {"tableno", rt::Value(QString("A03"))},
                                              {"code", rt::Value(QString("0501"))}, {"sort_code", rt::Value(QString("05"))},
                                              {"descript", rt::Value(QString("例汤"))}, {"number", rt::Value(QString("2"))},
                                              {"price", rt::Value(QString("0"))}, {"amount", rt::Value(QString("0.00"))},
                                              {"inumber", rt::Value(QString("1"))}, {"sta", rt::Value(QString("I"))}});
        // static_pointer_cast checks nothing at run time: the registered name has to yield a
        // PriceDetailView.
        view = std::static_pointer_cast<PriceDetailView>(ScreenRegistry::makePopUp("PriceDetailView"));
        ASSERT_TRUE(view);
        // The flag is static and outlives the test, so a cancellation in one test would otherwise
        // show in the next.
        StaticVar::payCancel = false;
    }
    void TearDown() override
    {
        // The view is null when set-up stopped early and not a pop-up when the test never opened
        // it; both cases end here without harm.
        if (view && view->isPopUp())
            ruvo::PopUpManager::removePopUp(view.get());
        // Let go before the base takes down what the view was built on.
        view.reset();
        PaymentFixture::TearDown();
    }
    // Opens it as the checkout screen does: accnts, a non-modal pop-up, initPage.
    void open()
    {
        // Has to be set before initPage, which sends these numbers, joined by a comma, to the
        // server.
        view->accnts = kBill + "," + kLinked;
        ruvo::PopUpManager::addPopUp(view, nullptr, false, true);
        view->setX(100);
        view->setY(150);
        view->initPage();
        settle();
    }
    // Finds the tab by its label. An ASSERT or FAIL in here leaves only this helper, so the test
    // itself goes on after a missing tab.
    void clickTab(const QString& label)
    {
        for (const auto& b : ui->findAll<ruvo::ButtonGroupButton>(view->tabBar()))
            if (b->label() == label) {
                ASSERT_TRUE(ui->click(b));
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }
    // The texts of the filled rows of the shown list.
    std::vector<QStringList> rows(widgets::AppPageList* list)
    {
        // The cells are brought up to date by frames, so two pass before they are read.
        ui->stepFrames(2);
        std::vector<QStringList> out;
        // The list also holds cells without a record; they are skipped, so the result is as long
        // as the filled part of the page.
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::DetailColumnsRenderer*>(cell.get()); r && r->data().isObject())
                out.push_back(r->texts());
        return out;
    }
    // Gives the cell at a place of the page, filled or not, and null past the last one. A negative
    // slot becomes a huge unsigned number and gives null too.
    widgets::PayDetailInfoListRenderer* payRow(int slot)
    {
        auto& used = *view->payList()->helper().usedItemRenderers;
        return std::size_t(slot) < used.size() ? dynamic_cast<widgets::PayDetailInfoListRenderer*>(used[slot].get())
                                               : nullptr;
    }
    // Presses the row's icon and leaves the question open, so that a test can look at the box or
    // change the list before it answers with press.
    void cancelRow(int slot)
    {
        auto* r = payRow(slot);
        ASSERT_TRUE(r);
        ASSERT_TRUE(ui->click(r->cancelItem()->closeIcon()));
        ui->stepFrames(2);
    }
    // Answers the open box by the label of its button, then waits for what the answer sets off.
    void press(const QString& label)
    {
        ASSERT_TRUE(answer(label)) << label.toStdString() << ": " << boxesText();
        settle();
    }

    std::shared_ptr<PriceDetailView> view;
};

TEST_F(PriceDetail, EachTabShowsItsRowsWithQuantitiesOnlyInTheDetail)
{
    open();
    EXPECT_EQ(ui->find<widgets::PriceDetailListHeaderRenderer>(view.get())->texts(),
              (QStringList{"账号", "桌号", "菜名", "数量", "金额", "折扣", "服务费", "税费", "实收"}));
    EXPECT_EQ(view->tab(), PriceDetailView::Detail);
    EXPECT_TRUE(testsupport::UiDriver::isShown(view->priceList()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(view->payList()));
    const auto calls = server->callsTo("getPosDetailModeView");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).toString(), "2026-12-27");
    EXPECT_EQ(calls[0].arg(1).toString(), kBill + "," + kLinked);
    // The third argument is the grouping: "0" for single dishes, "1" by category and "2" by table.
    EXPECT_EQ(calls[0].arg(2).toString(), "0");
    // The component from the set-up comes last, marked with "**", with its quantity 2 and no
    // amount.
    EXPECT_EQ(rows(view->priceList()),
              (std::vector<QStringList>{
                  {kBill, "A02", "拍黄瓜", "1", "88.50", "0.00", "0.00", "0.00", "88.50"},
                  {kLinked, "A03", "拍黄瓜", "1", "20.00", "0.00", "0.00", "0.00", "20.00"},
                  {kLinked, "A03", "**例汤", "2", "0.00", "0.00", "0.00", "0.00", "0.00"}}));
    EXPECT_FALSE(ui->savePng("payforms_price_detail").isEmpty());

    // A tab, the grouping it has to send and the rows it has to show.
    struct Case {
        const char* tab;
        const char* grouping;
        std::vector<QStringList> rows;
    };
    // Grouping adds up over both bills: 凉菜 is 88.50 + 20.00 = 108.50 and carries the first bill's
    // number and table. By table the bills stay apart, and the component adds 0.00 to A03. The
    // quantity is empty in both.
    const Case cases[] = {
        {"按菜类", "1", {{kBill, "A02", "凉菜", "", "108.50", "0.00", "0.00", "0.00", "108.50"},
                         {kLinked, "A03", "**汤羹", "", "0.00", "0.00", "0.00", "0.00", "0.00"}}},
        {"按桌号", "2", {{kBill, "A02", "A02", "", "88.50", "0.00", "0.00", "0.00", "88.50"},
                         {kLinked, "A03", "A03", "", "20.00", "0.00", "0.00", "0.00", "20.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        clickTab(c.tab);
        EXPECT_EQ(server->callsTo("getPosDetailModeView").back().arg(2).toString(), c.grouping);
        EXPECT_EQ(rows(view->priceList()), c.rows);
    }
    // a second press on the chosen tab clears the choice: same rows, nothing asked
    const int asked = server->callsTo("getPosDetailModeView").size();
    clickTab("按桌号");
    // -1 means that no tab is chosen; the list of the last tab stays on view.
    EXPECT_EQ(view->tab(), -1);
    EXPECT_EQ(server->callsTo("getPosDetailModeView").size(), asked);
    EXPECT_EQ(rows(view->priceList()), cases[1].rows);
    EXPECT_TRUE(testsupport::UiDriver::isShown(view->priceList()));
}

TEST_F(PriceDetail, PaymentRowsOfEveryLinkedBillAndTheirCancellation)
{
    // Kept in the order of the rows: ids[4] is the fifth payment, and ids[5] is the one on the
    // linked bill.
    std::vector<qint64> ids;
    for (int i = 1; i <= 5; ++i)
        ids.push_back(addPayment({{"credit", QString::number(i) + ".00"}, {"info2", "第" + QString::number(i) + "笔"}}));
    ids.push_back(addPayment({{"accnt", kLinked}, {"credit", "6.00"}, {"sign", "01000000000000000000"}}));
    open();
    clickTab("付款信息");
    EXPECT_TRUE(testsupport::UiDriver::isShown(view->payList()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(view->priceList()));
    EXPECT_EQ(ui->find<widgets::PayDetailInfoHeaderRenderer>(view.get())->texts(),
              (QStringList{"账号", "代码", "付款方式", "金额", "状态", "信息", "操作员", "入账时间", ""}));
    const auto shown = rows(view->payList());
    // Five payments of the first bill and one of the linked bill, all on one page.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4], (QStringList{kBill, "9020", "支票", "5.00", "I", "第5笔", "ADMIN", "12-27 12:30:05", ""}));
    EXPECT_EQ(shown[5][0], kLinked);
    // only filled places carry the icon
    EXPECT_TRUE(payRow(5)->cancelItem()->showPic());
    // Slot 6 is the first place after the six payments. It is drawn, but it has nothing to cancel.
    EXPECT_FALSE(payRow(6)->cancelItem()->showPic());
    EXPECT_FALSE(ui->savePng("payforms_pay_detail").isEmpty());

    // the fifth line, out of reach of the tiles, is cancelled here
    cancelRow(4);
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要取消该付款项目?", "提示", {"是", "否"})}));
    press("是");
    // Checks the stored state first; the next line checks that the row on the screen follows it.
    EXPECT_EQ(staOf(ids[4]), "X");
    EXPECT_EQ(rows(view->payList())[4][4], "X") << "shown at once, without a reload";
    EXPECT_TRUE(StaticVar::payCancel);
    // Only the call made on opening the tab, so the X was written into the row already shown.
    EXPECT_EQ(server->callsTo("getPosAccountPayView").size(), 1);

    // a second press on it is refused
    cancelRow(4);
    // An X line is refused at once, without the question whether to cancel.
    EXPECT_EQ(boxes(), onlyBox("状态不对，不能删除付款!", "付款删除提醒"));
    answer();
    // the linked bill's line may not be revoked
    cancelRow(5);
    // Here the question does come first, and the refusal only after it is confirmed.
    press("是");
    EXPECT_EQ(boxes(), onlyBox("改付款不允许撤销!", "提醒"));
    answer();
    // The refused line keeps its state.
    EXPECT_EQ(staOf(ids[5]), "I");
}

// The answer to the question must act on the payment it was asked for, not on the place it had.
// The line moves from slot 0 to slot 1 while the box is open.
TEST_F(PriceDetail, TheRowPressedIsCancelledThoughTheListWasFilledAgain)
{
    // The ids are fixed so that the line added later, 6100, comes before this one, 6200.
    const qint64 pressed = addPayment({{"id", "6200"}, {"credit", "7.00"}});
    open();
    clickTab("付款信息");
    cancelRow(0);
    // while the question is open the list is filled again, as a late answer
    // would fill it, with an earlier line in front
    const qint64 other = addPayment({{"id", "6100"}, {"credit", "8.00"}});
    auto refill = rt::Array::make();
    refill->push(rt::Value(line(other)));
    refill->push(rt::Value(line(pressed)));
    view->payList()->setDataProvider(refill);
    ASSERT_EQ(rows(view->payList()).size(), 2u);
    press("是");
    EXPECT_EQ(staOf(pressed), "X");
    // Slot 0 was the one pressed, and this line stands there now; going by position would have
    // cancelled it.
    EXPECT_EQ(staOf(other), "I");
    EXPECT_EQ(rows(view->payList())[1][4], "X");
    EXPECT_EQ(rows(view->payList())[0][4], "I");
}

TEST_F(PriceDetail, OpeningAgainReturnsToTheDetail)
{
    open();
    clickTab("付款信息");
    // Called again on a pop-up that is still open, with the payment tab chosen.
    view->initPage();
    settle();
    EXPECT_EQ(view->tab(), PriceDetailView::Detail);
    EXPECT_TRUE(testsupport::UiDriver::isShown(view->priceList()));
    // One call for each initPage; the payment tab has a lookup of its own and does not count here.
    EXPECT_EQ(server->callsTo("getPosDetailModeView").size(), 2);
}

} // namespace
