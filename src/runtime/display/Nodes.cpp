/*
 * Connects Sprite and Shape to their Graphics, passing the node as owner, and gives Bitmap its
 * content: bounds, hit test and painting all come from one shared image.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <QPainter>

namespace rt {

Sprite::Sprite()
    : graphics_(this)
{
}
Sprite::~Sprite() = default;

Shape::Shape()
    : graphics_(this)
{
}
Shape::~Shape() = default;

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, const QString&, bool smoothing)
    : data_(std::move(data))
    , smoothing_(smoothing)
{
}
Bitmap::~Bitmap() = default;

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    // Compares pointers, so setting the same object again reports no change.
    if (data_ == data)
        return;
    data_ = std::move(data);
    changed();
}

void Bitmap::setSmoothing(bool v)
{
    if (smoothing_ == v)
        return;
    smoothing_ = v;
    changed();
}

QRectF Bitmap::contentBounds() const
{
    if (!data_ || data_->image().isNull())
        return {};
    return QRectF(0, 0, data_->width(), data_->height());
}

// Tests the rectangle, so transparent pixels count as hits; without an image the empty bounds
// contain no point.
bool Bitmap::hitContent(const QPointF& local) const { return contentBounds().contains(local); }

void Bitmap::paintContent(QPainter& painter) const
{
    if (!data_ || data_->image().isNull())
        return;
    // Saved and restored so that the smoothing hint does not carry over to nodes painted later.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(QPointF(0, 0), data_->image());
    painter.restore();
}

} // namespace rt
