/*
 * Links a layout to its container, hands the subclasses the container's component children and
 * asks for a new measurement after each arrangement.
 */
#include "ruvo/layout/LayoutBase.h"

#include "ruvo/core/UIComponent.h"

namespace ruvo {

UIComponent* LayoutBase::target() const
{
    // Only a target that was owned by a shared pointer when it was set can be recognised as gone;
    // another one is returned as stored.
    if (m_tracked && m_targetAlive.expired())
        return nullptr;
    return m_target;
}

void LayoutBase::setTarget(UIComponent* target)
{
    m_target = target;
    m_targetAlive.reset();
    m_tracked = false;
    if (target) {
        if (auto shared = target->weak_from_this().lock()) {
            // Kept as a weak reference, so the layout does not prolong the target's life.
            m_targetAlive = std::shared_ptr<const void>(shared, shared.get());
            m_tracked = true;
        }
    }
}

void LayoutBase::updateDisplayList()
{
    UIComponent* t = target();
    if (!t)
        return;
    updateLayout();
    // Comes after updateLayout, so that measuring can read the new layout size.
    t->invalidateSize();
}

void LayoutBase::invalidateTarget()
{
    if (UIComponent* t = target())
        t->invalidateDisplayList();
}

std::vector<LayoutBase::Item> LayoutBase::componentChildren() const
{
    std::vector<Item> out;
    UIComponent* t = target();
    if (!t)
        return out;
    const int n = t->numChildren();
    out.reserve(std::size_t(n));
    // Children that are no components are skipped but still use up an index.
    for (int i = 0; i < n; ++i)
        if (auto* c = dynamic_cast<UIComponent*>(t->getChildAt(i).get()))
            out.push_back({c, i});
    return out;
}

int LayoutBase::displayChildCount() const
{
    UIComponent* t = target();
    return t ? t->numChildren() : 0;
}

} // namespace ruvo
