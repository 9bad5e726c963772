// The module as its host loads it, and the parameters of a template: the
// variables after a load and the SQL text the host receives, run on the
// demo seed's database.
#include "ReportFixture.h"

#include "posserver/SqlDialect.h"

#include "runtime/core/ModuleLoader.h"

#include <QTimeZone>

using namespace reporttest;

namespace {

// Variables without a kind are text. accnt has a placeholder but no variable, while sta has both:
// together they show that placeholders are filled from the parameter map and not from the
// variables' template values. `other` and `empty` are there to be asked for in place of
// queryString.
const QString kTemplate = QStringLiteral(R"(<report>
  <variable name="queryString">SELECT accnt FROM pos_master WHERE accnt = $P{accnt} AND sta = $P{sta}</variable>
  <variable name="sta">I</variable>
  <variable name="title">账单</variable>
  <variable name="count" kind="number">3</variable>
  <variable name="from" kind="datetime">2026-01-02T03:04:05</variable>
  <variable name="span" kind="timespan">1000</variable>
  <variable name="other">SELECT 1 FROM dual WHERE x = $P{x}</variable>
  <variable name="empty"></variable>
  <band kind="detail" height="20"><text field="accnt"/></band>
</report>)");

// Every call loads the template anew, so no case builds on the variables that an earlier one has
// set. The answer is the text of the variable `var` with its placeholders filled.
QString sqlOf(reportviewer::ReportViewer& v, const rt::Value& params, const QString& var = QStringLiteral("queryString"))
{
    return v.loadReportFromString(kTemplate, params, var);
}

} // namespace

// Uses a bare loader without the fixture, so nothing but this test's own load is behind the
// result.
TEST(ReportModule, LoadsFromTheAssetsFolderThroughItsOneEntryPoint)
{
    const QString path = reporthost::ReportHost::modulePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/assets/report/libreportviewer.so"))) << path.toStdString();
    rt::ModuleLoader loader;
    ASSERT_TRUE(loader.load(path)) << loader.error().toStdString();
    EXPECT_NE(loader.resolve(reportviewer::kEntryPoint), nullptr);
    // An unknown name answers null and leaves an error text; it does not end the program or unload
    // the module.
    EXPECT_EQ(loader.resolve("no_such_entry"), nullptr);
    EXPECT_FALSE(loader.error().isEmpty());

    rt::ModuleLoader missing;
    // The suffix makes a path with no file behind it. Resolving after the failed load must answer
    // null as well.
    EXPECT_FALSE(missing.load(path + QStringLiteral(".missing")));
    EXPECT_TRUE(missing.error().contains(QStringLiteral("no module"))) << missing.error().toStdString();
    EXPECT_EQ(missing.resolve(reportviewer::kEntryPoint), nullptr);
}

TEST_F(ReportFixture, TheModuleSharesTheHostsRuntimeAndStartsEmpty)
{
    // its root stands in the host's display and on the host's stage
    EXPECT_EQ(viewer().stage(), &ui->stage());
    EXPECT_EQ(viewer().parent(), host.container().get());
    // Both stay undefined, not null, until a call hands something over. The report object, in
    // contrast, exists before any template is loaded.
    EXPECT_TRUE(viewer().params().isUndefined());
    EXPECT_TRUE(viewer().data().isUndefined());
    ASSERT_TRUE(viewer().report());
    EXPECT_EQ(viewer().report()->className(), QStringLiteral("Report"));
    // open-file, about and editor hidden; the other controls there
    EXPECT_FALSE(ui->isShown(button(QStringLiteral("open"))));
    EXPECT_FALSE(ui->isShown(button(QStringLiteral("about"))));
    EXPECT_FALSE(ui->isShown(button(QStringLiteral("editor"))));
    for (const char* k : {"print", "save", "findNext", "findPrevious", "bookmarks", "thumbnails", "parameters", "zoomIn",
                          "zoomOut", "zoom100", "fitWidth", "fitPage", "fullScreen", "firstPage", "previousPage",
                          "nextPage", "lastPage", "singlePage", "continuous", "twoPages", "exit"})
        EXPECT_TRUE(ui->isShown(button(QString::fromLatin1(k)))) << k;
    // a second application object from the same module: one runtime, its own report
    reporthost::ReportHost second;
    ASSERT_TRUE(second.load()) << second.error().toStdString();
    EXPECT_NE(second.viewer().report(), viewer().report());
}

