// The quick cashier's bill lists under 快捷收银: the list the reading mode
// picks, the open counter bills of the chosen outlet by state with their
// counts, the selection that follows its bill across loads, 开新单 and
// 结账 opening the screen, and the batch void of the pushed list.
#include "view/QuickCashierFixture.h"

#include "component/AppViewNavigator.h"
#include "shell/ExceptUtil.h"
#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

namespace {

class QuickList : public QuickCashierFixture {
protected:
    void SetUp() override
    {
        QuickCashierFixture::SetUp();
        if (HasFatalFailure())
            return;
        openBills({{"K2612270001", "100", "I"}, {"K2612270002", "100", "I"}, {"K2612270003", "100", "C"},
                   {"K2612270004", "200", "I"}});
        server->clearRecords();
    }
    views::TableSelectViewFastFoodBase* openModule(const QString& mode = {})
    {
        EncryptedLocalStoreUtil::setItem("AUTO_READ_CARD_MODE", mode);
        // home first when a screen is on show, as the operator goes back to the rail
        if (!testsupport::UiDriver::isShown(ui->find<views::TableSelectView>().get())) {
            frame->homeClick();
            settle();
        }
        tapRail("快捷收银");
        // the outlet filter's first load
        ui->advance(350);
        settle();
        return list();
    }
};

} // namespace

// Each tap of 快捷收银 reads the reading mode: "F" shows the polled list,
// anything else (empty included) the pushed one; the list loads nothing
// before an outlet is chosen, and every later tap reloads it.
TEST_F(QuickList, TheReadingModePicksTheListOnEveryTap)
{
    struct Case {
        QString mode;
        bool polled;
    };
    for (const Case& c : {Case{"", false}, Case{"F", true}, Case{"T", false}, Case{"X", false}, Case{"F", true}}) {
        tapRail("账单");
        auto* l = openModule(c.mode);
        ASSERT_TRUE(l) << c.mode.toStdString();
        EXPECT_EQ(dynamic_cast<views::TableSelectViewFastFoodActiveView*>(l) != nullptr, c.polled) << c.mode.toStdString();
        EXPECT_EQ(l->title(), "快捷收银台");
    }
    EXPECT_EQ(calls("getTableMapTakeAway"), 0);
    auto* l = openModule("F");
    pickOutlet(l, 0);
    ASSERT_EQ(calls("getTableMapTakeAway"), 1);
    tapRail("账单");
    openModule("F");
    EXPECT_EQ(calls("getTableMapTakeAway"), 2);
    // 刷新 without an outlet on the other list only tells
    auto* pushed = openModule("T");
    pressBar(pushed, "刷新");
    EXPECT_EQ(boxes(), onlyBox("请先选择新单所属营业点!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("getTableMapTakeAway"), 2);
}

TEST_F(QuickList, ListsTheOutletsCounterBillsByState)
{
    auto* l = openModule();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->buttonLabels(), (QStringList{"一键消单", "开新单", "刷新"}));
    pickOutlet(l, 0);
    const auto q = server->callsTo("getTableMapTakeAway").at(0);
    QStringList args;
    for (int i = 0; i < 8; ++i)
        args << q.arg(i).toString();
    EXPECT_EQ(args, (QStringList{"1", "11", "2026-12-27", "2", "100", "", "all", "WM"}));
    EXPECT_EQ(tiles(l), (QStringList{"K2612270001", "K2612270002", "K2612270003"}));
    EXPECT_EQ(tips(l), (QStringList{"所有:3", "点菜下单:2", "撤销未结:1"}));
    shot("quick_list_all");

    clickTile(l, "K2612270003");
    EXPECT_EQ(l->buttonLabels(), (QStringList{"批量消单", "开新单", "结账", "刷新"}));
    shot("quick_list_selected");
    // tapping the selected tile again clears it, and 结账 leaves the bar
    clickTile(l, "K2612270003");
    EXPECT_EQ(l->buttonLabels(), (QStringList{"批量消单", "开新单", "刷新"}));

    clickTab(l, 2);
    EXPECT_EQ(server->callsTo("getTableMapTakeAway").back().arg(5).toString(), "3");
    EXPECT_EQ(tiles(l), (QStringList{"K2612270003"}));
    EXPECT_EQ(tips(l), (QStringList{"所有:1", "点菜下单:0", "撤销未结:1"}));
    clickTab(l, 0);
    l->doSearch("0002");
    EXPECT_EQ(tiles(l), (QStringList{"K2612270002"}));
    l->doSearch("");
    EXPECT_EQ(tiles(l), (QStringList{"K2612270001", "K2612270002", "K2612270003"}));
}

// After a reload the selection stays on the bill it was on, wherever that
// bill now stands, and goes when the bill is no longer listed.
TEST_F(QuickList, TheSelectionFollowsItsBill)
{
    auto* l = openModule();
    pickOutlet(l, 0);
    clickTile(l, "K2612270002");
    ASSERT_EQ(selectedAccnt(l), "K2612270002");
    // the first bill is settled elsewhere: the selected one moves up a place
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = 'K2612270001'");
    pressBar(l, "刷新");
    EXPECT_EQ(tiles(l), (QStringList{"K2612270002", "K2612270003"}));
    EXPECT_EQ(selectedAccnt(l), "K2612270002");
    EXPECT_TRUE(l->buttonLabels().contains("结账"));
    // and now it is settled too: nothing stays selected
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = 'K2612270002'");
    pressBar(l, "刷新");
    EXPECT_EQ(tiles(l), (QStringList{"K2612270003"}));
    EXPECT_EQ(selectedAccnt(l), "");
    EXPECT_FALSE(l->buttonLabels().contains("结账"));
}

// The batch question comes once the reload it starts has answered (and not
// before 500 ms), so OK voids the bills on show then, and no bill settled
// meanwhile; a second press while it runs asks nothing more.
TEST_F(QuickList, TheBatchVoidAsksAboutTheReloadedBills)
{
    auto* l = openModule();
    pickOutlet(l, 0);
    ASSERT_EQ(tiles(l), (QStringList{"K2612270001", "K2612270002", "K2612270003"}));
    // meanwhile one bill is settled elsewhere and another opened
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = 'K2612270002'");
    openBills({{"K2612270005", "100", "I"}});
    server->scriptDelay("getTableMapTakeAway", 1500);
    auto* batch = l->button("一键消单");
    ASSERT_TRUE(batch);
    ui->advance(600);
    ASSERT_TRUE(ui->click(batch));
    ui->advance(600);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // a second press while the first runs
    ui->advance(600);
    ui->click(batch);
    settle();
    ui->advance(500);
    settle();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).text, "！！！批量消单将删除该界面上所有的单子，确定要进行批量消单操作吗？");
    EXPECT_EQ(boxes().at(0).title, "提示");
    shot("quick_list_batch_question");
    ASSERT_TRUE(answer("确定"));
    settle();
    EXPECT_EQ(revoked(), (QStringList{"K2612270001", "K2612270003", "K2612270005"}));
    for (const auto& c : server->callsTo("updateMasterRevoke"))
        EXPECT_EQ(c.arg(5).toString(), "KC-批量消单");
    EXPECT_EQ(billCell("K2612270002", "sta"), "O");
    EXPECT_EQ(billCell("K2612270001", "sta"), "X");
    // the list reloads after the last void (the server keeps a reopened bill)
    EXPECT_EQ(calls("getTableMapTakeAway"), 3);
    EXPECT_EQ(tiles(l), (QStringList{"K2612270003"}));
}

