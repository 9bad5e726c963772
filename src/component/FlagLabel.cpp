/*
 * Widens a label's measured size by 8 each way and draws a bar at its left edge.
 */
#include "component/FlagLabel.h"

#include <algorithm>

#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "theme/Theme.h"

namespace widgets {

void FlagLabel::measure()
{
    CusLabel::measure();
    setMeasuredWidth(measuredWidth() + 8);
    setMeasuredHeight(measuredHeight() + 8);
}

void FlagLabel::updateDisplayList()
{
    CusLabel::updateDisplayList();
    if (textField) {
        // Capped at the label's height, so y never goes negative.
        const double th = std::min(height(), textField->height() + 4);
        textField->setX(4);
        textField->setY((height() - th) / 2);
    }
    auto& g = graphics();
    g.clear();
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    // At height 40 the bar runs from y 8 to 32.
    g.drawRect(0, 8, 4, height() - 16);
    g.endFill();
}

} // namespace widgets
