// The test POS server runs the statements it is sent on its SQLite database,
// in the server's dialect, and answers as the server does: single-column rows
// as bare values, faults carrying the database's message, a fault for an
// operation it does not have, lists as arrays or as ArrayCollection.

#include "RemotingFixture.h"

#include "posserver/SqlDialect.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"

#include "runtime/value/Array.h"
#include "runtime/value/Collections.h"

#include <QTimeZone>

namespace {

// Gives SQL NULL a text of its own, so that an expected value can tell it from an empty string.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QStringLiteral("<null>") : v.toString(); }

// The first cell of a statement run straight on the server's database.
QString cellOf(fake::PosServer& s, const QString& sql)
{
    const auto r = s.db().runServerSql(sql, fake::PosDatabase::Mode::Query);
    return r.rows.empty() ? QStringLiteral("<none>") : text(r.rows[0][0]);
}

// What one call came to. On a fault, result stays undefined and only fault is filled.
struct Answer {
    bool done = false;
    rt::Value result;
    QString fault;   // faultString of a fault
};

class PosServerDatabase : public RemotingTest {
protected:
    // Sends one statement through the facade and waits for its end. The update flag picks the
    // service operation, not the kind of statement, so a test can deliberately send a SELECT as an
    // update or the reverse.
    Answer query(const QString& sql, bool update = false)
    {
        // Shared with both callbacks: if the wait gives up, a late answer still writes into a live
        // object and not into a stack frame that is gone.
        auto a = std::make_shared<Answer>();
        auto ok = [a](rt::ResultEvent& e) {
            a->result = e.result();
            a->done = true;
        };
        auto bad = [a](rt::FaultEvent* f) {
            // A fault without an event leaves "?", so a caller that tests fault for emptiness does
            // not take it for a success.
            a->fault = f ? f->faultString() : QStringLiteral("?");
            a->done = true;
        };
        if (update)
            PosSystemFacade::updateDataBySql(sql, ok, bad);
        else
            PosSystemFacade::getDataBySql(sql, ok, bad);
        // An EXPECT, since ASSERT_TRUE can return only from a void function. After a time-out the
        // caller gets an undefined result and an empty fault.
        EXPECT_TRUE(waitFor([a] { return a->done; }));
        return *a;
    }
};

TEST_F(PosServerDatabase, TheServersDialectRunsOnTheDatabase)
{
    // Some rows worth tracing: INSTR looks for ",200," in ",100,200," and finds it at position 5,
    // counted from 1; the commas around the code keep "20" from matching. RIGHT of 'x😀y😀' with 3
    // gives "😀y😀", so whole characters are counted and not UTF-16 units, which would give "y😀".
    // CONCAT turns NULL as soon as one part is NULL, while CONCAT_WS skips that part. LIMIT 1, 1
    // passes over one row and takes the next, here "200".
    const struct {
        // The raw string rows pass their backslashes on untouched, so the dialect reads them and
        // not the C++ compiler: 'x\ny\tz' reaches it with both escapes and has length 5.
        const char* sql;
        // The first cell as text, so a true comparison is expected as "1" and a false one as "0".
        const char* expected;
    } cases[] = {
        // string literals: backslash escapes, doubled quotes, double-quoted texts
        {R"(SELECT 'a\'b')", "a'b"},
        {R"(SELECT 'a''b')", "a'b"},
        {R"(SELECT 'a\\b')", "a\\b"},
        {R"(SELECT "say \"hi\"")", "say \"hi\""},
        {R"(SELECT LENGTH('x\ny\tz'))", "5"},
        {R"(SELECT 'C:\\dir\\' = CONCAT('C:', CHAR(92), 'dir', CHAR(92)))", "1"},
        // functions of the server's dialect
        {"SELECT IFNULL(NULL, 'none')", "none"},
        {"SELECT INSTR(CONCAT(',', '100,200', ','), CONCAT(',', '200', ','))", "5"},
        {"SELECT CONCAT('a', NULL, 'b')", "<null>"},
        {"SELECT CONCAT('A', 1, '-', 2.5)", "A1-2.5"},
        {"SELECT CONCAT_WS('-', 'a', NULL, 'b')", "a-b"},
        {"SELECT LEFT('宫保鸡丁', 2)", "宫保"},
        {"SELECT RIGHT('x😀y😀', 3)", "😀y😀"},
        {"SELECT LEFT('abc', 9)", "abc"},
        {"SELECT SUBSTRING('0010000000', 3, 1)", "1"},
        {"SELECT SUBSTRING('abcdef', 4)", "def"},
        {"SELECT FIND_IN_SET('200', '100,200,300')", "2"},
        {"SELECT FIND_IN_SET('20', '100,200')", "0"},
        {"SELECT FIND_IN_SET('x', NULL)", "<null>"},
        {"SELECT IF(1 > 2, 'yes', 'no')", "no"},
        {"SELECT GROUP_CONCAT(code SEPARATOR ';') FROM (SELECT code FROM pos_pccode ORDER BY code)", "100;200"},
        {"SELECT GROUP_CONCAT(DISTINCT pccode SEPARATOR '|') FROM (SELECT pccode FROM pos_pccode_table ORDER BY id)",
         "100|200"},
        {"SELECT GROUP_CONCAT(code) FROM (SELECT code FROM pos_pccode ORDER BY code)", "100,200"},
        // LIMIT offset, count
        {"SELECT code FROM pos_pccode ORDER BY code LIMIT 1, 1", "200"},
        {"SELECT code FROM pos_pccode ORDER BY code LIMIT 1", "100"},
        // LIKE with the server's escapes
        {R"(SELECT 'a%b' LIKE 'a\%b')", "1"},
        {R"(SELECT 'axb' LIKE 'a\%b')", "0"},
        {R"(SELECT 'a_b' LIKE 'a\_b')", "1"},
        {R"(SELECT 'axb' NOT LIKE 'a\_b')", "1"},
        {"SELECT COUNT(*) FROM pos_ip WHERE code LIKE '%CLOUD%' OR code LIKE 'LOCAL%'", "1"},
        // names in backquotes, comments
        {"SELECT `code` FROM `pos_pccode` WHERE `code` = '200' # the lobby bar", "200"},
        {"SELECT code FROM pos_pccode WHERE code = '100' -- the restaurant", "100"},
        // numbers against texts as the server compares them
        {"SELECT descript FROM pos_printer WHERE hotel_group_id = '1' AND hotel_id = '11' AND code = 'P02'", "凉菜间"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(cellOf(*server, QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected));
    }
}

TEST_F(PosServerDatabase, StatementsThatAreNotOneWellFormedStatementFailWithTheDatabasesMessage)
{
    // Each service operation takes its own kind of statement: an UPDATE or CALL sent as a query
    // faults with "executeQuery", a SELECT sent as an update with "executeUpdate". The calculation
    // procedure takes six arguments; with three it faults on their number, and with all six it
    // still faults when sent as a query.
    const struct {
        const char* sql;
        bool update;
        // Matched with contains, so the wording around this part is free to change.
        const char* message;   // part of the fault string
    } cases[] = {
        {"SELECT nosuch FROM pos_printer", false, "no such column: nosuch"},
        {"SELECT code FROM pos_printers", false, "no such table: pos_printers"},
        {"SELECT code FROM pos_printer WHERE code = 'P01", false, "unterminated"},
        {"SELECT code FROM pos_printer WHERE code = 'P01'; DELETE FROM pos_printer", false, "one statement"},
        {"UPDATE pos_printer SET sta = 'X'", false, "executeQuery"},
        {"SELECT code FROM pos_printer", true, "executeUpdate"},
        {"UPDATE pos_printer SET sta = 'X' WHERE code = 'P01'; DELETE FROM pos_printer", true, "one statement"},
        {"UPDATE pos_printer SET nosuch = 1", true, "no such column: nosuch"},
        {"CALL up_no_such_procedure('1')", true, "PROCEDURE up_no_such_procedure does not exist"},
        {"CALL up_pos_order_mode_calc(1, 11, 'P2612270001')", true, "Incorrect number of arguments"},
        {"CALL up_pos_order_mode_calc(1, 11, 'P2612270001', 'A', '0.10', '0.05')", false, "executeQuery"},
        {"", false, "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const Answer a = query(QString::fromUtf8(c.sql), c.update);
        EXPECT_TRUE(a.fault.contains(QString::fromUtf8(c.message))) << a.fault.toStdString();
    }
    // nothing ran: the printers are all there, unchanged
    EXPECT_EQ(cellOf(*server, "SELECT COUNT(*) FROM pos_printer WHERE sta = 'I'"), "2");
    EXPECT_EQ(cellOf(*server, "SELECT COUNT(*) FROM pos_printer"), "3");
    // every text received is kept, in order
    ASSERT_EQ(server->statements().size(), qsizetype(std::size(cases)));
    EXPECT_EQ(server->statements()[0], "SELECT nosuch FROM pos_printer");
    EXPECT_EQ(server->statements()[3], "SELECT code FROM pos_printer WHERE code = 'P01'; DELETE FROM pos_printer");
}

TEST_F(PosServerDatabase, RowsComeAsTheServerSendsThem)
{
    // one column: the values themselves
    Answer a = query("SELECT code FROM pos_pccode ORDER BY code");
    ASSERT_TRUE(a.result.asArray() != nullptr);
    ASSERT_EQ(a.result.asArray()->length(), 2u);
    // With a single column the element is the value itself. Code that expects a row array here
    // would find a string.
    EXPECT_TRUE(a.result.asArray()->at(0).isString());
    EXPECT_EQ(a.result.asArray()->at(1).toString(), "200");

    // several columns: arrays in select-list order; ids as numbers, amounts as
    // texts with their scale, times as dates
    a = query("SELECT id, code, price, create_datetime FROM pos_plu_all WHERE code = '0101'");
    ASSERT_EQ(a.result.asArray()->length(), 1u);
    const rt::Value row = a.result.asArray()->at(0);
    ASSERT_TRUE(row.asArray() != nullptr);
    EXPECT_TRUE(row.asArray()->at(0).isInt());
    EXPECT_EQ(row.asArray()->at(0).asInt(), 51);
    EXPECT_EQ(row.asArray()->at(1).toString(), "0101");
    // The amount keeps its two decimals because it travels as text; as a number it would read 38.
    EXPECT_EQ(row.asArray()->at(2).toString(), "38.00");
    // A time that is not set arrives as null and not as an empty text.
    EXPECT_TRUE(row.asArray()->at(3).isNull());
    a = query("SELECT modify_datetime, modify_user FROM pos_printer WHERE code = 'P01'");
    // Two columns were selected, so the row is an array and its cell 0 is the time. With
    // modify_datetime alone the value would stand in the list directly.
    const rt::Value stamp = a.result.asArray()->at(0).asArray()->at(0);
    ASSERT_TRUE(stamp.isDate());
    // The stored wall time 15:30 is read at UTC+8; the offset is given in seconds, 8 * 3600.
    EXPECT_EQ(stamp.asDate(), QDateTime(QDate(2026, 12, 20), QTime(15, 30), QTimeZone(8 * 3600)));

    // "select *" in the table's column order: [3] code, [5] address of pos_ip
    a = query("SELECT * FROM pos_ip WHERE hotel_group_id = 1 AND hotel_id = 11");
    const auto cells = a.result.asArray()->at(0).asArray();
    // Cells are read by position, counted from 0, so a column added to the table ahead of these
    // would shift them.
    EXPECT_EQ(cells->at(3).toString(), "LOCAL01");
    EXPECT_EQ(cells->at(5).toString(), "http://127.0.0.1/pos");

    // counts are numbers; nothing found is an empty list
    a = query("SELECT COUNT(*) FROM pos_master WHERE sta IN ('I','C')");
    EXPECT_TRUE(a.result.asArray()->at(0).isNumeric());
    EXPECT_EQ(a.result.asArray()->at(0).toNumber(), 5);
    a = query("SELECT code, descript FROM pos_printer WHERE code = 'none'");
    // A search without hits gives an array of length 0, not null.
    ASSERT_TRUE(a.result.asArray() != nullptr);
    EXPECT_EQ(a.result.asArray()->length(), 0u);

    // told so, the server wraps single values in arrays of one
    server->setSingleColumnRowsWrapped(true);
    a = query("SELECT code FROM pos_pccode ORDER BY code");
    ASSERT_TRUE(a.result.asArray()->at(0).asArray() != nullptr);
    EXPECT_EQ(a.result.asArray()->at(0).asArray()->at(0).toString(), "100");
}

TEST_F(PosServerDatabase, UpdatesChangeTheRowsTheyName)
{
    // The C++ text "\\'" sends a backslash and a quote, which the dialect stores as a lone quote:
    // It's hot.
    Answer a = query("UPDATE pos_printer SET descript = 'It\\'s hot' WHERE hotel_group_id = 1 AND code = 'P01'", true);
    EXPECT_TRUE(a.fault.isEmpty()) << a.fault.toStdString();
    // The result of an update is the number of rows it changed.
    EXPECT_EQ(a.result.toNumber(), 1);
    EXPECT_EQ(cellOf(*server, "SELECT descript FROM pos_printer WHERE code = 'P01'"), "It's hot");
    EXPECT_EQ(cellOf(*server, "SELECT descript FROM pos_printer WHERE code = 'P02'"), "凉菜间");
}

// up_pos_order_mode_calc(group, hotel, bill, mode, dsc, srv): the bill takes
// the mode and rates, its open lines their share of discount and service.
TEST_F(PosServerDatabase, TheModeCalculationProcedureIsCarriedOut)
{
    // A third line for a bill that already has two. Its state 'X' must keep it out of the
    // calculation, and ORDER BY id below puts it last.
    server->db().exec("INSERT INTO pos_detail (hotel_group_id, hotel_id, accnt, code, amount, sta) "
                      "VALUES (1, 11, 'P2612270001', '0201', '12.00', 'X')");
    const Answer a = query("CALL up_pos_order_mode_calc(1, 11, 'P2612270001', 'M\\'1', '0.10', '0.05')", true);
    ASSERT_TRUE(a.fault.isEmpty()) << a.fault.toStdString();
    const auto lines = server->db().query("SELECT code, dsc, srv FROM pos_detail WHERE accnt = 'P2612270001' ORDER BY id");
    ASSERT_EQ(lines.rows.size(), 3u);
    // Discount is 0.10 and service 0.05 of each line: 38.00 gives 3.80 and 1.90, 30.00 gives 3.00
    // and 1.50.
    EXPECT_EQ(text(lines.rows[0][1]), "3.80");   // 38.00
    EXPECT_EQ(text(lines.rows[0][2]), "1.90");
    EXPECT_EQ(text(lines.rows[1][1]), "3.00");   // 30.00
    // Null and not 0.00, so the procedure left this line alone.
    EXPECT_EQ(text(lines.rows[2][1]), "<null>"); // cancelled line
    const auto m = server->billMaster("P2612270001");
    ASSERT_TRUE(m);
    EXPECT_EQ(text(m->get("mode")), "M'1");
    // The bill's totals add up the open lines: 3.80 + 3.00 = 6.80 and 1.90 + 1.50 = 3.40. The
    // cancelled 12.00 would have raised the discount by 1.20 to 8.00.
    EXPECT_EQ(text(m->get("dscamount")), "6.80");
    EXPECT_EQ(text(m->get("srvamount")), "3.40");

    // a bill of another hotel is not found, and nothing changes
    const Answer other = query("CALL up_pos_order_mode_calc(1, 12, 'P2612270001', 'B', '0.50', '0')", true);
    // The bill number exists, but under hotel 11. Number and hotel must both match, otherwise the
    // mode would now read "B".
    EXPECT_TRUE(other.fault.contains("not found"));
    EXPECT_EQ(text(server->billMaster("P2612270001")->get("mode")), "M'1");
}

TEST_F(PosServerDatabase, AnOperationWithoutHandlerIsAFaultNamingIt)
{
    auto a = std::make_shared<Answer>();
    // Built by destination name and not through a facade, so that an operation name of the test's
    // own can be called.
    auto s = Service::create(QStringLiteral("posMasterFacade"), [a](rt::ResultEvent& e) {
        a->result = e.result();
        a->done = true;
    }, [a](rt::FaultEvent* f) {
        a->fault = f ? f->faultString() : QString();
        a->done = true;
    });
    s->call(QStringLiteral("updateNoSuchThing"), {rt::Value(QStringLiteral("x"))});
    ASSERT_TRUE(waitFor([a] { return a->done; }));
    // Still undefined because the result callback did not run; only the fault set done.
    EXPECT_TRUE(a->result.isUndefined());
    EXPECT_TRUE(a->fault.contains("posMasterFacade.updateNoSuchThing")) << a->fault.toStdString();
}

TEST_F(PosServerDatabase, ListsTravelAsArraysOrAsArrayCollection)
{
    for (const auto encoding : {fake::PosServer::ListEncoding::Array, fake::PosServer::ListEncoding::ArrayCollection}) {
        const bool wrapped = encoding == fake::PosServer::ListEncoding::ArrayCollection;
        SCOPED_TRACE(wrapped ? "ArrayCollection" : "Array");
        server->setListEncoding(encoding);
        rt::Value shifts;
        PosTableFacade::getCashierData([&](rt::ResultEvent& e) { shifts = e.result(); });
        // Undefined serves as the mark for "no answer yet". With no fault callback given, a fault
        // would show here as a time-out.
        ASSERT_TRUE(waitFor([&] { return !shifts.isUndefined(); }));
        // isArray holds for the plain form alone, while asArray reaches the elements in both. Code
        // that must read either encoding has to go through asArray.
        EXPECT_EQ(shifts.isArray(), !wrapped);
        EXPECT_EQ(bool(shifts.as<rt::ArrayCollection>()), wrapped);
        ASSERT_TRUE(shifts.asArray());
        ASSERT_EQ(shifts.asArray()->length(), 4u);
        EXPECT_EQ(shifts.asArray()->at(1).get("descript").toString(), "中班");

        // rows of rows: each level wrapped
        const Answer a = query("SELECT code, descript FROM pos_pccode ORDER BY code");
        ASSERT_TRUE(a.result.asArray());
        EXPECT_EQ(bool(a.result.as<rt::ArrayCollection>()), wrapped);
        // The wrapping is applied to the inner rows as well, so each row is an ArrayCollection of
        // its own.
        EXPECT_EQ(bool(a.result.asArray()->at(0).as<rt::ArrayCollection>()), wrapped);
        EXPECT_EQ(a.result.asArray()->at(0).asArray()->at(1).toString(), "中餐厅");
    }
}

// The shape of a statement: its text with every literal replaced by "?".
TEST(SqlDialect, SkeletonsSetLiteralsApart)
{
    // Quoted texts become "?", whichever quote they use, while the number 5 stays as written. The
    // escaped quote in 'x\'y' does not end the literal, so it yields one "?" and not two.
    EXPECT_EQ(fake::SqlDialect::skeleton(R"(SELECT a FROM t WHERE b = 'x\'y' AND c = "z" AND d = 5)"),
              "SELECT a FROM t WHERE b = ? AND c = ? AND d = 5");
    // The doubled quote belongs to the literal, and the comment after "--" is kept.
    EXPECT_EQ(fake::SqlDialect::skeleton("UPDATE t SET a = 'it''s' -- note"), "UPDATE t SET a = ? -- note");
    // Read from the left: a doubled backslash gives one backslash, backslash and quote give a
    // quote, and the doubled quote gives a quote, so the result is a\'b'c.
    EXPECT_EQ(fake::SqlDialect::unquote(R"('a\\\'b''c')"), "a\\'b'c");
}

} // namespace

namespace {

// The server started on another business day (the demo's today): every
// area's dates move with it, wall times keep their hour, the history's
// closed day is the day before, far dates stay.
TEST(PosServerBusinessDay, EverySeedAreaMovesToTheDayGiven)
{
    // A server of the test's own, because the business day is set before start() and the fixture's
    // server is already running.
    fake::PosServer s;
    s.setBusinessDay(QDate(2027, 3, 10));
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.bizDate(), QDateTime(QDate(2027, 3, 10), QTime(0, 0), QTimeZone(8 * 3600)));
    // Account numbers keep their digits whatever the day, so they still find their rows:
    // 'P2612270001' now belongs to 2027-03-10 and 'R2612260106' to the day before. Only dates
    // move; the arrival stays at 18:00 and the scan at 09:01.
    const struct {
        const char* what;
        const char* sql;
        const char* value;
    } rows[] = {
        {"a bill of the day", "SELECT biz_date FROM pos_master WHERE accnt = 'P2612270001'", "2027-03-10 00:00:00"},
        {"today's reservation (a date)", "SELECT biz_date FROM pos_res WHERE accnt = 'R2612270001'", "2027-03-10"},
        {"its arrival", "SELECT res_date FROM pos_res WHERE accnt = 'R2612270001'", "2027-03-10 18:00:00"},
        {"a reservation of the day before", "SELECT biz_date FROM pos_res WHERE accnt = 'R2612260106'", "2027-03-09"},
        {"a deposit", "SELECT biz_date FROM pos_pay WHERE id = 9351", "2027-03-10"},
        {"a scan record", "SELECT create_date FROM pos_scan_pay WHERE id = 9901", "2027-03-10 09:01:00"},
        {"the history's closed day", "SELECT MAX(substr(biz_date, 1, 10)) FROM pos_master_history", "2027-03-09"},
        {"a card's far expiry", "SELECT MAX(date_end) FROM member_card WHERE date_end LIKE '2099%'", "2099-12-31"},
    };
    for (const auto& r : rows) {
        const auto got = s.db().query(QString::fromUtf8(r.sql));
        // Stops the test before rows[0] is read from an empty answer.
        ASSERT_FALSE(got.rows.empty()) << r.what;
        const rt::Value v = got.rows[0][0];
        // A cell may come as a date or as text, and both are brought to one written form. The
        // expected value may be the day alone, hence the comparison of the beginning only.
        const QString shown = v.isDate() ? fake::PosDatabase::wallTime(v.asDate()) : v.toString();
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(r.value))) << r.what << ": " << shown.toStdString();
    }
}

} // namespace
