/*
 * Paints the button as a disc near the left edge, centred on the height, and adds the inner dot
 * from selected() on each display update.
 */
#include "component/ToggleButtonWithTheme.h"

#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void ToggleButtonWithTheme::updateDisplayList()
{
    ruvo::ToggleButton::updateDisplayList();
    fillArea(0xFFFFFF, 0);
    auto& g = graphics();
    g.beginFill(0xE3E8EE, 1);
    g.drawCircle(20, height() / 2, 10);
    g.endFill();
    // Drawn after the disc so that it lies on top; radius 5 inside radius 10 leaves a grey ring 5
    // wide.
    if (selected()) {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawCircle(20, height() / 2, 5);
        g.endFill();
    }
}

} // namespace widgets
