#pragma once
// A part of a vector page drawn into a bitmap, on white: what a viewer shows
// of a page too large to draw whole at its zoom.
#include <QRect>

#include <memory>

namespace rt {

class BitmapData;
struct PrintPage;

// The part `part` (in pixels of the page drawn at `scale` pixels a point).
std::shared_ptr<BitmapData> drawPagePart(const PrintPage& page, double scale, const QRect& part);

} // namespace rt
