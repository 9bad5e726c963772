/*
 * Clears the row's own graphics and paints the box at the row's current size, so it has to run
 * again whenever that size changes.
 */
#include "component/ModeRowFrame.h"

#include "ruvo/core/UIComponent.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void drawModeRowFrame(ruvo::UIComponent& row)
{
    auto& g = row.graphics();
    g.clear();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRoundRect(0, 0, row.width(), row.height(), 6, 6);
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
