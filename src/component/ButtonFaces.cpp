/*
 * Draws a rounded button face and centres a caption. Both use the sizes at the time of the call,
 * so the button and its caption have to be sized beforehand.
 */
#include "component/ButtonFaces.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void drawRound(rt::Graphics& g, double w, double h, unsigned fill, bool border)
{
    if (border)
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(fill, 1);
    g.drawRoundRect(0, 0, w, h, 15, 15);
    g.endFill();
    if (border)
        g.lineStyle();
}

void centreLabel(ruvo::Button& b)
{
    // A button without a caption is left as it is. A caption 40 wide in a button of 100 goes to x
    // 30.
    if (auto* l = b.caption()) {
        l->setX((b.width() - l->width()) / 2);
        l->setY((b.height() - l->height()) / 2);
    }
}

} // namespace widgets
