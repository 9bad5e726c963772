/*
 * Paints a rounded rectangle behind a group and repaints it when the color changes.
 */
#include "component/FillGroup.h"

#include "runtime/display/Graphics.h"

namespace widgets {

FillGroup::FillGroup()
{
    setHeight(200);
}

void FillGroup::setBackgroundColor(unsigned v)
{
    if (v == m_backgroundColor)
        return;
    m_backgroundColor = v;
    invalidateDisplayList();
}

void FillGroup::updateDisplayList()
{
    ruvo::Group::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(m_backgroundColor, 1);
    // Subtracting 20 leaves 10 on both sides: a 300 by 200 group gets a 280 by 180 rectangle.
    g.drawRoundRect(10, 10, width() - 20, height() - 20, 15, 15);
    g.endFill();
}

} // namespace widgets
