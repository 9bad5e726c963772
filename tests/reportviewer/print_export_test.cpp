// Printing over page ranges, with and without the print dialog, and the
// exports read back by the Debian tools (pdftotext, xlrd, python-docx).
#include "ReportFixture.h"

#include "ruvo/component/TextInput.h"

#include <QRegularExpression>

using namespace reporttest;

namespace {

// One page a row: the page's number as the row's text.
const QString kPagePerRow = QStringLiteral(R"(<report pageWidth="300" pageHeight="200" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="n"/>
  <band kind="detail" height="200"><text x="0" y="0" width="100" height="20" field="n"/></band>
</report>)");

// Rows have one entry each, the text "row 1", "row 2" and so on. With the template above, row k
// stands alone on page k, so a printed text tells which page it came from. Zero gives an empty
// array.
rt::Value numbered(int n)
{
    std::vector<rt::Value> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(rt::Value::array({rt::Value(QStringLiteral("row %1").arg(i))}));
    return rt::Value::array(std::move(out));
}

// Prints each filled cell as its xlrd type and value, joined by |: type 1 is text and 2 a number,
// so a text 10.00 shows as 1:10.00 and a number 108 as 2:108.0. Empty cells have type 0 and are
// left out. Only the first 12 rows of a sheet and its last one are listed, which keeps the output
// short for 70,000 rows.
const char* kXlrd = "import sys, xlrd\n"
                    "b = xlrd.open_workbook(sys.argv[1])\n"
                    "print('sheets', b.nsheets, b.encoding)\n"
                    "for s in b.sheets():\n"
                    "  print('sheet', s.name, s.nrows)\n"
                    "  for r in range(min(s.nrows, 12)):\n"
                    "    print('|'.join('%d:%s' % (c.ctype, c.value) for c in s.row(r) if c.ctype))\n"
                    "  if s.nrows > 12:\n"
                    "    print('last', '|'.join('%d:%s' % (c.ctype, c.value) for c in s.row(s.nrows - 1) if c.ctype))\n";

// Joins the texts of a row's cells with | and leaves out the blank ones, so the expected lines
// need not count empty columns.
const char* kDocx = "import sys, docx\n"
                    "d = docx.Document(sys.argv[1])\n"
                    "print('tables', len(d.tables))\n"
                    "for t in d.tables:\n"
                    "  for r in t.rows:\n"
                    "    print('|'.join(c.text for c in r.cells if c.text))\n"
                    "print('breaks', sum(1 for p in d.paragraphs for r in p.runs if 'w:br' in r._r.xml and 'page' in r._r.xml))\n";

} // namespace

class PrintExportTest : public ReportFixture {
protected:
    // Gives one text per printed page, in printing order. A job that was never sent makes at()
    // throw, so the test fails there and does not read past the list.
    std::vector<QString> printedRows(std::size_t job = 0)
    {
        std::vector<QString> out;
        for (std::size_t p = 0; p < printed.at(job).pages.size(); ++p)
            out.push_back(printed.at(job).texts(p).join(QLatin1Char(' ')));
        return out;
    }
};

TEST_F(PrintExportTest, PrintReportPrintsThePagesOfTheRange)
{
    ASSERT_EQ(viewer().loadReportFromString(kPagePerRow), QString());
    struct Case {
        QString range;
        std::vector<int> pages;
    };
    // -1 on its own stands for every page, but a page below 1 within a list is dropped: 0,-3,3
    // leaves 3. A range is cut to the pages that exist, so with six pages 0-2 becomes 1 and 2, and
    // 5-9 becomes 5 and 6. The word All is taken in either case.
    const std::vector<Case> cases {
        {QStringLiteral("All"), {1, 2, 3, 4, 5, 6}},
        {QStringLiteral("all"), {1, 2, 3, 4, 5, 6}},
        {QStringLiteral("-1"), {1, 2, 3, 4, 5, 6}},
        {QStringLiteral("2,4-5"), {2, 4, 5}},
        {QStringLiteral("0,-3,3"), {3}},           // below 1: left out of a list
        {QStringLiteral("0-2"), {1, 2}},           // raised to 1 in a range
        {QStringLiteral("5-9"), {5, 6}},           // past the last page: left out
    };
    for (const Case& c : cases) {
        // Each case starts with an empty list, so the count of one below means one job for this
        // call.
        printed.clear();
        EXPECT_EQ(viewer().printReport(numbered(6), false, c.range), QString()) << c.range.toStdString();
        EXPECT_TRUE(printed.empty()) << "printing goes on after the call";
        ASSERT_TRUE(settle());
        // The job is counted only after the rendering has settled and two more frames have passed,
        // since the call itself prints nothing.
        ui->stepFrames(2);
        ASSERT_EQ(printed.size(), 1u) << c.range.toStdString();
        EXPECT_EQ(printed[0].printer, QString()) << "the default printer";
        std::vector<QString> expected;
        for (int p : c.pages)
            expected.push_back(QStringLiteral("row %1").arg(p));
        // Compares the texts and not just the number of pages, so a wrong page or a wrong order
        // fails too.
        EXPECT_EQ(printedRows(), expected) << c.range.toStdString();
    }
    // a range that is none is refused at once
    EXPECT_TRUE(viewer().printReport(numbered(6), false, QStringLiteral("two")).startsWith(QStringLiteral("Error:")));
    // printReport registers its data but leaves the shown data alone
    EXPECT_TRUE(viewer().data().isUndefined());
}

