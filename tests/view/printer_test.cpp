/*
 * Drives the printer pop-up through simulated clicks and checks three things: the rows on show,
 * the requests the fake server recorded, and the message boxes. Opening the pop-up loads the
 * printers and the waiting tickets, clicking a tab loads that tab's data again, and a cancellation
 * that succeeds reloads the tickets. A scripted answer or fault serves one call, so it has to be
 * queued before the click that causes the load; unscripted calls are answered from the fake
 * database. Recorded calls add up over a test, which is why the expected counts grow from step to
 * step. The small builders at the top make expected rows and server answers in the column order
 * the screen and the query use.
 */
#include "PrinterFixture.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "entity/PosDishcard.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

#include <QTimeZone>

namespace {

using Rows = std::vector<QStringList>;

// Compared with the sent text as a whole, so a change of column order or spacing fails the test.
// The columns stand in the order in which printerRow() fills its cells. The two ids are quoted
// here, while the cancel-all update writes them as bare numbers.
const QString kPrinterSql = QStringLiteral(
    "SELECT code,descript,ip_addr,print_mode,printer_type,print_server,sta,modify_user,modify_datetime "
    "FROM pos_printer WHERE hotel_group_id = '1' AND hotel_id = '11'");

// Null and undefined both become an empty string, so a missing value compares equal to "". A check
// that must tell null apart has to ask the value itself.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// A filler row: its number and nothing else.
QStringList filler(int number, int columns)
{
    // The number counts as the first column, so the loop starts at 1: filler(4, 3) gives {"4", "",
    // ""}.
    QStringList r{QString::number(number)};
    for (int i = 1; i < columns; ++i)
        r << QString();
    return r;
}

class PrinterPopUp : public PrinterFixture {};

// Rows read from the server's database, as texts.
Rows ticketRows(const fake::PosDatabase::Result& r)
{
    // Rows and cells keep the order of the query result, so a query compared through this needs an
    // ORDER BY.
    Rows out;
    for (const auto& row : r.rows) {
        QStringList cells;
        for (const rt::Value& v : row)
            cells << text(v);
        out.push_back(cells);
    }
    return out;
}

// Walks once through the whole life of the pop-up: open, look at both tabs, close, open again. The
// call counts are running totals, so a step added in the middle shifts the numbers expected after
// it.
TEST_F(PrinterPopUp, OpensFromTheStatusBarAndShowsBothTabs)
{
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(p->x(), 125);
    EXPECT_EQ(p->y(), 40);

    // the printer query, then the ticket filter
    ASSERT_EQ(server->callsTo("getDataBySql").size(), 1);
    const auto q = server->callsTo("getDataBySql")[0];
    EXPECT_EQ(q.destination, "posSystemFacade");
    EXPECT_EQ(text(q.arg(0)), kPrinterSql);
    // The ticket list is requested at opening although the printer tab is the one on show.
    ASSERT_EQ(server->callsTo("getPosDishcardList").size(), 1);
    const auto f = server->callsTo("getPosDishcardList")[0];
    EXPECT_EQ(f.destination, "posPrinterFacade");
    auto filter = f.arg(0).asObject();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->className(), "com.zarvelle.entity.PosDishcard");
    EXPECT_EQ(text(filter->get("hotelGroupId")), "1");
    EXPECT_EQ(text(filter->get("hotelId")), "11");
    EXPECT_EQ(text(filter->get("isprint")), "F");
    // Asked of the value directly, because text() would also give an empty string for an undefined
    // property or an empty text.
    EXPECT_TRUE(filter->get("printer").isNull());
    EXPECT_TRUE(filter->get("accnt").isNull());

    // printer tab: headers and the seed's printers, then filler rows numbered on
    EXPECT_TRUE(testsupport::UiDriver::isShown(ui->findByText("修改时间").get()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->cancelButton()));
    const Rows printers = rows(p->printerList());
    // A page holds 13 rows: the 3 seeded printers, then 10 fillers numbered 4 to 13. On screen the
    // state comes before the print server, the reverse of the query's order.
    ASSERT_EQ(printers.size(), 13u);
    EXPECT_EQ(printers[0], (QStringList{"1", "P01", "热菜厨房", "192.168.1.201", "1", "80mm", "I", "PS01", "ADMIN",
                                        "2026-12-20"}));
    EXPECT_EQ(printers[2], (QStringList{"3", "P03", "酒水吧台", "192.168.1.203", "1", "58mm", "X", "PS02", "LISA",
                                        "2026-11-30"}));
    EXPECT_EQ(printers[3], filler(4, 10));
    EXPECT_EQ(printers[12], filler(13, 10));
    EXPECT_FALSE(ui->savePng("printer_popup_printers").isEmpty());

