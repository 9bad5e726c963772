#pragma once
// A screen switch that sends "viewHide" to the view it hides and "viewShow" to the
// one it shows.

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/Panel.h"

namespace widgets {

class AppViewNavigator : public ruvo::ViewNavigator {
public:
    ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass) override;
    template <class T> T* show() { return dynamic_cast<T*>(show(ruvo::ComponentClass::of<T>())); }
};

} // namespace widgets
