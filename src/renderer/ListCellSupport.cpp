/*
 * Reads fields from loosely typed row values and paints the backgrounds and separators of list
 * cells.
 */
#include "renderer/ListCellSupport.h"

#include "runtime/display/Graphics.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "theme/Theme.h"

namespace widgets {

bool hasField(const rt::Value& v, const QString& f)
{
    auto o = v.asObject();
    return o && !f.isEmpty() && o->has(f);
}

QString fieldText(const rt::Value& v, const QString& f)
{
    // This check comes before the read, so a datum that is not an object gives empty text.
    if (!hasField(v, f))
        return QString();
    const rt::Value x = v.get(f);
    return x.isNullOrUndefined() ? QString() : x.toString();
}

void drawSeparator(rt::Graphics& g, double w, double h)
{
    // Adds to what is already drawn, so it has to follow fillSelected, which clears the graphics.
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 0.5);
    g.moveTo(10, h - 1);
    g.lineTo(w - 10, h - 1);
    g.lineStyle();
}

void fillSelected(rt::Graphics& g, double w, double h, bool selected)
{
    g.clear();
    g.beginFill(selected ? Theme::THEME_COLOR_BLUE : 0xFFFFFF, selected ? 1 : 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

} // namespace widgets
