// The template reader's limits on outside input: each one takes a template
// at the limit and refuses one just past it with its own message, which
// names the line and column where the reader stood.
#include "ReportFixture.h"

#include "reporthost/ReportHost.h"

using namespace reporttest;

namespace {

QString report(const QString& inside) { return QStringLiteral("<report>") + inside + QStringLiteral("</report>"); }

// `n` unknown elements nested inside a field (the reader passes over them).
QString nested(int n)
{
    return report(QStringLiteral("<field name=\"a\">") + QStringLiteral("<x>").repeated(n) + QStringLiteral("</x>").repeated(n) +
                  QStringLiteral("</field>"));
}

QString fields(int n) { return report(QStringLiteral("<field name=\"a\"/>").repeated(n)); }

QString attribute(qsizetype chars)
{
    return report(QStringLiteral("<field name=\"a\" note=\"%1\"/>").arg(QString(chars, QLatin1Char('x'))));
}

QString variableText(qsizetype chars)
{
    return report(QStringLiteral("<variable name=\"v\">%1</variable>").arg(QString(chars, QLatin1Char('x'))));
}

QString image(qsizetype chars)
{
    return report(QStringLiteral("<band kind=\"detail\" height=\"10\"><image x=\"0\" y=\"0\" width=\"1\" height=\"1\">%1</image></band>")
                      .arg(QString(chars, QLatin1Char('A'))));
}

QString page(int width) { return QStringLiteral("<report pageWidth=\"%1\" pageHeight=\"100\"/>").arg(width); }

} // namespace

TEST_F(ReportFixture, EachTemplateLimitTakesItsLimitAndRefusesPastIt)
{
    struct Case {
        const char* limit;
        QString atLimit;
        QString pastLimit;
        QString message;
    };
    // the root counts as one level and one element
    const std::vector<Case> cases {
        {"nesting", nested(6), nested(7), QStringLiteral("elements nested too deep")},
        {"elements", fields(19999), fields(20000), QStringLiteral("too many elements")},
        {"attribute", attribute(64 * 1024), attribute(64 * 1024 + 1), QStringLiteral("an attribute is too long")},
        {"text", variableText(64 * 1024), variableText(64 * 1024 + 1), QStringLiteral("a text is too long")},
        {"image", image(2 * 1024 * 1024), image(2 * 1024 * 1024 + 1), QStringLiteral("a text is too long")},
        {"page size", page(14400), page(14401), QStringLiteral("pageWidth=\"14401\" is outside 1..14400")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(viewer().loadReportFromString(c.atLimit).startsWith(QStringLiteral("Error:"))) << c.limit;
        const QString refused = viewer().loadReportFromString(c.pastLimit);
        EXPECT_TRUE(refused.startsWith(QStringLiteral("Error:") + c.message + QStringLiteral(" (line 1, column ")))
            << c.limit << ": " << refused.left(200).toStdString();
    }
}

TEST_F(ReportFixture, ATemplateErrorNamesItsLineAndColumn)
{
    const QString templ = QStringLiteral("<report>\n"
                                         "  <band kind=\"detail\" height=\"20\">\n"
                                         "    <text x=\"0\" y=\"0\" width=\"99999\" height=\"20\">账号</text>\n"
                                         "  </band>\n"
                                         "</report>");
    EXPECT_EQ(viewer().loadReportFromString(templ),
              QStringLiteral("Error:width=\"99999\" is outside 0..14400 (line 3, column 48)"))
        << viewer().loadReportFromString(templ).toStdString();
    // XML that is not well-formed: the parser's own message, with its place
    const QString broken = viewer().loadReportFromString(QStringLiteral("<report>\n<band kind=\"detail\">\n</report>"));
    EXPECT_TRUE(broken.endsWith(QStringLiteral("(line 3, column 9)"))) << broken.toStdString();
}