    // ticket tab: the printers again at the left, the waiting tickets at the right
    clickTab("厨打信息");
    EXPECT_EQ(p->tab(), views::SettingViewPosPrinter::TicketTab);
    // One load from opening and one from the tab click. The printers at the left come from the
    // query made at opening, so its count stays at 1.
    EXPECT_EQ(server->callsTo("getPosDishcardList").size(), 2);
    EXPECT_EQ(server->callsTo("getDataBySql").size(), 1);
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->cancelButton()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->printerList()));
    const Rows left = rows(p->leftList());
    EXPECT_EQ(left[1], (QStringList{"2", "P02", "凉菜间"}));
    EXPECT_EQ(left[3], filler(4, 3));
    const Rows tickets = rows(p->ticketList());
    ASSERT_EQ(tickets.size(), 13u);
    // The seed's 11:05:12 is at UTC+8, and the screen shows local time. The expected text is
    // converted in the same way, so it does not depend on the time zone of the machine running the
    // test.
    EXPECT_EQ(tickets[0], (QStringList{"1", "P2612270001", "A02", "0101", "宫保鸡丁", "ADMIN",
                                       QDateTime(QDate(2026, 12, 27), QTime(11, 5, 12), QTimeZone(8 * 3600))
                                           .toLocalTime().toString("HH:mm:ss"),
                                       "P01"}));
    EXPECT_EQ(tickets[3][4], "青岛啤酒");
    EXPECT_EQ(tickets[4], filler(5, 8));
    EXPECT_FALSE(ui->savePng("printer_popup_tickets").isEmpty());

    // "返回" closes; the tab survives and the next showing reloads both lists
    clickButton(p->backButton());
    EXPECT_FALSE(popUpShown());
    auto* again = openByIcon();
    // The same object is shown again rather than a new one, which is how the chosen tab outlives
    // the closing.
    EXPECT_EQ(again, p);
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(p->tab(), views::SettingViewPosPrinter::TicketTab);
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->ticketList()));
    EXPECT_EQ(server->callsTo("getDataBySql").size(), 2);
    EXPECT_EQ(server->callsTo("getPosDishcardList").size(), 3);

    // the chosen tab clicked again reloads its data
    clickTab("厨打信息");
    EXPECT_EQ(server->callsTo("getPosDishcardList").size(), 4);
    // The first click switches tabs and the second hits the tab already chosen; both load, taking
    // the printer query from 2 to 4. The ticket count stays at 4.
    clickTab("打印机信息");
    clickTab("打印机信息");
    EXPECT_EQ(server->callsTo("getDataBySql").size(), 4);
    EXPECT_EQ(server->callsTo("getPosDishcardList").size(), 4);
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->printerList()));
}

// A printer row as the printer query answers it.
rt::Value printerRow(const QString& code, const QString& descript, const rt::Value& modified = rt::Value::null())
{
    // The cells follow the column order of kPrinterSql, since the answer carries no column names.
    // The print mode is a number here, which lets a test check that it is shown as it came.
    return rt::Value::array({rt::Value(code), rt::Value(descript), rt::Value(QStringLiteral("10.0.0.9")),
                             rt::Value(2), rt::Value(QStringLiteral("80mm")), rt::Value(QStringLiteral("PS01")),
                             rt::Value(QStringLiteral("I")), rt::Value(QStringLiteral("ADMIN")), modified});
}

rt::Value ticket(const QString& id, const QString& printer, const QDateTime& created = {})
{
    // Builds a waiting ticket (isprint "F") of the hotel the other tests use. The account ends in
    // the last two digits of the id, so id 7302 gives P2612270002, and ids that share those digits
    // share an account.
    auto t = std::make_shared<model::PosDishcard>();
    t->setId(id);
    t->setHotelGroupId("1");
    t->setHotelId("11");
    t->setAccnt("P26122700" + id.right(2));
    t->setTableCode("A01");
    t->setCode("0101");
    t->setDescript("菜" + id);
    t->setPrinter(printer);
    t->setIsprint("F");
    t->setCreateUser("ADMIN");
    // An invalid time leaves the property unset, which is the case behind an empty time cell.
    if (created.isValid())
        t->setCreateDatetime(created);
    return rt::Value(t);
}

