/*
 * Lets the base class update first, then clears its drawing and paints a flat rectangle, with fill
 * and label colours both chosen from the pressed state.
 */
#include "shell/LoginButton.h"

#include "theme/Theme.h"

void LoginButton::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    graphics().clear();
    graphics().beginFill(isDown() ? widgets::Theme::DEFAULT_COLOR_WHITE : widgets::Theme::THEME_COLOR_BLUE, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    setColor(isDown() ? widgets::Theme::DEFAULT_COLOR_BLACK : widgets::Theme::DEFAULT_COLOR_WHITE);
}
