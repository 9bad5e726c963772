#pragma once

#include "ruvo/component/ButtonGroup.h"
#include "theme/IThemeView.h"

namespace widgets {

// Button-group cell: white with a border, blue with a white label when selected.
class ThemeButtonGroupButton : public ruvo::ButtonGroupButton, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::ButtonGroupButton)
protected:
    void updateDisplayList() override;
};

} // namespace widgets
