/*
 * Switches views by class. A null class gives null, and a view already of that class is returned
 * without notices; otherwise the old view is told before the switch and the new one after it.
 */
#include "component/AppViewNavigator.h"

#include "component/ViewNotices.h"

namespace widgets {

ruvo::UIComponent* AppViewNavigator::show(const ruvo::ComponentClass* viewClass)
{
    if (!viewClass)
        return nullptr;
    if (auto* cur = currentView(); cur && viewClass->isInstance(cur))
        return cur;
    notify(currentView(), VIEW_HIDE);
    auto* view = ruvo::ViewNavigator::show(viewClass);
    notify(view, VIEW_SHOW);
    return view;
}

} // namespace widgets
