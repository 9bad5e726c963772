// The reservation list in the home frame against the test POS server: the
// day's reservations of the station, the search, the outlet-and-shift query,
// the table assignment, and registration as an open bill.
#include "view/ReservationFixture.h"

#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosResFacade.h"

using views::TableSelectViewReserveView;

namespace {

class Reservations : public ReservationFixture {
protected:
    // "table state bill" of that table's tile on the map, turning its pages until it shows.
    QString mapTile(const QString& code)
    {
        auto* list = map()->tableList.get();
        for (int page = 1; page <= list->totalPage(); ++page) {
            list->setCurrentPage(page); // as the pager turns it
            ui->stepFrames(2);
            for (const auto& t : tiles<TableListRenderer>(list))
                if (!t->data().isNullOrUndefined() && t->row().tableCode() == code)
                    return code + " " + t->row().state() + " " + t->row().accnt();
        }
        return QString();
    }
};

const QStringList kDay = {"R2612270001", "R2612270101", "R2612270102", "R2612270103", "R2612270104", "R2612270105"};

} // namespace

// 订单 lists the station's reservations of the business date in R, G and I
// (not yesterday's), one row per reservation however many deposits it has,
// with the columns as stored; a registered one has its number in red and a
// short page is filled with numbered empty rows that cannot be chosen.
TEST_F(Reservations, TheDaysReservationsOfTheStationAreListed)
{
    server->clearRecords();
    auto* list = openReservations();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), "订单");
    EXPECT_EQ(numbers(), kDay);
    // the self-load and the rail's initPage both ran
    EXPECT_EQ(listLoads(), 2);
    const QString sql = server->callsTo("getResList").back().arg(0).toString();
    EXPECT_TRUE(sql.contains(" AND a.hotel_group_id = 1 AND a.hotel_id = 11 AND (a.sta = 'R' OR a.sta = 'G' OR "
                             "a.sta = 'I') AND a.biz_date = '2026-12-27' AND c.hotel_group_id=b.hotel_group_id AND "
                             "c.hotel_id=b.hotel_id  AND c.code = 'WS01' AND INSTR(c.pccodes,a.pccode)>0 GROUP BY "
                             "a.hotel_group_id,a.hotel_id,a.accnt "))
        << sql.toStdString();

    EXPECT_EQ(rowTexts("R2612270101"), (QStringList{"2", "李女士", "R2612270101", "13900000011", "200-大堂吧", "1-早班",
                                                    "8", "L05", "2026-12-27", "靠窗 生日宴"}));
    EXPECT_EQ(rowTexts("R2612270102"), (QStringList{"3", "王总", "R2612270102", "13900000012", "100-中餐厅", "2-中班",
                                                    "12", "", "2026-12-27", ""}));
    // shift 5 reads as the night shift
    EXPECT_EQ(rowTexts("R2612270104")[5], "4-夜班");
    EXPECT_TRUE(cellOf("R2612270103")->redAt(2));
    EXPECT_FALSE(cellOf("R2612270101")->redAt(2));
    // thirteen rows a page: the fillers show 7 to 13 and take no tap
    const auto all = cells();
    ASSERT_EQ(all.size(), 13u);
    for (int i = 6; i < 13; ++i) {
        EXPECT_EQ(all[std::size_t(i)]->texts()[0], QString::number(i + 1));
        EXPECT_EQ(all[std::size_t(i)]->texts()[1], "");
        EXPECT_FALSE(all[std::size_t(i)]->mouseEnabled());
    }
    EXPECT_EQ(page()->loadedRows().size(), 6u);
    EXPECT_FALSE(ui->savePng("reservation_list").isEmpty());
}

