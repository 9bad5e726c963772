#pragma once
// A node of the retained display list.
#include "runtime/events/EventDispatcher.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <optional>
#include <stdexcept>

class QPainter;

namespace rt {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;

// Raised by display-list operations given bad arguments (a child that is not a
// child, a node added into itself).
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// Raised by child operations given an index out of range.
class RangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // "instance<n>" until a name is set; made when first read (most nodes are
    // named by their component, or never asked).
    QString name() const { return named_ ? name_ : defaultName(); }
    virtual void setName(const QString& name)
    {
        name_ = name;
        named_ = true;
    }

    virtual double x() const { return x_; }
    virtual void setX(double v);
    virtual double y() const { return y_; }
    virtual void setY(double v);
    double scaleX() const { return scaleX_; }
    virtual void setScaleX(double v);
    double scaleY() const { return scaleY_; }
    virtual void setScaleY(double v);
    double alpha() const { return alpha_; }
    virtual void setAlpha(double v);
    virtual bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    // Degrees, clockwise; applied around the node's origin.
    double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);

    // Size of the drawn bounds in the parent's coordinates (content scaled).
    virtual double width() const;
    virtual double height() const;
    // Sets the scale so that the drawn bounds get that size (no effect on empty content).
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage the node is on, or nullptr.
    Stage* stage() const;
    // The topmost ancestor below the stage when on stage, else the topmost ancestor.
    DisplayObject* root() const;

    // Clip rectangle in local coordinates; its origin is scrolled to (0, 0).
    const std::optional<QRectF>& scrollRect() const { return scrollRect_; }
    virtual void setScrollRect(const std::optional<QRectF>& r);
    // Solid colour tint: every drawn pixel takes this RGB colour, its opacity kept.
    const std::optional<quint32>& tint() const { return tint_; }
    virtual void setTint(const std::optional<quint32>& rgb);

    // Interactive nodes only take the pointer while this is true.
    virtual bool mouseEnabled() const { return mouseEnabled_; }
    virtual void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    // Local (content) point to stage coordinates and back.
    QPointF localToGlobal(const QPointF& local) const;
    QPointF globalToLocal(const QPointF& global) const;
    // Bounds of the node and its children in the coordinates of targetSpace
    // (nullptr: the node's own coordinates).
    QRectF getBounds(const DisplayObject* targetSpace) const;
    QRectF getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
    // Does the point (stage coordinates) fall on the node: on its bounds, or with
    // shapeFlag on its drawn shapes (fills of any alpha, strokes, text boxes, bitmaps).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Pointer position in local coordinates (last position the stage saw).
    double mouseX() const;
    double mouseY() const;

    // Local-to-parent matrix (position, scale, rotation, and the scrollRect offset).
    QTransform transform() const;
    // Local-to-stage (or to the topmost ancestor) matrix.
    QTransform concatenatedTransform() const;

    EventDispatcher* eventParent() const override;

    // --- drawing and hit-testing, for the runtime and for subclasses ---
    // Draws the node (its own content and children); the painter is in the
    // parent's coordinates. Honours visible, alpha, tint and scrollRect.
    void paint(QPainter& painter) const;
    // Bounds of the node's own drawing (not children), local coordinates.
    virtual QRectF contentBounds() const { return {}; }
    // The node's own drawing contains the local point.
    virtual bool hitContent(const QPointF& /*local*/) const { return false; }
    // Draws the node's own content in local coordinates.
    virtual void paintContent(QPainter& /*painter*/) const {}
    // Draws the children (containers), local coordinates.
    virtual void paintChildren(QPainter& /*painter*/) const {}
    // Local bounds of content and children, including what scrollRect hides unless clipped.
    virtual QRectF localBounds() const;
    // Asks the stage for a redraw (window update) — set when anything visible changes.
    void changed() const;

protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    void setParentInternal(DisplayObjectContainer* p) { parent_ = p; }
    bool acceptsBroadcastRender() const;
    // Set by the stage on itself: stage() and root() ask it instead of the
    // node's dynamic type, on every change of every node.
    bool isStage_ = false;

private:
    QString defaultName() const;

    QString name_;
    int serial_ = 0;
    bool named_ = false;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1, rotation_ = 0;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    std::optional<QRectF> scrollRect_;
    std::optional<quint32> tint_;
    DisplayObjectContainer* parent_ = nullptr;
};

} // namespace rt
