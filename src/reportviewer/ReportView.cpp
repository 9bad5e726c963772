/*
 * Shows the pages of a report under a toolbar, with an optional side panel, and renders a report
 * that is not rendered yet in slices driven by the frame event. setReport starts that work and
 * enterFrame ends it; until then pageCount answers 0, so navigation, find and jumps have nothing
 * to act on. Toolbar controls arrive in command as text keys, which change page, zoom, mode or
 * panel and ask for a new layout. updateDisplayList then places the parts and redrawPages draws
 * the pages in view, leaving the list that clicks are resolved against.
 */
#include "reportviewer/ReportView.h"

#include "reportviewer/ReportSidePanel.h"
#include "reportviewer/ReportToolbar.h"

#include "ruvo/component/Button.h"

#include "runtime/core/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/net/HttpClient.h"
#include "runtime/print/PagePart.h"
#include "runtime/print/PrintJob.h"
#include "runtime/process/Process.h"

#include <cmath>

namespace reportviewer {

namespace {
constexpr double kGap = 12;
constexpr double kMinZoom = 0.25;
// A page of 595 by 842 points becomes 2380 by 3368 pixels at this zoom, about 8.0 million, which
// stays under the limit below.
constexpr double kMaxZoom = 4.0;
// Past this many pixels at the zoom, a page is drawn only where it is in view
// (an A4 page at the largest zoom is drawn whole).
constexpr double kMaxPagePixels = 9'000'000;
} // namespace

ReportView::ReportView()
{
    // made at once, so the host's toolbar settings apply before the viewer is shown
    m_toolbar = rt::make<ReportToolbar>(m_texts);
    m_toolbar->onCommand = [this](const QString& k) { command(k); };
    m_toolbar->onPageEntered = [this](int page) { goToPage(page); };
    m_toolbar->onFind = [this](const QString& text) { find(text); };
}
ReportView::~ReportView() = default;

void ReportView::createChildren()
{
    addChild(m_toolbar);

    m_area = rt::make<ruvo::UIComponent>();
    m_area->setName(QStringLiteral("pageArea"));
    m_content = rt::make<rt::Sprite>();
    m_area->addChild(m_content);
    // Added after the page content so the find mark is painted over the pages, and closed to the
    // mouse so it does not take their clicks.
    m_marks = rt::make<rt::Sprite>();
    m_marks->setMouseEnabled(false);
    m_area->addChild(m_marks);
    m_area->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ReportView::pageMouseDown);
    m_area->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &ReportView::pageMouseMove);
    m_area->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ReportView::pageMouseUp);
    m_area->addEventListener(rt::MouseEvent::CLICK, this, &ReportView::pageClick);
    addChild(m_area);

    m_side = rt::make<ReportSidePanel>(m_texts);
    m_side->setVisible(false);
    m_side->onBookmark = [this](const QString& b) { jumpToBookmark(b); };
    m_side->onPage = [this](int page) { goToPage(page); };
    addChild(m_side);

    auto leave = rt::make<ruvo::Button>();
    leave->setName(QStringLiteral("leaveFullScreen"));
    leave->setLabel(m_texts.text(QStringLiteral("fullScreen")));
    leave->setFontSize(12);
    leave->setWidth(60);
    leave->setHeight(24);
    leave->setVisible(false);
    leave->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setFullScreen(false); });
    m_leaveFullScreen = leave;
    // Added last, so the button lies above the page area, which fills the whole view in full
    // screen.
    addChild(leave);

    addEventListener(rt::Event::ENTER_FRAME, this, &ReportView::enterFrame);
}

