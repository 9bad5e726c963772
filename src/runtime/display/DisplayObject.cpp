#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/ShapeHit.h"
#include "runtime/display/Stage.h"

#include <QPainter>
#include <cmath>

namespace rt {

namespace {
int g_instances = 0;
}

// Nodes get the runtime's default names "instance1", "instance2", ...
DisplayObject::DisplayObject()
    : serial_(++g_instances)
{
}

QString DisplayObject::defaultName() const { return QStringLiteral("instance") + QString::number(serial_); }
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v)
{
    if (x_ == v)
        return;
    x_ = v;
    changed();
}

void DisplayObject::setY(double v)
{
    if (y_ == v)
        return;
    y_ = v;
    changed();
}

void DisplayObject::setScaleX(double v)
{
    if (scaleX_ == v)
        return;
    scaleX_ = v;
    changed();
}

void DisplayObject::setScaleY(double v)
{
    if (scaleY_ == v)
        return;
    scaleY_ = v;
    changed();
}

void DisplayObject::setAlpha(double v)
{
    if (std::isnan(v))
        v = 0;
    if (alpha_ == v)
        return;
    alpha_ = v;
    changed();
}

void DisplayObject::setVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    changed();
}

void DisplayObject::setRotation(double degrees)
{
    if (rotation_ == degrees)
        return;
    rotation_ = degrees;
    changed();
}

double DisplayObject::width() const
{
    QRectF b = localBounds();
    if (b.isNull())
        return 0;
    return transform().mapRect(b).width();
}

double DisplayObject::height() const
{
    QRectF b = localBounds();
    if (b.isNull())
        return 0;
    return transform().mapRect(b).height();
}

void DisplayObject::setWidth(double w)
{
    const double base = localBounds().width();
    if (base > 0 && !std::isnan(w))
        setScaleX(w / base);
}

void DisplayObject::setHeight(double h)
{
    const double base = localBounds().height();
    if (base > 0 && !std::isnan(h))
        setScaleY(h / base);
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

DisplayObject* DisplayObject::root() const
{
    const DisplayObject* n = this;
    while (n->parent_ && !n->parent_->isStage_)
        n = n->parent_;
    return const_cast<DisplayObject*>(n);
}

void DisplayObject::setScrollRect(const std::optional<QRectF>& r)
{
    if (scrollRect_ == r)
        return;
    scrollRect_ = r;
    changed();
}

void DisplayObject::setTint(const std::optional<quint32>& rgb)
{
    if (tint_ == rgb)
        return;
    tint_ = rgb;
    changed();
}

QTransform DisplayObject::transform() const
{
    QTransform t;
    if (scrollRect_)
        t = QTransform::fromTranslate(-scrollRect_->x(), -scrollRect_->y());
    if (scaleX_ != 1 || scaleY_ != 1)
        t *= QTransform::fromScale(scaleX_, scaleY_);
    if (rotation_ != 0) {
        QTransform r;
        r.rotate(rotation_);
        t *= r;
    }
    t *= QTransform::fromTranslate(x_, y_);
    return t;
}

QTransform DisplayObject::concatenatedTransform() const
{
    QTransform t;
    for (const DisplayObject* n = this; n; n = n->parent_)
        t *= n->transform();
    return t;
}

QPointF DisplayObject::localToGlobal(const QPointF& local) const
{
    return concatenatedTransform().map(local);
}

QPointF DisplayObject::globalToLocal(const QPointF& global) const
{
    bool ok = false;
    QTransform inv = concatenatedTransform().inverted(&ok);
    return ok ? inv.map(global) : QPointF();
}

QRectF DisplayObject::localBounds() const
{
    if (scrollRect_)
        return *scrollRect_;
    return contentBounds();
}

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    QRectF b = localBounds();
    if (!targetSpace || targetSpace == this)
        return b;
    // local -> global -> target space
    QTransform toGlobal = concatenatedTransform();
    bool ok = false;
    QTransform fromGlobal = targetSpace->concatenatedTransform().inverted(&ok);
    if (!ok)
        return {};
    return (toGlobal * fromGlobal).mapRect(b);
}

bool shapeHit(const DisplayObject& n, const QPointF& local)
{
    if (n.scrollRect() && !n.scrollRect()->contains(local))
        return false;
    if (n.hitContent(local))
        return true;
    if (auto c = dynamic_cast<const DisplayObjectContainer*>(&n)) {
        for (const auto& child : c->children()) {
            if (!child->visible())
                continue;
            bool ok = false;
            QTransform inv = child->transform().inverted(&ok);
            if (ok && shapeHit(*child, inv.map(local)))
                return true;
        }
    }
    return false;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    const QPointF g(stageX, stageY);
    if (!shapeFlag) {
        QRectF b = concatenatedTransform().mapRect(localBounds());
        return b.contains(g);
    }
    return shapeHit(*this, globalToLocal(g));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    QRectF a = concatenatedTransform().mapRect(localBounds());
    QRectF b = other.concatenatedTransform().mapRect(other.localBounds());
    return a.intersects(b);
}

double DisplayObject::mouseX() const
{
    Stage* s = stage();
    if (!s)
        s = Stage::current();
    return s ? globalToLocal(QPointF(s->pointerX(), s->pointerY())).x() : 0;
}

double DisplayObject::mouseY() const
{
    Stage* s = stage();
    if (!s)
        s = Stage::current();
    return s ? globalToLocal(QPointF(s->pointerX(), s->pointerY())).y() : 0;
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

void DisplayObject::changed() const
{
    if (Stage* s = stage())
        s->markDirty();
}

bool DisplayObject::acceptsBroadcastRender() const { return stage() != nullptr; }

void DisplayObject::paint(QPainter& painter) const
{
    if (!visible_ || alpha_ <= 0)
        return;
    if (!scrollRect_ && !tint_) {
        // The common case: only the matrix and the opacity change.
        const QTransform oldTransform = painter.transform();
        const qreal oldOpacity = painter.opacity();
        painter.setTransform(transform(), true);
        if (alpha_ < 1)
            painter.setOpacity(oldOpacity * alpha_);
        paintContent(painter);
        paintChildren(painter);
        painter.setTransform(oldTransform);
        painter.setOpacity(oldOpacity);
        return;
    }
    painter.save();
    painter.setTransform(transform(), true);
    painter.setOpacity(painter.opacity() * std::min(1.0, alpha_));
    if (scrollRect_)
        painter.setClipRect(*scrollRect_, Qt::IntersectClip);
    if (!tint_) {
        paintContent(painter);
        paintChildren(painter);
        painter.restore();
        return;
    }
    // Solid tint: draw into a layer, then give every pixel the colour, keeping its alpha.
    QRect deviceRect;
    if (painter.device())
        deviceRect = QRect(0, 0, painter.device()->width(), painter.device()->height());
    QRect area = painter.transform().mapRect(localBounds()).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!deviceRect.isNull())
        area = area.intersected(deviceRect);
    if (area.isEmpty()) {
        painter.restore();
        return;
    }
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(painter.renderHints());
        lp.setTransform(painter.transform() * QTransform::fromTranslate(-area.x(), -area.y()));
        if (scrollRect_)
            lp.setClipRect(*scrollRect_);
        paintContent(lp);
        paintChildren(lp);
        lp.resetTransform();
        lp.setClipping(false);
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(layer.rect(), QColor::fromRgb(*tint_ & 0xFFFFFF));
    }
    painter.resetTransform();
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

} // namespace rt
