/*
 * Adds a press flag and a grey option to a group button.
 */
#pragma once
// A text key of the numeric keypad.

#include "ruvo/component/ButtonGroup.h"
#include "theme/IThemeView.h"

namespace widgets {

class CalculatorRenderer : public ruvo::ButtonGroupButton, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::ButtonGroupButton)
public:
    CalculatorRenderer();
    // A plain field: setting it invalidates nothing, so set it before the first drawing.
    bool useGray = false;
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
protected:
    void updateDisplayList() override;
private:
    bool m_isDown = false;
};

} // namespace widgets
