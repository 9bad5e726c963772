#pragma once
// The viewer: the toolbar above, the report's pages at the zoom (scrolled,
// dragged with the hand tool), and a side panel with the bookmarks, the
// thumbnails, the parameters or the template text. It renders a report that
// is not rendered yet in slices over frames (kRowsPerFrame rows a frame).
#include "reportviewer/Report.h"
#include "reportviewer/ReportRenderer.h"
#include "reportviewer/ViewerTexts.h"

#include "ruvo/core/UIComponent.h"

#include <functional>
#include <memory>
#include <optional>

namespace rt {
class Bitmap;
class MouseEvent;
class Sprite;
}

namespace reportviewer {

class ReportToolbar;
class ReportSidePanel;

class ReportView : public ruvo::UIComponent {
public:
    static constexpr int kRowsPerFrame = 400;
    enum class Mode { Single, Continuous, TwoPages };
    enum class Panel { None, Bookmarks, Thumbnails, Parameters, Template };

    ReportView();
    ~ReportView() override;

    // A component of a page under a left click, last placed first.
    std::function<void(const PlacedComponent&, Report&)> onComponentClick;
    std::function<void()> onExit;
    // The toolbar's print and save controls.
    std::function<void()> onPrint;
    std::function<void()> onSave;
    // Each rendering's end.
    std::function<void()> onRendered;

    // Shows the report, rendering it first when it is not rendered.
    void setReport(std::shared_ptr<Report> report);
    std::shared_ptr<Report> report() const { return m_report; }
    bool rendering() const { return m_renderer != nullptr; }
    // Drops the pages and thumbnails shown (the report keeps its own).
    void clearPages();

    ReportToolbar& toolbar() const { return *m_toolbar; }
    ViewerTexts& texts() { return m_texts; }
    void retranslate();
    // The template text the editor button shows.
    void setTemplateText(const QString& text) { m_templateText = text; }

    // Navigation and zoom; pages count from 1.
    int pageCount() const;
    int currentPage() const { return m_page; }
    void goToPage(int page);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void fitWidth();
    void fitPage();
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    Panel panel() const { return m_panel; }
    void showPanel(Panel panel);
    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool on);
    bool handTool() const { return m_hand; }
    void setHandTool(bool on);
    double scrollY() const { return m_scrollY; }
    void scrollTo(double y);

    // Find: the hits of a text over every page, the current one marked.
    int find(const QString& text);
    void findNext(bool forward = true);
    struct Hit {
        int page;
        int item;
    };
    const std::vector<Hit>& hits() const { return m_hits; }
    int currentHit() const { return m_hit; }

    // Jumps inside the report: to the first component with that tag or bookmark.
    bool jumpToTag(const QString& tag);
    bool jumpToBookmark(const QString& bookmark);
    // The viewer's own handling of a component's link.
    void followLink(const QString& link);

    // A click at a point of the stage on a page: the notices, then the links.
    void clickAt(const QPointF& global);
    // The page and the point on it (points) under a point of the stage.
    std::optional<std::pair<int, QPointF>> pageAt(const QPointF& global) const;

    void command(const QString& key);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void enterFrame(rt::Event&);
    void redrawPages();
    void pageMouseDown(rt::MouseEvent&);
    void pageMouseMove(rt::MouseEvent&);
    void pageMouseUp(rt::MouseEvent&);
    void pageClick(rt::MouseEvent&);
    double pageWidth() const;
    double pageHeight() const;
    double areaWidth() const;
    double areaHeight() const;
    void pagesChanged();
    int pagesPerRow() const { return m_mode == Mode::TwoPages ? 2 : 1; }

    ViewerTexts m_texts;
    std::shared_ptr<Report> m_report;
    std::unique_ptr<ReportRenderer> m_renderer;
    std::shared_ptr<ReportToolbar> m_toolbar;
    std::shared_ptr<ReportSidePanel> m_side;
    std::shared_ptr<ruvo::UIComponent> m_leaveFullScreen;   // the one control shown in full screen
    std::shared_ptr<ruvo::UIComponent> m_area;
    std::shared_ptr<rt::Sprite> m_content;
    // The pages drawn now: index of the page, its bitmap, and where the page's
    // top left stands in the content (the bitmap of a page past
    // kMaxPagePixels holds only its visible part).
    struct DrawnPage {
        int index = 0;
        std::shared_ptr<rt::Bitmap> bitmap;
        QPointF origin;
        bool part = false;
    };
    std::vector<DrawnPage> m_drawn;
    std::shared_ptr<rt::Sprite> m_marks;
    QString m_templateText;
    int m_page = 1;
    double m_zoom = 1.0;
    Mode m_mode = Mode::Single;
    Panel m_panel = Panel::None;
    bool m_fullScreen = false;
    bool m_hand = false;
    double m_scrollY = 0;
    std::optional<QPointF> m_dragFrom;
    double m_dragScroll = 0;
    bool m_dragged = false;
    std::vector<Hit> m_hits;
    int m_hit = -1;
};

} // namespace reportviewer