void ReportView::updateDisplayList()
{
    m_toolbar->setWidth(width());
    // NaN stands for a height that was never set; a height given by the host is kept, and the
    // pages begin below it.
    if (std::isnan(m_toolbar->explicitHeight()))
        m_toolbar->setHeight(ReportToolbar::kHeight);
    const double top = m_fullScreen ? 0 : m_toolbar->height();
    m_toolbar->setVisible(!m_fullScreen);
    m_leaveFullScreen->setVisible(m_fullScreen);
    m_leaveFullScreen->setX(width() - 66);
    m_leaveFullScreen->setY(6);
    // m_panel keeps its value in full screen, so the panel comes back when full screen ends.
    const bool side = m_panel != Panel::None && !m_fullScreen;
    m_side->setVisible(side);
    m_side->setX(0);
    m_side->setY(top);
    m_side->setWidth(ReportSidePanel::kWidth);
    m_side->setHeight(height() - top);
    const double left = side ? ReportSidePanel::kWidth : 0;
    m_area->setX(left);
    m_area->setY(top);
    m_area->setWidth(width() - left);
    m_area->setHeight(height() - top);
    // Clips the pages to the area; otherwise a page scrolled partly out would paint over the
    // toolbar above.
    m_area->setScrollRect(QRectF(0, 0, width() - left, height() - top));
    m_area->graphics().clear();
    m_area->graphics().beginFill(0x7f8690);
    m_area->graphics().drawRect(0, 0, m_area->width(), m_area->height());
    m_area->graphics().endFill();
    redrawPages();
}

// A rendered report is shown at once; another one gets a renderer, which enterFrame runs. To draw
// a rendered report again with new data, the caller must first mark it not rendered. A null report
// leaves the view without pages.
void ReportView::setReport(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
    // Hits are positions in the page and item lists, so they mean nothing once the report or its
    // pages change.
    m_hits.clear();
    m_hit = -1;
    if (m_report && !m_report->isRendered()) {
        m_renderer = std::make_unique<ReportRenderer>(*m_report);
    } else {
        m_renderer.reset();
        pagesChanged();
    }
}

void ReportView::enterFrame(rt::Event&)
{
    if (!m_renderer || !m_report)
        return;
    if (!m_renderer->step(kRowsPerFrame))
        return;
    // The renderer goes first: pageCount answers 0 while it exists, so pagesChanged would see no
    // pages. A listener below may also call setReport, and the renderer made there must survive.
    m_renderer.reset();
    pagesChanged();
    auto keep = m_report;   // a listener may hand over another report
    keep->notifyRendered();
    if (onRendered)
        onRendered();
}

void ReportView::pagesChanged()
{
    m_drawn.clear();
    // The inner max keeps the bounds in order when there are no pages, as std::clamp requires;
    // page 7 of an empty report becomes 1.
    m_page = std::clamp(m_page, 1, std::max(1, pageCount()));
    m_scrollY = 0;
    if (m_panel != Panel::None)
        showPanel(m_panel);
    invalidateDisplayList();
}

// Empties the report's own page list as well as the view and marks the report not rendered, so
// giving it to setReport again renders it anew.
void ReportView::clearPages()
{
    // Stops rendering before the pages go; otherwise the next frame would run the renderer on the
    // emptied report.
    m_renderer.reset();
    if (m_report) {
        m_report->pages().clear();
        m_report->setRendered(false);
    }
    m_drawn.clear();
    m_content->removeChildren();
    m_hits.clear();
    m_hit = -1;
    m_page = 1;
    if (m_side)
        m_side->show(ReportSidePanel::Content::Thumbnails, nullptr, 1, {});
    if (m_panel == Panel::Thumbnails || m_panel == Panel::Bookmarks)
        m_side->removeAllChild();
    invalidateDisplayList();
}

int ReportView::pageCount() const
{
    return m_report && !m_renderer ? int(m_report->pages().size()) : 0;
}

// Numbers out of range go to the nearest page, so callers can add or subtract without checking. In
// continuous mode the offset counts from the top of the whole report: page 3 at zoom 1, with pages
// 842 high, gives 2 * (842 + 12) = 1708.
void ReportView::goToPage(int page)
{
    if (pageCount() == 0)
        return;
    m_page = std::clamp(page, 1, pageCount());
    if (m_mode == Mode::Continuous)
        m_scrollY = ((m_page - 1) / pagesPerRow()) * (pageHeight() + kGap);
    else
        m_scrollY = 0;
    invalidateDisplayList();
}

double ReportView::pageWidth() const
{
    const double w = m_report ? m_report->reportTemplate().width() : 595;
    return w * m_zoom;
}

double ReportView::pageHeight() const
{
    const double h = m_report ? m_report->reportTemplate().height() : 842;
    return h * m_zoom;
}

