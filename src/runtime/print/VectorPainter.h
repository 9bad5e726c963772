#pragma once
// How a vector page is drawn on any paint device (a printer, a PDF, a
// bitmap): its items in order, scaled from points into `area`.
#include <QFont>
#include <QRectF>

class QPainter;

namespace rt {

struct PrintPage;

void drawVectorPage(QPainter& painter, const PrintPage& page, const QRectF& area);

// The font a text item is set in: the CJK family, then installed fonts that
// hold the characters it lacks (rare ideographs, emoji).
QFont printTextFont(bool bold);

} // namespace rt
