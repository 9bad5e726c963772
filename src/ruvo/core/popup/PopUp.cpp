/*
 * Places one child in the wrapper's own coordinates and draws the modal fill behind it. The child
 * is attached in createChildren, and from then on each display update, resize event of the child
 * and change of centring places it again.
 */
#include "ruvo/core/popup/PopUp.h"

#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"

#include <algorithm>

namespace ruvo {

PopUp::~PopUp() = default;

void PopUp::setCenter(bool v)
{
    _center = v;
    updateChildPositoin();
}

void PopUp::releaseChild()
{
    if (child)
        child->removeEventListener(UIEvent::RESIZE, this, &PopUp::onChildResize);
    child.reset();
}

void PopUp::createChildren()
{
    if (!child)
        return;
    addChild(child);
    // Saved before the first placement, which overwrites x and y; read later, the offset would
    // already include the parent's origin.
    op = QPointF(child->x(), child->y());
    child->addEventListener(UIEvent::RESIZE, this, &PopUp::onChildResize);
}

void PopUp::updateDisplayList()
{
    graphics().clear();
    if (modal) {
        graphics().beginFill(backgroundColor, backgroundAlpha);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
    }
    updateChildPositoin();
}

void PopUp::onChildResize(rt::Event&)
{
    updateChildPositoin();
}

void PopUp::updateChildPositoin()
{
    if (!child)
        return;
    std::shared_ptr<rt::DisplayObject> parentNode = childParent.lock();
    const rt::DisplayObject* against = parentNode ? parentNode.get() : Application::topApplication();
    // The reference node may sit anywhere in the display tree, so its origin goes through global
    // coordinates into this wrapper's.
    QPointF origin(0, 0);
    if (against)
        origin = globalToLocal(against->localToGlobal(QPointF(0, 0)));
    if (_center) {
        const double w = parentNode ? parentNode->width() : width();
        const double h = parentNode ? parentNode->height() : height();
        double x = origin.x() + (w - child->width()) / 2;
        double y = origin.y() + (h - child->height()) / 2;
        // centred over a node near the window's edge, it still stays inside
        // the window (this wrapper covers it) as far as it fits
        if (width() > 0 && height() > 0) {
            // With a wrapper 1000 wide and a child 300 wide, a centred x of 850 becomes 700. A
            // child wider than the wrapper starts at 0.
            x = std::max(0.0, std::min(x, width() - child->width()));
            y = std::max(0.0, std::min(y, height() - child->height()));
        }
        child->setX(x);
        child->setY(y);
    } else {
        const QPointF offset = op.value_or(QPointF(0, 0));
        child->setX(origin.x() + offset.x());
        child->setY(origin.y() + offset.y());
    }
}

} // namespace ruvo
