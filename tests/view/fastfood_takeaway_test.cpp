// The mall bill list under 商场: the server's open mall bills by outlet and
// state as tiles, the tab counts, the button bar of the selected bill, the
// selection that follows its bill across loads, the search and 开新单's
// outlet rule.
#include "view/FastFoodFixture.h"

#include "renderer/TableListTakeAwayRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "component/AppPageList.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

namespace {

class MallList : public FastFoodFixture {
protected:
    void SetUp() override
    {
        FastFoodFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [accnt, pccode, sta, amount] :
             {std::tuple{"P2612279001", "100", "I", "76.00"}, std::tuple{"P2612279002", "200", "C", "12.50"},
              std::tuple{"P2612279003", "100", "I", "0"}}) {
            server->db().exec("INSERT INTO pos_master (hotel_group_id, hotel_id, accnt, tableno, pccode, sta, shift, "
                              "gsts, biz_date, type1, info) VALUES (1, 11, ?, ?, ?, ?, '1', '1', "
                              "'2026-12-27 00:00:00', 'WM', 'TakeAway')",
                              {rt::Value(accnt), rt::Value(QString(accnt).right(4)), rt::Value(pccode), rt::Value(sta)});
            if (QString(amount) != "0")
                server->db().exec("INSERT INTO pos_order (hotel_group_id, hotel_id, accnt, plu_code, descript, number, "
                                  "price, amount) VALUES (1, 11, ?, '0101', '宫保鸡丁', 1, ?, ?)",
                                  {rt::Value(accnt), rt::Value(amount), rt::Value(amount)});
        }
        server->clearRecords();
    }
    views::TableSelectViewTakeAwayView* openList()
    {
        // as the home screen shows it in its content, first loaded a moment later
        auto* list = dynamic_cast<views::TableSelectViewTakeAwayView*>(
            views::TableSelectView::show(QStringLiteral("TableSelectViewTakeAwayView")));
        ui->advance(350);
        settle();
        return list;
    }
};

} // namespace

TEST_F(MallList, ListsTheOpenMallBillsByStateWithTheirCounts)
{
    auto* list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(calls("getTableMapTakeAway"), 1);
    const auto q = server->callsTo("getTableMapTakeAway").at(0);
    QStringList args;
    for (int i = 0; i < 8; ++i)
        args << q.arg(i).toString();
    EXPECT_EQ(args, (QStringList{"1", "11", "2026-12-27", "2", "all", "", "all", "WM"}));
    EXPECT_EQ(tiles(list), (QStringList{"P2612279001", "P2612279002", "P2612279003"}));
    EXPECT_EQ(tips(list), (QStringList{"所有:3", "点菜下单:2", "撤销未结:1"}));
    EXPECT_EQ(list->buttonLabels(), (QStringList{"开新单", "刷新"}));
    // the tiles: table, amount above 0 only, the state's colours
    for (const auto& c : *list->tableList->helper().usedItemRenderers)
        if (auto* t = dynamic_cast<TableListTakeAwayRenderer*>(c.get()); t && t->data().asArray()) {
            const QString accnt = t->data().asArray()->at(10).toString();
            EXPECT_EQ(t->tableText(), accnt.right(4));
            EXPECT_EQ(t->amountText(), accnt == "P2612279001" ? "76.00" : accnt == "P2612279002" ? "12.50" : "");
            EXPECT_EQ(t->bodyColor(), accnt == "P2612279002" ? 0xD2A2CCu : 0xFFBA86u) << accnt.toStdString();
        }
    shot("mall_list_all");

    // 点菜下单 asks for state "2"
    auto& cells = *list->tabs()->helper().usedItemRenderers;
    ASSERT_GE(cells.size(), 2u);
    ASSERT_TRUE(ui->click(cells[1]));
    settle();
    EXPECT_EQ(server->callsTo("getTableMapTakeAway").back().arg(5).toString(), "2");
    EXPECT_EQ(tiles(list), (QStringList{"P2612279001", "P2612279003"}));
    EXPECT_EQ(tips(list), (QStringList{"所有:2", "点菜下单:2", "撤销未结:0"}));

    // the search filters the shown tiles by table
    list->doSearch("9003");
    EXPECT_EQ(tiles(list), (QStringList{"P2612279003"}));
    list->doSearch("");
    EXPECT_EQ(tiles(list), (QStringList{"P2612279001", "P2612279003"}));
}

// The selection stays on its bill when the rows change, and goes when the
// bill is no longer listed.
TEST_F(MallList, TheSelectionFollowsTheBill)
{
    auto* list = openList();
    ASSERT_TRUE(list);
    clickTile(list, "P2612279002");
    EXPECT_EQ(list->buttonLabels(), (QStringList{"开新单", "点菜", "结账", "消单", "刷新"}));
    shot("mall_list_selected");
    // the first bill is settled elsewhere: the selected one moves up a place
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = 'P2612279001'");
    pressBar(list, "刷新");
    EXPECT_EQ(tiles(list), (QStringList{"P2612279002", "P2612279003"}));
    ASSERT_TRUE(list->selectedRow());
    EXPECT_EQ(list->selectedRow()->at(10).toString(), "P2612279002");
    // and voided: no tile is selected
    server->db().exec("UPDATE pos_master SET sta = 'X' WHERE accnt = 'P2612279002'");
    pressBar(list, "刷新");
    EXPECT_EQ(tiles(list), (QStringList{"P2612279003"}));
    EXPECT_FALSE(list->selectedRow());
    EXPECT_EQ(list->buttonLabels(), (QStringList{"开新单", "刷新"}));
}

// 开新单 needs a chosen outlet; with one, a mall bill of that outlet.
TEST_F(MallList, NewBillNeedsAnOutlet)
{
    auto* list = openList();
    ASSERT_TRUE(list);
    pressBar(list, "开新单");
    EXPECT_EQ(boxes(), onlyBox("请先选择新单所属营业点", "提示信息:"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("savePosMaster"), 0);

    ASSERT_TRUE(list->filter());
    list->filter()->setOpen(true);
    ui->stepFrames(2);
    const auto& outlets = *list->filter()->outletList()->helper().usedItemRenderers;
    ASSERT_FALSE(outlets.empty());
    ASSERT_TRUE(ui->click(outlets[0]));
    settle();
    EXPECT_EQ(list->currentOutlet(), "100");
    EXPECT_EQ(list->filter()->captionText(), "中餐厅");
    EXPECT_EQ(tiles(list), (QStringList{"P2612279001", "P2612279003"}));
    shot("mall_list_filter");
    pressBar(list, "开新单");
    ASSERT_EQ(calls("savePosMaster"), 1);
    const rt::Value sent = server->callsTo("savePosMaster").at(0).arg(0);
    EXPECT_EQ(sent.get("type1").toString(), "WM");
    EXPECT_EQ(sent.get("info").toString(), "TakeAway");
    EXPECT_EQ(sent.get("pccode").toString(), "100");
    EXPECT_TRUE(sent.get("accnt").isNullOrUndefined());
}