TEST_F(PrintExportTest, ThePrintDialogOpensWithTheRangeAndPrintsOnConfirm)
{
    ASSERT_EQ(viewer().loadReportFromString(kPagePerRow), QString());
    // Three rows are shown but six are handed to printReport. The 1-6 found in the dialog below
    // therefore counts the pages of the data to be printed and not those on view.
    viewer().showReport(numbered(3));
    ASSERT_TRUE(settle());
    EXPECT_EQ(viewer().printReport(numbered(6), true, QStringLiteral("2,4-5")), QString());
    ASSERT_TRUE(settle());
    ui->stepFrames(2);
    EXPECT_TRUE(printed.empty()) << "nothing printed before the dialog is confirmed";
    ASSERT_TRUE(ui->findByText(QStringLiteral("确定")));
    ASSERT_TRUE(ui->findByText(QStringLiteral("取消")));
    EXPECT_TRUE(ui->findByText(QStringLiteral("打印机")));
    EXPECT_TRUE(ui->findByText(QStringLiteral("份数")));
    auto current = ui->findByText(QStringLiteral("当前页"));
    ASSERT_TRUE(current);
    EXPECT_FALSE(current->mouseEnabled()) << "the current-page choice is disabled";
    EXPECT_TRUE(ui->findByText(QStringLiteral("1-6")));
    ui->savePng(QStringLiteral("report_print_dialog"));
    // the range field holds the range given; two copies typed
    auto* range = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("rangeField")));
    auto* copies = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("copiesField")));
    // Both casts give null if the field is missing or of another class, so this has to stand
    // before the first access.
    ASSERT_TRUE(range && copies);
    EXPECT_EQ(range->text(), QStringLiteral("2,4-5"));
    EXPECT_EQ(copies->text(), QStringLiteral("1"));
    copies->setText(QStringLiteral("2"));
    ASSERT_TRUE(ui->clickText(QStringLiteral("确定")));
    ui->stepFrame();
    ASSERT_EQ(printed.size(), 1u);
    // Copies are passed on as a number. The pages are not repeated in the job, which is why the
    // next check still expects each row once.
    EXPECT_EQ(printed[0].copies, 2);
    EXPECT_EQ(printedRows(), (std::vector<QString> {QStringLiteral("row 2"), QStringLiteral("row 4"), QStringLiteral("row 5")}));
    // The confirm button is gone, so the dialog has closed itself.
    EXPECT_FALSE(ui->findByText(QStringLiteral("确定")));

    // 取消 prints nothing; "全部" chosen prints every page
    printed.clear();
    // The range is 3 in both calls. The first is cancelled; in the second, choosing 全部 overrides
    // the range, and six pages are printed instead of one.
    viewer().printReport(numbered(6), true, QStringLiteral("3"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ui->clickText(QStringLiteral("取消")));
    ui->stepFrame();
    EXPECT_TRUE(printed.empty());
    viewer().printReport(numbered(6), true, QStringLiteral("3"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ui->clickText(QStringLiteral("全部")));
    ASSERT_TRUE(ui->clickText(QStringLiteral("确定")));
    ui->stepFrame();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].pages.size(), 6u);
}

