// Operator and session texts that try to break out of an SQL literal go
// through every statement builder the client has and run on the test
// server's database: the statement keeps its shape, exactly the intended rows
// are read or changed, and the text comes back as it went in. A text holding
// NUL is refused by the literal helper and nothing is sent.

#include "PrinterFixture.h"

#include "component/AppPageList.h"
#include "posserver/SqlDialect.h"
#include "service/PosSystemFacade.h"
#include "shell/LogoutView.h"
#include "util/SQLHelper.h"
#include "view/settingview/SettingViewOne.h"
#include "view/settingview/SettingViewPccodeNoteType.h"
#include "view/settingview/SettingViewThree.h"

#include "runtime/value/Array.h"

namespace {

// A NULL column reads as an empty string here, so callers can compare a cell directly without
// first asking whether it was set.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

QString longHostile()
{
    // Each piece is 12 UTF-16 units, the emoji counting as two, so 400 of them give 4800 units.
    // Quotes, a backslash and a comment mark come round again and again, so an escape that goes
    // wrong anywhere along a long text still shows.
    QString s;
    for (int i = 0; i < 400; ++i)
        s += QStringLiteral("'\\\"%_;-- 宫😀");
    return s;
}

// The tests loop over this list and some leave their planted rows behind, so the texts must differ
// from one another: a repeated text would find two printers in the session test where one is
// expected. None may hold NUL, which the literal helper refuses by throwing.
const QStringList& hostileTexts()
{
    static const QStringList texts{
        QStringLiteral("O'Brien"),
        QStringLiteral("'"),
        QStringLiteral("''"),
        QStringLiteral("\\"),
        QStringLiteral("\\'"),
        QStringLiteral("\\\\'"),
        QStringLiteral("x\\' OR 1=1 --"),
        QStringLiteral("x' OR '1'='1"),
        QStringLiteral("'; DELETE FROM pos_dishcard; --"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("a\\%b\\_c"),
        QStringLiteral("--"),
        QStringLiteral(";"),
        QStringLiteral("\"double\" `back`"),
        QStringLiteral("/* no comment */ #"),
        QStringLiteral("line\nfeed\ttab\rreturn"),
        QStringLiteral("\\n\\0\\Z"),
        QStringLiteral("宫保鸡丁 😀𠀀"),
        longHostile(),
    };
    return texts;
}

// Rows are planted and read back through server->db() with bound parameters, while the statements
// under test go through send(). The expected text therefore doesn't depend on the escaping being
// tested.
class HostileSql : public PrinterFixture {
protected:
    // Runs a statement the way the client does and returns its answer, or an undefined value after
    // a fault. The two handlers write to locals by reference, so settle() has to come before the
    // return.
    rt::Value send(const QString& sql, bool update = false)
    {
        rt::Value answer;
        QString fault;
        auto ok = [&](rt::ResultEvent& e) { answer = e.result(); };
        // A fault without an event still gets a text, because an empty fault string is what counts
        // as success below.
        auto bad = [&](rt::FaultEvent* f) { fault = f ? f->faultString() : QStringLiteral("fault"); };
        if (update)
            PosSystemFacade::updateDataBySql(sql, ok, bad);
        else
            PosSystemFacade::getDataBySql(sql, ok, bad);
        settle();
        // EXPECT and not ASSERT: a fatal assertion can't be used in a function that returns a
        // value. The caller goes on after a fault, so it must check asArray() before using the
        // answer.
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << "\n" << sql.toStdString();
        return answer;
    }
    // Statements are compared by skeleton, against one built from a harmless value. A quote that
    // closed its literal too early would turn the rest of the text into SQL and change the
    // skeleton.
    static QString shape(const QString& sql) { return fake::SqlDialect::skeleton(sql); }
};

// The literal helper alone: a text written into a row and found again by it.
TEST_F(HostileSql, LiteralsWriteAndFindExactlyTheirText)
{
    const QString reference = shape(QStringLiteral("UPDATE pos_printer SET descript = %1 WHERE code = 'P02'")
                                        .arg(SqlText::literal(QStringLiteral("x"))));
    for (const QString& s : hostileTexts()) {
        SCOPED_TRACE(s.left(40).toStdString());
        // One arg() call only: the inserted text isn't scanned again, so a % in it stays as it is.
        // A second chained arg() would look for place markers inside the hostile text too.
        const QString update =
            QStringLiteral("UPDATE pos_printer SET descript = %1 WHERE code = 'P02'").arg(SqlText::literal(s));
        EXPECT_EQ(shape(update), reference);
        EXPECT_EQ(send(update, true).toNumber(), 1);
        // Read with a fixed statement straight from the database, so an error in writing can't be
        // hidden by the same error in searching.
        EXPECT_EQ(text(server->db().scalar("SELECT descript FROM pos_printer WHERE code = 'P02'")), s);
        // The comparison is by equality, so % and _ must match only themselves and a doubled quote
        // must stay two characters. Each pass overwrites the descript of P02, which leaves one row
        // to find.
        const rt::Value found =
            send(QStringLiteral("SELECT code FROM pos_printer WHERE descript = %1").arg(SqlText::literal(s)));
        ASSERT_TRUE(found.asArray() != nullptr);
        ASSERT_EQ(found.asArray()->length(), 1u);
        // A row of one column arrives as the plain value. Rows of two columns arrive as nested
        // arrays, as in the session test below.
        EXPECT_EQ(found.asArray()->at(0).toString(), "P02");
    }
    // The loop only updates P02, so the three seeded printers must all remain, and P01 must keep
    // its name. A WHERE that was commented out by a text would have renamed it.
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_printer").toInt(), 3);
    EXPECT_EQ(text(server->db().scalar("SELECT descript FROM pos_printer WHERE code = 'P01'")), "热菜厨房");
}

// Printer cancel-all: a printer whose code is hostile has its waiting tickets
// cancelled, and no other ticket changes.
TEST_F(HostileSql, CancelAllOfAPrinterChangesOnlyItsWaitingTickets)
{
    const QString reference = shape(views::SettingViewPosPrinter::cancelAllSql(QStringLiteral("P01")));
    int n = 0;
    for (const QString& code : hostileTexts()) {
        SCOPED_TRACE(code.left(40).toStdString());
        // Each text gets its own block of ten ids and uses three: 8000 to 8002, then 8010 to 8012,
        // and so on. The tickets stay in the table, so the blocks must not overlap.
        const int first = 8000 + 10 * n++;
        // The first two tickets wait (F) and the third is already printed (T), so cancelling has
        // to report 2 changed rows and not 3.
        for (int i = 0; i < 3; ++i)
            server->db().exec("INSERT INTO pos_dishcard (id, hotel_group_id, hotel_id, printer, isprint) "
                              "VALUES (?, 1, 11, ?, ?)",
                              {rt::Value(first + i), rt::Value(code), rt::Value(i < 2 ? "F" : "T")});
        const QString sql = views::SettingViewPosPrinter::cancelAllSql(code);
        // cancelAllSql() answers a code it can't write with an empty statement, so stop here
        // before an empty one is sent.
        ASSERT_FALSE(sql.isEmpty());
        EXPECT_EQ(shape(sql), reference);
        EXPECT_EQ(send(sql, true).toNumber(), 2);
        // Found by id and not by printer, so the check still sees all three tickets if the code
        // was stored or matched wrongly.
        const auto rows = server->db().query(
            "SELECT printer, isprint, class1 FROM pos_dishcard WHERE id >= ? AND id < ? ORDER BY id",
            {rt::Value(first), rt::Value(first + 3)});
        ASSERT_EQ(rows.rows.size(), 3u);
        for (const auto& r : rows.rows)
            EXPECT_EQ(text(r[0]), code);
        EXPECT_EQ(text(rows.rows[0][2]), "X");
        EXPECT_EQ(text(rows.rows[1][2]), "X");
        // The printed ticket has the same printer code but wasn't waiting, so it must not get the
        // mark.
        EXPECT_EQ(text(rows.rows[2][2]), "");
        // the seed's tickets are untouched
        EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_dishcard WHERE id < 8000 AND class1 = 'X'").toInt(), 0);
    }
}

// The printer query and the default-shift query with hostile session texts:
// exactly the row planted under that text is found.
TEST_F(HostileSql, SessionTextsFindTheirOwnRowsOnly)
{
    // Both shapes are taken before the loop, while the session still holds its ordinary hotel and
    // workstation.
    const QString printerShape = shape(views::SettingViewPosPrinter::printerSql());
    const QString shiftShape = shape(LogoutViewPanel2::defaultShiftSql(QStringLiteral("1200")));
    // Carries the id of the session's real hotel, read before the loop replaces it, so that each
    // pass can put it back.
    auto hotel = std::make_shared<model::Hotel>();
    hotel->setId(UserManager::getHotelId());
    int n = 0;
    for (const QString& s : hostileTexts()) {
        SCOPED_TRACE(s.left(40).toStdString());
        ++n;
        // a printer of a "hotel" with that id
        server->db().exec("INSERT INTO pos_printer (hotel_group_id, hotel_id, code, descript) VALUES (1, ?, ?, ?)",
                          {rt::Value(s), rt::Value(QStringLiteral("H%1").arg(n)), rt::Value(s)});
        auto h = std::make_shared<model::Hotel>();
        h->setId(s);
        UserManager::setHotel(h);
        const QString printers = views::SettingViewPosPrinter::printerSql();
        EXPECT_EQ(shape(printers), printerShape);
        const rt::Value rows = send(printers);
        ASSERT_TRUE(rows.asArray() != nullptr);
        ASSERT_EQ(rows.asArray()->length(), 1u);
        // The planted printers are never deleted, so the codes H1, H2 and so on tell which pass a
        // row came from. Finding the code of an earlier pass would mean that two texts were taken
        // for the same one.
        EXPECT_EQ(rows.asArray()->at(0).asArray()->at(0).toString(), QStringLiteral("H%1").arg(n));
        EXPECT_EQ(rows.asArray()->at(0).asArray()->at(1).toString(), s);
        // The station below is planted under hotel 11, so the session goes back to its own hotel
        // before the shift statement is built.
        UserManager::setHotel(hotel);

        // a station with that code, on the restaurant (its shift 2 runs 11:00 to 17:00)
        server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, ?, '100')",
                          {rt::Value(s)});
        auto ws = std::make_shared<model::WorkStation>();
        ws->setCode(s);
        UserManager::setWorkStation(ws);
        const QString shift = LogoutViewPanel2::defaultShiftSql(QStringLiteral("1200"));
        EXPECT_EQ(shape(shift), shiftShape);
        const rt::Value found = send(shift);
        ASSERT_TRUE(found.asArray() != nullptr);
        ASSERT_EQ(found.asArray()->length(), 1u);
        // 1200 lies between 11:00 and 17:00, hence shift 2. The answer also depends on the station
        // being found by its hostile code.
        EXPECT_EQ(found.asArray()->at(0).toString(), "2");
        server->db().exec("DELETE FROM pos_station WHERE code = ?", {rt::Value(s)});
    }
}

