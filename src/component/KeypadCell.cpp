/*
 * Draws one bordered, filled rectangle, replacing whatever the target held.
 */
#include "component/KeypadCell.h"

#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void drawCell(rt::Graphics& g, double w, double h, unsigned fill)
{
    g.clear();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(fill, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // Resets the line style so later shapes do not inherit the border.
    g.lineStyle();
}

} // namespace widgets
