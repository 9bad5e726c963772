/*
 * Draws a line at half height on each side of the caption, reading the caption's place after the
 * base pass. In a width of 200 with a caption from 80 to 120, the lines run from 5 to 75 and from
 * 125 to 195.
 */
#include "component/ButtonHeader.h"

#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"

namespace widgets {

void ButtonHeader::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    auto& g = graphics();
    g.clear();
    auto* l = caption();
    // Without a caption the gap is 10 wide, in the middle.
    const double lx = l ? l->x() : width() / 2;
    const double lw = l ? l->width() : 0;
    g.lineStyle(1, 0xD9DCDE, 1);
    g.moveTo(5, height() / 2);
    g.lineTo(lx - 5, height() / 2);
    g.moveTo(lx + lw + 5, height() / 2);
    g.lineTo(width() - 5, height() / 2);
    g.lineStyle();
}

} // namespace widgets
