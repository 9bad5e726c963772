/*
 * Draws a button-group cell with the same size, colours and face as YesButton, but keeps the
 * pressed flag itself. setIsDown() stores the flag and requests a redraw, and updateDisplayList()
 * picks both colours from it.
 */
#include "component/YesButtonGroupButton.h"

#include "component/ButtonFaces.h"
#include "component/PressTracking.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

YesButtonGroupButton::YesButtonGroupButton()
{
    setFontSize(15);
    setColor(0xFFFFFF);
    trackPress(this);
}

void YesButtonGroupButton::setIsDown(bool v)
{
    // An unchanged state returns early, so repeated calls cause no redraw.
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

void YesButtonGroupButton::measure()
{
    setMeasuredWidth(90);
    setMeasuredHeight(35);
}

void YesButtonGroupButton::updateDisplayList()
{
    setColor(m_isDown ? 0x000000 : 0xFFFFFF);
    graphics().clear();
    drawRound(graphics(), width(), height(), m_isDown ? 0xFFFFFF : Theme::BUTTON_YES_BACKGROUND_COLOR, false);
    centreLabel(*this);
}

} // namespace widgets
