/*
 * Draws vector pages into white bitmaps through drawVectorPage, whole or in part, and takes
 * bitmaps in as image pages.
 */
#include "runtime/print/PrintJob.h"

#include "runtime/print/PagePart.h"
#include "runtime/print/VectorPainter.h"

#include "runtime/display/BitmapData.h"

#include <QPainter>

namespace rt {

void PrintJob::addPage(const BitmapData& page)
{
    m_pages.append(Page {page.image(), {}});
}

std::shared_ptr<BitmapData> PrintJob::drawPage(const PrintPage& page, double scale)
{
    // Rounded to whole pixels and never below one: 595.28 points at scale 2 give 1191.
    const int w = qMax(1, qRound(page.size.width() * scale));
    const int h = qMax(1, qRound(page.size.height() * scale));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is handed on.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawVectorPage(painter, page, QRectF(0, 0, w, h));
    }
    return BitmapData::fromImage(image);
}

std::shared_ptr<BitmapData> drawPagePart(const PrintPage& page, double scale, const QRect& part)
{
    QImage image(qMax(1, part.width()), qMax(1, part.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(QRect(QPoint(0, 0), image.size()));
        // Moves the page so that the part's top left pixel lands on (0, 0). The area below stays
        // that of the whole page, so neighbouring parts share one scale and fit together.
        painter.translate(-part.topLeft());
        drawVectorPage(painter, page, QRectF(0, 0, page.size.width() * scale, page.size.height() * scale));
    }
    return BitmapData::fromImage(image);
}

} // namespace rt
