// The table map against the test server: the request each caller sends, the
// rows the server answers over its database (full rows and link candidates)
// and the rows each caller keeps; and the server's rules for the table
// operations (cancel a bill, link bills, change the table, cancel a warning),
// checked in its database rows.

#include "RemotingFixture.h"

#include "entity/PosMaster.h"
#include "entity/RightsRules.h"
#include "service/CodeCacheFacadeService.h"
#include "service/PosMasterFacade.h"
#include "service/TableMapQuery.h"

#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"

#include <map>

namespace {

using model::TableMapRow;

// Supplies the hotel group, hotel, business date and shift of the queries. These four come back as
// the first arguments of getTableMap, as "1", "11", "2026-12-27" and "1"; the reservation query
// alone replaces the shift with its own.
const TableMapSession kSession{QStringLiteral("1"), QStringLiteral("11"), QDate(2026, 12, 27), QStringLiteral("1")};

// Reads one value as text, binding params to the question marks in the SQL. A null or undefined
// result becomes "<null>", so a comparison with "" or "0" cannot pass by accident when the value
// is absent.
QString cell(fake::PosServer& s, const QString& sql, const std::vector<rt::Value>& params = {})
{
    const rt::Value v = s.db().scalar(sql, params);
    return v.isNullOrUndefined() ? QStringLiteral("<null>") : v.toString();
}

// The helpers turn callback-style calls into plain return values: each starts the call, then runs
// waitFor until the callback has set a flag. They return values, so they use EXPECT rather than
// ASSERT, which needs a void function; after a wait that runs out, the failure is recorded and the
// caller gets an empty result.
class TableMap : public RemotingTest {
protected:
    std::vector<TableMapRow> load(const TableMapQuery& q)
    {
        // The flag is kept apart from the rows, so an answer with no rows still ends the wait and
        // is not mistaken for one that never came.
        bool done = false;
        std::vector<TableMapRow> rows;
        TableMapQuery::load(q, [&](std::vector<TableMapRow> r) {
            rows = std::move(r);
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return rows;
    }
    // Keys the rows by table code. emplace keeps the first row of a repeated code, so the size of
    // the map counts distinct tables, and the server's row order is lost.
    std::map<QString, TableMapRow> byTable(const TableMapQuery& q)
    {
        std::map<QString, TableMapRow> out;
        for (auto& r : load(q)) out.emplace(r.tableCode(), r);
        return out;
    }
    // Keeps the answer's order and any repeated code, so its size is the number of rows and a
    // comparison with a one-element list also proves there was no second row.
    QStringList tables(const TableMapQuery& q)
    {
        QStringList out;
        for (const auto& r : load(q)) out << r.tableCode();
        return out;
    }
    // The answer of one call made by `send` with a success callback.
    template <class Send>
    QString answer(Send send)
    {
        bool done = false;
        QString text;
        send([&](rt::ResultEvent& e) {
            // A null answer and an empty text both come back as an empty string here, so a test
            // for a non-empty reply means that the server answered with some value.
            text = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return text;
    }
};

} // namespace

// Each query is loaded for its wire effect alone: the call the server recorded must carry three
// session values followed by the five arguments listed with the case.
TEST_F(TableMap, EachCallerSendsItsArguments)
{
    // Cells are read by position: 6 is the table code, 8 the state and 10 the bill number. The
    // last one is what the link dialog case below expects in the place of the type.
    TableMapRow chosen(rt::Value::array({rt::Value("1"), rt::Value("11"), rt::Value("100"), rt::Value(""), rt::Value(""),
                                         rt::Value(""), rt::Value("B02"), rt::Value("玫瑰厅"), rt::Value("2"),
                                         rt::Value("占用"), rt::Value("P2612270003")}));
    // An empty outlet list or type goes out as "all", while an empty state stays empty; several
    // outlets are joined by a comma. Choices of the form code-name are cut at the dash, so "3-晚班"
    // sends "3". The tables "L01" and "A02" appear in no argument list, because leaving them out
    // is done on the rows after the answer.
    const struct {
        const char* caller;
        TableMapQuery query;
        QStringList args;   // shift, pccode, status, type, flag
    } cases[] = {
        {"table map", TableMapQuery::forTableMap(kSession, {}, "", ""), {"1", "all", "", "all", "2"}},
        {"table map filtered",
         TableMapQuery::forTableMap(kSession, {QStringLiteral("100"), QStringLiteral("200")}, "2", "B"),
         {"1", "100,200", "2", "B", "2"}},
        {"change table", TableMapQuery::forChangeTable(kSession, "100"), {"1", "100", "", "all", "2"}},
        {"auxiliary tables", TableMapQuery::forAuxiliaryTables(kSession, "200", "L01"), {"1", "200", "0", "all", "2"}},
        {"staged hand-over", TableMapQuery::forStagedHandOver(kSession, ""), {"1", "all", "", "all", "2"}},
        {"staged hand-over, one outlet", TableMapQuery::forStagedHandOver(kSession, "200"), {"1", "200", "", "all", "2"}},
        {"line transfer", TableMapQuery::forLineTransfer(kSession), {"1", "all", "", "all", "2"}},
        {"dish copy", TableMapQuery::forDishCopy(kSession, "A02"), {"1", "all", "", "all", "2"}},
        {"reservation tables", TableMapQuery::forReservationTables(kSession, "3-晚班", "100-中餐厅"),
         {"3", "100", "0", "all", "2"}},
        {"link dialog", TableMapQuery::forLinkDialog(kSession, chosen), {"1", "all", "2", "P2612270003", "4"}},
    };
    for (const auto& c : cases) {
        // Empties the record so that a size of 1 and the index 0 below refer to this case's call
        // and not to an earlier one.
        server->clearRecords();
        TableMapQuery::load(c.query, {});
        // Also waits for the pending-call counter to return to 0, so one case does not run into
        // the next. It must be an ASSERT, since the following line indexes the first recorded
        // call.
        ASSERT_TRUE(waitFor([&] { return server->calls().size() == 1 && Service::num == 0; })) << c.caller;
        const auto& got = server->calls()[0];
        EXPECT_EQ(got.destination, "posResFacade") << c.caller;
        EXPECT_EQ(got.operation, "getTableMap") << c.caller;
        QStringList args;
        // An argument of another type is replaced by a marker, so a number 1 cannot pass for the
        // text "1".
        for (const auto& a : got.args) args << (a.isString() ? a.asString() : QStringLiteral("<not text>"));
        EXPECT_EQ(args, QStringList({"1", "11", "2026-12-27"}) + c.args) << c.caller;
    }
}

TEST_F(TableMap, TheServerAnswersAFullRowPerTable)
{
    auto rows = byTable(TableMapQuery::forTableMap(kSession, {}, "", ""));
    // A lower bound leaves room for more tables in the test data, yet keeps the loop below from
    // passing on an empty map.
    ASSERT_GE(rows.size(), 30u);
    for (const auto& [code, r] : rows) EXPECT_EQ(r.cells()->length(), std::size_t(TableMapRow::kPositions)) << code.toStdString();

    // The four flag characters each stand for one trait of the bill: in "1010" the first is the
    // head chef and the third printed, in "0100" the second is hung, in "0001" the fourth is the
    // timed dish. Tables without a bill, and the reserved B05, have no flags at all. B02 and B03
    // share a link group named after B02's own bill.
    const struct {
        const char* table;
        const char* state;
        const char* accnt;
        const char* linkGroup;
        const char* flags;   // the first four characters
        const char* orderMark;
        const char* warning;
        const char* weChat;
    } cases[] = {
        {"A01", "0", "", "", "", "0", "0", "0"},
        {"A02", "2", "P2612270001", "", "0000", "0", "0", "0"},
        {"A05", "2", "P2612270002", "", "1010", "0", "0", "0"},   // head chef, printed
        {"B02", "2", "P2612270003", "P2612270003", "0000", "0", "0", "0"},
        {"B03", "2", "P2612270004", "P2612270003", "0000", "0", "0", "0"},
        {"L02", "2", "P2612270005", "", "0100", "0", "0", "0"},   // a hung bill holds its table
        {"C01", "2", "P2612270006", "", "0001", "1", "1", "0"},   // timed dish, unsent line, warned
        {"B05", "1", "R2612270001", "", "", "0", "0", "0"},       // reserved
        {"A09", "0", "", "", "", "0", "0", "1"},                  // a WeChat order waits
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        // Has to stop the test when the table is missing, because at() on the next line throws for
        // an unknown key.
        ASSERT_TRUE(rows.count(table)) << c.table;
        const TableMapRow& r = rows.at(table);
        EXPECT_EQ(r.state(), c.state) << c.table;
        EXPECT_EQ(r.accnt(), c.accnt) << c.table;
        EXPECT_EQ(r.linkGroup(), c.linkGroup) << c.table;
        // Compares the two methods with each other instead of with a column, so linked and
        // unlinked cases alike check that the icon follows the link.
        EXPECT_EQ(r.showsLinkIcon(), r.isLinked()) << c.table;
        EXPECT_EQ(r.billFlags().left(4), c.flags) << c.table;
        EXPECT_EQ(r.at(TableMapRow::OrderMark), c.orderMark) << c.table;
        EXPECT_EQ(r.at(TableMapRow::Warning), c.warning) << c.table;
        EXPECT_EQ(r.at(TableMapRow::WeChat), c.weChat) << c.table;
        EXPECT_EQ(r.hotelGroupId(), "1") << c.table;
        EXPECT_EQ(r.hotelId(), "11") << c.table;
        EXPECT_EQ(r.serverCode(), "LOCAL01") << c.table;
    }
    // The note differs with what holds the table: the reserved B05 shows a guest's name, A05 with
    // its open bill shows the number of persons.
    EXPECT_EQ(rows.at("B05").shownNote(), "张先生");
    EXPECT_EQ(rows.at("A05").shownNote(), "6人");
    EXPECT_EQ(rows.at("L01").pccode(), "200");
}

// No table count is written down. The expected sizes are counted on the client from the unfiltered
// map and compared with what the server returns when it does the filtering, so added tables do not
// break the test.
TEST_F(TableMap, TheServerNarrowsByOutletsTypeAndState)
{
    auto all = tables(TableMapQuery::forTableMap(kSession, {}, "", ""));
    // Loads the whole map again on each call and counts the rows that satisfy the predicate.
    auto count = [&](const std::function<bool(const TableMapRow&)>& f) {
        int n = 0;
        for (const auto& r : load(TableMapQuery::forTableMap(kSession, {}, "", ""))) n += f(r) ? 1 : 0;
        return n;
    };
    const int inBar = count([](const TableMapRow& r) { return r.pccode() == "200"; });
    const int rooms = count([](const TableMapRow& r) { return r.at(3) == "B"; });
    // Without a match in the unfiltered map, the comparisons below would hold as 0 equals 0 and
    // prove nothing about the filter.
    ASSERT_GT(inBar, 0);
    ASSERT_GT(rooms, 0);
    EXPECT_EQ(tables(TableMapQuery::forTableMap(kSession, {QStringLiteral("200")}, "", "")).size(), inBar);
    // Outlets 100 and 200 together cover all tables, so naming both must give as many rows as
    // naming none.
    EXPECT_EQ(tables(TableMapQuery::forTableMap(kSession, {QStringLiteral("100"), QStringLiteral("200")}, "", "")).size(),
              all.size());
    EXPECT_EQ(tables(TableMapQuery::forTableMap(kSession, {}, "", "B")).size(), rooms);
    // Outlet and type narrow together: a row has to meet both conditions.
    for (const auto& r : load(TableMapQuery::forTableMap(kSession, {QStringLiteral("100")}, "", "B")))
        EXPECT_TRUE(r.pccode() == "100" && r.at(3) == "B");
    // the state tabs: the three sets make up the whole map
    const auto free = tables(TableMapQuery::forTableMap(kSession, {}, "0", ""));
    const auto reserved = tables(TableMapQuery::forTableMap(kSession, {}, "1", ""));
    const auto inUse = tables(TableMapQuery::forTableMap(kSession, {}, "2", ""));
    // B05 is the only reserved table in the test data; a further reservation there would have to
    // be added to this list.
    EXPECT_EQ(reserved, QStringList{"B05"});
    EXPECT_TRUE(inUse.contains("L02"));
    // Equal sums mean that no table is missing from the three tabs; a table counted in two of them
    // would have to be offset by a missing one, which the checks on L02 and B05 guard for the hung
    // and the reserved table.
    EXPECT_EQ(free.size() + reserved.size() + inUse.size(), all.size());
    EXPECT_FALSE(free.contains("B05"));
}

TEST_F(TableMap, EachCallerKeepsItsRows)
{
    // change table: free tables of the bill's outlet only
    const auto change = load(TableMapQuery::forChangeTable(kSession, "100"));
    // The loop after it would pass on an empty list, so there must be at least one row to examine.
    ASSERT_FALSE(change.empty());
    for (const auto& r : change) EXPECT_TRUE(r.isFree() && r.pccode() == "100") << r.tableCode().toStdString();
    // auxiliary tables: free, without the table being opened
    const auto aux = tables(TableMapQuery::forAuxiliaryTables(kSession, "100", "A01"));
    // A01 is itself a free table, so only the exclusion by the caller can account for its absence;
    // A03 shows that other free tables stay.
    EXPECT_FALSE(aux.contains("A01"));
    EXPECT_TRUE(aux.contains("A03"));
    // dish copy: tables in use without the bill's own
    const auto copy = tables(TableMapQuery::forDishCopy(kSession, "A02"));
    // A02 is in use and would match the state, which makes its absence the work of the exclusion.
    // L02 counts as in use although its bill is hung, while the reserved B05 does not.
    EXPECT_FALSE(copy.contains("A02"));
    EXPECT_TRUE(copy.contains("B02"));
    EXPECT_TRUE(copy.contains("L02"));
    EXPECT_FALSE(copy.contains("B05"));
    // a row without a state is dropped by a caller that keeps one state
    server->scriptAnswer("getTableMap",
                         rt::Value::array({rt::Value::array({rt::Value("1"), rt::Value("11"), rt::Value("100"), rt::Value(""),
                                                             rt::Value(""), rt::Value(""), rt::Value("X1")}),
                                           rt::Value::array({rt::Value("1"), rt::Value("11"), rt::Value("100"), rt::Value(""),
                                                             rt::Value(""), rt::Value(""), rt::Value("X2"), rt::Value(""),
                                                             rt::Value("2")})}));
    // The first scripted row ends at position 6, the table code, and so has no cell at position 8.
    // The second has nine cells with "2" in the last, which is the state this caller keeps.
    EXPECT_EQ(tables(TableMapQuery::forLineTransfer(kSession)), QStringList{"X2"});
    // The table map with no state chosen does not sort rows by state, so even a row of a single
    // cell reaches the caller.
    server->scriptAnswer("getTableMap", rt::Value::array({rt::Value::array({rt::Value("1")})}));
    EXPECT_EQ(tables(TableMapQuery::forTableMap(kSession, {}, "", "")).size(), 1);
}

// Since no callback is expected, the test cannot wait for one. It waits until the call is recorded
// and the counter is back at 0, then settles a little longer so that a late callback would still
// be noticed.
TEST_F(TableMap, AnAnswerThatIsNoListReachesNoCaller)
{
    server->scriptAnswer("getTableMap", rt::Value(QStringLiteral("error")));
    bool called = false;
    TableMapQuery::load(TableMapQuery::forTableMap(kSession, {}, "", ""), [&](std::vector<TableMapRow>) { called = true; });
    ASSERT_TRUE(waitFor([&] { return server->calls().size() == 1 && Service::num == 0; }));
    settle(50);
    EXPECT_FALSE(called);
}

TEST_F(TableMap, LinkCandidatesAreTheOpenBills)
{
    // Takes a copy of the row, because the map it comes from is a temporary that is gone after
    // this statement.
    const TableMapRow chosen = byTable(TableMapQuery::forTableMap(kSession, {}, "", "")).at("B02");
    bool done = false;
    std::vector<model::LinkCandidateRow> rows;
    // Link candidates have their own row type and loader, though the request is built by the same
    // query class; the chosen row supplies the bill number that goes out with it.
    TableMapQuery::loadLinkCandidates(TableMapQuery::forLinkDialog(kSession, chosen), [&](auto r) {
        rows = std::move(r);
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // Keyed by bill number rather than by table, since the dialog chooses among bills.
    std::map<QString, model::LinkCandidateRow> byAccnt;
    for (const auto& r : rows) byAccnt.emplace(r.accnt(), r);
    ASSERT_TRUE(byAccnt.count("P2612270003"));   // the chosen bill is among them
    EXPECT_EQ(byAccnt.at("P2612270004").tableCode(), "B03");
    EXPECT_EQ(byAccnt.at("P2612270004").tableDescript(), "兰花厅");
    EXPECT_EQ(byAccnt.at("P2612270004").linkGroup(), "P2612270003");
    EXPECT_EQ(byAccnt.at("P2612270004").pccode(), "100");
    // A bill outside any group answers an empty text here, not a missing row.
    EXPECT_EQ(byAccnt.at("P2612270001").linkGroup(), "");
    EXPECT_FALSE(byAccnt.count("P2612270005"));   // a hung bill is not linked
}

TEST_F(TableMap, CancellingABillCountsSentDishesThenVoidsIt)
{
    // The first argument selects the mode: false only asks and gets back the number of sent
    // dishes, true carries out the cancel and gets "1" on success. The same "1" therefore means
    // one dish in the first mode and done in the second.
    auto revoke = [&](bool sure, const char* accnt, const char* reason) {
        return answer([&](ResultHandler ok) {
            PosMasterFacade::updateMasterRevoke(sure, QString::fromLatin1(accnt), QStringLiteral("1"), QStringLiteral("ADMIN"),
                                                QStringLiteral("501"), QString::fromUtf8(reason), ok);
        });
    };
    // the pre-check changes nothing
    EXPECT_EQ(revoke(false, "P2612270003", "消单"), "2");
    EXPECT_EQ(revoke(false, "P2612270006", "消单"), "1");   // the unsent line does not count
    // "I" is the state of an open bill; finding it unchanged after the question shows that asking
    // has no effect on the header.
    EXPECT_EQ(cell(*server, "SELECT sta FROM pos_master WHERE accnt = 'P2612270003'"), "I");
    // the cancel voids the bill with its reason and frees the table
    EXPECT_EQ(revoke(true, "P2612270006", "02/客人取消"), "1");
    // Joins three columns so that one query checks them together. If one of them were null, the
    // whole expression would be null and cell would return "<null>".
    EXPECT_EQ(cell(*server, "SELECT sta || '|' || reason || '|' || modify_user FROM pos_master WHERE accnt = 'P2612270006'"),
              "X|02/客人取消|ADMIN");
    // The two tables are treated differently: no line may remain in pos_order, whereas lines in
    // pos_detail may stay as long as they are marked "X".
    EXPECT_EQ(cell(*server, "SELECT COUNT(*) FROM pos_order WHERE accnt = 'P2612270006'"), "0");
    EXPECT_EQ(cell(*server, "SELECT COUNT(*) FROM pos_detail WHERE accnt = 'P2612270006' AND sta <> 'X'"), "0");
    EXPECT_EQ(byTable(TableMapQuery::forTableMap(kSession, {}, "", "")).at("C01").state(), "0");
    // a bill that is no longer open is refused in words
    EXPECT_NE(revoke(true, "P2612270006", "02/客人取消"), "1");
    EXPECT_NE(revoke(true, "P2612270005", "02/客人取消"), "1");   // hung
    // The refusal must leave the hung bill in state "S" and not half cancelled.
    EXPECT_EQ(cell(*server, "SELECT sta FROM pos_master WHERE accnt = 'P2612270005'"), "S");
    // For an unknown bill the question must not answer "0", which would read as a bill without
    // sent dishes that may be cancelled.
    EXPECT_NE(revoke(false, "P0000000000", "消单"), "0");
}

TEST_F(TableMap, ChangingATableMovesTheBillToAFreeTableOfItsOutlet)
{
    // Plants a payment line at the old table, so that it can be seen to lag behind after the move
    // and to catch up after the synchronising call.
    server->db().exec("INSERT INTO pos_account (hotel_group_id, hotel_id, accnt, tableno, pccode, credit) "
                      "VALUES (1, 11, 'P2612270002', 'A05', '100', '10.00')");
    // The bill is fixed to P2612270002, which sits at A05; the cases vary only the two tables.
    auto move = [&](const char* from, const char* to) {
        return answer([&](ResultHandler ok) {
            PosMasterFacade::updateTableNoByAccnt(QStringLiteral("2026-12-27"), QStringLiteral("P2612270002"),
                                                  QStringLiteral("1"), QString::fromLatin1(from), QString::fromLatin1(to), ok);
        });
    };
    // Each case breaks one condition and must leave the bill at A05. In the last one the target
    // A06 is free, as the later successful move shows, so the refusal comes from the wrong
    // starting table.
    const struct {
        const char* from;
        const char* to;
        const char* tableAfter;
    } refused[] = {
        {"A05", "A02", "A05"},   // in use
        {"A05", "B05", "A05"},   // reserved
        {"A05", "L03", "A05"},   // another outlet
        {"A05", "Z99", "A05"},   // no such table
        {"A01", "A06", "A05"},   // not the bill's table
    };
    for (const auto& c : refused) {
        // Refusals and successes both answer with some text, so the reply cannot tell them apart
        // here; the table number in the database does.
        EXPECT_FALSE(move(c.from, c.to).isEmpty()) << c.to;
        EXPECT_EQ(cell(*server, "SELECT tableno FROM pos_master WHERE accnt = 'P2612270002'"), c.tableAfter) << c.to;
    }
    EXPECT_FALSE(move("A05", "A06").isEmpty());
    // The move changes the header and its dish lines in one call, but leaves the payment lines for
    // the separate call below.
    EXPECT_EQ(cell(*server, "SELECT tableno FROM pos_master WHERE accnt = 'P2612270002'"), "A06");
    EXPECT_EQ(cell(*server, "SELECT tableno FROM pos_detail WHERE accnt = 'P2612270002'"), "A06");
    // the follow-up call resynchronises the payment lines with the header
    EXPECT_EQ(cell(*server, "SELECT tableno FROM pos_account WHERE accnt = 'P2612270002'"), "A05");
    PosMasterFacade::updatePosAccntSyncByPosMasterChanged(QStringLiteral("1"), QStringLiteral("11"),
                                                          QStringLiteral("P2612270002"));
    // This call is made without a callback, so its end is seen from the server's record and the
    // pending counter.
    ASSERT_TRUE(waitFor([&] { return Service::num == 0 && !server->callsTo("updatePosAccntSyncByPosMasterChanged").isEmpty(); }));
    settle(20);
    EXPECT_EQ(cell(*server, "SELECT tableno FROM pos_account WHERE accnt = 'P2612270002'"), "A06");
    const auto rows = byTable(TableMapQuery::forTableMap(kSession, {}, "", ""));
    // The map follows the bill's table number: A05 becomes free and A06 shows the bill, with no
    // separate change to the tables.
    EXPECT_TRUE(rows.at("A05").isFree());
    EXPECT_EQ(rows.at("A06").accnt(), "P2612270002");
}

TEST_F(TableMap, LinkingJoinsAndTakesApartGroups)
{
    // Both lists end each bill number with a comma and leave out the chosen bill, which is passed
    // as accnt together with its present group in pcrec. The difference between the old and the
    // new list tells who joins and who leaves.
    auto link = [&](const char* oldAccnts, const char* newAccnts, const char* accnt, const char* pcrec) {
        return answer([&](ResultHandler ok) {
            PosMasterFacade::updateMasterByLink(QString::fromLatin1(oldAccnts), QString::fromLatin1(newAccnts),
                                                QString::fromLatin1(accnt), QString::fromLatin1(pcrec), ok);
        });
    };
    // The link group of bills P2612270001 to P2612270005 after each step
    // ("-" no group; "3" stands for P2612270003 and so on).
    auto groups = [&] {
        QStringList out;
        // Ordering by bill number ties each place in the result to one bill: "- - 3 3 -" says that
        // bills 3 and 4 are in the group of bill 3. IFNULL makes a missing group and an empty one
        // look alike.
        for (const auto& r : server->db().query("SELECT IFNULL(pcrec, '') FROM pos_master WHERE accnt BETWEEN "
                                                "'P2612270001' AND 'P2612270005' ORDER BY accnt")
                                 .rows)
            out << (r[0].toString().isEmpty() ? QStringLiteral("-") : r[0].toString().right(1));
        return out.join(QLatin1Char(' '));
    };
    // The steps build on one another, so their order matters. In the first, bill 1 is only in the
    // new list and joins group 3; in the second, bill 4 is only in the old list and leaves. In the
    // third the new list is empty, and bill 3, left alone, loses its group as well. In the fourth
    // pcrec is empty, so the group takes the chosen bill's number, 2. The last changes nothing.
    const struct {
        const char* step;
        const char *oldAccnts, *newAccnts, *accnt, *pcrec;
        const char* groupsAfter;
    } steps[] = {
        {"a bill in no group joins B02's group", "P2612270004,", "P2612270004,P2612270001,", "P2612270003", "P2612270003",
         "3 - 3 3 -"},
        {"a member unchecked leaves it", "P2612270004,P2612270001,", "P2612270001,", "P2612270003", "P2612270003",
         "3 - 3 - -"},
        {"the last member gone, the group is no more", "P2612270001,", "", "P2612270003", "P2612270003", "- - - - -"},
        {"two bills in no group form one under the chosen bill", "", "P2612270004,", "P2612270002", "", "- 2 - 2 -"},
        {"a hung bill cannot be linked", "", "P2612270005,", "P2612270001", "", "- 2 - 2 -"},
    };
    // Fixes the starting point that the first step relies on; if the test data changes, this fails
    // before the steps do.
    EXPECT_EQ(groups(), "- - 3 3 -");
    for (const auto& c : steps) {
        EXPECT_FALSE(link(c.oldAccnts, c.newAccnts, c.accnt, c.pcrec).isEmpty()) << c.step;
        EXPECT_EQ(groups(), c.groupsAfter) << c.step;
    }
    // the map shows the new group on both tiles
    const auto rows = byTable(TableMapQuery::forTableMap(kSession, {}, "", ""));
    // A05 holds bill 2 and B03 bill 4, so both tiles must carry bill 2's number, including the
    // tile of the chosen bill itself.
    EXPECT_EQ(rows.at("A05").linkGroup(), "P2612270002");
    EXPECT_EQ(rows.at("B03").linkGroup(), "P2612270002");
    EXPECT_TRUE(rows.at("B03").showsLinkIcon());
    EXPECT_FALSE(rows.at("B02").isLinked());
}

TEST_F(TableMap, CancellingAWarningClearsPosition17)
{
    // The warning has to be there first, or the check after the cancel would pass without the
    // cancel having done anything.
    ASSERT_TRUE(byTable(TableMapQuery::forTableMap(kSession, {}, "", "")).at("C01").hasWarning());
    // The reply is not looked at; going through answer only makes the test wait until the server
    // has finished.
    answer([](ResultHandler ok) { PosMasterFacade::updateMasterCancelWarning(QStringLiteral("P2612270006"), ok); });
    // The warning row is kept and marked "X" rather than deleted, and the map leaves it out from
    // then on.
    EXPECT_EQ(cell(*server, "SELECT sta FROM pos_warning WHERE accnt = 'P2612270006'"), "X");
    EXPECT_FALSE(byTable(TableMapQuery::forTableMap(kSession, {}, "", "")).at("C01").hasWarning());
}

TEST_F(TableMap, OnlyAFreeTableTakesANewBill)
{
    // A03 is free, A02 has an open bill, L02 a hung one and B05 a reservation, so each way of
    // holding a table is tried once against a free one.
    const struct {
        const char* table;
        bool opened;
    } cases[] = {{"A03", true}, {"A02", false}, {"L02", false}, {"B05", false}};
    for (const auto& c : cases) {
        auto header = std::make_shared<model::PosMaster>();
        header->setTableno(QString::fromLatin1(c.table));
        header->setPccode(QStringLiteral("100"));
        const QString reply = answer([&](ResultHandler ok) { PosMasterFacade::savePosMaster(header, QStringLiteral("501"), ok); });
        // the client takes a first piece longer than two characters for the new bill number
        EXPECT_EQ(reply.section(QLatin1Char(','), 0, 0).size() > 2, c.opened) << c.table << " " << reply.toStdString();
        // Counts open bills at the table after the attempt. A03 has 1, the new bill; A02 also has
        // 1, the bill that was there before. L02 has 0 because its bill is hung and not in state
        // "I", and B05 has 0 because a reservation is no open bill.
        EXPECT_EQ(cell(*server, "SELECT COUNT(*) FROM pos_master WHERE tableno = ? AND sta = 'I'",
                       {rt::Value(QString::fromLatin1(c.table))}),
                  c.opened || QString::fromLatin1(c.table) == "A02" ? "1" : "0")
            << c.table;
    }
}

TEST_F(TableMap, TheTableMapRightsAreHeldByOneUserAllAndByAnotherFew)
{
    server->setListAllCachedTables(true);
    // Fetches one cached table by its entity name. The answer is a zlib-compressed byte array that
    // holds an AMF3-encoded list, so it is inflated first and then decoded.
    auto cached = [&](const char* entity) {
        std::shared_ptr<rt::Array> rows;
        CodeCacheFacadeService::findCompressedCache(QDateTime(), QStringLiteral("com.zarvelle.entity.") + entity,
                                                    [&](rt::ResultEvent& e) {
                                                        auto raw = rt::zlib::inflate(e.result().asBytes()->data());
                                                        // Data that cannot be inflated leaves rows null, so
                                                        // the wait below runs out and reports the entity's
                                                        // name.
                                                        if (raw) rows = rt::amf3Decode(*raw).asArray();
                                                    });
        EXPECT_TRUE(waitFor([&] { return rows != nullptr; })) << entity;
        // An empty array in place of null lets the remaining checks run and fail one by one
        // instead of reading through a null pointer.
        return rows ? rows : rt::Array::make();
    };
    const auto catalogue = model::recordsOf<model::UserPosAuth>(cached("UserPosAuth"));
    const auto grants = model::recordsOf<model::UserPosAuthUserAuth>(cached("UserPosAuthUserAuth"));
    // ADMIN must hold all of these rights; the wang column gives the expected result for the
    // second user, who may create and order but not work on the bill at the cashier or change the
    // system.
    const struct {
        const char* right;
        bool wang;
    } rights[] = {{"pos!posOrder!create", true},     {"pos!posOrder!order", true},    {"pos!posCashier!checkOut", false},
                  {"pos!posCashier!link", false},    {"pos!posCashier!change", false}, {"pos!posCashier!revoke", false},
                  {"pos!posSystem!update", false}};
    for (const auto& r : rights) {
        const QString code = QString::fromLatin1(r.right);
        bool described = false;
        // A right counts as described if at least one catalogue entry has its code and a non-empty
        // text; entries with an empty text are passed over.
        for (const auto& a : catalogue) described |= a->code() == code && !a->descript().isEmpty();
        EXPECT_TRUE(described) << r.right;
        EXPECT_TRUE(model::checkRight(code, "ADMIN", "1", "11", grants, catalogue).granted) << r.right;
        EXPECT_EQ(model::checkRight(code, "WANG", "1", "11", grants, catalogue).granted, r.wang) << r.right;
    }
}