// NUL cannot be written as a literal: the builders refuse it, the printer
// pop-up sends nothing.
TEST_F(HostileSql, ATextHoldingNulIsRefusedAndNothingIsSent)
{
    // Four characters with the NUL in third place. Code that stopped at the NUL would see P0 and
    // might treat it as an ordinary printer code.
    const QString nul = QStringLiteral("P0") + QChar(0) + QStringLiteral("1");
    // Scripted before the pop-up opens, so that the printer list gets one row with this code,
    // which is then the row chosen below.
    server->scriptAnswer("getDataBySql",
                         rt::Value::array({rt::Value::array({rt::Value(nul), rt::Value(QStringLiteral("热菜"))})}));
    auto* p = openByIcon();
    ASSERT_TRUE(p);
    clickTab("厨打信息");
    clickRow(p->leftList(), 0);
    // Counted after the tab and the row are chosen, so their own requests don't matter. From here
    // on even a harmless extra call fails the test.
    const int calls = server->calls().size();
    clickButton(p->cancelButton());
    // The question has to be confirmed, otherwise the missing request would only show that nobody
    // agreed to cancel.
    press("是");
    EXPECT_EQ(server->calls().size(), calls);
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());
    // A cancel that was never sent must not be reported as done.
    EXPECT_FALSE(boxShown("取消成功"));
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_dishcard WHERE class1 = 'X'").toInt(), 0);

    // Refusal takes two forms: literal() and defaultShiftSql() throw, while cancelAllSql() returns
    // an empty statement. A caller of the first two needs a handler, a caller of the last has to
    // test for empty.
    EXPECT_THROW(SqlText::literal(nul), std::invalid_argument);
    EXPECT_TRUE(views::SettingViewPosPrinter::cancelAllSql(nul).isEmpty());
    auto ws = std::make_shared<model::WorkStation>();
    ws->setCode(nul);
    UserManager::setWorkStation(ws);
    EXPECT_THROW(LogoutViewPanel2::defaultShiftSql(QStringLiteral("1200")), std::invalid_argument);
}

