// The table map's "详情" on a reserved table with the real reservation
// panel: the panel is made once by the registry, embedded in the map and
// filled from the server's record; "resInfoEvent" (its "返回", the answer
// of a registration) hides it and reloads the map.
#include "view/TableMapFixture.h"
#include "view/ReservationSeed.h"

#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "shell/ExceptUtil.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/pages/ReservationInstall.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

namespace tablemap {

namespace {

class MapReservationDetail : public TableMapFixture {
protected:
    void beforeHome() override
    {
        ExceptUtil::start();
        views::installReservationPages();
        plantReservations(*server);
    }
    std::shared_ptr<views::TableSelectViewReserveInfoView> panel() const
    {
        return ui->find<views::TableSelectViewReserveInfoView>();
    }
    // The tile of that table on the map, turning the pages until it shows.
    void showTile(const QString& code)
    {
        for (int page = 1; page <= map->tableList->totalPage() && !tile(code); ++page) {
            map->tableList->setCurrentPage(page); // as the pager turns it
            ui->stepFrames(2);
        }
        ASSERT_TRUE(tile(code)) << code.toStdString();
    }
    void detailOf(const QString& code)
    {
        showTile(code);
        // the map's reload keeps the tile chosen; a tap on it would clear it
        if (selectedCode() != code)
            clickTile(code);
        ASSERT_EQ(selectedCode(), code);
        press("详情");
    }
};

} // namespace

TEST_F(MapReservationDetail, TheMapShowsTheReservationOfAReservedTableInItsPanel)
{
    detailOf("B05");
    const auto asked = server->callsTo("getCodeDetailHistory");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].arg(1).get("accnt").toString(), "R2612270001");
    auto p = panel();
    ASSERT_TRUE(p) << "the registry's panel";
    EXPECT_EQ(p->parent(), map) << "embedded, not a pop-up";
    EXPECT_FALSE(p->isPopUp());
    EXPECT_TRUE(testsupport::UiDriver::isShown(p.get()));
    EXPECT_EQ(p->rowText("名称:"), "张先生");
    EXPECT_EQ(p->rowText("预订号:"), "R2612270001");
    EXPECT_EQ(p->rowText("主桌/辅桌号:"), "B05/");
    EXPECT_EQ(p->rowText("班次:"), "3");
    EXPECT_EQ(p->x(), (map->width() - p->width()) / 2);
    EXPECT_FALSE(ui->savePng("reservation_map_detail").isEmpty());

    // 返回: hidden, the map reloaded
    int before = loads();
    ASSERT_TRUE(ui->click(p->button("返回")));
    settle();
    EXPECT_FALSE(p->visible());
    EXPECT_EQ(loads(), before + 1);

    // a refused registration keeps the panel and sends nothing
    detailOf("B05");
    ASSERT_TRUE(p->visible());
    server->clearRecords();
    ASSERT_TRUE(ui->click(p->button("登记")));
    settle();
    EXPECT_EQ(boxes(), onlyBox("登记未成功,当前班次与预订班次不相同!", "提示")) << boxesText();
    answer();
    EXPECT_TRUE(p->visible());
    EXPECT_TRUE(server->callsTo("updateResNewMaster").isEmpty());
    ASSERT_TRUE(ui->click(p->button("返回")));
    settle();

    // another reserved table: the same panel, filled anew; its registration
    // hides the panel while the box stands and the map shows the table in use
    detailOf("L07");
    EXPECT_EQ(panel().get(), p.get()) << "one panel for the map's life";
    ASSERT_TRUE(p->visible());
    EXPECT_EQ(p->rowText("名称:"), "孙小姐");
    EXPECT_EQ(p->rowText("主桌/辅桌号:"), "L07/");
    EXPECT_EQ(p->rowText("人数:"), "2");
    // a count typed into the panel is not what registers
    ASSERT_TRUE(p->textRow("人数:"));
    p->textRow("人数:")->setText("6");
    before = loads();
    ASSERT_TRUE(ui->click(p->button("登记")));
    settle();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].title, "登记成功");
    EXPECT_FALSE(p->visible());
    EXPECT_EQ(loads(), before + 1);
    const auto bills = server->db().query("SELECT accnt, gsts FROM pos_master WHERE resno = 'R2612270105'").rows;
    ASSERT_EQ(bills.size(), 1u);
    // the bill seats the reservation's guests
    EXPECT_EQ(bills[0][1].toNumber(), 2);
    EXPECT_FALSE(server->callsTo("updateResNewMaster").last().arg(1).get("gsts").toNumber() > 0)
        << "the registration sends no count of its own";
    answer("否");
    settle();
    showTile("L07");
    ASSERT_TRUE(tile("L07"));
    EXPECT_EQ(tile("L07")->row().state(), "2") << "in use";
    EXPECT_EQ(tile("L07")->row().accnt(), bills[0][0].toString());
}

// The map's first "详情" makes the panel; its pickers show the reservation's
// choices by their descriptions.
TEST_F(MapReservationDetail, TheFirstDetailShowsThePickersChoices)
{
    detailOf("L07");
    auto p = panel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(until([] {
        auto* mask = widgets::LoadingView::getInstance();
        return Service::num == 0 && (!mask || !mask->isShown());
    }));
    ui->stepFrames(2);
    EXPECT_EQ(p->rowText("名称:"), "孙小姐");
    const std::pair<const char*, const char*> pickers[] = {
        {"营业点:", "大堂吧"}, {"优惠模式:", "会员九折"}, {"销售员:", "周经理"}};
    for (const auto& [label, shown] : pickers) {
        auto* row = p->pickerRow(QString::fromUtf8(label));
        ASSERT_TRUE(row) << label;
        EXPECT_TRUE(ui->visibleTexts(row).contains(QString::fromUtf8(shown)))
            << label << " shows " << ui->visibleTexts(row).join('|').toStdString();
    }
    EXPECT_FALSE(ui->savePng("reservation_map_detail_pickers").isEmpty());
}

} // namespace tablemap