TEST_F(PrintExportTest, ExportsNeedARenderedReportAndFollowReadyToExport)
{
    // Before any rendering the exports answer with an error text instead of bytes, so a caller has
    // to test isBytes before using the result.
    for (const rt::Value& v : {viewer().exportToPDF(), viewer().exportToXLS(), viewer().exportToDOC()})
        EXPECT_EQ(v.toString(), QStringLiteral("Error:报表尚未生成"));
    const rt::Value data = demoBills();
    // An empty answer means that the preparation has started. The exports below may be called only
    // once READY_TO_EXPORT has come.
    EXPECT_EQ(viewer().prepareToExport(data), QString());
    EXPECT_TRUE(host.events.empty()) << "READY_TO_EXPORT comes after the rendering";
    ASSERT_TRUE(settle());
    ASSERT_EQ(host.eventTypes(), std::vector<QString> {QStringLiteral("READY_TO_EXPORT")});
    // Unlike the hyperlink event it does not bubble, so a listener on a container further up would
    // not hear it.
    EXPECT_FALSE(host.events[0].bubbles);
    EXPECT_TRUE(viewer().data().isUndefined()) << "prepareToExport leaves the shown data";
    // rendered again each time, one notice each
    viewer().prepareToExport(data);
    ASSERT_TRUE(settle());
    ui->stepFrames(3);
    // The list was not cleared, so two events are one for each call. The three extra frames would
    // bring out a notice sent twice.
    EXPECT_EQ(host.events.size(), 2u);

    const rt::Value pdf = viewer().exportToPDF();
    ASSERT_TRUE(pdf.isBytes()) << pdf.toString().toStdString();
    EXPECT_TRUE(pdf.asBytes()->data().startsWith("%PDF-"));
    const QString info = readBack(pdf.asBytes()->data(), QStringLiteral("pdf"), QStringLiteral("pdfinfo"), {QStringLiteral("%FILE%")});
    // The word boundary matters: without it, a count such as 10 or 12 would match as well.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    // The final "-" makes pdftotext write to standard output instead of a file, and -layout keeps
    // the columns of a row on one line.
    const QString text = readBack(pdf.asBytes()->data(), QStringLiteral("pdf"), QStringLiteral("pdftotext"),
                                  {QStringLiteral("-layout"), QStringLiteral("%FILE%"), QStringLiteral("-")});
    for (const char* t : {"账单列表", "P2612270003", "108.00", "合计", "308.00", "第", "2026-12-27"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << " in\n" << text.toStdString();

    const rt::Value xls = viewer().exportToXLS();
    ASSERT_TRUE(xls.isBytes()) << xls.toString().toStdString();
    const QString cells = readBack(xls.asBytes()->data(), QStringLiteral("xls"), QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"), QString::fromLatin1(kXlrd), QStringLiteral("%FILE%")});
    EXPECT_TRUE(cells.contains(QStringLiteral("sheets 1 utf_16_le"))) << cells.toStdString();
    // the guest count comes as the text "10.00" and stays text; the amount is a number
    EXPECT_TRUE(cells.contains(QStringLiteral("1:P2612270003|1:B02|1:I|1:10.00|2:108.0"))) << cells.toStdString();
    // 308.0 is how Python prints the number 308. Had the total been written as its formatted text,
    // the line would read 1:308.00.
    EXPECT_TRUE(cells.contains(QStringLiteral("1:合计|2:6.0|2:308.0"))) << "numbers as numbers\n" << cells.toStdString();

    const rt::Value doc = viewer().exportToDOC();
    ASSERT_TRUE(doc.isBytes()) << doc.toString().toStdString();
    EXPECT_TRUE(doc.asBytes()->data().startsWith("PK"));
    const QString tables = readBack(doc.asBytes()->data(), QStringLiteral("docx"), QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), QString::fromLatin1(kDocx), QStringLiteral("%FILE%")});
    EXPECT_TRUE(tables.contains(QStringLiteral("tables 1"))) << tables.toStdString();
    // In the document the cells are plain text, so the amount appears as the report formats it,
    // 108.00 and not 108.0.
    EXPECT_TRUE(tables.contains(QStringLiteral("P2612270003|B02|I|10.00|108.00"))) << tables.toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("合计|6|308.00"))) << tables.toStdString();
}

TEST_F(PrintExportTest, ThePdfKeepsAGuestsRareNameInAFallbackFont)
{
    // names with ideographs the CJK font lacks (Extension B) and an emoji
    const QStringList names {QString::fromUtf8("张\U00020000"), QString::fromUtf8("\U0002A6A5\U00020BB7野"),
                             QString::fromUtf8("来宾\U0001F600")};
    // One name a row puts each on a page of its own.
    std::vector<rt::Value> data;
    for (const QString& name : names)
        data.push_back(rt::Value::array({rt::Value(name)}));
    ASSERT_EQ(viewer().loadReportFromString(kPagePerRow), QString());
    viewer().prepareToExport(rt::Value::array(std::move(data)));
    ASSERT_TRUE(settle());
    const rt::Value pdf = viewer().exportToPDF();
    ASSERT_TRUE(pdf.isBytes()) << pdf.toString().toStdString();
    const QString text = readBack(pdf.asBytes()->data(), QStringLiteral("pdf"), QStringLiteral("pdftotext"),
                                  {QStringLiteral("%FILE%"), QStringLiteral("-")});
    // The first and third names mix common ideographs with a rare character, so they are found
    // only if the text from both fonts comes out together and in order.
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " in\n" << text.toStdString();
    const QString fonts = readBack(pdf.asBytes()->data(), QStringLiteral("pdf"), QStringLiteral("pdffonts"),
                                   {QStringLiteral("%FILE%")});
    // pdffonts prints two heading lines before its list, so four line ends mean at least two
    // fonts.
    EXPECT_GE(fonts.count(QLatin1Char('\n')), 2 + 2) << "the CJK font and a fallback font:\n" << fonts.toStdString();
    // Looks for a line whose embedded column says no: after it come two more columns and the two
    // numbers of the object ID at the line's end. The multiline option lets $ match at every line,
    // not only at the end of the output.
    EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral("\\s+no\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+\\s*$"),
                                                    QRegularExpression::MultilineOption)))
        << "every font embedded:\n" << fonts.toStdString();
}

