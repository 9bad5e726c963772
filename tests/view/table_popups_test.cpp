/*
 * Drives three pop-ups of the table map through simulated taps and clicks and checks the result in
 * three places: the tiles and boxes on screen, the calls the test server recorded, and the rows
 * left in its database. The first fixture enters the home screen, empties the call record and
 * opens the linking and table-changing pop-ups the way the map does, counting the events they
 * raise. The cancel-reason fixtures build on it but open their pop-up modally and make the
 * cancelling call themselves when the reason event arrives. Most checks depend on order: a call
 * count holds only from the last clearing of the record, and a tile can be tapped only while the
 * current search shows it.
 */
#include "HomeFixture.h"

#include "component/ButtonGroupWithMore.h"
#include "entity/SysOption.h"
#include "event/DetailOpraEventThree.h"
#include "renderer/FreeTableTileRenderer.h"
#include "renderer/HandListRenderer.h"
#include "renderer/TableListLinkRenderer.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Button.h"
#include "service/PosMasterFacade.h"
#include "view/orderview/OrderViewTableInfoReasonView.h"
#include "view/tableselectview/TableSelectViewChangeTableView.h"
#include "view/tableselectview/TableSelectViewLinkTableView.h"

namespace {

using views::OrderViewTableInfoReasonView;
using views::TableSelectViewChangeTableView;
using views::TableSelectViewLinkTableView;
using LinkTile = widgets::TableListLinkRenderer;
using FreeTile = widgets::FreeTableTileRenderer;

// Shared ground for the pop-up tests. GoogleTest builds a new fixture object for each test, so
// `raised` starts at 0 every time, but it adds up over all pop-ups opened within one test.
class TablePopUps : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        ASSERT_TRUE(enterHome());
        settle();
        // Has to come after settle(): a map load recorded later than the clearing would be counted
        // among the pop-up's own calls, and checks such as the two getTableMap calls of the first
        // link test would no longer add up.
        server->clearRecords();   // the map's own loads
    }
    // Opens a pop-up of the map as the map does: made anew, its fields set,
    // shown centred (not modal, closed by a click outside); the load follows
    // 300 ms later.
    template <class T> std::shared_ptr<T> openFromMap(const QString& name, const std::function<void(T&)>& fill,
                                                      const QString& event)
    {
        // The registry hands out pop-ups by name, so the cast is what ties the name to T. A name
        // that yields another type gives null here.
        auto p = std::dynamic_pointer_cast<T>(ScreenRegistry::makePopUp(name));
        EXPECT_TRUE(p) << name.toStdString();
        // The ASSERT macros need a function returning void, so a failed creation is reported by
        // EXPECT and the null pointer goes back to the caller.
        if (!p)
            return p;
        // The fields are set before the pop-up is added, because the load that follows takes its
        // arguments from them, for instance the bill number in the getTableMap call.
        fill(*p);
        // Counts the event instead of acting on it, so a test can tell "closed after the server
        // answered" (raised is 1) from "closed by cancel" (raised stays 0).
        p->addEventListener(event, [this](rt::Event&) { ++raised; });
        ruvo::PopUpManager::addPopUp(p, map(), false, true);
        ruvo::PopUpManager::centerPopUp(p.get());
        ui->stepFrames(2);
        // 320 ms carries the clock past the 300 ms delay of the load; settle() then gives the
        // answer time to arrive. With less than 300 ms the tile list would still be empty when the
        // test reads it.
        ui->advance(320);
        settle();
        return p;
    }
    std::shared_ptr<TableSelectViewLinkTableView> openLink(const QString& table)
    {
        // This look-up is itself a getTableMap call and lands in the record ahead of the pop-up's
        // own. Tests therefore read the pop-up's call with back(), not with index 0.
        const rt::Value row = rowOf(table);
        return openFromMap<TableSelectViewLinkTableView>("TableSelectViewLinkTableView",
                                                         [&](TableSelectViewLinkTableView& p) {
                                                             p.data = row;
                                                             p.isLink = true;
                                                         },
                                                         TableSelectViewLinkTableView::LINK_TABLE);
    }
    std::shared_ptr<TableSelectViewChangeTableView> openChange(const QString& table)
    {
        // The typed row gives the outlet, table and bill one by one, as this pop-up takes three
        // separate fields where the link pop-up takes the whole row.
        const model::TableMapRow row(rowOf(table));
        return openFromMap<TableSelectViewChangeTableView>("TableSelectViewChangeTableView",
                                                           [&](TableSelectViewChangeTableView& p) {
                                                               p.currentPcocde = row.pccode();
                                                               p.oldTableNo = row.tableCode();
                                                               p.accnt = row.accnt();
                                                           },
                                                           TableSelectViewChangeTableView::CHANGE_TABLE);
    }
    // The tiles shown, as "code:mark".
    QStringList linkTiles(TableSelectViewLinkTableView& p)
    {
        // Frames are stepped first so that the tiles reflect the latest tap or search. In the
        // result "B03:✓0" is the table the pop-up was opened for, "B02:✓1" a table linked to it,
        // and "A02:2" one that is not linked.
        ui->stepFrames(2);
        QStringList out;
        for (const auto& t : tiles<LinkTile>(p.tableList()))
            out << t->codeText() + ":" + (t->checked() ? "✓" : "") + t->choose();
        return out;
    }
    template <class Cell> void tapTile(ruvo::PageList* list, const QString& code)
    {
        // Looks only at tiles that exist now, so a table hidden by a search counts as missing.
        // FAIL() leaves just this helper; the calling test runs on.
        for (const auto& t : tiles<Cell>(list))
            if (t->codeText() == code) {
                press(t.get());
                return;
            }
        FAIL() << "no tile " << code.toStdString();
    }
    bool shown(const std::shared_ptr<ruvo::UIComponent>& p) const
    {
        // Both halves are needed: the pop-up must still be registered as one and must also be
        // visible on the screen.
        return p->isPopUp() && testsupport::UiDriver::isShown(p.get());
    }
    // Number of success events raised by pop-ups opened through openFromMap().
    int raised = 0;
};

