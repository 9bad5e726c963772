/*
 * Builds a title label and a toggle button as children, then lays them out side by side. Creation
 * comes first, the title is applied on commit, and positions are worked out from titleWidth() on
 * each display update. Each override calls its base first.
 */
#include "component/TitleToggleButton.h"

#include "runtime/core/Make.h"

#include <algorithm>

namespace widgets {

TitleToggleButton::TitleToggleButton()
{
    setWidth(300);
    setHeight(40);
}

void TitleToggleButton::createChildren()
{
    TitleRowBase::createChildren();
    // A label or button assigned beforehand is kept and merely added as a child.
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    addChild(labelDisplay);
    if (!textinput)
        textinput = rt::make<ToggleButtonWithTheme>();
    addChild(textinput);
}

void TitleToggleButton::commitProperties()
{
    TitleRowBase::commitProperties();
    if (labelDisplay)
        applyTitle(*labelDisplay);
}

void TitleToggleButton::updateDisplayList()
{
    TitleRowBase::updateDisplayList();
    if (labelDisplay) {
        labelDisplay->setX(0);
        labelDisplay->setWidth(titleWidth());
        labelDisplay->setHeight(height());
    }
    if (textinput) {
        textinput->setX(titleWidth());
        // Clamped at zero: a row 300 wide with a title of 320 gives the button 0, not -20.
        textinput->setWidth(std::max(0.0, width() - titleWidth()));
        textinput->setHeight(height());
    }
}

} // namespace widgets