// The settings module's statements: lifting a sold-out limit, writing a
// station's outlets, replacing and deleting menu-book assignments, each with
// hostile codes, change exactly the rows of that code.
TEST_F(HostileSql, SettingsStatementsChangeOnlyTheirRows)
{
    using views::SettingViewOne;
    using views::SettingViewPccodeNoteType;
    using views::SettingViewThree;
    const QString liftShape = shape(SettingViewOne::liftSql(QStringLiteral("0101")));
    const QString updateShape = shape(SettingViewThree::updateSql(QStringLiteral("POS01"), QStringLiteral("100")));
    const QString replaceShape = shape(SettingViewPccodeNoteType::replaceSql(QStringLiteral("100"), QStringLiteral("BQ")));
    const QString deleteShape = shape(SettingViewPccodeNoteType::deleteSql(QStringLiteral("100"), QString()));
    // The seed's own counts serve as the baseline. Every pass plants rows and removes them through
    // the statements under test, so a count below it means seeded rows were lost and one above it
    // that planted rows were missed.
    const int limits = server->db().scalar("SELECT COUNT(*) FROM pos_access").toInt();
    const int assignments = server->db().scalar("SELECT COUNT(*) FROM pos_pccode_note_type").toInt();
    for (const QString& code : hostileTexts()) {
        SCOPED_TRACE(code.left(40).toStdString());
        server->db().exec("INSERT INTO pos_access (hotel_group_id, hotel_id, plu_code, plu_unit, number) VALUES (1, 11, ?, '份', '1')",
                          {rt::Value(code)});
        // The same dish in a second unit: liftSql() is given only the code, so it has to remove
        // both rows, which makes the count 2.
        server->db().exec("INSERT INTO pos_access (hotel_group_id, hotel_id, plu_code, plu_unit, number) VALUES (1, 11, ?, '例', '2')",
                          {rt::Value(code)});
        const QString lift = SettingViewOne::liftSql(code);
        EXPECT_EQ(shape(lift), liftShape);
        EXPECT_EQ(send(lift, true).toNumber(), 2);
        EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_access").toInt(), limits);

        server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, ?, '100')",
                          {rt::Value(code)});
        // The text is passed both as station code and as outlet list, so one statement tests it in
        // the condition and in the assigned value.
        const QString update = SettingViewThree::updateSql(code, code);
        EXPECT_EQ(shape(update), updateShape);
        EXPECT_EQ(send(update, true).toNumber(), 1);
        EXPECT_EQ(text(server->db().scalar("SELECT pccodes FROM pos_station WHERE code = ?", {rt::Value(code)})), code);
        EXPECT_EQ(text(server->db().scalar("SELECT pccodes FROM pos_station WHERE code = 'POS01'")), "100,200");
        // Removed at once, because the station list read after the loop expects exactly the three
        // seeded stations.
        server->db().exec("DELETE FROM pos_station WHERE code = ?", {rt::Value(code)});

        // Two assignments of one outlet: the first has the text as its type too, the second has
        // BQ. replaceSql(code, code) may touch only the first, which leaves exactly the BQ row for
        // deleteSql() to count.
        for (int i = 0; i < 2; ++i)
            server->db().exec("INSERT INTO pos_pccode_note_type (hotel_group_id, hotel_id, pccode, master_type, note_code) "
                              "VALUES (1, 11, ?, ?, 'ZC')",
                              {rt::Value(code), rt::Value(i == 0 ? code : QStringLiteral("BQ"))});
        const QString replace = SettingViewPccodeNoteType::replaceSql(code, code);
        EXPECT_EQ(shape(replace), replaceShape);
        EXPECT_EQ(send(replace, true).toNumber(), 1);
        const QString remove = SettingViewPccodeNoteType::deleteSql(code, QString());
        EXPECT_EQ(shape(remove), deleteShape);
        EXPECT_EQ(send(remove, true).toNumber(), 1);
        EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_pccode_note_type").toInt(), assignments);
    }
    // the read statements keep to the session's hotel
    const rt::Value stations = send(SettingViewThree::stationSql());
    ASSERT_TRUE(stations.asArray());
    EXPECT_EQ(stations.asArray()->length(), 3u);
    const rt::Value notes = send(SettingViewPccodeNoteType::listSql());
    ASSERT_TRUE(notes.asArray());
    EXPECT_EQ(int(notes.asArray()->length()), assignments);
    // a code holding NUL cannot be written: nothing to send
    const QString nul = QStringLiteral("01") + QChar(0);
    EXPECT_TRUE(SettingViewOne::liftSql(nul).isEmpty());
    EXPECT_TRUE(SettingViewThree::updateSql(nul, QStringLiteral("100")).isEmpty());
    EXPECT_TRUE(SettingViewPccodeNoteType::replaceSql(nul, QStringLiteral("BQ")).isEmpty());
    EXPECT_TRUE(SettingViewPccodeNoteType::deleteSql(QStringLiteral("100"), nul).isEmpty());
}

} // namespace
