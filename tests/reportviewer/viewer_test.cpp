// The viewer on the stage: the demo report shown, its toolbar and side
// panels, the exit control, the editor button, and EditReportHander.
#include "ReportFixture.h"

#include "ruvo/component/TextInput.h"
#include "runtime/value/Collections.h"

using namespace reporttest;

// Drives the report viewer through its own toolbar, fields and panels, then reads back what the
// stage, the print jobs, the exported PDF and the host's events hold. Rendering is spread over
// frames, so a test starts it with showReport, printReport or prepareToExport, runs settle(), and
// only then looks at pages or output. Single presses need just a stepFrame() before their effect
// is read. The viewer, the stage driver, the recorded host events and the print jobs come from
// ReportFixture and are shared by the steps of a test, so later checks build on the page, zoom and
// mode left by earlier ones.
class ViewerTest : public ReportFixture {
protected:
    // Looks the object up in the stage tree on each call, so the text is the one shown now and not
    // one from before the last press.
    QString named(const char* name)
    {
        return testsupport::UiDriver::visibleText(findNamed(ui->stagePtr().get(), QString::fromLatin1(name)));
    }
};

TEST_F(ViewerTest, TheDemoBillListIsShownWithItsTotals)
{
    const rt::Value data = demoBills();
    // The texts checked further down, the count 6 and the sum 308.00, hold only for this list of
    // six bills.
    ASSERT_EQ(data.asArray()->length(), 6u);
    EXPECT_EQ(viewer().showReport(data), QString());
    EXPECT_FALSE(rendered()) << "the rendering goes on over the following frames";
    ASSERT_TRUE(settle());
    EXPECT_EQ(viewer().data(), data);
    EXPECT_EQ(pages(), 1);
    EXPECT_EQ(named("pageCount"), QStringLiteral("/ 1"));
    ASSERT_EQ(pageBitmaps().size(), 1u);
    // the page as printed carries the texts: six bills, their count and sum
    viewer().printReport(data);
    ASSERT_TRUE(settle());
    ASSERT_EQ(printed.size(), 1u);
    // The list holds the separate texts of the first page, so contains() matches a whole text and
    // not a part of one.
    const QStringList texts = printed[0].texts(0);
    for (const char* t : {"账单列表", "P2612270001", "P2612270006", "68.00", "308.00", "合计", "2026-12-27"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join(QLatin1Char('|')).toStdString();
    // A lone "6" somewhere on the page would prove little, so the count is looked for as the text
    // right after 合计.
    const auto count = std::find(texts.begin(), texts.end(), QStringLiteral("合计"));
    ASSERT_NE(count, texts.end());
    EXPECT_EQ(*(count + 1), QStringLiteral("6"));
    // the page is drawn: dark text pixels inside the page's white
    ui->savePng(QStringLiteral("report_viewer_bills"));
    const auto shown = pageBitmaps();
    // Both points are in the page's own coordinates: y 50 lies in the title band, which runs from
    // the 30 margin to 74, and y 500 lies well below the six bills, where the paper is blank.
    const QPointF title = shown[0]->localToGlobal(QPointF(297, 50));
    const QPointF blank = shown[0]->localToGlobal(QPointF(297, 500));
    EXPECT_EQ(ui->pixel(int(blank.x()), int(blank.y())), 0xffffffu);
    bool dark = false;
    // One point could fall between the strokes of a character, so up to 81 neighbouring pixels on
    // the line are tried. The mask keeps the lowest colour byte, and below 0x80 counts as dark.
    for (int dx = -40; dx <= 40 && !dark; ++dx)
        dark = (ui->pixel(int(title.x()) + dx, int(title.y())) & 0xff) < 0x80;
    EXPECT_TRUE(dark) << "the title is drawn";
}

TEST_F(ViewerTest, ALongReportRunsOverPagesAndTheToolbarMovesThroughThem)
{
    viewer().loadReportFromString(reporthost::ReportHost::sampleTemplate(QStringLiteral("bills.xml")));
    viewer().showReport(rows(200));
    ASSERT_TRUE(settle());
    // 842 - 60 margins - 44 title - 22 - 24 - 20 footer on the first page: 33 rows; then 36 a page
    const int count = pages();
    // Adding 35 before dividing by 36 rounds up: 200 - 33 leaves 167 rows for later pages, (167 +
    // 35) / 36 gives 5, and the first page makes 6.
    EXPECT_EQ(count, 1 + (200 - 33 + 35) / 36);
    viewer().printReport(rows(200));
    ASSERT_TRUE(settle());
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(int(printed[0].pages.size()), count);
    for (int p = 0; p < count; ++p) {
        const QStringList texts = printed[0].texts(std::size_t(p));
        // every page: header and column header, footer with its number and the count
        EXPECT_TRUE(texts.contains(QStringLiteral("账号"))) << p;
        // The footer's texts come last on a page, so the last five are compared in order. On the
        // second of 6 pages they are 第, 2, 页，共, 6, 页.
        EXPECT_EQ(texts.mid(texts.size() - 5), (QStringList {QStringLiteral("第"), QString::number(p + 1),
                                                              QStringLiteral("页，共"), QString::number(count), QStringLiteral("页")}))
            << p;
        // Comparing with p == 0 checks both ways: the title must be on the first page and must be
        // missing from the others.
        EXPECT_EQ(texts.contains(QStringLiteral("账单列表")), p == 0) << "the title on the first page only";
    }
    EXPECT_TRUE(printed[0].texts(std::size_t(count - 1)).contains(QStringLiteral("合计")));

    // A failed ASSERT leaves only this lambda and the test goes on, so the key is put into the
    // message to tell which press failed.
    const auto press = [&](const char* key) {
        ASSERT_TRUE(ui->click(button(QString::fromLatin1(key)))) << key;
        ui->stepFrame();
    };
    press("lastPage");
    EXPECT_EQ(named("pageField"), QString::number(count));
    press("previousPage");
    EXPECT_EQ(named("pageField"), QString::number(count - 1));
    // Going back to the first page gives nextPage a known start, so the field must then read 2
    // whatever the page count is.
    press("firstPage");
    press("nextPage");
    EXPECT_EQ(named("pageField"), QStringLiteral("2"));
    // the page field takes a number
    auto* field = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("pageField")));
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("4"));
    // The field's text is set from code, so the event that takes the entry is sent by hand. The
    // temporary pointer lives until the end of the statement and so keeps the event alive during
    // the dispatch.
    field->dispatchEvent(*std::make_shared<rt::Event>(QStringLiteral("ui_enter")));
    ui->stepFrame();
    EXPECT_EQ(named("pageField"), QStringLiteral("4"));
    // two pages side by side, then continuous
    press("twoPages");
    EXPECT_EQ(pageBitmaps().size(), 2u);
    press("fitPage");
    ui->savePng(QStringLiteral("report_viewer_two_pages"));
    press("continuous");
    // Undoes the scale left by fitPage, so that the width measured below is the one at 100 %.
    press("zoom100");
    // How many pages are drawn in continuous mode depends on how many are in view, so only a lower
    // bound is checked.
    EXPECT_GE(pageBitmaps().size(), 1u);
    press("singlePage");
    EXPECT_EQ(pageBitmaps().size(), 1u);
    // zoom: the page bitmap grows and shrinks
    const int width100 = pageBitmaps()[0]->bitmapData()->width();
    press("zoomIn");
    EXPECT_GT(pageBitmaps()[0]->bitmapData()->width(), width100);
    // Two presses are needed: the first has the zoomIn above to undo, and the second takes the
    // page below its 100 % width.
    press("zoomOut");
    press("zoomOut");
    EXPECT_LT(pageBitmaps()[0]->bitmapData()->width(), width100);
    press("fitWidth");
    EXPECT_GT(pageBitmaps()[0]->bitmapData()->width(), width100);
    // find: the hits counted, the next one moves on
    auto* find = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("findField")));
    ASSERT_TRUE(find);
    find->setText(QStringLiteral("P000100"));
    press("findNext");
    EXPECT_EQ(named("findHits"), QStringLiteral("1/1"));
    // The same rounding as for the page count: row 100 is the 67th after the first page's 33, (67
    // + 35) / 36 gives 2, so the hit is on page 3.
    EXPECT_EQ(named("pageField"), QString::number(1 + (100 - 33 + 35) / 36));
    ui->savePng(QStringLiteral("report_viewer_find"));
    find->setText(QStringLiteral("T1"));
    find->dispatchEvent(*std::make_shared<rt::Event>(QStringLiteral("ui_enter")));
    ui->stepFrame();
    // Many rows can match this text, so only the position is checked: a new search text starts
    // again at the first hit.
    EXPECT_TRUE(named("findHits").startsWith(QStringLiteral("1/"))) << named("findHits").toStdString();
    // the side panels jump: a thumbnail to its page, a bookmark to the page it stands on
    press("lastPage");
    press("bookmarks");
    ASSERT_TRUE(ui->clickText(QStringLiteral("账单列表")));
    ui->stepFrame();
    EXPECT_EQ(named("pageField"), QStringLiteral("1"));
    press("thumbnails");
    ASSERT_TRUE(ui->click(findNamed(ui->stagePtr().get(), QStringLiteral("thumbnail3"))));
    ui->stepFrame();
    EXPECT_EQ(named("pageField"), QStringLiteral("3"));
    press("thumbnails");
    press("fullScreen");
    // Full screen takes the toolbar away, and the print button stands for it here; leaving must
    // bring it back.
    EXPECT_FALSE(ui->isShown(button(QStringLiteral("print"))));
    ui->savePng(QStringLiteral("report_viewer_full_screen"));
    press("leaveFullScreen");
    EXPECT_TRUE(ui->isShown(button(QStringLiteral("print"))));
}

