/*
 * Switches views while recording in one shared trail which container shows which view class.
 * show() cuts the trail back, appends its own entry and sends the notices; restoreToRoot() replays
 * the trail through restore(), which leaves it alone. Trail entries hold plain pointers, so the
 * destructor has to remove them.
 */
#include "component/ViewContainer.h"

#include <algorithm>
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
    // Cuts from this container's first entry to the end, entries of other containers included:
    // with A, B, C on the trail, destroying B leaves A.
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
    auto& t = viewDatas();
    auto retrace = [&] {
        for (std::size_t i = 0; i < t.size(); ++i) {
            // A root cuts at its own first entry, any other container at the first entry of the
            // same view class, whoever added it. With X, Y, Z on the trail, a non-root showing Y
            // again ends with X, Y.
            const bool hit = isRoot ? t[i].viewNavigator == this : t[i].viewClass == viewClass;
            if (hit) {
                t.erase(t.begin() + long(i), t.end());
                break;
            }
        }
        t.push_back(ViewData{this, viewClass});
    };
    if (auto* cur = currentView(); cur && viewClass->isInstance(cur)) {
        // shown already: the view stays, but a trail cut short by an outer
        // navigator (back on a screen that kept this view) gets its entry back
        const bool traced = std::any_of(t.begin(), t.end(), [&](const ViewData& d) {
            return d.viewNavigator == this && d.viewClass == viewClass;
        });
        if (!traced) {
            retrace();
            dispatchEvent(std::make_shared<model::ViewEvent>(model::ViewEvent::SHOW, true, false));
        }
        return cur;
    }
    // Sent before the switch, while the old view is still the current one.
    notify(currentView(), VIEW_HIDE);
    retrace();
    // Holds a reference until return, so a handler that drops the container during the switch
    // cannot destroy it before the last dispatch.
    auto keep = sharedFromThis();
    auto* view = ruvo::ViewNavigator::show(viewClass);
    notify(view, VIEW_SHOW);
    dispatchEvent(std::make_shared<model::ViewEvent>(model::ViewEvent::SHOW, true, false));
    return view;
}

ruvo::UIComponent* ViewContainer::restore(const ruvo::ComponentClass* viewClass)
{
    // Goes straight to the base class: no trail entry, no notices and no SHOW event.
    return ruvo::ViewNavigator::show(viewClass);
}

ruvo::UIComponent* ViewContainer::restoreToRoot()
{
    // Works on a copy, because the root's show() erases and appends in the shared vector and would
    // invalidate the loop's iterators. The replay ends at the first root entry.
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