double ReportView::areaWidth() const { return m_area ? m_area->width() : width(); }
double ReportView::areaHeight() const { return m_area ? m_area->height() : height(); }

void ReportView::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // An unchanged zoom returns before the bitmaps are dropped, so the pages are not drawn again
    // for nothing.
    if (std::abs(zoom - m_zoom) < 1e-9)
        return;
    m_zoom = zoom;
    m_drawn.clear();
    // The old offset was in pixels of the old zoom, so the view goes back to the top of the
    // current page.
    goToPage(m_page);
}

// Pages side by side need one gap more than their number. Two pages 595 wide in an area of 1226
// leave 1226 - 36 = 1190 pixels for 1190 points, so the zoom is 1.
void ReportView::fitWidth()
{
    if (!m_report)
        return;
    const double available = areaWidth() - kGap * (pagesPerRow() + 1);
    setZoom(available / (m_report->reportTemplate().width() * pagesPerRow()));
}

void ReportView::fitPage()
{
    if (!m_report)
        return;
    const double byWidth = (areaWidth() - kGap * (pagesPerRow() + 1)) / (m_report->reportTemplate().width() * pagesPerRow());
    const double byHeight = (areaHeight() - 2 * kGap) / m_report->reportTemplate().height();
    // The smaller factor lets the page fit both ways; setZoom still applies its limits, so in a
    // very small area the page can stay larger than the view.
    setZoom(std::min(byWidth, byHeight));
}

void ReportView::setMode(Mode mode)
{
    m_mode = mode;
    m_drawn.clear();
    goToPage(m_page);
}

// Bookmarks and thumbnails depend on finished pages, so during rendering they are shown without a
// report and pagesChanged calls this again afterwards. For None the content is left alone and the
// next layout hides the panel.
void ReportView::showPanel(Panel panel)
{
    m_panel = panel;
    if (!m_side)
        return;
    switch (panel) {
    case Panel::None:
        break;
    case Panel::Bookmarks:
        m_side->show(ReportSidePanel::Content::Bookmarks, m_renderer ? nullptr : m_report.get(), 1, {});
        break;
    case Panel::Thumbnails:
        // Starts half a panel before the current page, so that page lies near the middle, but not
        // before page 1.
        m_side->show(ReportSidePanel::Content::Thumbnails, m_renderer ? nullptr : m_report.get(),
                     std::max(1, m_page - ReportSidePanel::kThumbnails / 2), {});
        break;
    case Panel::Parameters:
        m_side->show(ReportSidePanel::Content::Parameters, m_report.get(), 1, {});
        break;
    case Panel::Template:
        m_side->show(ReportSidePanel::Content::Template, nullptr, 1, m_templateText);
        break;
    }
    invalidateDisplayList();
}

void ReportView::setFullScreen(bool on)
{
    m_fullScreen = on;
    invalidateDisplayList();
}

void ReportView::setHandTool(bool on)
{
    m_hand = on;
    if (auto* b = m_toolbar ? m_toolbar->button(QStringLiteral("handTool")) : nullptr)
        b->setBold(on);
}

void ReportView::scrollTo(double y)
{
    double limit = 0;
    if (m_mode == Mode::Continuous) {
        const int rows = (pageCount() + pagesPerRow() - 1) / pagesPerRow();
        // Each page takes its height and a gap, with one more gap at the end: three pages 842 high
        // in an area of 600 give 3 * 854 + 12 - 600 = 1974. Content shorter than the area cannot
        // scroll.
        limit = std::max(0.0, rows * (pageHeight() + kGap) + kGap - areaHeight());
    } else {
        limit = std::max(0.0, pageHeight() + 2 * kGap - areaHeight());
    }
    m_scrollY = std::clamp(y, 0.0, limit);
    // The page at the top edge becomes the current one: offset 1000 with rows of 854 falls in row
    // 1, which is page 2. In the other modes scrolling stays within the shown pages.
    if (m_mode == Mode::Continuous && pageCount() > 0)
        m_page = std::clamp(int(m_scrollY / (pageHeight() + kGap)) * pagesPerRow() + 1, 1, pageCount());
    invalidateDisplayList();
}

