#pragma once
// Pieces of the bill column on the left of the order screen and of the batch
// screen.

#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"

#include <QString>

#include <memory>

namespace views {

// The background: white, a grey rule along the right edge and the button
// bar's colour under the bottom bar.
inline void drawBillColumn(rt::Graphics& g, double columnWidth, double height, double barHeight)
{
    g.clear();
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, columnWidth, height);
    g.endFill();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    g.moveTo(columnWidth - 0.5, 0);
    g.lineTo(columnWidth - 0.5, height);
    g.lineStyle();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, height - barHeight, columnWidth, barHeight);
    g.endFill();
}

// A label of the totals row ("合计", quantity, amount), 20 high.
inline std::shared_ptr<ruvo::Label> totalsLabel(const QString& text, double x, double width, bool bold)
{
    auto l = rt::make<ruvo::Label>();
    l->setText(text);
    l->setFontSize(14);
    l->setBold(bold);
    l->setX(x);
    l->setWidth(width);
    l->setHeight(20);
    return l;
}

} // namespace views
