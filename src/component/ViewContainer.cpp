#include "component/ViewContainer.h"

#include <memory>

#include "component/ViewNotices.h"
#include "event/ViewEvent.h"

namespace widgets {

std::vector<ViewData>& ViewContainer::viewDatas()
{
    static std::vector<ViewData> trail;
    return trail;
}

ViewContainer::~ViewContainer()
{
    // An entry must never outlive its navigator.
    auto& t = viewDatas();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].viewNavigator == this) {
            t.erase(t.begin() + long(i), t.end());
            break;
        }
}

ruvo::UIComponent* ViewContainer::show(const ruvo::ComponentClass* viewClass)
{
    if (!viewClass)
        return nullptr;
    if (auto* cur = currentView(); cur && viewClass->isInstance(cur))
        return cur;
    notify(currentView(), VIEW_HIDE);
    auto& t = viewDatas();
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool hit = isRoot ? t[i].viewNavigator == this : t[i].viewClass == viewClass;
        if (hit) {
            t.erase(t.begin() + long(i), t.end());
            break;
        }
    }
    t.push_back(ViewData{this, viewClass});
    auto keep = sharedFromThis();
    auto* view = ruvo::ViewNavigator::show(viewClass);
    notify(view, VIEW_SHOW);
    dispatchEvent(std::make_shared<model::ViewEvent>(model::ViewEvent::SHOW, true, false));
    return view;
}

ruvo::UIComponent* ViewContainer::restore(const ruvo::ComponentClass* viewClass)
{
    return ruvo::ViewNavigator::show(viewClass);
}

ruvo::UIComponent* ViewContainer::restoreToRoot()
{
    const auto trail = viewDatas();
    for (const auto& d : trail) {
        if (!d.viewNavigator)
            continue;
        if (d.viewNavigator->isRoot)
            return d.viewNavigator->show(d.viewClass);
        d.viewNavigator->restore(d.viewClass);
    }
    return nullptr;
}

} // namespace widgets
