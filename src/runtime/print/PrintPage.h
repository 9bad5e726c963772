#pragma once
// A page drawn as vectors: texts, lines, rectangles and pictures placed in
// points (1/72 inch) on a page of a given size. Printed or written as PDF,
// texts stay texts.
#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace rt {

struct PrintItem {
    enum class Kind { Text, Line, Rect, Image };
    enum Align { Left = 0, Center = 1, Right = 2 };

    Kind kind = Kind::Text;
    QRectF box;                // a line runs from the top left to the bottom right
    QString text;
    double fontSize = 10;
    bool bold = false;
    int align = Left;
    bool wrap = false;         // wrapped inside the box, else one line clipped to it
    quint32 color = 0x000000;
    double lineWidth = 1;
    bool filled = false;       // rectangles: filled with fillColor
    quint32 fillColor = 0xffffff;
    QByteArray png;            // pictures: PNG (or another format Qt reads)
};

struct PrintPage {
    QSizeF size {595.28, 841.89};  // A4 portrait
    std::vector<PrintItem> items;
};

} // namespace rt
