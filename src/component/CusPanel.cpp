#include "component/CusPanel.h"

#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

CusPanel::CusPanel() = default;

void CusPanel::commitProperties()
{
    ruvo::Panel::commitProperties();
    if (auto* h = header()) {
        h->setColor(0xFFFFFF);
        h->setFontSize(14);
        h->setTextAlign(QStringLiteral("center"));
    }
}

void CusPanel::updateDisplayList()
{
    ruvo::Panel::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 0, width(), headerHeight());
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