TEST_F(PrintExportTest, LargeExportsKeepEveryRowPageAndString)
{
    // 70,000 rows of distinct texts: two sheets, a string table far past one record
    const int n = 70000;
    const QString templ = QStringLiteral(R"(<report pageWidth="300" pageHeight="2000" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="accnt"/><field name="amount"/>
  <band kind="detail" height="20"><text x="0" y="0" width="100" height="20" field="accnt"/><text x="150" y="0" width="100" height="20" field="amount" decimals="2"/></band>
</report>)");
    ASSERT_EQ(viewer().loadReportFromString(templ), QString());
    viewer().prepareToExport(rows(n));
    ASSERT_TRUE(settle(5000));
    // A page of 2000 points holds 100 rows of 20 points, so 70,000 rows make 700 pages.
    ASSERT_EQ(pages(), n / 100);
    const rt::Value xls = viewer().exportToXLS();
    ASSERT_TRUE(xls.isBytes()) << xls.toString().toStdString();
    const QString cells = readBack(xls.asBytes()->data(), QStringLiteral("xls"), QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"), QString::fromLatin1(kXlrd), QStringLiteral("%FILE%")});
    EXPECT_TRUE(cells.contains(QStringLiteral("sheets 2"))) << cells.left(400).toStdString();
    // 65,536 rows are the most one sheet of this format can hold. The remaining 4,464 have to go
    // on in a second sheet.
    EXPECT_TRUE(cells.contains(QStringLiteral("sheet Sheet1 65536"))) << cells.left(400).toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("sheet Sheet2 %1").arg(n - 65536))) << cells.left(400).toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("1:P000001|2:0.5"))) << cells.left(400).toStdString();
    // The number is padded to six digits, giving P070000. This line comes from the end of the
    // second sheet, so it shows that the rows continue across the split up to the very last one.
    EXPECT_TRUE(cells.contains(QStringLiteral("last 1:P%1|2:99.5").arg(n, 6, 10, QLatin1Char('0')))) << cells.right(400).toStdString();

    const rt::Value doc = viewer().exportToDOC();
    ASSERT_TRUE(doc.isBytes());
    // Prints only the two totals, because kDocx would write out all 70,000 rows. The expected
    // answer is "700 70000".
    const QString tables = readBack(doc.asBytes()->data(), QStringLiteral("docx"), QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), QStringLiteral("import sys, docx\nd = docx.Document(sys.argv[1])\n"
                                                                          "print(len(d.tables), sum(len(t.rows) for t in d.tables))\n"),
                                     QStringLiteral("%FILE%")});
    EXPECT_EQ(tables.trimmed(), QStringLiteral("%1 %2").arg(n / 100).arg(n)) << "a table per page, every row";
}

TEST_F(PrintExportTest, TheToolbarsPrintControlOpensTheDialogForEveryPage)
{
    ASSERT_EQ(viewer().loadReportFromString(kPagePerRow), QString());
    viewer().showReport(numbered(4));
    // The control prints the report on view, so the rendering has to be finished before the click.
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ui->click(button(QStringLiteral("print"))));
    ui->stepFrame();
    auto* range = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("rangeField")));
    ASSERT_TRUE(range);
    // An empty field is how the dialog shows that no range was given, in contrast to printReport,
    // which writes its range into it.
    EXPECT_EQ(range->text(), QString()) << "every page: no range written";
    // The four pages are those of the shown data; no rows are handed over by a click on the
    // toolbar.
    EXPECT_TRUE(ui->findByText(QStringLiteral("1-4")));
    EXPECT_TRUE(printed.empty());
    ASSERT_TRUE(ui->clickText(QStringLiteral("确定")));
    ui->stepFrame();
    ASSERT_EQ(printed.size(), 1u);
    // Confirmed with the range field left empty, the dialog prints all four pages in order.
    EXPECT_EQ(printedRows(), (std::vector<QString> {QStringLiteral("row 1"), QStringLiteral("row 2"), QStringLiteral("row 3"),
                                                    QStringLiteral("row 4")}));
}
