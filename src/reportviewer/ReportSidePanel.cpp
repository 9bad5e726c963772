/*
 * Fills a side panel with one of four contents: bookmarks, parameters, page thumbnails or the
 * template's text. Each call to show throws the old children away and builds the new ones from top
 * to bottom, with y as the running position. The report is read only during that call; click
 * listeners keep a copied bookmark or page number and pass it to the callbacks. What was listed is
 * also recorded as text in m_entries.
 */
#include "reportviewer/ReportSidePanel.h"

#include "reportviewer/ReportValues.h"
#include "reportviewer/ViewerTexts.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/TextInput.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/print/PrintJob.h"

namespace reportviewer {

void ReportSidePanel::show(Content content, const Report* report, int firstPage, const QString& templateText)
{
    m_content = content;
    // Entries and children are cleared together, so the record never describes an earlier content.
    m_entries.clear();
    removeAllChild();
    double y = 8;
    auto title = rt::make<ruvo::Label>();
    title->setFontSize(13);
    title->setBold(true);
    title->setText(m_texts.text(content == Content::Bookmarks    ? QStringLiteral("bookmarks")
                                : content == Content::Thumbnails ? QStringLiteral("thumbnails")
                                : content == Content::Parameters ? QStringLiteral("parameters")
                                                                 : QStringLiteral("template")));
    title->setX(8);
    title->setY(y);
    addChild(title);
    y += 26;
    // Handled before the report is tested, because this content needs only the text passed in and
    // works without a report.
    if (content == Content::Template) {
        auto area = rt::make<ruvo::TextArea>();
        area->setEditable(false);
        area->setFontSize(11);
        area->setText(templateText);
        area->setX(6);
        area->setY(y);
        area->setWidth(kWidth - 12);
        // Takes the height left below the title, but at least 100: y is 34 here, so a panel 400
        // high gives 358 and one 120 high gives 100. The panel's height should therefore be set
        // before show is called.
        area->setHeight(std::max(100.0, height() - y - 8));
        addChild(area);
        invalidateDisplayList();
        return;
    }
    if (!report) {
        invalidateDisplayList();
        return;
    }
    if (content == Content::Bookmarks) {
        QStringList seen;
        // Collects each bookmark once, in the order it first appears, so a bookmark repeated on
        // later pages gets a single button.
        for (const RenderedPage& page : report->pages())
            for (const PlacedComponent& p : page.items)
                if (!p.component.bookmark.isEmpty() && !seen.contains(p.component.bookmark))
                    seen << p.component.bookmark;
        for (const QString& b : seen) {
            auto button = rt::make<ruvo::Button>();
            button->setLabel(b);
            button->setFontSize(12);
            button->setX(8);
            button->setY(y);
            button->setWidth(kWidth - 16);
            button->setHeight(24);
            // The text is captured by value, because the loop variable is gone by the time of a
            // click.
            button->addEventListener(rt::MouseEvent::CLICK, [this, b](rt::Event&) {
                if (onBookmark)
                    onBookmark(b);
            });
            addChild(button);
            y += 28;
        }
        m_entries = seen;
    } else if (content == Content::Parameters) {
        for (const Variable& v : report->variables()) {
            const QString line = v.name + QStringLiteral(" = ") + displayText(v.value, -1, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            auto label = rt::make<ruvo::Label>();
            label->setFontSize(12);
            label->setTextAlign(QStringLiteral("left"));
            // a long value (the SQL text) is cut to the panel's width
            label->setText(line.size() > 26 ? line.left(25) + QStringLiteral("…") : line);
            label->setX(8);
            label->setY(y);
            label->setWidth(kWidth - 16);
            addChild(label);
            // The entry keeps the full line while the label may be cut: 26 characters are shown
            // whole, 27 become 25 and an ellipsis.
            m_entries << line;
            y += 20;
        }
    } else {
        const int count = int(report->pages().size());
        // Brings the page into range, counting from 1. The inner max keeps the clamp's bounds in
        // order for a report without pages, where the loop then does not run.
        const int first = std::clamp(firstPage, 1, std::max(1, count));
        // The list starts at the given page and is not filled up from earlier ones: page 10 of 10
        // gives one thumbnail.
        for (int n = first; n <= count && n < first + kThumbnails; ++n) {
            const RenderedPage& page = report->pages()[std::size_t(n - 1)];
            // 80 pixels tall, and no wider than the panel however wide the page
            const double scale = std::min(80.0 / std::max(1.0, page.size.height()), 160.0 / std::max(1.0, page.size.width()));
            auto bitmap = rt::make<rt::Bitmap>(rt::PrintJob::drawPage(page.toPrintPage(), scale));
            auto holder = rt::make<ruvo::UIComponent>();
            holder->addChild(bitmap);
            holder->setX(8);
            holder->setY(y);
            // Sized from the drawn bitmap and not from the scale, so the holder matches the actual
            // pixels after rounding.
            holder->setWidth(double(bitmap->bitmapData()->width()));
            holder->setHeight(double(bitmap->bitmapData()->height()));
            holder->setName(QStringLiteral("thumbnail%1").arg(n));
            holder->addEventListener(rt::MouseEvent::CLICK, [this, n](rt::Event&) {
                if (onPage)
                    onPage(n);
            });
            addChild(holder);
            auto number = rt::make<ruvo::Label>();
            number->setFontSize(11);
            number->setText(QString::number(n));
            number->setX(16 + double(bitmap->bitmapData()->width()));
            number->setY(y + 30);
            addChild(number);
            m_entries << QString::number(n);
            y += double(bitmap->bitmapData()->height()) + 6;
        }
    }
    invalidateDisplayList();
}

void ReportSidePanel::updateDisplayList()
{
    fillArea(0xf7f8fa);
    graphics().lineStyle(1, 0xc8ccd2);
    // Half a pixel inside the edge, so the one-pixel line fills the last column: at a width of 200
    // it covers 199 to 200.
    graphics().moveTo(width() - 0.5, 0);
    graphics().lineTo(width() - 0.5, height());
}

} // namespace reportviewer
