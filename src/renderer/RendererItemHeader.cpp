/*
 * Paints a column title cell over what the base button drew: a gray outline when bordered() is
 * true, otherwise a theme-blue ground lightened by a white wash.
 */
#include "renderer/RendererItemHeader.h"

#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

RendererItemHeader::RendererItemHeader()
{
    setFontSize(14);
    setColor(0xFFFFFF);
}

void RendererItemHeader::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (bordered()) {
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
        // Alpha 0 keeps the fill invisible, so only the outline shows.
        g.beginFill(0xFFFFFF, 0);
        g.drawRect(0, 0, width(), height());
        g.endFill();
        g.lineStyle();
    } else {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
        g.drawRect(0, 0, width(), height());
        g.endFill();
        g.beginFill(0xFFFFFF, 0.3);
        g.drawRect(0, 0, width(), height());
        g.endFill();
    }
}

} // namespace widgets
