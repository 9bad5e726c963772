#pragma once
// The checkout screen's form navigator: one instance of each payment form
// class, created when first shown and kept; "入账" reaches the form shown
// last through ok().

#include "component/AppViewNavigator.h"

namespace views {

class CheckOutViewModeView : public widgets::AppViewNavigator {
public:
    ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass) override;
    using widgets::AppViewNavigator::show;

    // The form the last show returned (null before the first).
    ruvo::UIComponent* currentDisplayObject() const { return m_current; }
    // doOk of the form shown last when it is a payment form; else nothing.
    void ok();

private:
    ruvo::UIComponent* m_current = nullptr;
};

} // namespace views