// A reload of the batch void that faults says why and voids nothing; the
// next press asks again.
TEST_F(QuickList, AFailedReloadLeavesTheBatchVoidUsable)
{
    ExceptUtil::start();
    auto* l = openModule();
    pickOutlet(l, 0);
    server->scriptFault("getTableMapTakeAway", "Server.Processing", "数据库忙");
    pressBar(l, "一键消单");
    ui->advance(500);
    settle();
    bool told = false;
    for (const auto& b : boxes())
        told = told || b.text.contains("数据库忙");
    EXPECT_TRUE(told) << boxesText();
    EXPECT_FALSE(boxShown("！！！批量消单将删除该界面上所有的单子，确定要进行批量消单操作吗？")) << boxesText();
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateMasterRevoke"), 0);
    pressBar(l, "一键消单");
    ui->advance(500);
    settle();
    ASSERT_TRUE(boxShown("！！！批量消单将删除该界面上所有的单子，确定要进行批量消单操作吗？")) << boxesText();
    ASSERT_TRUE(answer("确定"));
    settle();
    EXPECT_EQ(revoked(), (QStringList{"K2612270001", "K2612270002", "K2612270003"}));
}

TEST_F(QuickList, TheBatchVoidNeedsItsRightAndAnOutlet)
{
    auto* l = openModule();
    pressBar(l, "一键消单");
    EXPECT_EQ(boxes(), onlyBox("批量消单只能针对一个营业点!", "提醒"));
    ui->answerAll("确定");
    withdraw("ADMIN", "pos!posCashier!revokeBat");
    pickOutlet(l, 0);
    pressBar(l, "一键消单");
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).title, "提示信息:");
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateMasterRevoke"), 0);
}

// 开新单 opens the screen of the list's family on a new bill of the outlet;
// 结账 opens it on the selected bill of its own outlet.
TEST_F(QuickList, NewBillAndCheckoutOpenTheScreen)
{
    for (const QString mode : {"T", "F"}) {
        auto* l = openModule(mode);
        pickOutlet(l, 0);
        pressBar(l, "开新单");
        auto* shown = dynamic_cast<views::FastFoodViewAutoBase*>(LoginView::viewNavigator()->currentView());
        ASSERT_TRUE(shown) << mode.toStdString();
        EXPECT_EQ(shown->title(), "快捷");
        EXPECT_EQ(l->screen(), shown);
        EXPECT_EQ(dynamic_cast<views::FastFoodViewAutoActive*>(shown) != nullptr, mode == "F");
        const rt::Value sent = server->callsTo("savePosMaster").back().arg(0);
        EXPECT_EQ(sent.get("type1").toString(), "KC");
        EXPECT_EQ(sent.get("info").toString(), "FastFood");
        EXPECT_EQ(sent.get("pccode").toString(), "100");
        EXPECT_EQ(shown->accountText(), shown->accnt);
        EXPECT_EQ(shown->tableNo, shown->accnt.right(4));

        openModule(mode);
        clickTile(l, "K2612270003");
        pressBar(l, "结账");
        EXPECT_EQ(LoginView::viewNavigator()->currentView(), shown);
        EXPECT_EQ(shown->accnt, "K2612270003");
        EXPECT_EQ(shown->accountText(), "K2612270003");
        EXPECT_EQ(shown->pcCode(), "100");
        frame->homeClick();
        settle();
        tapRail("账单");
    }
}