// ---- linking tables ----

TEST_F(TablePopUps, LinkLoadsTheOpenBillsWithTheirMarks)
{
    auto p = openLink("B03");   // bill P2612270004 of the group P2612270003 with B02
    ASSERT_TRUE(p);
    EXPECT_EQ(p->title(), "请选择需要联单&撤联&合并的桌号");
    EXPECT_EQ(p->width(), 700);
    EXPECT_EQ(p->height(), 500);
    // centred over the map, which owns it
    EXPECT_EQ(rectOf(p.get()).topLeft(), QPointF(125 + (899 - 700) / 2.0, 40 + (729 - 500) / 2.0));
    ASSERT_EQ(server->callsTo("getTableMap").size(), 1 + 1);   // the fixture's own look-up of the row first
    const auto q = server->callsTo("getTableMap").back();
    QStringList args;
    for (int i = 0; i < 8; ++i)
        args << q.arg(i).toString();
    EXPECT_EQ(args, (QStringList{"1", "11", "2026-12-27", "2", "all", "2", "P2612270004", "4"}));
    // every open bill, the chosen one always checked; the search input in the title bar
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:2", "A05:2", "B02:✓1", "B03:✓0", "C01:2"}));
    // Holds the other members of the group, each followed by a comma. The chosen bill P2612270004
    // is not in it, and the string is empty for a table without a group.
    EXPECT_EQ(p->oldAccnts(), "P2612270003,");
    const QRectF search = rectOf(p->searchInput());
    // The input sits in the 40 high title bar; the extra 1 on both checks absorbs rounding of half
    // pixels.
    EXPECT_NEAR(search.center().x(), rectOf(p.get()).center().x(), 1);
    EXPECT_LT(search.bottom(), rectOf(p.get()).top() + 40 + 1);
    EXPECT_FALSE(ui->savePng("link_table_popup").isEmpty());

    // the chosen table's tile refuses the tap
    tapTile<LinkTile>(p->tableList(), "B03");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:2", "A05:2", "B02:✓1", "B03:✓0", "C01:2"}));

    // "取消" closes without a call
    press(p->cancelButton());
    EXPECT_FALSE(shown(p));
    EXPECT_TRUE(server->callsTo("updateMasterByLink").empty());
    EXPECT_EQ(raised, 0);
}

