/*
 * Remembers the form the base navigator returned last and passes ok() on to it when it implements
 * IModeView.
 */
#include "view/checkoutview/CheckOutViewModeView.h"

#include "view/checkoutview/IModeView.h"

namespace views {

ruvo::UIComponent* CheckOutViewModeView::show(const ruvo::ComponentClass* viewClass)
{
    m_current = widgets::AppViewNavigator::show(viewClass);
    return m_current;
}

void CheckOutViewModeView::ok()
{
    if (auto* form = dynamic_cast<IModeView*>(m_current))
        form->doOk();
}

} // namespace views