TEST_F(ViewerTest, SidePanelsShowBookmarksThumbnailsParametersAndTheTemplate)
{
    const rt::Value data = demoBills();
    viewer().showReport(data);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ui->click(button(QStringLiteral("bookmarks"))));
    ui->stepFrame();
    EXPECT_TRUE(ui->findByText(QStringLiteral("书签")));
    ASSERT_TRUE(ui->findByText(QStringLiteral("账单列表")));
    ui->savePng(QStringLiteral("report_panel_bookmarks"));
    ASSERT_TRUE(ui->click(button(QStringLiteral("thumbnails"))));
    ui->stepFrame();
    EXPECT_TRUE(findNamed(ui->stagePtr().get(), QStringLiteral("thumbnail1")));
    ui->savePng(QStringLiteral("report_panel_thumbnails"));
    ASSERT_TRUE(ui->click(button(QStringLiteral("parameters"))));
    ui->stepFrame();
    EXPECT_TRUE(ui->findByText(QStringLiteral("hotelId = 11")));
    EXPECT_TRUE(ui->findByText(QStringLiteral("title = 账单列表")));
    // A long value is cut and ends in an ellipsis, so the panel has to be searched for the
    // shortened text and not for the whole query.
    EXPECT_TRUE(ui->findByText(QStringLiteral("queryString = SELECT m.ac…")));
    ui->savePng(QStringLiteral("report_panel_parameters"));

    // the editor button: hidden until set, shows the template read-only
    EXPECT_FALSE(ui->isShown(button(QStringLiteral("editor"))));
    ui->savePng(QStringLiteral("report_toolbar_without_editor"));
    viewer().setShowButtonEditor(true);
    ui->stepFrame();
    ASSERT_TRUE(ui->isShown(button(QStringLiteral("editor"))));
    ASSERT_TRUE(ui->click(button(QStringLiteral("editor"))));
    ui->stepFrame();
    auto* area = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("TextArea")));
    if (!area) {
        // Used when no object goes by the name TextArea: a depth-first walk that returns the first
        // text input which cannot be edited, passing over editable ones such as the page field. It
        // is a std::function because the lambda has to call itself.
        const std::function<ruvo::TextInput*(rt::DisplayObject*)> walk = [&](rt::DisplayObject* n) -> ruvo::TextInput* {
            if (auto* t = dynamic_cast<ruvo::TextInput*>(n); t && !t->editable())
                return t;
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(n))
                for (const auto& child : c->children())
                    if (auto* f = walk(child.get()))
                        return f;
            return nullptr;
        };
        area = walk(ui->stagePtr().get());
    }
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->editable());
    EXPECT_TRUE(area->text().contains(QStringLiteral("<band kind=\"detail\"")));
    ui->savePng(QStringLiteral("report_toolbar_with_editor"));
    viewer().setShowButtonEditor(false);
    ui->stepFrame();
    EXPECT_FALSE(ui->isShown(button(QStringLiteral("editor"))));
}