// A table of the group leaves it alone; a table in no group joins alone.
TEST_F(TablePopUps, LinkTakesOneOutAndOneIn)
{
    auto p = openLink("B03");
    // B02 shares the group of the chosen B03, so its tap changes B02 alone from "✓1" to "2". Seen
    // from a table outside that group, the same tap would move B02 and B03 together.
    tapTile<LinkTile>(p->tableList(), "B02");
    tapTile<LinkTile>(p->tableList(), "A02");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:✓1", "A05:2", "B02:2", "B03:✓0", "C01:2"}));
    press(p->okButton());
    ASSERT_EQ(server->callsTo("updateMasterByLink").size(), 1);
    const auto c = server->callsTo("updateMasterByLink")[0];
    EXPECT_EQ(c.destination, "posMasterFacade");
    // The arguments are the members before, the members after, the chosen bill and the chosen
    // bill's group. Neither list names the chosen bill.
    EXPECT_EQ(c.arg(0).toString(), "P2612270003,");
    EXPECT_EQ(c.arg(1).toString(), "P2612270001,");
    EXPECT_EQ(c.arg(2).toString(), "P2612270004");
    EXPECT_EQ(c.arg(3).toString(), "P2612270003");
    EXPECT_EQ(boxes(), onlyBox("联单成功", "提示信息"));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(shown(p));
    EXPECT_EQ(linkGroupOf("P2612270001"), "P2612270003");
    // B02's bill gave the group its number, yet it can leave: A02 and B03 go on under P2612270003
    // while B02 itself ends with no group.
    EXPECT_EQ(linkGroupOf("P2612270003"), "");
    EXPECT_EQ(linkGroupOf("P2612270004"), "P2612270003");
}

// Another group joins or leaves whole, also the members a search hides.
TEST_F(TablePopUps, LinkBringsAWholeGroupAlong)
{
    auto p = openLink("A02");   // in no group
    EXPECT_EQ(p->oldAccnts(), "");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:✓0", "A05:2", "B02:2", "B03:2", "C01:2"}));
    tapTile<LinkTile>(p->tableList(), "B02");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:✓0", "A05:2", "B02:✓1", "B03:✓1", "C01:2"}));
    tapTile<LinkTile>(p->tableList(), "B03");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:✓0", "A05:2", "B02:2", "B03:2", "C01:2"}));
    searchFor(p->searchInput(), "b02");
    EXPECT_EQ(linkTiles(*p), QStringList{"B02:2"});
    // B03 is hidden by the search "b02" at this moment, but it belongs to B02's group and must be
    // marked too; newAccnts() shows both bills.
    tapTile<LinkTile>(p->tableList(), "B02");
    EXPECT_EQ(linkTiles(*p), QStringList{"B02:✓1"});
    EXPECT_EQ(p->newAccnts(), "P2612270003,P2612270004,");
    press(p->okButton());
    const auto c = server->callsTo("updateMasterByLink").back();
    EXPECT_EQ(c.arg(0).toString(), "");
    EXPECT_EQ(c.arg(1).toString(), "P2612270003,P2612270004,");
    EXPECT_EQ(c.arg(2).toString(), "P2612270001");
    // A02 had no group, so the fourth argument is empty, and the new group takes the number of
    // A02's own bill, P2612270001, for all three.
    EXPECT_EQ(c.arg(3).toString(), "");
    for (const char* a : {"P2612270001", "P2612270003", "P2612270004"})
        EXPECT_EQ(linkGroupOf(a), "P2612270001") << a;
}