// Finds the rows in view, reuses or draws their bitmaps and puts them in place of the old content.
// Whole-page bitmaps are reused by page index alone, so whatever changes the zoom or the pages
// must clear m_drawn first.
void ReportView::redrawPages()
{
    if (!m_content)
        return;
    m_toolbar->setPage(m_page, pageCount());
    std::vector<DrawnPage> drawn;
    const int count = pageCount();
    const double rowHeight = pageHeight() + kGap;
    const double rowWidth = pagesPerRow() * pageWidth() + (pagesPerRow() - 1) * kGap;
    const double x0 = std::max(kGap, (areaWidth() - rowWidth) / 2);
    std::vector<std::pair<int, QPointF>> wanted;   // (page index from 0, place)
    if (count > 0) {
        if (m_mode == Mode::Continuous) {
            // With offset 1000 and rows of 854 the first row is 1, placed at 12 + 854 - 1000 =
            // -134, so its upper part is cut off.
            const int firstRow = int(m_scrollY / rowHeight);
            for (int row = firstRow; row * pagesPerRow() < count; ++row) {
                const double y = kGap + row * rowHeight - m_scrollY;
                if (y > areaHeight())
                    break;
                wanted.emplace_back(row, QPointF(x0, y));
            }
        } else {
            // Either page of a pair leads to the same row: page 4 in two-page mode gives (4 - 1) /
            // 2 = 1, which holds pages 3 and 4.
            wanted.emplace_back((m_page - 1) / pagesPerRow(), QPointF(x0, kGap - m_scrollY));
        }
    }
    m_content->removeChildren();
    for (const auto& [row, place] : wanted)
        for (int k = 0; k < pagesPerRow(); ++k) {
            const int index = row * pagesPerRow() + k;
            // With an odd page count the last pair has only its left page.
            if (index >= count)
                break;
            const QPointF origin(place.x() + k * (pageWidth() + kGap), place.y());
            const RenderedPage& page = m_report->pages()[std::size_t(index)];
            if (pageWidth() * pageHeight() > kMaxPagePixels) {
                // a page too large to hold whole at this zoom: only the part in view
                const QRect part = QRectF(-origin.x(), -origin.y(), areaWidth(), areaHeight())
                                       .intersected(QRectF(0, 0, pageWidth(), pageHeight()))
                                       .toAlignedRect();
                if (part.isEmpty())
                    continue;
                auto bitmap = rt::make<rt::Bitmap>(rt::drawPagePart(page.toPrintPage(), m_zoom, part));
                bitmap->setX(origin.x() + part.x());
                bitmap->setY(origin.y() + part.y());
                m_content->addChild(bitmap);
                // Marked as a part so that it is not reused, because the next scroll needs another
                // piece of the page.
                drawn.push_back(DrawnPage {index, bitmap, origin, true});
                continue;
            }
            std::shared_ptr<rt::Bitmap> bitmap;
            for (const DrawnPage& d : m_drawn)
                if (d.index == index && !d.part)
                    bitmap = d.bitmap;
            if (!bitmap)
                bitmap = rt::make<rt::Bitmap>(rt::PrintJob::drawPage(page.toPrintPage(), m_zoom));
            bitmap->setX(origin.x());
            bitmap->setY(origin.y());
            m_content->addChild(bitmap);
            drawn.push_back(DrawnPage {index, bitmap, origin, false});
        }
    m_drawn.clear();   // the bitmaps of pages out of view go before the next are kept
    m_drawn = std::move(drawn);
    // the current find hit, marked over its page
    m_marks->graphics().clear();
    if (m_hit >= 0 && std::size_t(m_hit) < m_hits.size()) {
        const Hit& h = m_hits[std::size_t(m_hit)];
        for (const DrawnPage& d : m_drawn)
            if (d.index == h.page) {
                const QRectF box = m_report->pages()[std::size_t(h.page)].items[std::size_t(h.item)].box;
                // Item boxes are in page points: at zoom 2 a box at x 50 starts 100 pixels right
                // of the page's origin.
                m_marks->graphics().beginFill(0xffd400, 0.45);
                m_marks->graphics().drawRect(d.origin.x() + box.x() * m_zoom, d.origin.y() + box.y() * m_zoom,
                                             box.width() * m_zoom, box.height() * m_zoom);
                m_marks->graphics().endFill();
            }
    }
}

