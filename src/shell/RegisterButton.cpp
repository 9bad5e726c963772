#include "shell/RegisterButton.h"

#include "theme/Theme.h"

void RegisterButton::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    graphics().clear();
    if (isDown()) {
        graphics().beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    } else {
        graphics().lineStyle(1, 0xBBBBBB, 1);
        graphics().beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    }
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    setColor(isDown() ? widgets::Theme::DEFAULT_COLOR_WHITE : widgets::Theme::DEFAULT_COLOR_BLACK);
}