// The search box filters the loaded rows on table, phone, name, remark and
// the numbers of the deposits that stand (not voided "X" nor refunded "T"),
// without regard to letter case; an empty key shows all again, and the next
// load drops the filter.
TEST_F(Reservations, SearchFindsTableNamePhoneRemarkAndStandingDeposits)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    struct Case {
        const char* key;
        QStringList rows;
    } cases[] = {
        {"l07", {"R2612270105"}},       {"L0", {"R2612270101", "R2612270104", "R2612270105"}},
        {"CHEN", {"R2612270104"}},      {"vip room", {"R2612270104"}},
        {"13900000012", {"R2612270102"}}, {"dj260002", {"R2612270101"}}, {"b05", {"R2612270001"}},
        {"DJ260001", {"R2612270101"}},  {"DJ260003", {}},
        {"DJ260005", {}},               {"DJ260004", {"R2612270104"}},
        {"生日", {"R2612270101"}},       {"R26122701", {}},
        {"", kDay},
    };
    for (const auto& c : cases) {
        list->doSearch(QString::fromUtf8(c.key));
        ui->stepFrames(2);
        EXPECT_EQ(numbers(), c.rows) << c.key;
    }
    list->doSearch("L0");
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("reservation_list_search").isEmpty());
    action("刷新");
    EXPECT_EQ(numbers(), kDay);
}

// The selection follows the reservation's id: after a reload where another
// reservation now stands at the chosen position, the chosen one stays
// chosen (and 登记 acts on it); when it is gone nothing stays chosen and 登记
// does nothing.
TEST_F(Reservations, TheSelectionFollowsTheReservationAcrossReloads)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    choose("R2612270103");
    EXPECT_EQ(chosenNumber(), "R2612270103");
    // a reservation that sorts first arrives on the server
    server->db().exec("INSERT INTO pos_res (id, hotel_group_id, hotel_id, accnt, res_name, pccode, shift, sta, "
                      "biz_date, tableno, gsts) VALUES (9360, 1, 11, 'R2612270100', '新客', '100', '2', 'R', "
                      "'2026-12-27', 'A12', '2')");
    action("刷新");
    EXPECT_EQ(numbers().at(1), "R2612270100");
    EXPECT_EQ(chosenNumber(), "R2612270103");
    EXPECT_EQ(list->list()->selectedIndex(), 4);
    server->clearRecords();
    action("登记");
    EXPECT_EQ(boxes(), onlyBox("该订单已经登记!", "提示")) << boxesText();
    answer();
    EXPECT_TRUE(server->callsTo("updateResNewMaster").isEmpty());

    // the same after a search that moves the row
    list->doSearch("已到店");
    ui->stepFrames(2);
    EXPECT_EQ(chosenNumber(), "R2612270103");

    // gone from the server: nothing stays chosen
    server->db().exec("DELETE FROM pos_res WHERE accnt = 'R2612270103'");
    action("刷新");
    EXPECT_EQ(chosenNumber(), "");
    EXPECT_EQ(list->list()->selectedIndex(), -1);
    server->clearRecords();
    action("登记");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(server->callsTo("updateResNewMaster").isEmpty());
}

// Registration from the list: the checks in order, each in its box under
// "提示", nothing sent; a reservation that passes becomes an open bill at
// its table, the reservation turns "I", the box asks to start ordering;
// "是" opens the order screen on the new bill.
TEST_F(Reservations, RegisterChecksThenOpensTheBillAndTheOrderScreen)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    struct Refused {
        const char* number;
        const char* text;
    } refused[] = {
        {"R2612270103", "该订单已经登记!"},
        {"R2612270101", "登记未成功,当前班次与预订班次不相同!"},
        {"R2612270104", "登记未成功,当前班次与预订班次不相同!"},
    };
    for (const auto& r : refused) {
        choose(r.number);
        server->clearRecords();
        action("登记");
        EXPECT_EQ(boxes(), onlyBox(r.text, "提示")) << r.number << boxesText();
        answer();
        EXPECT_TRUE(server->callsTo("updateResNewMaster").isEmpty()) << r.number;
    }
    // the reservation without a table: the table question first, then the check
    choose("R2612270102");
    ASSERT_EQ(boxes(), (std::vector<testsupport::Box>{box("该预定未安排桌号,是否现在选择桌号?", "提示", {"确定", "取消"})}))
        << boxesText();
    answer("取消");
    EXPECT_EQ(chosenNumber(), "R2612270102") << "cancel leaves the row chosen";
    action("登记");
    EXPECT_EQ(boxes(), onlyBox("登记未成功,当前登记单没有选择桌号!", "提示")) << boxesText();
    answer();

    choose("R2612270105");
    server->clearRecords();
    action("登记");
    ASSERT_EQ(server->callsTo("updateResNewMaster").size(), 1);
    const auto bills = db("SELECT accnt, tableno, pccode, sta, shift, create_user, resno, DATE(biz_date) FROM pos_master "
                          "WHERE resno = 'R2612270105'");
    ASSERT_EQ(bills.size(), 1u);
    const QString accnt = bills[0][0];
    EXPECT_EQ(bills[0].mid(1), (QStringList{"L07", "200", "I", "2", "ADMIN", "R2612270105", "2026-12-27"}));
    EXPECT_EQ(resField("R2612270105", "sta"), "I");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{
                           box("订单号：" + accnt + " 是否开始点菜?", "登记成功", {"是", "否"})}))
        << boxesText();
    EXPECT_FALSE(ui->savePng("reservation_registered").isEmpty());
    answer("是");
    settle();
    auto* order = dynamic_cast<OrderStandIn*>(LoginView::show(QStringLiteral("OrderView")));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accnt, accnt);
    EXPECT_EQ(order->tableNo, "L07");
    EXPECT_EQ(order->pcCode, "200");
    EXPECT_EQ(order->pages, 1);
}