TEST_F(ViewerTest, TheExitControlHidesTheRootAndTellsTheHost)
{
    viewer().showReport(demoBills());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ui->click(button(QStringLiteral("exit"))));
    ui->stepFrame();
    // The whole list is compared, so a second event or one of another type would fail the test
    // too.
    ASSERT_EQ(host.eventTypes(), std::vector<QString> {QStringLiteral("REPORT_EXITED")});
    EXPECT_FALSE(host.events[0].bubbles);
    EXPECT_FALSE(viewer().visible());
    EXPECT_TRUE(pageBitmaps().empty()) << "the pages are cleared";
    // nothing of the module shows it again
    viewer().showReport(demoBills());
    // The result is not asserted here, unlike elsewhere, because the viewer is still hidden; what
    // counts is that running the frames does not show it.
    settle();
    EXPECT_FALSE(viewer().visible());
    viewer().setVisible(true);
    ui->stepFrame();
    // The report handed over while the viewer was hidden is drawn once the host makes it visible.
    EXPECT_EQ(pageBitmaps().size(), 1u);
    // exitReport clears the pages the viewer shows
    EXPECT_EQ(viewer().exitReport(), QString());
    ui->stepFrame();
    EXPECT_TRUE(pageBitmaps().empty());
    // With the report gone, the export answers with an error text in place of the PDF bytes.
    EXPECT_TRUE(viewer().exportToPDF().toString().startsWith(QStringLiteral("Error:")));
}

