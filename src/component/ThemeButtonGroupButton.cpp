/*
 * Repaints the cell from its selected state: the base runs first, the old drawing is cleared so
 * that faces don't pile up, and the label is centred last.
 */
#include "component/ThemeButtonGroupButton.h"

#include "component/ButtonFaces.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void ThemeButtonGroupButton::updateDisplayList()
{
    ruvo::ButtonGroupButton::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (selected()) {
        setColor(0xFFFFFF);
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawRect(0, 0, width(), height());
        g.endFill();
    } else {
        setColor(0x000000);
        drawFace(Theme::DEFAULT_COLOR_WHITE);
    }
    centreLabel(*this);
}

} // namespace widgets
