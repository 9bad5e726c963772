// The page "站点管理": the station rows, the workstations and this server's
// outlets, and a workstation's outlets written into its station row or a new one.
#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "view/settingview/PrinterColumnsRenderer.h"
#include "view/settingview/SettingViewThree.h"

namespace {

class SettingsStation : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // an outlet served by another server of the hotel
        server->db().exec("INSERT INTO pos_pccode (id, hotel_group_id, hotel_id, code, descript, exp3) "
                          "VALUES (39, 1, 11, '300', '宴会厅', 'LOCAL02')");
    }
    views::SettingViewThree* open()
    {
        auto* p = openPage<views::SettingViewThree>("站点管理");
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    QString stored(const QString& code)
    {
        const auto r = db("SELECT pccodes FROM pos_station WHERE code = ?", {rt::Value(code)});
        return r.empty() ? QStringLiteral("(none)") : r[0][0];
    }
};

TEST_F(SettingsStation, ListsStationsWorkstationsAndThisServersOutlets)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const auto stations = columnRows(p->stationList());
    ASSERT_EQ(stations.size(), 12u);
    EXPECT_EQ(stations[0], (QStringList{"0", "ST01", "中餐厅站点", "100,200"}));
    EXPECT_EQ(stations[2], (QStringList{"2", "POS02", "二楼吧台", "200,300"}));
    EXPECT_EQ(stations[3], (QStringList{"", "", "", ""}));
    const auto q = server->statements().filter("FROM pos_station");
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.last(), "SELECT id,code,descript,descript_en,pccodes FROM pos_station WHERE hotel_group_id = '1' AND "
                        "hotel_id = '11' ORDER BY id,code DESC");
    EXPECT_EQ(columnRows(p->workstationList())[0], QStringList{"POS01 /名称:一楼收银台"});
    EXPECT_EQ(columnRows(p->workstationList())[1], QStringList{"POS02 /名称:二楼吧台"});
    EXPECT_EQ(columnRows(p->outletList())[0], QStringList{"100 /名称:中餐厅"});
    EXPECT_EQ(columnRows(p->outletList())[1], QStringList{"200 /名称:大堂吧"});
    EXPECT_EQ(columnRows(p->outletList())[2], QStringList{""});
    EXPECT_FALSE(ui->savePng("settings_station").isEmpty());
}

// A station row's outlets are preselected; "保存" writes only after a click
// in the outlet list, in selection order, and keeps the codes of outlets
// this page does not list.
TEST_F(SettingsStation, SavesTheOutletsOfAWorkstationWithARow)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickColumnRow(p->workstationList(), "POS02 /名称:二楼吧台");
    EXPECT_EQ(p->selectedOutlets(), QStringList{"200"});
    EXPECT_TRUE(p->rowFlag());
    pressButton(p->saveButton());
    EXPECT_EQ(stored("POS02"), "200,300");
    const int updates = int(server->callsTo("updateDataBySql").size());
    EXPECT_FALSE(ui->savePng("settings_station_chosen").isEmpty());
    clickColumnRow(p->outletList(), "100 /名称:中餐厅");
    EXPECT_EQ(p->selectedOutlets(), (QStringList{"200", "100"}));
    pressButton(p->saveButton());
    EXPECT_EQ(int(server->callsTo("updateDataBySql").size()), updates + 1);
    EXPECT_EQ(server->callsTo("updateDataBySql").last().arg(0).toString(),
              "UPDATE pos_station SET pccodes = '200,100,300' WHERE hotel_group_id = '1' AND hotel_id = '11' AND code = 'POS02'");
    EXPECT_EQ(stored("POS02"), "200,100,300");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // after the answer: the rows again, no workstation chosen, the outlets still highlighted
    EXPECT_EQ(columnRows(p->stationList())[2][3], "200,100,300");
    EXPECT_FALSE(p->chosenWorkstation());
    EXPECT_EQ(p->selectedOutlets(), (QStringList{"200", "100"}));
    // no workstation chosen now, and the last one had a row
    clickColumnRow(p->outletList(), "100 /名称:中餐厅");
    pressButton(p->saveButton());
    EXPECT_EQ(boxes(), onlyBox("站点未选择!", "提示"));
    close();
    // every outlet removed: nothing happens
    clickColumnRow(p->workstationList(), "POS01 /名称:一楼收银台");
    clickColumnRow(p->outletList(), "100 /名称:中餐厅");
    clickColumnRow(p->outletList(), "200 /名称:大堂吧");
    pressButton(p->saveButton());
    EXPECT_EQ(stored("POS01"), "100,200");
}

TEST_F(SettingsStation, AWorkstationWithoutARowGetsOne)
{
    server->db().exec("INSERT INTO work_station (id, hotel_group_id, hotel_id, code, descript) VALUES (509, 1, 11, 'WS09', '三楼包厢')");
    auto* p = open();
    ASSERT_TRUE(p);
    clickColumnRow(p->workstationList(), "WS09 /名称:三楼包厢");
    EXPECT_FALSE(p->rowFlag());
    EXPECT_TRUE(p->selectedOutlets().isEmpty());
    clickColumnRow(p->outletList(), "200 /名称:大堂吧");
    pressButton(p->saveButton());
    ASSERT_EQ(server->callsTo("savePosStation").size(), 1);
    auto st = server->callsTo("savePosStation")[0].arg(0).asObject();
    ASSERT_TRUE(st);
    EXPECT_EQ(st->className(), "com.zarvelle.entity.PosStation");
    EXPECT_EQ(db("SELECT hotel_group_id, hotel_id, descript, pccodes FROM pos_station WHERE code = 'WS09'"),
              (std::vector<QStringList>{{"1", "11", "三楼包厢", "200"}}));
    EXPECT_EQ(columnRows(p->stationList())[3], (QStringList{"3", "WS09", "三楼包厢", "200"}));
}

// The search filters the workstations only; the chosen workstation stays
// chosen where shown and is cleared where not, so a save never writes into
// a workstation nobody chose.
TEST_F(SettingsStation, SearchKeepsTheChoiceOnItsWorkstation)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickColumnRow(p->workstationList(), "POS01 /名称:一楼收银台");
    p->doSearch("pos02");
    settle();
    EXPECT_EQ(columnRows(p->workstationList())[0], QStringList{"POS02 /名称:二楼吧台"});
    EXPECT_EQ(columnRows(p->workstationList())[1], QStringList{""});
    EXPECT_FALSE(p->chosenWorkstation());
    EXPECT_EQ(p->workstationList()->selectedIndex(), -1);
    clickColumnRow(p->outletList(), "100 /名称:中餐厅");
    pressButton(p->saveButton());
    EXPECT_EQ(boxes(), onlyBox("站点未选择!", "提示"));
    close();
    EXPECT_EQ(stored("POS02"), "200,300");
    EXPECT_EQ(stored("POS01"), "100,200");
    // shown by the search: still chosen
    p->doSearch("");
    settle();
    clickColumnRow(p->workstationList(), "POS02 /名称:二楼吧台");
    p->doSearch("二楼");
    settle();
    ASSERT_TRUE(p->chosenWorkstation());
    EXPECT_EQ(p->chosenWorkstation()->get("code").toString(), "POS02");
    EXPECT_EQ(columnRows(p->stationList()).size(), 12u);
    EXPECT_EQ(columnRows(p->outletList())[1], QStringList{"200 /名称:大堂吧"});
}

} // namespace
