/*
 * A container with a drawing of its own: content bounds, hit test and painting are forwarded to
 * its Graphics and cover that drawing, not the children. The button and hand cursor flags are only
 * stored here and change none of the three.
 */
#pragma once
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    virtual void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    virtual void setUseHandCursor(bool v) { useHandCursor_ = v; }

    QRectF contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const QPointF& local) const override { return graphics_.hitTest(local); }
    void paintContent(QPainter& painter) const override { graphics_.paint(painter); }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

} // namespace rt
