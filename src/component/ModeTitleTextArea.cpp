/*
 * Fills the empty caption and input slots before the base creates its children, then adjusts and
 * frames the row after the base layout.
 */
#include "component/ModeTitleTextArea.h"

#include "component/AlphaTextArea.h"
#include "component/ModeRowFrame.h"

namespace widgets {

void ModeTitleTextArea::createChildren()
{
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    if (!textinput)
        textinput = rt::make<AlphaTextArea>();
    TitleTextArea::createChildren();
}

void ModeTitleTextArea::updateDisplayList()
{
    TitleTextArea::updateDisplayList();
    // Set after the base layout so that this y is the one that stands.
    if (labelDisplay)
        labelDisplay->setY(5);
    drawModeRowFrame(*this);
}

} // namespace widgets
