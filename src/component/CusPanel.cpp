#include "component/CusPanel.h"

#include <algorithm>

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
    // the frame line lies inside the panel's own box, so a panel placed
    // against the window's edge keeps all of its frame
    g.lineStyle(1, Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0.5, 0.5, std::max(0.0, width() - 1), std::max(0.0, height() - 1));
    g.endFill();
    g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 0, width(), headerHeight());
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
