#include "renderer/ButtonGroupButtonForFlagInPractice.h"

#include "runtime/display/Graphics.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"

namespace widgets {

ButtonGroupButtonForFlagInPractice::ButtonGroupButtonForFlagInPractice()
{
    setWidth(72);
    setHeight(35);
}

void ButtonGroupButtonForFlagInPractice::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (selected()) {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    } else {
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
        g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    }
    g.drawRoundRect(1, 1, width() - 2, height() - 2, 6, 6);
    g.endFill();
    g.lineStyle();
    if (labelDisplay) {
        labelDisplay->setColor(selected() ? 0xFFFFFF : 0x000000);
        labelDisplay->setX((width() - labelDisplay->width()) / 2);
        labelDisplay->setY((height() - labelDisplay->height()) / 2);
    }
}

} // namespace widgets
