// What a spreadsheet makes of the .xls export, read back by xlrd: numbers
// only where the report holds numbers that read back exactly, every text
// kept (also two texts falling into one cell), the headers once.
#include "ReportFixture.h"

using namespace reporttest;

namespace {

// Every non-empty cell of every sheet, "type:value" joined by "|", a row a
// line; numbers in Python's exact form.
const char* kSheetCells = "import sys, xlrd\n"
                          "b = xlrd.open_workbook(sys.argv[1])\n"
                          "for s in b.sheets():\n"
                          "  for r in range(s.nrows):\n"
                          "    print('|'.join('%d:%s' % (c.ctype, repr(c.value) if c.ctype == 2 else c.value)\n"
                          "                   for c in s.row(r) if c.ctype))\n";

rt::Value oneRow(std::initializer_list<std::pair<const char*, rt::Value>> fields)
{
    auto o = rt::Object::make();
    for (const auto& [k, v] : fields)
        o->set(QString::fromUtf8(k), v);
    return rt::Value::array({rt::Value(o)});
}

} // namespace

class ExportCellsTest : public ReportFixture {
protected:
    // The sheet's lines, one a row, joined by line ends.
    std::string sheetLines(const QString& templ, const rt::Value& data)
    {
        EXPECT_EQ(viewer().loadReportFromString(templ), QString());
        viewer().prepareToExport(data);
        EXPECT_TRUE(settle());
        const rt::Value xls = viewer().exportToXLS();
        if (!xls.isBytes())
            return xls.toString().toStdString();
        const QString out = readBack(xls.asBytes()->data(), QStringLiteral("xls"), QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral("-c"), QString::fromLatin1(kSheetCells), QStringLiteral("%FILE%")});
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(ExportCellsTest, XlsCellsAreNumbersOnlyWhereTheReportHoldsOneThatReadsBack)
{
    struct Case {
        const char* what;
        rt::Value value;
        const char* attributes;   // of the text component
        QString cell;             // as xlrd reads it
    };
    const std::vector<Case> cases {
        {"a bank-card number sent as text", rt::Value(QStringLiteral("6222021234567890123")), "", QStringLiteral("1:6222021234567890123")},
        {"a voucher number sent as text", rt::Value(QStringLiteral("12345678901234567")), "", QStringLiteral("1:12345678901234567")},
        {"a member-card number of few digits", rt::Value(QStringLiteral("880021")), "", QStringLiteral("1:880021")},
        {"a code with a leading zero", rt::Value(QStringLiteral("0012")), "", QStringLiteral("1:0012")},
        {"a count sent as a number", rt::Value(7), "", QStringLiteral("2:7.0")},
        {"an amount sent as a number", rt::Value(12.5), R"(decimals="2")", QStringLiteral("2:12.5")},
        {"an amount sent as text, shown with decimals", rt::Value(QStringLiteral("38.00")), R"(decimals="2")", QStringLiteral("2:38.0")},
        {"an amount a double cannot hold", rt::Value(QStringLiteral("12345678901234567.25")), R"(decimals="2")",
         QStringLiteral("1:12345678901234567.25")},
        {"a number shown with more decimals than the sheet's general form keeps", rt::Value(QStringLiteral("0.1")),
         R"(decimals="10")", QStringLiteral("1:0.1000000000")},
    };
    for (const Case& c : cases) {
        const QString templ = QStringLiteral(R"(<report pageWidth="400" pageHeight="200" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="v"/>
  <band kind="detail" height="20"><text x="0" y="0" width="200" height="20" field="v" %1/></band>
</report>)")
                                  .arg(QString::fromLatin1(c.attributes));
        EXPECT_EQ(sheetLines(templ, oneRow({{"v", c.value}})), c.cell.toStdString()) << c.what;
    }
    // totals are numbers: a sum of amounts and a count of rows
    const QString totals = QStringLiteral(R"(<report pageWidth="400" pageHeight="200" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="card"/><field name="amount"/>
  <band kind="summary" height="20">
    <text x="0" y="0" width="100" height="20" special="count" field="card"/>
    <text x="200" y="0" width="100" height="20" special="sum" field="amount" decimals="2"/>
  </band>
</report>)");
    EXPECT_EQ(sheetLines(totals, oneRow({{"card", QStringLiteral("6222021234567890123")}, {"amount", QStringLiteral("108.50")}})),
              "2:1.0|2:108.5");
}

TEST_F(ExportCellsTest, XlsKeepsEveryTextOfACellInReadingOrder)
{
    // a note and its mark a few points apart (one column), placed mark first;
    // an amount and its currency in one cell; a row of its own columns
    const QString templ = QStringLiteral(R"(<report pageWidth="400" pageHeight="200" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="note"/><field name="amount"/>
  <band kind="detail" height="20">
    <text x="4" y="0" width="20" height="20">*</text>
    <text x="0" y="0" width="100" height="20" field="note"/>
    <text x="200" y="0" width="60" height="20" field="amount" decimals="2"/>
    <text x="203" y="0" width="20" height="20" bold="true">元</text>
  </band>
  <band kind="summary" height="20">
    <text x="0" y="0" width="100" height="20">合计</text>
    <text x="200" y="0" width="60" height="20" special="sum" field="amount" decimals="2"/>
  </band>
</report>)");
    EXPECT_EQ(sheetLines(templ, oneRow({{"note", QStringLiteral("会员价")}, {"amount", QStringLiteral("38.00")}})),
              "1:会员价 *|1:38.00 元\n1:合计|2:38.0");
}

TEST_F(ExportCellsTest, XlsHoldsTheHeadersOnceAndTheRowsBelowThem)
{
    // three pages of rows: the sheet has the headers at the top, every row
    // below, and the last page's footer at the end
    const QString templ = QStringLiteral(R"(<report pageWidth="300" pageHeight="100" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="accnt"/><field name="amount"/>
  <band kind="title" height="20"><text x="0" y="0" width="200" height="20">账单列表</text></band>
  <band kind="pageHeader" height="20"><text x="0" y="0" width="100" height="20">营业日期</text></band>
  <band kind="columnHeader" height="20">
    <text x="0" y="0" width="100" height="20" bold="true">账号</text>
    <text x="150" y="0" width="100" height="20" bold="true">金额</text>
  </band>
  <band kind="detail" height="20">
    <text x="0" y="0" width="100" height="20" field="accnt"/>
    <text x="150" y="0" width="100" height="20" field="amount" decimals="2"/>
  </band>
  <band kind="pageFooter" height="20"><text x="0" y="0" width="50" height="20">第</text><text x="150" y="0" width="50" height="20" special="page"/></band>
</report>)");
    const std::string lines = sheetLines(templ, rows(5));
    ASSERT_GE(pages(), 3) << "the rows need several pages";
    QStringList expected {QStringLiteral("1:账单列表"), QStringLiteral("1:营业日期"), QStringLiteral("1:账号|1:金额")};
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("1:P%1|2:%2.5").arg(i + 1, 6, 10, QLatin1Char('0')).arg(i);
    expected << QStringLiteral("1:第|1:%1").arg(pages());
    EXPECT_EQ(lines, expected.join(QLatin1Char('\n')).toStdString());
}