TEST_F(ViewerTest, EditReportHanderStartsFromANewReportWithTheKeptTemplate)
{
    const rt::Value data = demoBills();
    // Kept for comparison after the call, where a different report object shows that the old one
    // was replaced and not changed in place.
    const auto before = viewer().report();
    // the data as a Java server sends a list: wrapped in a collection
    const rt::Value wrapped(rt::ArrayCollection::make(data.asArray()->items()));
    // No template is loaded in this test, so the title and the sum found in the print below come
    // from the template the viewer already had, filled with the new parameter and the unwrapped
    // list.
    viewer().EditReportHander(map({{"title", QStringLiteral("改过的标题")}}), wrapped);
    EXPECT_TRUE(viewer().data().isArray()) << "the plain list is kept";
    EXPECT_EQ(viewer().data().asArray()->length(), 6u);
    EXPECT_NE(viewer().report(), before);
    EXPECT_EQ(viewer().report()->get(QStringLiteral("title")).toString(), QStringLiteral("改过的标题"));
    EXPECT_EQ(viewer().params().get(QStringLiteral("title")).toString(), QStringLiteral("改过的标题"));
    ASSERT_TRUE(settle());
    viewer().printReport(viewer().data());
    ASSERT_TRUE(settle());
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].texts(0).contains(QStringLiteral("改过的标题")));
    EXPECT_TRUE(printed[0].texts(0).contains(QStringLiteral("308.00")));
}

TEST_F(ViewerTest, TheHandToolDragsThePageAndADragIsNoClick)
{
    viewer().showReport(demoBills());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ui->click(button(QStringLiteral("handTool"))));
    ui->stepFrame();
    // a plain click still reaches the link of the first bill
    clickPage(70, 30 + 44 + 22 + 24 + 10);
    ASSERT_EQ(host.eventTypes(), std::vector<QString> {QStringLiteral("hyperlinkClick")});
    EXPECT_EQ(host.events[0].anchor, QStringLiteral("openBill"));
    // The click's event has to go first, or the check for an empty list after the drag would find
    // it.
    host.clearEvents();
    // a drag upwards scrolls the page and hands nothing over
    const double top = pageBitmaps()[0]->localToGlobal(QPointF(0, 0)).y();
    // The drag starts on the same link that was just clicked, at y 130, 10 into the first row. If
    // the release counted as a click, a hyperlinkClick would be recorded.
    const QPointF from = pageBitmaps()[0]->localToGlobal(QPointF(70, 30 + 44 + 22 + 24 + 10));
    ui->stage().mouseMove(from.x(), from.y());
    ui->stage().mouseDown(from.x(), from.y());
    // The pointer moves in six steps of 10 and is released where the last one ended, so the page
    // must have moved up by 60, give or take a pixel for rounding.
    for (int dy = 10; dy <= 60; dy += 10)
        ui->stage().mouseMove(from.x(), from.y() - dy);
    ui->stage().mouseUp(from.x(), from.y() - 60);
    ui->stepFrame();
    EXPECT_TRUE(host.events.empty());
    EXPECT_NEAR(pageBitmaps()[0]->localToGlobal(QPointF(0, 0)).y(), top - 60, 1.0);
}