QDateTime localAt(int h, int m, int sec)
{
    // Built in local time, the zone the screen shows, so the hour put in is the hour expected back
    // before formatting.
    return QDateTime(QDate(2026, 12, 27), QTime(h, m, sec), Qt::LocalTime);
}

TEST_F(PrinterPopUp, NumbersRunAcrossPagesAndDatesAndTimesAreFormatted)
{
    // The change date arrives once as a date and once as text, and both must come out as the bare
    // day. The hours lie near midnight, 00:30 and 23:10, so a stray time zone shift could move the
    // day and be noticed.
    std::vector<rt::Value> printers;
    printers.push_back(printerRow("P01", "热菜", rt::Value(QDateTime(QDate(2026, 3, 4), QTime(0, 30), Qt::LocalTime))));
    printers.push_back(printerRow("P02", "凉菜", rt::Value(QStringLiteral("2026-05-06 23:10:00"))));
    // Codes are padded to two digits, P03 to P15. Together with the two above that makes 15
    // printers, two more than a page holds.
    for (int i = 3; i <= 15; ++i)
        printers.push_back(printerRow(QStringLiteral("P%1").arg(i, 2, 10, QChar('0')), "档口"));
    server->scriptAnswer("getDataBySql", rt::Value::array(printers));

    // the ticket times: hours counted 1 to 24
    const struct { QTime at; const char* shown; } times[] = {
        {QTime(0, 0, 5), "24:00:05"}, {QTime(0, 59, 59), "24:59:59"}, {QTime(1, 2, 3), "01:02:03"},
        {QTime(12, 0, 0), "12:00:00"}, {QTime(23, 59, 59), "23:59:59"},
    };
    std::vector<rt::Value> tickets;
    // Ids run from 7100 to 7104 because the list's size grows with each turn. The first two times
    // lie in the hour after midnight, which is shown as 24: 00:00:05 becomes 24:00:05, while
    // 01:02:03 keeps its hour.
    for (const auto& t : times)
        tickets.push_back(ticket(QString::number(7100 + tickets.size()), "P01", localAt(t.at.hour(), t.at.minute(), t.at.second())));
    tickets.push_back(ticket("7199", "P02"));   // no creation time
    // Queued twice because the tickets are loaded at opening and again by the click on the ticket
    // tab. With one answer, the tab would show the database's tickets instead.
    server->scriptAnswer("getPosDishcardList", rt::Value::array(tickets));
    server->scriptAnswer("getPosDishcardList", rt::Value::array(tickets));

    auto* p = openByIcon();
    ASSERT_TRUE(p);
    Rows page = rows(p->printerList());
    EXPECT_EQ(page[0][9], "2026-03-04");
    EXPECT_EQ(page[1][9], "2026-05-06");
    EXPECT_EQ(page[2][9], "");
    EXPECT_EQ(page[0][4], "2");   // a number shown as it came
    EXPECT_EQ(page[12][0], "13");
    EXPECT_EQ(p->printerList()->totalPage(), 2);

    // page 2: rows 14 and 15, then fillers numbered on to 26
    ASSERT_TRUE(ui->click(ui->find<widgets::PageBar>(p)->nextArrow()));
    settle();
    // Numbers go on from the page before: the row at index 2 of page 2 is 13 + 2 + 1 = 16, and the
    // last one is 26.
    page = rows(p->printerList());
    ASSERT_EQ(page.size(), 13u);
    EXPECT_EQ(page[0][0], "14");
    EXPECT_EQ(page[1][1], "P15");
    EXPECT_EQ(page[2], filler(16, 10));
    EXPECT_EQ(page[12], filler(26, 10));
    EXPECT_TRUE(ui->findByText("2/2"));

    clickTab("厨打信息");
    const Rows shown = rows(p->ticketList());
    for (std::size_t i = 0; i < std::size(times); ++i)
        EXPECT_EQ(shown[i][6], times[i].shown) << i;
    // The index just past the table of times is the ticket made without a creation time.
    EXPECT_EQ(shown[std::size(times)][6], "");
}

