/*
 * Hands the measuring and placing of children to an exchangeable layout object and decides when
 * that work has to be repeated. Commit binds the layout to the group, measure reads its size, and
 * the display update runs it. Adding a child or hearing its resize event requests a new
 * arrangement. The linear variants keep their own copy of the spacing and alignment settings and
 * forward them to a layout of the matching type.
 */
#include "ruvo/component/Group.h"

#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"

namespace ruvo {

Group::Group() = default;
Group::~Group() = default;

LayoutBase* Group::layout() const
{
    return layoutPtr().get();
}

// Creates the default on first use, even from a const reader, which is why the field is mutable;
// callers can use the result without a null test.
std::shared_ptr<LayoutBase> Group::layoutPtr() const
{
    if (!m_layout)
        m_layout = std::make_shared<BasicLayout>();
    return m_layout;
}

void Group::setLayout(const std::shared_ptr<LayoutBase>& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    // The property pass points the new layout at this group, and the display pass then arranges
    // the children with it.
    invalidateProperties();
    invalidateDisplayList();
}

void Group::commitProperties()
{
    UIComponent::commitProperties();
    layout()->setTarget(this);
}

void Group::measure()
{
    setMeasuredWidth(layout()->getLayoutWidth());
    setMeasuredHeight(layout()->getLayoutHeight());
}

void Group::updateDisplayList()
{
    UIComponent::updateDisplayList();
    // Keep the layout alive through the arrangement even if it replaces itself.
    auto l = layoutPtr();
    l->updateDisplayList();
}

std::shared_ptr<rt::DisplayObject> Group::addChild(const std::shared_ptr<rt::DisplayObject>& child)
{
    // Children that are not UIComponents are added as well, but their size changes go unobserved.
    if (auto* c = dynamic_cast<UIComponent*>(child.get()))
        c->addEventListener(UIEvent::RESIZE, this, &Group::uicomponent_resizeHandler);
    auto r = UIComponent::addChild(child);
    invalidateDisplayList();
    return r;
}

std::shared_ptr<rt::DisplayObject> Group::addChildAt(const std::shared_ptr<rt::DisplayObject>& child, int index)
{
    if (auto* c = dynamic_cast<UIComponent*>(child.get()))
        c->addEventListener(UIEvent::RESIZE, this, &Group::uicomponent_resizeHandler);
    auto r = UIComponent::addChildAt(child, index);
    invalidateDisplayList();
    return r;
}

std::shared_ptr<rt::DisplayObject> Group::removeChild(rt::DisplayObject* child)
{
    auto r = UIComponent::removeChild(child);
    // Works on the returned pointer, which keeps the child alive while its listener is taken off;
    // a null result is skipped by the cast.
    if (auto* c = dynamic_cast<UIComponent*>(r.get()))
        c->removeEventListener(UIEvent::RESIZE, this, &Group::uicomponent_resizeHandler);
    return r;
}

std::shared_ptr<rt::DisplayObject> Group::removeChildAt(int index)
{
    // The child is known only from the base call's result, so the listener comes off after the
    // removal.
    auto r = UIComponent::removeChildAt(index);
    if (auto* c = dynamic_cast<UIComponent*>(r.get()))
        c->removeEventListener(UIEvent::RESIZE, this, &Group::uicomponent_resizeHandler);
    return r;
}

void Group::uicomponent_resizeHandler(rt::Event&)
{
    invalidateDisplayList();
}

// ---- HGroup / VGroup ----

template <class L>
LinearGroup<L>::LinearGroup()
{
    setLayout(std::make_shared<L>());
}

template <class L>
L* LinearGroup<L>::typedLayout() const
{
    // Yields null once setLayout() has installed a layout of another type, and the setters then
    // skip forwarding.
    return dynamic_cast<L*>(layout());
}

template <class L>
void LinearGroup<L>::setPaddingLeft(double v)
{
    // Stored before the type test, so the getter reports the value even when the current layout
    // cannot take it. The other setters follow the same pattern.
    m_paddingLeft = v;
    if (auto* l = typedLayout())
        l->setPaddingLeft(v);
}

template <class L>
void LinearGroup<L>::setPaddingTop(double v)
{
    m_paddingTop = v;
    if (auto* l = typedLayout())
        l->setPaddingTop(v);
}

template <class L>
void LinearGroup<L>::setPaddingRight(double v)
{
    m_paddingRight = v;
    if (auto* l = typedLayout())
        l->setPaddingRight(v);
}

template <class L>
void LinearGroup<L>::setPaddingBottom(double v)
{
    m_paddingBottom = v;
    if (auto* l = typedLayout())
        l->setPaddingBottom(v);
}

template <class L>
void LinearGroup<L>::setGap(double v)
{
    m_gap = v;
    if (auto* l = typedLayout())
        l->setGap(v);
}

template <class L>
void LinearGroup<L>::setHorizontalAlgin(const QString& v)
{
    m_horizontalAlgin = v;
    if (auto* l = typedLayout())
        l->setHorizontalAlgin(v);
}

template <class L>
void LinearGroup<L>::setVerticalAlgin(const QString& v)
{
    m_verticalAlgin = v;
    if (auto* l = typedLayout())
        l->setVerticalAlgin(v);
}

// The template bodies live in this source file, so a further layout type needs its own
// instantiation here to link.
template class LinearGroup<HorizontalLayout>;
template class LinearGroup<VerticalLayout>;

} // namespace ruvo