// A search narrows the tiles shown, not the group: the members it hides stay
// linked, and the marks survive the search.
TEST_F(TablePopUps, LinkKeepsTheMembersASearchHides)
{
    auto p = openLink("B03");
    searchFor(p->searchInput(), "A");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:2", "A05:2"}));
    tapTile<LinkTile>(p->tableList(), "A05");
    searchFor(p->searchInput(), "");
    EXPECT_EQ(linkTiles(*p), (QStringList{"A02:2", "A05:✓1", "B02:✓1", "B03:✓0", "C01:2"}));
    // Confirms while "a0" hides B02 and B03. B02's bill must still be in the second argument,
    // otherwise confirming under a search would quietly unlink it.
    searchFor(p->searchInput(), "a0");
    press(p->okButton());
    const auto c = server->callsTo("updateMasterByLink").back();
    EXPECT_EQ(c.arg(0).toString(), "P2612270003,");
    EXPECT_EQ(c.arg(1).toString(), "P2612270002,P2612270003,");
    EXPECT_EQ(linkGroupOf("P2612270002"), "P2612270003");
    EXPECT_EQ(linkGroupOf("P2612270003"), "P2612270003");
    EXPECT_EQ(linkGroupOf("P2612270004"), "P2612270003");
    EXPECT_EQ(linkGroupOf("P2612270001"), "");
}

// With "link_over_pccode" "F" only bills of the chosen table's outlet are
// offered; with any other value, or none, every outlet's.
TEST_F(TablePopUps, LinkOutletOption)
{
    // Adds an open bill at table L03 of outlet 200, while A02 belongs to outlet 100. It is in
    // place before the first pop-up opens, so each case loads it or leaves it out by the option
    // alone.
    server->db().exec("INSERT INTO pos_master (id, hotel_group_id, hotel_id, accnt, tableno, pccode, sta, shift, biz_date) "
                      "VALUES (97, 1, 11, 'P2612270007', 'L03', '200', 'I', '1', '2026-12-27 00:00:00')");
    const struct {
        const char* option;
        bool otherOutlet;
    } cases[] = {{nullptr, true}, {"T", true}, {"F", false}};
    for (const auto& c : cases) {
        // The case without the option has to run first, since a saved option stays for the
        // following rounds. Both saves use the id 901, so "F" takes the place of "T".
        if (c.option) {
            model::SysOption o;
            o.setId("901");
            o.setHotelGroupId("1");
            o.setHotelId("11");
            o.setCatalog("pos");
            o.setItem("link_over_pccode");
            o.setSetValue(c.option);
            EntityManager::getInstance().saveOrReplace(o);
        }
        auto p = openLink("A02");
        EXPECT_EQ(linkTiles(*p).contains("L03:2"), c.otherOutlet) << (c.option ? c.option : "none");
        press(p->cancelButton());
    }
}

TEST_F(TablePopUps, LinkClosesOnAClickOutside)
{
    auto p = openLink("B03");
    tapTile<LinkTile>(p->tableList(), "A02");
    // The pop-up spans x 224.5 to 924.5 and starts at y 154.5, so (1000, 60) lies outside it but
    // still over the map. A02 was marked before, which shows that the pending change is dropped
    // and not sent.
    ui->clickAt(1000, 60);
    settle();
    EXPECT_FALSE(shown(p));
    EXPECT_TRUE(server->callsTo("updateMasterByLink").empty());
    EXPECT_EQ(linkGroupOf("P2612270001"), "");
}

// ---- changing a table ----

QStringList freeTiles(ruvo::PageList* list)
{
    // Reads the renderers in use and skips those of another type. It steps no frames itself, so
    // after a load the caller has to do that first.
    QStringList out;
    for (const auto& t : *list->helper().usedItemRenderers)
        if (auto* tile = dynamic_cast<FreeTile*>(t.get()))
            out << tile->codeText() + "/" + tile->descriptText();
    return out;
}