// Filtering works on the tickets already loaded and numbers the remaining rows from 1 again. The
// seed has four waiting tickets: two of P01, one of P02 and one of P03.
TEST_F(PrinterPopUp, ChoosingAPrinterFiltersTheTicketsAndASecondClickClearsIt)
{
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    clickTab("厨打信息");
    ASSERT_EQ(rows(p->ticketList())[3][7], "P03");

    clickRow(p->leftList(), 0);
    Rows shown = rows(p->ticketList());
    // The time cell is compared with itself, which takes it out of the comparison; the first test
    // checks its format.
    EXPECT_EQ(shown[0], (QStringList{"1", "P2612270001", "A02", "0101", "宫保鸡丁", "ADMIN", shown[0][6], "P01"}));
    EXPECT_EQ(shown[1][4], "鱼香肉丝");
    EXPECT_EQ(shown[2], filler(3, 8));
    EXPECT_TRUE(rowBlue(p->leftList(), 0));
    EXPECT_FALSE(rowBlue(p->leftList(), 1));
    clickRow(p->ticketList(), 1);
    EXPECT_TRUE(rowBlue(p->ticketList(), 1));
    EXPECT_FALSE(ui->savePng("printer_popup_chosen").isEmpty());
    clickRow(p->ticketList(), 1);
    EXPECT_FALSE(rowBlue(p->ticketList(), 1));

    // P01 is still chosen here. Clicking another printer replaces the choice, so no second click
    // on the old row is needed first.
    clickRow(p->leftList(), 2);
    EXPECT_EQ(rows(p->ticketList())[0][4], "青岛啤酒");
    EXPECT_EQ(rows(p->ticketList())[1], filler(2, 8));

    clickRow(p->leftList(), 2);
    EXPECT_EQ(rows(p->ticketList())[3][4], "青岛啤酒");
    EXPECT_FALSE(rowBlue(p->leftList(), 2));

    // the chosen printer is gone from a shorter printer list: the choice goes
    // with it (no other printer takes its place), all tickets show, and
    // cancelling asks for a printer and sends nothing
    clickRow(p->leftList(), 1);
    // Queued before the click on the printer tab, whose reload takes it. The list shrinks from
    // three printers to one, so the chosen index 1 no longer has a printer behind it.
    server->scriptAnswer("getDataBySql", rt::Value::array({printerRow("P01", "热菜")}));
    clickTab("打印机信息");
    clickTab("厨打信息");
    EXPECT_EQ(p->leftList()->selectedIndex(), -1);
    EXPECT_EQ(rows(p->ticketList())[0][4], "宫保鸡丁");
    clickButton(p->cancelButton());
    EXPECT_EQ(boxes(), std::vector{box("请选择打印机站点!", "提示")});
    press("确定");
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());
    EXPECT_FALSE(boxShown("取消成功"));
}

// An empty printer answer must still give a full page of numbered fillers, and must not act as a
// filter that hides the tickets.
TEST_F(PrinterPopUp, WithoutPrintersTheTicketTabShowsEveryWaitingTicket)
{
    server->scriptAnswer("getDataBySql", rt::Value::array());
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    EXPECT_EQ(rows(p->printerList())[0], filler(1, 10));
    clickTab("厨打信息");
    EXPECT_EQ(rows(p->leftList())[0], filler(1, 3));
    EXPECT_EQ(rows(p->ticketList())[3][4], "青岛啤酒");
}