TEST_F(ReportFixture, SqlTextsAndVariablesAfterALoad)
{
    // A local time. It serves as a date inside the SQL text and as a value for variables of
    // several kinds.
    const QDateTime noon(QDate(2026, 3, 4), QTime(12, 30));
    struct Case {
        const char* what;
        rt::Value params;
        QString variable;
        QString sql;
    };
    // Filling runs once over the template's text: a value that itself reads $P{accnt} is put in as
    // it is and not filled again. Every value is written as a quoted literal, numbers too, so 12
    // becomes '12'; only null stands without quotes. A variable that is missing or empty gives an
    // empty answer, not an error.
    const std::vector<Case> cases {
        {"no map: placeholders unchanged", rt::Value(), QStringLiteral("queryString"),
         QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = $P{accnt} AND sta = $P{sta}")},
        {"every placeholder, also of a parameter naming no variable",
         map({{"accnt", QStringLiteral("P1")}, {"sta", QStringLiteral("S")}}), QStringLiteral("queryString"),
         QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = 'P1' AND sta = 'S'")},
        {"a quote doubled, a placeholder inside a value written as it is",
         map({{"accnt", QStringLiteral("O'Brien")}, {"sta", QStringLiteral("$P{accnt}")}}), QStringLiteral("queryString"),
         QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = 'O''Brien' AND sta = '$P{accnt}'")},
        {"a date as its local calendar date; null bare", map({{"accnt", noon}, {"sta", nullptr}}), QStringLiteral("queryString"),
         QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = '2026-03-04' AND sta = null")},
        {"numbers in decimal", map({{"accnt", 12}, {"sta", 2.5}}), QStringLiteral("queryString"),
         QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = '12' AND sta = '2.5'")},
        {"another variable named", map({{"x", QStringLiteral("1")}}), QStringLiteral("other"),
         QStringLiteral("SELECT 1 FROM dual WHERE x = '1'")},
        {"no variable of that name", map({{"x", 1}}), QStringLiteral("nothing"), QString()},
        {"an empty variable", map({{"x", 1}}), QStringLiteral("empty"), QString()},
    };
    for (const Case& c : cases) {
        const QString sql = sqlOf(viewer(), c.params, c.variable);
        EXPECT_EQ(sql, c.sql) << c.what;
        EXPECT_FALSE(sql.isNull() && !c.sql.isNull()) << c.what;
    }

    // the variables: a date kept out of a text variable, taken by date-time and span
    ASSERT_EQ(sqlOf(viewer(), map({{"sta", noon}, {"from", noon}, {"span", noon}, {"title", nullptr}, {"count", 7}})),
              QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = $P{accnt} AND sta = '2026-03-04'"));
    // In the load above only sta had an entry, so $P{accnt} stayed in the statement while sta
    // became '2026-03-04'. The same date does not fit the text variable sta, which therefore keeps
    // I.
    const auto report = viewer().report();
    EXPECT_EQ(report->get(QStringLiteral("sta")).toString(), QStringLiteral("I"));
    // A null in the map is a value and is taken over. A name missing from the map leaves its
    // variable alone.
    EXPECT_TRUE(report->get(QStringLiteral("title")).isNull());
    EXPECT_EQ(report->get(QStringLiteral("count")).toNumber(), 7);
    const rt::Value from = report->get(QStringLiteral("from"));
    ASSERT_TRUE(from.asObject());
    EXPECT_EQ(from.asObject()->className(), QStringLiteral("DateTime"));
    EXPECT_EQ(from.get(QStringLiteral("year")).toInt(), 2026);
    EXPECT_EQ(from.get(QStringLiteral("day")).toInt(), 4);
    EXPECT_EQ(from.get(QStringLiteral("hour")).toInt(), 12);
    EXPECT_EQ(from.get(QStringLiteral("minute")).toInt(), 30);
    // A date given to a timespan variable is stored as its milliseconds since the epoch in ticks,
    // replacing the template's 1000.
    const rt::Value span = report->get(QStringLiteral("span"));
    EXPECT_EQ(span.asObject()->className(), QStringLiteral("TimeSpan"));
    EXPECT_EQ(span.get(QStringLiteral("ticks")).toNumber(), double(noon.toMSecsSinceEpoch()));
    EXPECT_EQ(viewer().params().get(QStringLiteral("count")).toNumber(), 7);

    // without a map every variable keeps its template value
    sqlOf(viewer(), rt::Value());
    // After the load before this one title was null and from stood at 12:30. Reading 账单 and hour 3
    // shows that each load starts from the template again.
    EXPECT_EQ(viewer().report()->get(QStringLiteral("title")).toString(), QStringLiteral("账单"));
    EXPECT_EQ(viewer().report()->get(QStringLiteral("from")).get(QStringLiteral("hour")).toInt(), 3);
}

TEST_F(ReportFixture, EngineDateValuesGoIntoSqlAsTheirCalendarDates)
{
    // values made by another copy of the engine: recognised by class name
    auto dateTime = rt::Object::make(QStringLiteral("DateTime"));
    // The hour is 23 on the last day of the year, so a shift of a single hour forward would give
    // 2026-01-01. The date has to come straight from the year, month and day fields.
    for (const auto& [k, v] : std::vector<std::pair<QString, int>> {{"year", 2025}, {"month", 12}, {"day", 31}, {"hour", 23}})
        dateTime->setSealed(k, v);
    auto span = rt::Object::make(QStringLiteral("TimeSpan"));
    // 2026-06-30 20:00 UTC: 2026-07-01 in Shanghai, 2026-06-30 in UTC
    const qint64 ms = QDateTime(QDate(2026, 6, 30), QTime(20, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    span->setSealed(QStringLiteral("ticks"), rt::Value::number(double(ms)));
    const QString sql = sqlOf(viewer(), map({{"accnt", rt::Value(dateTime)}, {"sta", rt::Value(span)}}));
    // Computed in the zone of the machine, so the test holds wherever it runs. The fixed date
    // below is compared only under the Shanghai zone: 20:00 UTC plus 8 hours is 04:00 on the next
    // day.
    const QString expectedSpanDate = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().date().toString(Qt::ISODate);
    EXPECT_EQ(sql, QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = '2025-12-31' AND sta = '%1'").arg(expectedSpanDate));
    if (qEnvironmentVariable("TZ") == QLatin1String("Asia/Shanghai")) {
        EXPECT_EQ(expectedSpanDate, QStringLiteral("2026-07-01"));
    }
}

TEST_F(ReportFixture, HostileValuesNeverChangeTheStatement)
{
    auto db = reporthost::ReportHost::demoDatabase();
    const QString templ = QStringLiteral(
        "<report><variable name=\"queryString\">SELECT $P{v} AS v, COUNT(*) AS n FROM pos_master WHERE accnt = $P{v} OR accnt &lt;&gt; $P{w}</variable></report>");
    // A statement with harmless values sets the pattern. The first $P{v} returns the value as a
    // column so that it can be read back, the second uses it in a condition. &lt;&gt; is only the
    // XML spelling of <>. No bill has the account b, so the second condition holds for every row
    // and the count does not depend on v.
    const QString plain = viewer().loadReportFromString(templ, map({{"v", QStringLiteral("a")}, {"w", QStringLiteral("b")}}));
    // As long as a value stays inside its literal, the statement around it is the same, and so is
    // its skeleton.
    const QString shape = fake::SqlDialect::skeleton(plain);
    // Covers quotes and backslashes alone and together, comment and statement signs, placeholder
    // texts, LIKE wildcards, characters outside the basic plane, and control characters.
    const QStringList hostile {
        QStringLiteral("'"), QStringLiteral("O'Brien"), QStringLiteral("''; DELETE FROM pos_master; --"),
        QStringLiteral("\\"), QStringLiteral("ends with a backslash\\"), QStringLiteral("\\' OR 1=1 -- "),
        QStringLiteral("$P{w}"), QStringLiteral("$P{v}$P{"), QStringLiteral("100%"), QStringLiteral("_%\\%"),
        QStringLiteral("账单\U0001F600𠀀"), QStringLiteral("tab\tline\nreturn\r"), QStringLiteral("\""),
    };
    for (const QString& value : hostile) {
        const QString sql = viewer().loadReportFromString(templ, map({{"v", value}, {"w", QStringLiteral("b")}}));
        EXPECT_EQ(fake::SqlDialect::skeleton(sql), shape) << value.toStdString();
        const auto result = db->runServerSql(sql, fake::PosDatabase::Mode::Query);
        ASSERT_EQ(result.rows.size(), 1u) << value.toStdString();
        // The skeleton alone would not notice a value that was altered on its way. Reading it back
        // shows that escaping neither drops nor adds a character.
        EXPECT_EQ(result.rows[0][0].toString(), value) << "read back: " << value.toStdString();
        EXPECT_EQ(result.rows[0][1].toInt(), 6) << "every bill counted: " << value.toStdString();
    }
    // One of the values carries the text of a DELETE. All six bills still being there shows that
    // it was run only as data.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM pos_master")).toInt(), 6);

    // NUL: no literal can hold it
    const QString refused = viewer().loadReportFromString(templ, map({{"v", QString(QChar(0))}}));
    // The value is a text of one NUL character, not an empty text. The whole load is refused; the
    // character is not silently dropped.
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Error:"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("NUL"))) << refused.toStdString();
}

TEST_F(ReportFixture, ABadTemplateIsRefusedAndChangesNothingShown)
{
    viewer().loadReportFromString(reporthost::ReportHost::sampleTemplate(QStringLiteral("bills.xml")));
    viewer().showReport(rows(3));
    ASSERT_TRUE(settle());
    // Remembered from a good template with three rows, to be compared after all the refused loads.
    const int before = pages();
    // Each text should fail for one reason. The 5 MiB one is otherwise a valid report padded with
    // spaces, the deep one nests 20 texts in a band, and the first is well-formed XML with another
    // root element.
    const std::vector<std::pair<const char*, QString>> bad {
        {"another format", QStringLiteral("<jasperReport><band/></jasperReport>")},
        {"not XML", QStringLiteral("<report><variable name=\"a\">x</report>")},
        {"too deep", QStringLiteral("<report>") + QStringLiteral("<band kind=\"detail\">").repeated(1) +
                         QStringLiteral("<text>").repeated(20) + QStringLiteral("</text>").repeated(20) +
                         QStringLiteral("</band></report>")},
        {"an extent outside the page", QStringLiteral("<report pageWidth=\"1e9\"/>")},
        {"too large", QStringLiteral("<report>") + QString(5 * 1024 * 1024, QLatin1Char(' ')) + QStringLiteral("</report>")},
        {"a number variable that is none", QStringLiteral("<report><variable name=\"n\" kind=\"number\">x</variable></report>")},
        {"two roots", QStringLiteral("<report/><report/>")},
    };
    for (const auto& [what, text] : bad) {
        const QString answer = viewer().loadReportFromString(text, map({{"a", 1}}));
        EXPECT_TRUE(answer.startsWith(QStringLiteral("Error:"))) << what << ": " << answer.toStdString();
        // "Error:" is six characters long, so anything longer carries a message.
        EXPECT_GT(answer.size(), 6) << what << ": the reader's message follows";
    }
    // A few frames pass first, so a rendering started by a refused template would have a chance to
    // show.
    ui->stepFrames(3);
    EXPECT_TRUE(rendered());
    EXPECT_EQ(pages(), before);
    // The title still comes from bills.xml, so the refused loads did not replace the report object
    // or its variables either.
    EXPECT_EQ(viewer().report()->get(QStringLiteral("title")).toString(), QStringLiteral("账单列表"));
}
