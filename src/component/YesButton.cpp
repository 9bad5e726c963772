/*
 * Sets a fixed measured size and redraws the face and label from isDown() on each display update.
 */
#include "component/YesButton.h"

#include "component/ButtonFaces.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

YesButton::YesButton()
{
    setFontSize(15);
    setColor(0xFFFFFF);
}

void YesButton::measure()
{
    setMeasuredWidth(90);
    setMeasuredHeight(35);
}

void YesButton::updateDisplayList()
{
    // The label turns black while pressed, because the face turns white and would swallow a white
    // label.
    setColor(isDown() ? 0x000000 : 0xFFFFFF);
    graphics().clear();
    drawRound(graphics(), width(), height(), isDown() ? 0xFFFFFF : Theme::BUTTON_YES_BACKGROUND_COLOR, false);
    centreLabel(*this);
}

} // namespace widgets