// Goes through the choices the cancel button tells apart: nothing chosen asks for a printer, a
// printer alone asks for confirmation, and chosen tickets are sent without a question. The steps
// build on each other, because the tickets cancelled in one are missing from the list in the next.
TEST_F(PrinterPopUp, CancellingAllOfAPrinterOrTheChosenTickets)
{
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    clickTab("厨打信息");

    // nothing chosen
    clickButton(p->cancelButton());
    EXPECT_EQ(boxes(), std::vector{box("请选择打印机站点!", "提示")});
    press("确定");
    EXPECT_TRUE(boxes().empty());

    // a printer chosen, no ticket: asks first; "否" sends nothing
    clickRow(p->leftList(), 0);
    clickButton(p->cancelButton());
    EXPECT_EQ(boxes(), std::vector{box("确定要取消该打印机下的所有厨打？", "提示", {"是", "否"})});
    EXPECT_FALSE(ui->savePng("printer_popup_confirm").isEmpty());
    press("否");
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());

    // the printer's tickets on the server: two waiting, one printed yesterday
    const QString ticketsOfP01 =
        "SELECT id, isprint, IFNULL(class1, '') FROM pos_dishcard WHERE printer = 'P01' ORDER BY id";
    // Read from the database, as the screen lists waiting tickets and would not show 7005, which
    // is already printed.
    const auto before = server->db().query(ticketsOfP01);
    ASSERT_EQ(before.rows.size(), 3u);
    EXPECT_EQ(ticketRows(before), (Rows{{"7001", "F", ""}, {"7002", "F", ""}, {"7005", "T", ""}}));

    clickButton(p->cancelButton());
    // Counted while the question is still open, so the one extra load expected below can come only
    // from the answer "是".
    const int loads = server->callsTo("getPosDishcardList").size();
    press("是");
    ASSERT_EQ(server->callsTo("updateDataBySql").size(), 1);
    EXPECT_EQ(text(server->callsTo("updateDataBySql")[0].arg(0)),
              "UPDATE pos_dishcard SET isprint = 'T',class1 = 'X' WHERE hotel_group_id = 1 AND hotel_id = 11 "
              "AND printer = 'P01' AND isprint = 'F'");
    // only the waiting ones are cancelled; the printed ticket keeps its record
    EXPECT_EQ(ticketRows(server->db().query(ticketsOfP01)),
              (Rows{{"7001", "T", "X"}, {"7002", "T", "X"}, {"7005", "T", ""}}));
    // Counted over the whole table, so a cancelled ticket of another printer would raise it above
    // 2.
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_dishcard WHERE class1 = 'X'").toInt(), 2);
    EXPECT_EQ(boxes(), std::vector{box("取消成功", "提示")});
    EXPECT_EQ(server->callsTo("getPosDishcardList").size(), loads + 1);
    EXPECT_EQ(server->callsTo("getDataBySql").size(), 1);   // printers not reloaded
    press("确定");
    // the printer stays chosen, and its tickets are gone
    EXPECT_TRUE(rowBlue(p->leftList(), 0));
    EXPECT_EQ(rows(p->ticketList())[0], filler(1, 8));

    // chosen tickets go at once, as received
    clickRow(p->leftList(), 0);
    // The click before this one took the choice off P01, so the list shows the other printers'
    // tickets again and row 0 is ticket 7003 of P02.
    clickRow(p->ticketList(), 0);
    EXPECT_EQ(rows(p->ticketList())[0][4], "拍黄瓜");
    EXPECT_TRUE(rowBlue(p->ticketList(), 0));
    clickButton(p->cancelButton());
    ASSERT_EQ(server->callsTo("updatePosDishCardList").size(), 1);
    auto sent = server->callsTo("updatePosDishCardList")[0].arg(0).asArray();
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->length(), 1u);
    auto first = sent->at(0).asObject();
    EXPECT_EQ(first->className(), "com.zarvelle.entity.PosDishcard");
    EXPECT_EQ(text(first->get("id")), "7003");
    // The ticket is sent back with the values it was loaded with. The screen does not set isprint
    // itself; that the ticket is gone after the reload shows the change was made on the server's
    // side.
    EXPECT_EQ(text(first->get("isprint")), "F");
    EXPECT_EQ(text(first->get("printer")), "P02");
    EXPECT_EQ(boxes(), std::vector{box("取消成功", "提示")});
    press("确定");

    // the cancelled ticket is gone from the reload and its choice with it: the
    // ticket now standing at that position is not chosen, and the next
    // "取消厨打" sends nothing
    EXPECT_EQ(rows(p->ticketList())[0][4], "青岛啤酒");
    EXPECT_FALSE(rowBlue(p->ticketList(), 0));
    clickButton(p->cancelButton());
    EXPECT_EQ(boxes(), std::vector{box("请选择打印机站点!", "提示")});
    press("确定");
    EXPECT_EQ(server->callsTo("updatePosDishCardList").size(), 1);

    // a ticket chosen stays chosen through a reload that still lists it
    clickRow(p->ticketList(), 0);
    // The ticket tab is already on show, so this click serves as a plain reload.
    clickTab("厨打信息");
    EXPECT_EQ(rows(p->ticketList())[0][4], "青岛啤酒");
    EXPECT_TRUE(rowBlue(p->ticketList(), 0));
    clickButton(p->cancelButton());
    ASSERT_EQ(server->callsTo("updatePosDishCardList").size(), 2);
    // Index 1 is the second cancellation; the record of the first is still at index 0.
    sent = server->callsTo("updatePosDishCardList")[1].arg(0).asArray();
    ASSERT_EQ(sent->length(), 1u);
    EXPECT_EQ(text(sent->at(0).get("id")), "7004");
    EXPECT_EQ(boxes(), std::vector{box("取消成功", "提示")});
    press("确定");

    // nothing left
    EXPECT_EQ(rows(p->ticketList())[0], filler(1, 8));
    clickButton(p->cancelButton());
    EXPECT_EQ(boxes(), std::vector{box("请选择打印机站点!", "提示")});
    EXPECT_EQ(server->callsTo("updatePosDishCardList").size(), 2);
}

