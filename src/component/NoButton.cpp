/*
 * Repaints the whole button from isDown() on each display update, so the face and the caption
 * colour always change together.
 */
#include "component/NoButton.h"

#include "component/ButtonFaces.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

NoButton::NoButton()
{
    setFontSize(15);
    setColor(0x000000);
}

void NoButton::measure()
{
    setMeasuredWidth(90);
    setMeasuredHeight(35);
}

void NoButton::updateDisplayList()
{
    setColor(isDown() ? 0xFFFFFF : 0x000000);
    // Without the clear, each repaint would draw a new face over the old ones.
    graphics().clear();
    drawRound(graphics(), width(), height(), isDown() ? Theme::THEME_COLOR_BLUE : 0xFFFFFF, true);
    centreLabel(*this);
}

} // namespace widgets