TEST_F(ViewerTest, ALaterShowReportRendersAgainWithTheNewData)
{
    viewer().loadReportFromString(reporthost::ReportHost::sampleTemplate(QStringLiteral("bills.xml")));
    viewer().showReport(rows(3));
    ASSERT_TRUE(settle());
    // The second set is numbered from 500, so its texts cannot be mistaken for those of the first
    // set.
    viewer().showReport(rows(2, 500));
    ASSERT_TRUE(settle());
    // The export is prepared over the following frames, so settle() has to run before exportToPDF
    // is asked for the bytes.
    viewer().prepareToExport(viewer().data());
    ASSERT_TRUE(settle());
    const rt::Value pdf = viewer().exportToPDF();
    ASSERT_TRUE(pdf.isBytes());
    // The PDF is read by an outside program: %FILE% stands for the file holding the bytes, and "-"
    // makes pdftotext write to standard output.
    const QString text = readBack(pdf.asBytes()->data(), QStringLiteral("pdf"), QStringLiteral("pdftotext"),
                                  {QStringLiteral("%FILE%"), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("P000500"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("P000001"))) << text.toStdString();
}

TEST_F(ViewerTest, APageOfTheLargestSizeIsDrawnOnlyWhereItIsInView)
{
    // 14,400 points square: whole, one page would be 0.8 GB of bitmap at 100 %
    // and 13 GB at 400 %
    ASSERT_EQ(viewer().loadReportFromString(QStringLiteral(R"(<report pageWidth="14400" pageHeight="14400" marginLeft="0" marginRight="0" marginTop="0" marginBottom="0">
  <band kind="title" height="14400">
    <rect x="20" y="20" width="50" height="50" fill="#000000" color="#000000"/>
    <text x="100" y="100" width="80" height="20" hyperlink="ORVY://far?n=1">远处</text>
    <text x="14000" y="14000" width="80" height="20">角落</text>
  </band>
</report>)")),
              QString());
    // The data has no rows; the title band alone fills the page, as its height equals the page's
    // and the margins are 0.
    viewer().showReport(rt::Value::array({}));
    ASSERT_TRUE(settle());
    const auto press = [&](const char* key) {
        ASSERT_TRUE(ui->click(button(QString::fromLatin1(key))));
        ui->stepFrame();
    };
    const auto area = findNamed(ui->stagePtr().get(), QStringLiteral("pageArea"));
    ASSERT_TRUE(area);
    const double inView = area->width() * area->height();
    // The first round runs at 100 %; the second presses zoomIn seven times, which the checks below
    // take to be 400 %.
    for (int zoomIns : {0, 7}) {
        for (int i = 0; i < zoomIns; ++i)
            press("zoomIn");
        const double zoom = zoomIns ? 4.0 : 1.0;
        const auto shown = pageBitmaps();
        ASSERT_EQ(shown.size(), 1u) << zoomIns;
        // Multiplied as double, because a whole page at 400 % would be 57,600 pixels each way,
        // about 3.3 billion in all, which overflows an int.
        EXPECT_LE(double(shown[0]->bitmapData()->width()) * shown[0]->bitmapData()->height(), inView) << zoomIns;
        // the part in view is drawn at the zoom: the square black, beside it white
        const QImage stage = ui->render();
        // Takes a point in page units, scales it by the zoom to a place on the page bitmap, then
        // from the 1024 by 769 stage to the size of the rendered image.
        const auto pixel = [&](double x, double y) {
            const QPointF at = shown[0]->localToGlobal(QPointF(x * zoom, y * zoom));
            return stage.pixelColor(int(at.x() * stage.width() / 1024), int(at.y() * stage.height() / 769)).rgb() & 0xffffff;
        };
        // The square covers 20 to 70, so 45 is its middle, while 85 lies between its edge and the
        // text that starts at 100. At 400 % the same points are 180 and 340 on the bitmap.
        EXPECT_EQ(pixel(45, 45), 0x000000u) << zoomIns;
        EXPECT_EQ(pixel(85, 45), 0xffffffu) << zoomIns;
        if (zoomIns)
            ui->savePng(QStringLiteral("report_viewer_huge_page_400"));
        // a click on the link in view hands it to the host
        host.clearEvents();
        // The linked text covers 100 to 180 across and 100 to 120 down, so the point is inside it.
        // At 400 % the click goes to 440, 420.
        clickPage(110 * zoom, 105 * zoom);
        ASSERT_EQ(host.eventTypes().size(), 1u) << zoomIns;
        EXPECT_EQ(host.events[0].anchor, QStringLiteral("far")) << zoomIns;
    }
}
