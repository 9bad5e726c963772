/*
 * Paints a blue rectangle of the label's size with a pin below it, replacing what CusLabel drew in
 * the same graphics.
 */
#include "renderer/HaveOrderListRendererFlag.h"

#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

HaveOrderListRendererFlag::HaveOrderListRendererFlag()
{
    setWidth(20);
    setHeight(20);
    setFontSize(12);
    setBold(true);
    setColor(0xFFFFFF);
    setTextAlign(QStringLiteral("center"));
    setMouseEnabled(false);
}

void HaveOrderListRendererFlag::updateDisplayList()
{
    CusLabel::updateDisplayList();
    auto& g = graphics();
    g.clear();
    const double w = width(), h = height();
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // the pin: 5 high, its tip under the middle of the tag
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    // At 20 × 20 the corners are (5, 20), (15, 20) and (10, 25), so the pin reaches 5 below the
    // tag's own height.
    g.moveTo(w / 2 - 5, h);
    g.lineTo(w / 2 + 5, h);
    g.lineTo(w / 2, h + 5);
    g.lineTo(w / 2 - 5, h);
    g.endFill();
}

} // namespace widgets
