/*
 * Draws a button as a flat table cell, with its caption stretched over the whole area and centred
 * across.
 */
#include "renderer/RendererItem.h"

#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

RendererItem::RendererItem()
{
    setFontSize(14);
    setColor(0x000000);
}

void RendererItem::measure()
{
    // Goes straight to ruvo::Button, passing over ThemeButton.
    ruvo::Button::measure();
}

void RendererItem::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    auto& g = graphics();
    // Must follow the base call, to drop what that drew into these graphics.
    g.clear();
    if (bordered())
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
    if (auto* l = caption()) {
        l->setTextAlign(QStringLiteral("center"));
        l->setX(0);
        l->setY(0);
        l->setWidth(width());
        l->setHeight(height());
    }
}

} // namespace widgets