// A choice made on one page must survive turning to the next, and both tickets must go out in a
// single call.
TEST_F(PrinterPopUp, TicketsOfSeveralPagesAreChosenTogether)
{
    std::vector<rt::Value> many;
    for (int i = 0; i < 15; ++i)
        many.push_back(ticket(QString::number(7300 + i), "P01"));
    server->scriptAnswer("getPosDishcardList", rt::Value::array(many));
    server->scriptAnswer("getPosDishcardList", rt::Value::array(many));
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    clickTab("厨打信息");
    clickRow(p->ticketList(), 2);
    // The pop-up has more than one page bar, and the ticket list's is the last one found. Taking
    // the first, as the printer page test does, would turn the wrong list.
    ASSERT_TRUE(ui->click(ui->findAll<widgets::PageBar>(p).back()->nextArrow()));
    settle();
    // Row 1 of page 2 is index 13 + 1 = 14 of the whole list, hence id 7314 below.
    clickRow(p->ticketList(), 1);
    clickButton(p->cancelButton());
    ASSERT_EQ(server->callsTo("updatePosDishCardList").size(), 1);
    auto sent = server->callsTo("updatePosDishCardList")[0].arg(0).asArray();
    ASSERT_EQ(sent->length(), 2u);
    EXPECT_EQ(text(sent->at(0).get("id")), "7302");
    EXPECT_EQ(text(sent->at(1).get("id")), "7314");
}