TEST_F(TablePopUps, ChangeOffersTheOutletsFreeTablesAndMovesTheBill)
{
    auto p = openChange("A02");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->title(), "");
    EXPECT_EQ(p->width(), 700);
    // The fifth argument is the outlet taken from the row, "100"; the sixth, where the link pop-up
    // sends other data, is empty here.
    const auto q = server->callsTo("getTableMap").back();
    QStringList args;
    for (int i = 0; i < 8; ++i)
        args << q.arg(i).toString();
    EXPECT_EQ(args, (QStringList{"1", "11", "2026-12-27", "2", "100", "", "all", "2"}));
    // free tables of outlet 100 only: no table in use, none reserved, none of the bar
    QStringList codes;
    for (const rt::Value& r : p->freeTables()->items())
        codes << model::TableMapRow(r).tableCode();
    EXPECT_EQ(codes, (QStringList{"A01", "B01", "A03", "A04", "A06", "A07", "A08", "A09", "A10", "A11", "A12", "B04",
                                  "B06", "C02", "C03", "C04"}));
    ui->stepFrames(2);
    EXPECT_EQ(freeTiles(p->tableList()).size(), 16);
    EXPECT_EQ(freeTiles(p->tableList())[1], "B01/牡丹厅");

    // nothing chosen: nothing sent; a second tap on the chosen tile clears it
    press(p->okButton());
    tapTile<FreeTile>(p->tableList(), "A04");
    // The index counts from 0 in the order the tables were loaded: A01, B01, A03, A04 gives 3.
    // After the second tap -1 stands for no choice.
    EXPECT_EQ(p->tableList()->selectedIndex(), 3);
    EXPECT_FALSE(ui->savePng("change_table_popup").isEmpty());
    tapTile<FreeTile>(p->tableList(), "A04");
    EXPECT_EQ(p->tableList()->selectedIndex(), -1);
    press(p->okButton());
    EXPECT_TRUE(server->callsTo("updateTableNoByAccnt").empty());
    EXPECT_TRUE(shown(p));

    // the search matches code or description, in any case, and drops the choice
    tapTile<FreeTile>(p->tableList(), "A04");
    searchFor(p->searchInput(), "b0");
    EXPECT_EQ(freeTiles(p->tableList()), (QStringList{"B01/牡丹厅", "B04/荷花厅", "B06/桂花厅"}));
    EXPECT_EQ(p->tableList()->selectedIndex(), -1);
    // A04 was chosen before the search hid it. As the search cleared the choice, confirming must
    // not move the bill to a table the user no longer sees.
    press(p->okButton());
    EXPECT_TRUE(server->callsTo("updateTableNoByAccnt").empty());
    searchFor(p->searchInput(), "荷花");
    EXPECT_EQ(freeTiles(p->tableList()), QStringList{"B04/荷花厅"});
    searchFor(p->searchInput(), "");
    EXPECT_EQ(freeTiles(p->tableList()).size(), 16);

    tapTile<FreeTile>(p->tableList(), "B04");
    press(p->okButton());
    ASSERT_EQ(server->callsTo("updateTableNoByAccnt").size(), 1);
    const auto moved = server->callsTo("updateTableNoByAccnt")[0];
    QStringList sent;
    for (int i = 0; i < 5; ++i)
        sent << moved.arg(i).toString();
    EXPECT_EQ(sent, (QStringList{"2026-12-27", "P2612270001", "2", "A02", "B04"}));
    EXPECT_EQ(boxes(), onlyBox("换桌成功: A02 -> B04", "提示信息"));
    // The follow-up call is waited for, as it need not be recorded yet when the success box is up.
    ASSERT_TRUE(until([&] { return server->callsTo("updatePosAccntSyncByPosMasterChanged").size() == 1; }));
    const auto sync = server->callsTo("updatePosAccntSyncByPosMasterChanged")[0];
    EXPECT_EQ(sync.arg(0).toString() + "," + sync.arg(1).toString() + "," + sync.arg(2).toString(), "1,11,P2612270001");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(shown(p));
    EXPECT_EQ(server->db().scalar("SELECT tableno FROM pos_master WHERE accnt = 'P2612270001'").toString(), "B04");
}