// Lists the items whose text contains the search, ignoring case, in page and item order; an item
// with several matches counts once. An empty text, or a report still rendering, clears the hits
// and answers 0.
int ReportView::find(const QString& text)
{
    m_hits.clear();
    m_hit = -1;
    if (!text.isEmpty() && m_report && !m_renderer) {
        const auto& pages = m_report->pages();
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (std::size_t i = 0; i < pages[p].items.size(); ++i)
                if (pages[p].items[i].text.contains(text, Qt::CaseInsensitive))
                    m_hits.push_back(Hit {int(p), int(i)});
    }
    if (!m_hits.empty()) {
        m_hit = 0;
        goToPage(m_hits.front().page + 1);
    }
    m_toolbar->setFindHits(m_hit + 1, int(m_hits.size()));
    invalidateDisplayList();
    return int(m_hits.size());
}

void ReportView::findNext(bool forward)
{
    // Without hits the toolbar's text is searched and the first hit is shown, whichever direction
    // was asked for.
    if (m_hits.empty()) {
        find(m_toolbar->findText());
        return;
    }
    const int n = int(m_hits.size());
    // Adding n before the second remainder makes stepping back wrap: from hit 0 of 3, (-1 + 3) % 3
    // gives 2.
    m_hit = ((m_hit + (forward ? 1 : -1)) % n + n) % n;
    goToPage(m_hits[std::size_t(m_hit)].page + 1);
    m_toolbar->setFindHits(m_hit + 1, n);
}

bool ReportView::jumpToTag(const QString& tag)
{
    if (!m_report || m_renderer)
        return false;
    const auto& pages = m_report->pages();
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PlacedComponent& c : pages[p].items)
            if (c.component.tag == tag) {
                // The first match in page order wins, and the view goes to its page, not to the
                // place of the component on it.
                goToPage(int(p) + 1);
                return true;
            }
    return false;
}

bool ReportView::jumpToBookmark(const QString& bookmark)
{
    if (!m_report || m_renderer)
        return false;
    const auto& pages = m_report->pages();
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PlacedComponent& c : pages[p].items)
            if (c.component.bookmark == bookmark) {
                goToPage(int(p) + 1);
                return true;
            }
    return false;
}

void ReportView::followLink(const QString& link)
{
    if (link.isEmpty() || link.startsWith(QStringLiteral("ORVY://"), Qt::CaseInsensitive))
        return;   // the module hands these to its host
    // Tested before the single #, since a tag link begins with one too and would be looked up as a
    // bookmark.
    if (link.startsWith(QStringLiteral("##"))) {
        jumpToTag(link.mid(2));
        return;
    }
    if (link.startsWith(QLatin1Char('#'))) {
        jumpToBookmark(link.mid(1));
        return;
    }
    // an address from a template: opened only when it is a web address
    if (!rt::HttpClient::isWebAddress(link)) {
        rt::trace(QStringLiteral("report link not opened: not a web address: "), rt::HttpClient::traceAddress(link));
        return;
    }
    rt::process::openUrl(link);
}

// Searches the pages of the last redraw. Adding the bitmap's place and taking off the page's
// origin makes partial bitmaps work too: bitmap at (12, 0), origin (12, -1000), local point (100,
// 50) and zoom 4 give (25, 262.5).
std::optional<std::pair<int, QPointF>> ReportView::pageAt(const QPointF& global) const
{
    for (const DrawnPage& d : m_drawn) {
        const QPointF local = d.bitmap->globalToLocal(global);
        const QRectF box(0, 0, d.bitmap->bitmapData()->width(), d.bitmap->bitmapData()->height());
        if (box.contains(local))
            return std::make_pair(d.index, (local + QPointF(d.bitmap->x(), d.bitmap->y()) - d.origin) / m_zoom);
    }
    return std::nullopt;
}

void ReportView::clickAt(const QPointF& global)
{
    const auto at = pageAt(global);
    if (!at || !m_report)
        return;
    auto report = m_report;
    // copies: a notice may change the report
    const RenderedPage page = report->pages()[std::size_t(at->first)];
    const std::vector<int> hits = page.itemsAt(at->second);
    for (int i : hits)
        if (onComponentClick)
            onComponentClick(page.items[std::size_t(i)], *report);
    // Links follow only after every notice has gone out, since a link can move the view to another
    // page.
    for (int i : hits)
        followLink(page.items[std::size_t(i)].component.hyperlink);
}

