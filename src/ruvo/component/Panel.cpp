/*
 * Implements a titled box and a navigator that shows one view at a time. Panel has two levels of
 * children: its overridden child methods forward to the content group, while qualified UIComponent
 * calls reach the panel's real children, the header and the content group. ViewNavigator finds or
 * creates a view by class, then makeCurrent sizes it, hides its siblings and announces the change.
 */
#include "ruvo/component/Panel.h"

#include "ruvo/component/Group.h"
#include "ruvo/component/Label.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ThemeBox.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"

namespace ruvo {

// The content group is made here and not in createChildren because layout and child calls forward
// to it without a null check and may come before the children are created.
Panel::Panel()
    : contentDisplay(rt::make<Group>())
{
}

void Panel::setHeaderHeight(double v)
{
    if (v == m_headerHeight)
        return;
    m_headerHeight = v;
    invalidateSize();
    invalidateDisplayList();
}

void Panel::setTitle(const QString& v)
{
    if (v == m_title)
        return;
    m_title = v;
    invalidateProperties();
}

LayoutBase* Panel::layout() const
{
    return contentDisplay->layout();
}

void Panel::setLayout(const std::shared_ptr<LayoutBase>& layout)
{
    contentDisplay->setLayout(layout);
}

double Panel::contentWidth() const
{
    return contentDisplay->width();
}

double Panel::contentHeight() const
{
    return contentDisplay->height();
}

void Panel::createChildren()
{
    UIComponent::createChildren();
    headerDisplay = rt::make<Label>();
    headerDisplay->setTextAlign(QStringLiteral("center"));
    // The qualified call is essential: the panel's own addChildAt would put the header into the
    // content group, and below it would add the content group to itself.
    UIComponent::addChildAt(headerDisplay, 0);
    contentDisplay->setY(m_headerHeight);
    UIComponent::addChildAt(contentDisplay, 1);
}

void Panel::commitProperties()
{
    UIComponent::commitProperties();
    if (headerDisplay)
        headerDisplay->setText(m_title);
}

void Panel::measure()
{
    setMeasuredWidth(120);
    setMeasuredHeight(m_headerHeight + 100);
}

void Panel::updateDisplayList()
{
    UIComponent::updateDisplayList();
    auto& g = graphics();
    // Each pass redraws from nothing; the theme box comes first so that the header band lies over
    // it.
    g.clear();
    drawThemeBox(g, width(), height());
    g.lineStyle();
    g.beginFill(RuvoUI::themeBorderColor, 1);
    g.drawRect(0, 0, width(), m_headerHeight);
    g.endFill();
    if (headerDisplay) {
        headerDisplay->setWidth(width());
        headerDisplay->setHeight(m_headerHeight);
    }
    contentDisplay->setWidth(width());
    // Measured from the group's actual position: height 300 with the group at y 40 leaves 260, so
    // it ends at the panel's lower edge.
    contentDisplay->setHeight(height() - contentDisplay->y());
}

void Panel::setChildrenApplication()
{
    // The header, the content group and the panel's own children.
    UIComponent::setChildrenApplication();
    // Until createChildren has run, the group is not among the panel's children and the base call
    // misses it, although views may already have been added to it.
    if (contentDisplay->parent() != this)
        contentDisplay->setApplication(application());
}

std::shared_ptr<rt::DisplayObject> Panel::addOwnChild(const std::shared_ptr<rt::DisplayObject>& child)
{
    // The container's own count: numChildren() is the content's.
    int n = static_cast<int>(children().size());
    // A child already here leaves its old place when added again, so the last index is one lower:
    // with 3 children it goes to 2, not 3.
    if (child && child->parent() == this)
        --n;
    return UIComponent::addChildAt(child, n);
}

std::shared_ptr<rt::DisplayObject> Panel::addChild(const std::shared_ptr<rt::DisplayObject>& child)
{
    return contentDisplay->addChild(child);
}

std::shared_ptr<rt::DisplayObject> Panel::addChildAt(const std::shared_ptr<rt::DisplayObject>& child, int index)
{
    return contentDisplay->addChildAt(child, index);
}

// Looks in the content group only; something added with addOwnChild has to be removed through
// UIComponent::removeChild.
std::shared_ptr<rt::DisplayObject> Panel::removeChild(rt::DisplayObject* child)
{
    return contentDisplay->removeChild(child);
}

std::shared_ptr<rt::DisplayObject> Panel::removeChildAt(int index)
{
    return contentDisplay->removeChildAt(index);
}

// The header, the content group and children from addOwnChild are not counted, so indices here
// match those of getChildAt.
int Panel::numChildren() const
{
    return contentDisplay->numChildren();
}

std::shared_ptr<rt::DisplayObject> Panel::getChildAt(int index) const
{
    return contentDisplay->getChildAt(index);
}

std::shared_ptr<rt::DisplayObject> Panel::getChildByName(const QString& name) const
{
    return contentDisplay->getChildByName(name);
}

int Panel::getChildIndex(const rt::DisplayObject* child) const
{
    return contentDisplay->getChildIndex(child);
}

// ---- ViewNavigator ----

UIComponent* ViewNavigator::show(const ComponentClass* viewClass)
{
    if (!viewClass)
        return nullptr;
    // The weak pointer yields null once the view is destroyed, and the search below takes over.
    // Asking for the view already current returns it without a CHANGE event.
    if (auto current = m_currentView.lock(); current && viewClass->isInstance(current.get()))
        return current.get();
    const int n = UIComponent::numChildren();
    for (int i = 0; i < n; ++i) {
        auto child = UIComponent::getChildAt(i);
        // The first child that fits the class is reused, so a view keeps its state while hidden.
        if (viewClass->isInstance(child.get())) {
            if (auto* c = dynamic_cast<UIComponent*>(child.get())) {
                makeCurrent(c);
                return c;
            }
        }
    }
    auto view = viewClass->create();
    // Added before makeCurrent, which walks the children to set visibility.
    addChild(view);
    makeCurrent(view.get());
    return view.get();
}

void ViewNavigator::makeCurrent(UIComponent* view)
{
    // The cast back to a shared pointer needs a view that is already under shared ownership, as
    // children and newly created views are.
    m_currentView = std::static_pointer_cast<UIComponent>(view->sharedFromThis());
    view->setWidth(width());
    view->setHeight(height());
    const int n = UIComponent::numChildren();
    for (int i = 0; i < n; ++i) {
        auto child = UIComponent::getChildAt(i);
        child->setVisible(child.get() == view);
    }
    // Sent after the switch, so a listener that reads currentView() gets the new view.
    dispatchEvent(std::make_shared<UIEvent>(UIEvent::CHANGE));
}

void ViewNavigator::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const int n = UIComponent::numChildren();
    // Hidden views are resized too and already fit when they are shown again.
    for (int i = 0; i < n; ++i)
        if (auto* c = dynamic_cast<UIComponent*>(UIComponent::getChildAt(i).get())) {
            c->setWidth(width());
            c->setHeight(height());
        }
}

} // namespace ruvo
