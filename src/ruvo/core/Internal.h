#pragma once
// The toolkit's internal access: members that only the toolkit and a few
// widgets reach (stored sizes of another component, the call-later plumbing,
// the pop-up layer of the root, the component counter). A direct write of a
// stored size changes the value and nothing else.
#include "ruvo/core/Application.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/UIComponent.h"
#include "ruvo/manager/PopUpManager.h"

namespace ruvo {

class ApplicationPopUp;

struct internal {
    static double& _x(UIComponent& c) { return c._x; }
    static double& _y(UIComponent& c) { return c._y; }
    static double& _width(UIComponent& c) { return c._width; }
    static double& _height(UIComponent& c) { return c._height; }
    static double& _measuredWidth(UIComponent& c) { return c._measuredWidth; }
    static double& _measuredHeight(UIComponent& c) { return c._measuredHeight; }
    static CallLaterQueue& callLaterMethods(UIComponent& c) { return c.callLaterMethods; }
    static void setChildrenApplication(UIComponent& c) { c.setChildrenApplication(); }
    static void pushCallLaterMethodsToApplicationCallLaterMethods(UIComponent& c)
    {
        c.pushCallLaterMethodsToApplicationCallLaterMethods();
    }

    static ApplicationPopUp& applicationPopUp(Application& a) { return a.applicationPopUp(); }
    static void pushCallLaterMethodToApplicationCallLaterMethods(Application& a, CallLaterMethod m)
    {
        a.pushCallLaterMethodToApplicationCallLaterMethods(std::move(m));
    }
    static void setPopUpManagerApplication(Application* a) { PopUpManager::setApplication(a); }

    static std::int32_t& instanceCounter() { return RuvoUI::instanceCounter_; }
    template <class... V>
    static void montior(const V&... values)
    {
        RuvoUI::montior(values...);
    }
};

} // namespace ruvo
