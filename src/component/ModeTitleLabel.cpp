/*
 * Puts a FlagLabel into the caption slot, unless one is set, before the base creates its children,
 * and paints the frame after the base layout.
 */
#include "component/ModeTitleLabel.h"

#include "component/FlagLabel.h"
#include "component/ModeRowFrame.h"

namespace widgets {

void ModeTitleLabel::createChildren()
{
    if (!labelDisplay)
        labelDisplay = rt::make<FlagLabel>();
    TitleLabel::createChildren();
}

void ModeTitleLabel::updateDisplayList()
{
    TitleLabel::updateDisplayList();
    drawModeRowFrame(*this);
}

} // namespace widgets