TEST_F(PrinterPopUp, AFaultKeepsTheListsAndShowsNoSuccess)
{
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    clickTab("厨打信息");
    const Rows before = rows(p->ticketList());

    // Taken by the next click on the tab. The rows of the load before must stay as they were
    // instead of giving way to an empty list.
    server->scriptFault("getPosDishcardList", "Server.Processing", "数据库错误");
    clickTab("厨打信息");
    EXPECT_EQ(rows(p->ticketList()), before);

    // The order matters: the failed ticket cancellation leaves its ticket chosen, and the second
    // case starts by clearing that choice.
    const struct { const char* operation; bool choosePrinter; } cases[] = {
        {"updatePosDishCardList", false}, {"updateDataBySql", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        server->scriptFault(c.operation, "Server.Processing", "数据库错误");
        // Taken anew for each case, so the check below shows that a failed cancellation starts no
        // reload.
        const int loads = server->callsTo("getPosDishcardList").size();
        if (c.choosePrinter) {
            // Clicking the same row again unselects it. The printer must be the sole choice, since
            // that is the case that asks first and then sends updateDataBySql.
            clickRow(p->ticketList(), 0);   // clears the ticket choice
            clickRow(p->leftList(), 0);
            clickButton(p->cancelButton());
            press("是");
        } else {
            clickRow(p->ticketList(), 0);
            clickButton(p->cancelButton());
        }
        EXPECT_EQ(server->callsTo(c.operation).size(), 1);
        EXPECT_FALSE(boxShown("取消成功"));
        EXPECT_EQ(server->callsTo("getPosDishcardList").size(), loads);
    }
    EXPECT_EQ(rows(p->leftList())[0][1], "P01");
    EXPECT_EQ(rows(p->ticketList())[0][7], "P01");
}

// An answer of the wrong type must not disturb the rows on show, and the screen must recover with
// the next proper answer.
TEST_F(PrinterPopUp, ATicketAnswerThatIsNotAListChangesNothing)
{
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    clickTab("厨打信息");
    const Rows before = rows(p->ticketList());

    server->scriptAnswer("getPosDishcardList", rt::Value(QStringLiteral("busy")));
    clickTab("厨打信息");
    EXPECT_EQ(rows(p->ticketList()), before);
    clickRow(p->leftList(), 0);   // no ticket list to filter
    // The row turns blue at once while the tickets stay unfiltered, so the choice is kept
    // separately from the filtering. The next load applies it and leaves the two tickets of P01.
    EXPECT_EQ(rows(p->ticketList()), before);
    EXPECT_TRUE(rowBlue(p->leftList(), 0));

    // the next ticket load filters with the printer chosen meanwhile
    clickTab("厨打信息");
    EXPECT_EQ(rows(p->ticketList())[1][4], "鱼香肉丝");
    EXPECT_EQ(rows(p->ticketList())[2], filler(3, 8));
}

// Session ids and printer codes reach the server text only as literals or
// checked numbers.
struct LiteralCase {
    // Used in two forms: quoted in the printer query and as a bare number in the update. An id
    // that is not made of digits alone can therefore appear in the first but must stop the second.
    const char* hotelId;
    // Arrives as data in the printer answer and goes back out inside a quoted literal of the
    // update.
    const char* printerCode;
    const char* queryEnd;    // the end of the printer query
    const char* updateEnd;   // the end of the cancel-all update; "" when none may be sent
};

// Kept apart from PrinterPopUp because TEST_P needs a fixture that also carries the parameter.
class PrinterPopUpLiterals : public PrinterFixture, public ::testing::WithParamInterface<LiteralCase> {};

TEST_P(PrinterPopUpLiterals, AreQuotedOrRefused)
{
    // The hotel and the printer answer must be in place before the pop-up opens, as opening it
    // sends the query that reads the id and loads the row clicked later.
    const LiteralCase c = GetParam();
    auto h = std::make_shared<model::Hotel>();
    h->setId(c.hotelId);
    UserManager::setHotel(h);
    server->scriptAnswer("getDataBySql", rt::Value::array({printerRow(c.printerCode, "热菜")}));
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    ASSERT_EQ(server->callsTo("getDataBySql").size(), 1);
    // Comparing the end is enough, since the condition on the hotel id closes the query. The full
    // text is printed when the check fails.
    EXPECT_TRUE(text(server->callsTo("getDataBySql")[0].arg(0)).endsWith(c.queryEnd))
        << text(server->callsTo("getDataBySql")[0].arg(0)).toStdString();

    clickTab("厨打信息");
    clickRow(p->leftList(), 0);
    clickButton(p->cancelButton());
    press("是");
    const auto updates = server->callsTo("updateDataBySql");
    // An empty end means the update must be held back even though "是" was pressed, and no success
    // may be reported.
    if (QString(c.updateEnd).isEmpty()) {
        EXPECT_TRUE(updates.isEmpty());
        EXPECT_FALSE(boxShown("取消成功"));
    } else {
        ASSERT_EQ(updates.size(), 1);
        EXPECT_TRUE(text(updates[0].arg(0)).endsWith(c.updateEnd)) << text(updates[0].arg(0)).toStdString();
    }
}

// A quote inside a code is doubled, so P'9 becomes 'P''9'. A backslash is doubled as well: where
// it escapes the next character, x\' with only its quote doubled would end the literal early and
// the rest would be read as SQL. The last two ids stay quoted text in the query but stop the
// update, and the minus sign of -11 is enough for that.
INSTANTIATE_TEST_SUITE_P(
    Hostile, PrinterPopUpLiterals,
    ::testing::Values(
        LiteralCase{"11", "P'9", "hotel_id = '11'", "hotel_id = 11 AND printer = 'P''9' AND isprint = 'F'"},
        LiteralCase{"11", "x\\' OR 1=1 --", "hotel_id = '11'", "AND printer = 'x\\\\'' OR 1=1 --' AND isprint = 'F'"},
        LiteralCase{"11 OR 1=1", "P01", "hotel_id = '11 OR 1=1'", ""},
        LiteralCase{"-11", "P01", "hotel_id = '-11'", ""}));

} // namespace
