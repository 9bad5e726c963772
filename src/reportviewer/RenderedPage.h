#pragma once
// A rendered page: the display list of the components placed on it, in the
// order they were placed (later ones above earlier ones).
#include "reportviewer/ReportTemplate.h"

#include "runtime/print/PrintPage.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace reportviewer {

struct PlacedComponent {
    Component component;   // the template's component (style, link, tag, bookmark)
    QRectF box;            // on the page, in points
    QString text;          // what a text shows
    bool numeric = false;  // the text shows a number the report holds (a sum, a count, a
                           // numeric value or one formatted with decimals), not a text
    BandKind band = BandKind::Detail;
    int row = -1;          // the data row of a detail band
};

struct RenderedPage {
    QSizeF size;
    std::vector<PlacedComponent> items;

    // The page drawn as vectors.
    rt::PrintPage toPrintPage() const;
    // Indices of the items under the point, last placed first.
    std::vector<int> itemsAt(const QPointF& point) const;
};

} // namespace reportviewer
