#include "renderer/ChoiceTile.h"

#include "ruvo/core/UIComponent.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void drawChoiceTile(ruvo::UIComponent& tile, bool chosen)
{
    auto& g = tile.graphics();
    g.clear();
    if (chosen) {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    } else {
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
        g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    }
    g.drawRoundRect(1, 1, tile.width() - 2, tile.height() - 2, 6, 6);
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
