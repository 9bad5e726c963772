/*
 * Draws a page's items in their order, later ones over earlier ones, with the painter scaled so
 * that one unit is one point of the page.
 */
#include "runtime/print/VectorPainter.h"

#include "runtime/print/PrintPage.h"

#include <QImage>
#include <QPainter>

namespace rt {

QFont printTextFont(bool bold)
{
    // Also used by the PDF text layer to find the face of a character, so both must get the same
    // families in the same order.
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("BabelStone Han"), QStringLiteral("DejaVu Sans")});
    font.setBold(bold);
    return font;
}

void drawVectorPage(QPainter& painter, const PrintPage& page, const QRectF& area)
{
    if (page.size.width() <= 0 || page.size.height() <= 0)
        return;
    // The smaller ratio keeps the page's proportions and fits it whole into the area, at its top
    // left.
    const double scale = qMin(area.width() / page.size.width(), area.height() / page.size.height());
    // the page's units are points: a font of n points is n units high
    const double fontFactor = 72.0 / qMax(1, painter.device()->logicalDpiY());
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    for (const PrintItem& item : page.items) {
        switch (item.kind) {
        case PrintItem::Kind::Text: {
            QFont font = printTextFont(item.bold);
            // Qt turns points into units by the device's resolution, and the factor cancels that:
            // at 96 dpi, 10 points become 7.5, which Qt draws 10 units high.
            font.setPointSizeF(qMax(1.0, item.fontSize) * fontFactor);
            painter.setFont(font);
            // fromRgb ignores the alpha bits, so 0x000000 is opaque black.
            painter.setPen(QColor::fromRgb(item.color));
            int flags = item.align == PrintItem::Center ? Qt::AlignHCenter
                        : item.align == PrintItem::Right ? Qt::AlignRight
                                                         : Qt::AlignLeft;
            flags |= item.wrap ? (Qt::TextWordWrap | Qt::AlignTop) : (Qt::TextSingleLine | Qt::AlignVCenter);
            // The inner save keeps the text's clip from reaching the items after it.
            painter.save();
            painter.setClipRect(item.box);
            painter.drawText(item.box, flags, item.text);
            painter.restore();
            break;
        }
        case PrintItem::Kind::Line:
            painter.setPen(QPen(QColor::fromRgb(item.color), item.lineWidth));
            painter.drawLine(item.box.topLeft(), item.box.bottomRight());
            break;
        case PrintItem::Kind::Rect:
            // Width 0 means no outline here, while for a line it gives Qt's thinnest pen.
            painter.setPen(item.lineWidth > 0 ? QPen(QColor::fromRgb(item.color), item.lineWidth) : QPen(Qt::NoPen));
            painter.setBrush(item.filled ? QBrush(QColor::fromRgb(item.fillColor)) : QBrush(Qt::NoBrush));
            painter.drawRect(item.box);
            painter.setBrush(Qt::NoBrush);
            break;
        case PrintItem::Kind::Image:
            // The picture is stretched to the box; data that cannot be decoded draws nothing.
            if (const QImage image = QImage::fromData(item.png); !image.isNull())
                painter.drawImage(item.box, image);
            break;
        }
    }
    painter.restore();
}

} // namespace rt