// "否" reloads the list 1000 ms later with the default query, also after an
// outlet-and-shift query; the registered reservation then shows in red.
TEST_F(Reservations, NoReloadsTheDefaultListASecondLater)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    const QString defaultSql = list->filterSql;
    list->filterSql = views::reservelist::narrowedSql(views::reservelist::currentSession(), "200", "2");
    list->initPage();
    settle();
    EXPECT_EQ(numbers(), (QStringList{"R2612270105"}));
    choose("R2612270105");
    action("登记");
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].title, "登记成功");
    const int before = listLoads();
    answer("否");
    ui->advance(500);
    settle();
    EXPECT_EQ(listLoads(), before) << "not yet";
    ui->advance(500);
    settle();
    ASSERT_EQ(listLoads(), before + 1);
    EXPECT_EQ(server->callsTo("getResList").back().arg(0).toString(), defaultSql);
    EXPECT_EQ(numbers(), kDay);
    EXPECT_TRUE(cellOf("R2612270105")->redAt(2));

    // the map, shown again from the rail, loads and shows the table in use;
    // shown again after nothing changed, it keeps what it showed
    const int maps = int(server->callsTo("getTableMap").size());
    ASSERT_TRUE(pressRail("餐位图"));
    ASSERT_TRUE(map());
    EXPECT_EQ(server->callsTo("getTableMap").size(), maps + 1);
    EXPECT_EQ(mapTile("L07"), "L07 2 " + db("SELECT accnt FROM pos_master WHERE resno = 'R2612270105'")[0][0]);
    EXPECT_FALSE(ui->savePng("reservation_registered_map").isEmpty());
    ASSERT_TRUE(pressRail("订单"));
    ASSERT_TRUE(pressRail("餐位图"));
    EXPECT_EQ(server->callsTo("getTableMap").size(), maps + 1);
}