void ReportView::pageMouseDown(rt::MouseEvent& e)
{
    m_dragged = false;
    if (!m_hand)
        return;
    (void)e;
    // Moves are measured from this fixed start, so limits met on the way do not add up to an
    // error.
    m_dragFrom = QPointF(m_area->mouseX(), m_area->mouseY());
    m_dragScroll = m_scrollY;
}

void ReportView::pageMouseMove(rt::MouseEvent&)
{
    if (!m_hand || !m_dragFrom)
        return;
    const double dy = m_area->mouseY() - m_dragFrom->y();
    // Up to 2 pixels still count as a click, so a slightly unsteady hand can follow a link.
    if (std::abs(dy) > 2)
        m_dragged = true;
    // Pulling down goes back towards the top: from offset 300, a pull of 100 gives 200.
    scrollTo(m_dragScroll - dy);
}

// m_dragged stays set, because pageClick reads it to tell the end of a drag from a click.
void ReportView::pageMouseUp(rt::MouseEvent&) { m_dragFrom.reset(); }

void ReportView::pageClick(rt::MouseEvent&)
{
    // not while the hand tool drags the view
    if (m_hand && m_dragged) {
        m_dragged = false;
        return;
    }
    clickAt(m_area->localToGlobal(QPointF(m_area->mouseX(), m_area->mouseY())));
}

void ReportView::retranslate()
{
    if (m_toolbar)
        m_toolbar->retranslate();
    if (m_panel != Panel::None)
        showPanel(m_panel);
}

void ReportView::command(const QString& k)
{
    // Asking for the panel already open closes it.
    const auto toggle = [this](Panel p) { showPanel(m_panel == p ? Panel::None : p); };
    if (k == QLatin1String("print")) {
        if (onPrint)
            onPrint();
    } else if (k == QLatin1String("save")) {
        if (onSave)
            onSave();
    } else if (k == QLatin1String("findNext")) {
        findNext(true);
    } else if (k == QLatin1String("findPrevious")) {
        findNext(false);
    } else if (k == QLatin1String("bookmarks")) {
        toggle(Panel::Bookmarks);
    } else if (k == QLatin1String("thumbnails")) {
        toggle(Panel::Thumbnails);
    } else if (k == QLatin1String("parameters")) {
        toggle(Panel::Parameters);
    } else if (k == QLatin1String("editor")) {
        toggle(Panel::Template);
    } else if (k == QLatin1String("zoomIn")) {
        // Steps multiply, so zooming in and out again returns to the same zoom unless a limit was
        // met.
        setZoom(m_zoom * 1.25);
    } else if (k == QLatin1String("zoomOut")) {
        setZoom(m_zoom / 1.25);
    } else if (k == QLatin1String("zoom100")) {
        setZoom(1.0);
    } else if (k == QLatin1String("fitWidth")) {
        fitWidth();
    } else if (k == QLatin1String("fitPage")) {
        fitPage();
    } else if (k == QLatin1String("fullScreen")) {
        setFullScreen(!m_fullScreen);
    } else if (k == QLatin1String("firstPage")) {
        goToPage(1);
    } else if (k == QLatin1String("previousPage")) {
        // Moves by a whole row, so two-page mode goes from pages 3 and 4 to pages 1 and 2.
        goToPage(m_page - pagesPerRow());
    } else if (k == QLatin1String("nextPage")) {
        goToPage(m_page + pagesPerRow());
    } else if (k == QLatin1String("lastPage")) {
        goToPage(pageCount());
    } else if (k == QLatin1String("singlePage")) {
        setMode(Mode::Single);
    } else if (k == QLatin1String("continuous")) {
        setMode(Mode::Continuous);
    } else if (k == QLatin1String("twoPages")) {
        setMode(Mode::TwoPages);
    } else if (k == QLatin1String("handTool")) {
        setHandTool(!m_hand);
    } else if (k == QLatin1String("exit")) {
        if (onExit)
            onExit();
    }
}

} // namespace reportviewer