// A refusal in words is shown whole and still closes the pop-up; a fault
// leaves it open without the follow-up call.
TEST_F(TablePopUps, ChangeShowsRefusalsAndStaysOnAFault)
{
    auto p = openChange("A02");
    // Moves the bill to A03 behind the open pop-up, which still holds A02 as the old table, so the
    // server refuses the change. Done before opening, the look-up of A02 would no longer find this
    // bill.
    server->db().exec("UPDATE pos_master SET tableno = 'A03' WHERE accnt = 'P2612270001'");
    tapTile<FreeTile>(p->tableList(), "A04");
    press(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("原桌号不对,请刷新后重试", "提示信息"));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(shown(p));
    ui->answerAll("确定");

    auto q = openChange("A05");
    server->scriptFault("updateTableNoByAccnt", "Server.Processing", "数据库忙");
    tapTile<FreeTile>(q->tableList(), "A04");
    press(q->okButton());
    ui->answerAll("确定");
    EXPECT_TRUE(shown(q));
    EXPECT_EQ(raised, 1);
    // The single call stems from the first pop-up: a refusal in words is an answer and is followed
    // by the sync call, while the fault adds none. `raised` stays at 1 for the same reason.
    EXPECT_EQ(server->callsTo("updatePosAccntSyncByPosMasterChanged").size(), 1);
    EXPECT_EQ(server->db().scalar("SELECT tableno FROM pos_master WHERE accnt = 'P2612270002'").toString(), "A05");
}

// ---- the reason of a cancelled bill ----

class ReasonPopUp : public TablePopUps {
protected:
    // Opened as the map's cancel opens it: new, modal, closed by a click
    // outside, centred; the reason goes on to the second cancel call.
    std::shared_ptr<OrderViewTableInfoReasonView> openReason(const QString& accnt)
    {
        auto p = std::dynamic_pointer_cast<OrderViewTableInfoReasonView>(
            ScreenRegistry::makePopUp("OrderViewTableInfoReasonView"));
        EXPECT_TRUE(p);
        // Stands in for the map: the pop-up only raises the event, and this listener makes the
        // cancelling call. The bill number is captured by copy because the listener runs after
        // openReason() has returned, when a reference to the argument could be dangling.
        p->addEventListener(OrderViewTableInfoReasonView::MASTER_REVOKE, [this, accnt](rt::Event& e) {
            auto* r = dynamic_cast<model::DetailOpraEventThree*>(&e);
            ASSERT_TRUE(r);
            reasons << r->info;
            PosMasterFacade::updateMasterRevoke(true, accnt, UserManager::getCashier(), UserManager::getUserCode(),
                                                UserManager::getWorkStationId(), r->info);
        });
        ruvo::PopUpManager::addPopUp(p, nullptr, true, true);
        ruvo::PopUpManager::centerPopUp(p.get());
        settle();
        return p;
    }
    QStringList reasonLabels(OrderViewTableInfoReasonView& p)
    {
        QStringList out;
        // unused
        for (const auto& c : ui->findAll<widgets::HandListRenderer>(p.reasonGroup()))
            out << c->label()->text();
        return out;
    }
    void choose(OrderViewTableInfoReasonView& p, const QString& label)
    {
        for (const auto& c : ui->findAll<widgets::HandListRenderer>(p.reasonGroup()))
            if (c->label()->text() == label) {
                press(c.get());
                return;
            }
        FAIL() << "no reason " << label.toStdString();
    }
    // The texts carried by the events, in order, each as code and label: "02/客人取消". An empty list
    // means that no pop-up of the test raised its event.
    QStringList reasons;
};