// A reservation without a table: the question under "提示"; a second tap on
// the chosen row clears the choice and asks nothing; on OK the free tables
// of its outlet and shift, searched on Enter; "确定" writes the table into
// the reservation, closes the picker and reloads the list, where the table
// shows; the table map then shows it reserved.
TEST_F(Reservations, AReservationWithoutTableGetsAFreeTable)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    choose("R2612270102");
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    answer("取消");
    choose("R2612270102");
    EXPECT_EQ(chosenNumber(), "");
    EXPECT_TRUE(boxes().empty()) << boxesText();

    choose("R2612270102");
    server->clearRecords();
    ASSERT_TRUE(answer("确定"));
    ui->advance(views::TablePickerPanel::kLoadDelayMs);
    settle();
    ASSERT_TRUE(picker());
    ASSERT_EQ(server->callsTo("getTableMap").size(), 1);
    const auto ask = server->callsTo("getTableMap")[0];
    QStringList args;
    for (const auto& a : ask.args)
        args << a.toString();
    EXPECT_EQ(args, (QStringList{"1", "11", "2026-12-27", "2", "100", "0", "all", "2"}));
    // outlet 100's free tables only (B06 is held by no open bill, A01 is)
    const QStringList free = pickerCodes();
    EXPECT_FALSE(free.isEmpty());
    EXPECT_FALSE(free.contains("L01"));
    EXPECT_FALSE(free.contains("A02")) << "in use";
    EXPECT_FALSE(ui->savePng("reservation_table_picker").isEmpty());
    searchFor(picker()->searchInput(), "b0");
    for (const QString& c : pickerCodes())
        EXPECT_TRUE(c.startsWith("B0")) << c.toStdString();
    ASSERT_TRUE(pickerCodes().contains("B04"));
    pickTable("B04");
    server->clearRecords();
    press(picker()->okButton());
    settle();
    EXPECT_FALSE(picker()) << "closed";
    EXPECT_EQ(resUpdates(), (QStringList{" update pos_res set tableno =  'B04' where id = 9352"}));
    EXPECT_EQ(resField("R2612270102", "tableno"), "B04");
    EXPECT_EQ(listLoads(), 1) << "reloaded at once";
    EXPECT_EQ(rowTexts("R2612270102")[7], "B04");
    EXPECT_EQ(chosenNumber(), "R2612270102");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // the map now shows B04 reserved
    server->clearRecords();
    bool reserved = false;
    PosResFacade::getTableMap("1", "11", "2026-12-27", "2", "100", "1", "all", "2", [&](rt::ResultEvent& e) {
        if (const auto rows = e.result().asArray())
            for (const auto& r : rows->items())
                if (r.asArray() && r.asArray()->at(6).toString() == "B04")
                    reserved = r.asArray()->at(8).toString() == "1";
    });
    settle();
    EXPECT_TRUE(reserved);
}

// A refused right shows its text under "提示信息:" and sends nothing.
TEST_F(Reservations, ARefusedRightSendsNothing)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    choose("R2612270105");
    testsupport::loginAs("WANG");
    for (const char* button : {"刷新", "组合查询", "详情", "登记"}) {
        server->clearRecords();
        action(button);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u) << button;
        EXPECT_EQ(shown[0].title, "提示信息:") << button;
        EXPECT_TRUE(shown[0].text.contains("您的权限不足！")) << button << " " << shown[0].text.toStdString();
        answer();
        settle();
        EXPECT_TRUE(server->calls().isEmpty()) << button;
        EXPECT_EQ(numbers(), kDay);
    }
}

// The picker's search box: typing alone changes nothing, Enter searches,
// and the box empties itself when it loses the focus to a tile while the
// grid keeps the tables it shows; the tile tapped is the one "确定" writes.
TEST_F(Reservations, ThePickersSearchBoxEmptiesWhenItLosesTheFocus)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    choose("R2612270102");
    ASSERT_TRUE(answer("确定"));
    ui->advance(views::TablePickerPanel::kLoadDelayMs);
    settle();
    auto p = picker();
    ASSERT_TRUE(p);
    const QStringList all = pickerCodes();
    ASSERT_TRUE(all.contains("B04"));
    ASSERT_TRUE(ui->click(p->searchInput()));
    ui->stepFrames(2);
    ui->type("b0");
    ui->stepFrames(2);
    EXPECT_EQ(p->searchInput()->text(), "b0");
    EXPECT_EQ(pickerCodes(), all) << "typing alone searches nothing";
    ui->key(13, 13);
    ui->stepFrames(2);
    const QStringList found = pickerCodes();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_LT(found.size(), all.size());
    for (const QString& c : found)
        EXPECT_TRUE(c.startsWith("B0")) << c.toStdString();

    pickTable("B04");
    ui->stepFrames(2);
    EXPECT_EQ(p->searchInput()->text(), "") << "emptied on leaving";
    EXPECT_EQ(pickerCodes(), found) << "the grid keeps its tables";
    EXPECT_FALSE(ui->savePng("reservation_table_picker_searched").isEmpty());
    server->clearRecords();
    press(p->okButton());
    settle();
    EXPECT_EQ(resUpdates(), (QStringList{" update pos_res set tableno =  'B04' where id = 9352"}));
}
