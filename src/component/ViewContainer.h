#pragma once
// A screen switch that also keeps the breadcrumb trail shared by every container.

#include <vector>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/Panel.h"

namespace widgets {

class ViewContainer;

struct ViewData {
    ViewContainer* viewNavigator = nullptr;
    const ruvo::ComponentClass* viewClass = nullptr;
};

class ViewContainer : public ruvo::ViewNavigator {
public:
    ~ViewContainer() override;
    bool isRoot = false;
    // The trail shared by every container of the process.
    static std::vector<ViewData>& viewDatas();
    static void reset() { viewDatas().clear(); }

    ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass) override;
    template <class T> T* show() { return dynamic_cast<T*>(show(ruvo::ComponentClass::of<T>())); }
    ruvo::UIComponent* restore(const ruvo::ComponentClass* viewClass);
    template <class T> T* restore() { return dynamic_cast<T*>(restore(ruvo::ComponentClass::of<T>())); }
    static ruvo::UIComponent* restoreToRoot();
};

} // namespace widgets