TEST_F(ReasonPopUp, ChosenReasonCancelsTheBill)
{
    auto p = openReason("P2612270002");
    EXPECT_EQ(p->width(), 400);
    EXPECT_EQ(p->height(), 350);
    // Without a parent the pop-up is centred on the whole 1024 x 769 area, giving (312, 209.5),
    // and not on the map as the other two are.
    EXPECT_EQ(rectOf(p.get()).topLeft(), QPointF((1024 - 400) / 2.0, (769 - 350) / 2.0));
    EXPECT_TRUE(ui->findByText("理由", p.get()));
    EXPECT_EQ(reasonLabels(*p), (QStringList{"点错菜", "客人取消", "重复开台"}));
    // two columns of 100 x 45
    auto cells = ui->findAll<widgets::HandListRenderer>(p->reasonGroup());
    // Stops the test here if the count is wrong, since the lines below index the cells. Cells 0
    // and 1 share the first row and cell 2 begins the second.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->width(), 100);
    EXPECT_EQ(cells[0]->height(), 45);
    EXPECT_EQ(rectOf(cells[0].get()).top(), rectOf(cells[1].get()).top());
    EXPECT_GT(rectOf(cells[2].get()).top(), rectOf(cells[0].get()).top());
    // the buttons 50 above the bottom of the content
    EXPECT_EQ(p->okButton()->width(), 100);
    EXPECT_EQ(p->okButton()->height(), 40);

    press(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择消单理由!"));
    ui->answerAll("确定");
    EXPECT_TRUE(shown(p));
    EXPECT_TRUE(reasons.isEmpty());

    choose(*p, "客人取消");
    EXPECT_FALSE(ui->savePng("cancel_reason_popup").isEmpty());
    press(p->okButton());
    EXPECT_EQ(reasons, QStringList{"02/客人取消"});
    EXPECT_FALSE(shown(p));
    // Lets the cancelling call made by the listener finish before the database is read; the pop-up
    // closes without showing whether the bill has changed.
    settle();
    const auto m = server->db().query("SELECT sta, reason FROM pos_master WHERE accnt = 'P2612270002'");
    ASSERT_EQ(m.rows.size(), 1u);
    EXPECT_EQ(m.rows[0][0].toString(), "X");
    EXPECT_EQ(m.rows[0][1].toString(), "02/客人取消");
}

// "取消" and a click outside close it without a reason; the bill stays open.
TEST_F(ReasonPopUp, ClosedWithoutAReasonSendsNothing)
{
    auto p = openReason("P2612270002");
    // A reason is chosen first in both halves, so the test proves that a choice alone sends
    // nothing. The second opening uses the same bill, which the first must have left open.
    choose(*p, "点错菜");
    press(p->cancelButton());
    EXPECT_FALSE(shown(p));
    auto q = openReason("P2612270002");
    choose(*q, "点错菜");
    ui->clickAt(1000, 60);
    settle();
    EXPECT_FALSE(shown(q));
    EXPECT_TRUE(reasons.isEmpty());
    EXPECT_TRUE(server->callsTo("updateMasterRevoke").empty());
    EXPECT_EQ(server->db().scalar("SELECT sta FROM pos_master WHERE accnt = 'P2612270002'").toString(), "I");
}

// A hotel without reasons in its code list.
class EmptyReasonList : public ReasonPopUp {
public:
    // The constructor runs before SetUp(), so the flag is already off when the base fixture
    // prepares and enters the home screen. An override of SetUp() that cleared it after the base
    // call would come too late for that.
    EmptyReasonList() { cacheReasons = false; }
};

TEST_F(EmptyReasonList, OffersOnlyTheButtons)
{
    auto p = openReason("P2612270002");
    EXPECT_TRUE(reasonLabels(*p).isEmpty());
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->okButton()));
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->cancelButton()));
    // With an empty list nothing can be chosen, so confirming always ends in the same notice and
    // the pop-up stays.
    press(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("请选择消单理由!"));
    EXPECT_TRUE(shown(p));
}

// With no reason to choose the pop-up is still left by 取消, and the bill stays open.
TEST_F(EmptyReasonList, IsLeftByCancel)
{
    auto p = openReason("P2612270002");
    press(p->okButton());
    ui->answerAll("确定");
    press(p->cancelButton());
    EXPECT_FALSE(shown(p));
    // The notice from confirming was answered above, so an empty result shows that cancelling
    // brings up no box of its own.
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(server->callsTo("updateMasterRevoke").empty());
    EXPECT_EQ(server->db().scalar("SELECT sta FROM pos_master WHERE accnt = 'P2612270002'").toString(), "I");
}

} // namespace
