// Clicks on rendered components: the links of the module's scheme handed to
// the host as hyperlink events, the viewer's own jumps, and the addresses
// it opens (web addresses only).
#include "ReportFixture.h"

#include "runtime/events/HyperlinkEvent.h"

using namespace reporttest;

namespace {

// The ampersand is replaced first. Done the other way round, the & of a fresh &quot; would itself
// be escaped to &amp;quot;. For example x=1&y="2" becomes x=1&amp;y=&quot;2&quot;. A < is left as
// it is, so a link passed here must hold none, or the template is no longer well-formed XML. The
// argument is a copy, so the caller's text stays unchanged for later comparisons.
QString escapedAttr(QString s)
{
    return s.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

// One page of 400 x 300 points without margins: a link component at
// (10, 10, 100 x 20), and what `more` adds to the band.
QString linkTemplate(const QString& link, const QString& more = {})
{
    // Both texts go in through one arg call, which fills the markers in a single pass. A percent
    // sign inside the link, as in the %20 case, is therefore not read as a marker. The link is
    // escaped as an attribute value, while `more` goes in as raw XML because it holds elements.
    // The two variables serve the $P links: hotelId as text, when as a date.
    return QStringLiteral(R"(<report pageWidth="400" pageHeight="300" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <variable name="hotelId">11</variable>
  <variable name="when" kind="datetime">2026-05-06T07:08:09</variable>
  <band kind="title" height="300">
    <text x="10" y="10" width="100" height="20" hyperlink="%1">link</text>%2
  </band>
</report>)").arg(escapedAttr(link), more);
}

using Pairs = std::vector<std::pair<QString, QString>>;

// Keeps order and repeated names, so a comparison with the expected pairs checks both. The value's
// type is lost in toString, which is why the date test below reads the parameter itself.
Pairs textPairs(const reporthost::RecordedEvent& e)
{
    Pairs out;
    for (const auto& [name, value] : e.parameters)
        out.emplace_back(name, value.toString());
    return out;
}

} // namespace

class HyperlinkTest : public ReportFixture {
protected:
    // A fatal assertion in here ends only this function, not the calling test, which goes on to
    // its click.
    void show(const QString& templ)
    {
        ASSERT_FALSE(viewer().loadReportFromString(templ).startsWith(QStringLiteral("Error:")));
        // No rows are needed: the title band is drawn for empty data too, and it holds the links.
        viewer().showReport(rt::Value::array());
        ASSERT_TRUE(settle());
        // Events sent while loading and rendering are dropped, so a test counts only what its own
        // click sends.
        host.clearEvents();
    }
    QString pageField()
    {
        return testsupport::UiDriver::visibleText(findNamed(ui->stagePtr().get(), QStringLiteral("pageField")));
    }
};

TEST_F(HyperlinkTest, LinksOfTheSchemeReachTheHostAsHyperlinkEvents)
{
    struct Case {
        const char* what;
        QString link;
        bool sent;
        // The anchor and the pairs are compared only where `sent` is true. The other cases leave
        // them empty.
        QString anchor;
        Pairs pairs;
    };
    // The text after ? is cut at each &, and each segment at its first =. So a=b=c&d= gives a with
    // b=c, and d with an empty value. In x=2&&=v the empty segment between the two & gives no
    // pair, but =v gives one with an empty name.
    const std::vector<Case> cases {
        {"name and value pairs in order", QStringLiteral("ORVY://openBill?accnt=P1&from=report"), true,
         QStringLiteral("openBill"), {{"accnt", "P1"}, {"from", "report"}}},
        {"the scheme in lower case", QStringLiteral("orvy://lower?x=1"), true, QStringLiteral("lower"), {{"x", "1"}}},
        {"no ?: nothing sent", QStringLiteral("ORVY://noquery"), false, {}, {}},
        {"one segment without =: no pairs", QStringLiteral("ORVY://a?justtext"), true, QStringLiteral("a"), {}},
        {"a=b=c and d=", QStringLiteral("ORVY://a?a=b=c&d="), true, QStringLiteral("a"), {{"a", "b=c"}, {"d", ""}}},
        {"nothing decoded or trimmed, names repeat", QStringLiteral("ORVY://a? x =%20y&x=2&&=v"), true, QStringLiteral("a"),
         {{" x ", "%20y"}, {"x", "2"}, {"", "v"}}},
        {"$P: the variable of that name; none: the text", QStringLiteral("ORVY://a?hotelId=$P&missing=$Pxyz"), true,
         QStringLiteral("a"), {{"hotelId", "11"}, {"missing", "$Pxyz"}}},
        {"an empty anchor", QStringLiteral("ORVY://?k=v"), true, QString(), {{"k", "v"}}},
        {"another scheme: not handed over", QStringLiteral("ORVX://a?x=1"), false, {}, {}},
    };
    for (const Case& c : cases) {
        show(linkTemplate(c.link));
        // The point lies inside the link component, which covers x from 10 to 110 and y from 10 to
        // 30.
        clickPage(20, 20);
        if (!c.sent) {
            EXPECT_TRUE(host.events.empty()) << c.what;
            continue;
        }
        // Fatal, because the next line indexes the list and needs exactly one event in it.
        ASSERT_EQ(host.events.size(), 1u) << c.what;
        const auto& e = host.events[0];
        EXPECT_EQ(e.type, rt::HyperlinkEvent::HYPERLINK_CLICK) << c.what;
        // The literal is compared besides the constant, so a change of the constant's own text
        // fails here too.
        EXPECT_EQ(e.type, QStringLiteral("hyperlinkClick"));
        EXPECT_TRUE(e.bubbles) << c.what;
        EXPECT_TRUE(e.heardByHost) << c.what << ": bubbled to the host's own container";
        EXPECT_EQ(e.anchor, c.anchor) << c.what;
        EXPECT_EQ(textPairs(e), c.pairs) << c.what;
        EXPECT_EQ(e.target, QString()) << "the record's other fields keep their initial values";
        EXPECT_EQ(e.tooltip, QString());
    }
    // Checked once after the loop, without clearing in between, so it holds for all cases: even
    // the ORVX link, which the host never gets, is not opened as an address.
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
}

TEST_F(HyperlinkTest, ADollarPValueCarriesTheVariableAsTheEngineHoldsIt)
{
    // $P with nothing after it refers to the variable with the pair's own name, here when.
    show(linkTemplate(QStringLiteral("ORVY://a?when=$P")));
    clickPage(20, 20);
    ASSERT_EQ(host.events.size(), 1u);
    // Taken as a value, not as text, because the type is the point: the parameter must still be a
    // DateTime object. Its hour 7 comes from 07:08:09 in the template.
    const rt::Value when = host.events[0].parameters.at(0).second;
    ASSERT_TRUE(when.asObject());
    EXPECT_EQ(when.asObject()->className(), QStringLiteral("DateTime"));
    EXPECT_EQ(when.get(QStringLiteral("hour")).toInt(), 7);
}

TEST_F(HyperlinkTest, EveryComponentUnderThePointerLaterOnesFirst)
{
    // The click at (20, 20) falls into three components: the first link, the rectangle and the
    // "over" text, which spans x from 5 to 65 and y from 5 to 35. The rectangle lies over the
    // first link but has no link of its own, so it neither sends an event nor blocks one. The text
    // at (200, 200) is not hit.
    show(linkTemplate(QStringLiteral("ORVY://under?n=1"),
                      QStringLiteral(R"(<rect x="0" y="0" width="50" height="50"/>
    <text x="5" y="5" width="60" height="30" hyperlink="ORVY://over?n=2">over</text>
    <text x="200" y="200" width="60" height="30" hyperlink="ORVY://elsewhere?n=3">far</text>)")));
    clickPage(20, 20);
    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_EQ(host.events[0].anchor, QStringLiteral("over"));
    EXPECT_EQ(host.events[1].anchor, QStringLiteral("under"));
    // a click outside every component sends nothing
    host.clearEvents();
    clickPage(150, 100);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(HyperlinkTest, OnlyWebAddressesAreOpened)
{
    const std::vector<std::pair<QString, bool>> links {
        {QStringLiteral("https://example.com/help?q=1"), true},
        {QStringLiteral("http://example.com/"), true},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("mailto:a@example.com"), false},
        {QStringLiteral("ftp://example.com/x"), false},
        {QStringLiteral("smb://server/share"), false},
    };
    for (const auto& [link, opens] : links) {
        // Needed for each link, since the whole list is compared after every click.
        opened.clear();
        show(linkTemplate(link));
        clickPage(20, 20);
        // Comparing the whole list shows that a web address was opened once and unchanged, or that
        // nothing was opened at all.
        EXPECT_EQ(opened, opens ? QStringList {link} : QStringList {}) << link.toStdString();
        EXPECT_TRUE(host.events.empty()) << link.toStdString();
    }
}

TEST_F(HyperlinkTest, HashLinksJumpToATagAndToABookmark)
{
    // a detail band of 100 points: three rows a page over ten rows
    const QString templ = QStringLiteral(R"(<report pageWidth="400" pageHeight="300" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <field name="n"/>
  <band kind="title" height="0"/>
  <band kind="pageHeader" height="30">
    <text x="0" y="0" width="100" height="20" hyperlink="##last">to the tag</text>
    <text x="150" y="0" width="100" height="20" hyperlink="#end">to the bookmark</text>
    <text x="300" y="0" width="90" height="20" hyperlink="#nowhere">nothing</text>
  </band>
  <band kind="detail" height="90"><text x="0" y="0" width="100" height="20" field="n"/></band>
  <band kind="summary" height="20"><text x="0" y="0" width="100" height="20" tag="last">end</text><text x="200" y="0" width="100" height="20" bookmark="end">mark</text></band>
</report>)");
    // The template has no query variable, so a successful load answers with an empty text.
    ASSERT_EQ(viewer().loadReportFromString(templ), QString());
    std::vector<rt::Value> data;
    for (int i = 1; i <= 10; ++i) {
        // Values are matched to the fields by position; the single entry is field n.
        auto row = rt::Value::array({rt::Value(i)});
        data.push_back(row);
    }
    viewer().showReport(rt::Value::array(data));
    ASSERT_TRUE(settle());
    // The header takes 30 points and each row 90, so 30 + 3 x 90 fills the 300 of a page. Ten rows
    // give 3 + 3 + 3 + 1, and the summary follows the last row on page 4.
    ASSERT_EQ(pages(), 4);
    EXPECT_EQ(pageField(), QStringLiteral("1"));
    // Hits the header's first text, whose ## leads to a tag. The clicks at x = 160 and x = 310 hit
    // the second and third texts, whose single # leads to a bookmark.
    clickPage(20, 10);
    EXPECT_EQ(pageField(), QStringLiteral("4")) << "the summary's tag stands on the last page";
    // Back to page 1 first. From page 4 the next jump would change nothing, and the check after it
    // would pass without a jump.
    ui->click(button(QStringLiteral("firstPage")));
    ui->stepFrame();
    ASSERT_EQ(pageField(), QStringLiteral("1"));
    clickPage(160, 10);
    EXPECT_EQ(pageField(), QStringLiteral("4")) << "the bookmark on the last page";
    ui->click(button(QStringLiteral("firstPage")));
    ui->stepFrame();
    clickPage(310, 10);
    EXPECT_EQ(pageField(), QStringLiteral("1")) << "no such bookmark: stays";
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(host.events.empty());
}
