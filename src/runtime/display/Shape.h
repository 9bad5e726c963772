/*
 * A plain display node that draws through its own Graphics: bounds, hit test and painting are all
 * forwarded to it, so the three agree on the same drawn content.
 */
#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    QRectF contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const QPointF& local) const override { return graphics_.hitTest(local); }
    void paintContent(QPainter& painter) const override { graphics_.paint(painter); }

private:
    Graphics graphics_;
};

} // namespace rt
