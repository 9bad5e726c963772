/*
 * Sets up press tracking and double clicks, and redraws only when the pressed flag really changes.
 */
#include "component/ThemeButton.h"

#include "component/PressTracking.h"

namespace widgets {

ThemeButton::ThemeButton()
{
    setDoubleClickEnabled(true);
    trackPress(this);
}

void ThemeButton::setIsDown(bool v)
{
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

} // namespace widgets
