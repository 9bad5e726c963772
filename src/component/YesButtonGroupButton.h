#pragma once

#include "ruvo/component/ButtonGroup.h"

namespace widgets {

// Button-group cell drawn as the primary button.
class YesButtonGroupButton : public ruvo::ButtonGroupButton {
public:
    YesButtonGroupButton();
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
protected:
    void measure() override;
    void updateDisplayList() override;
private:
    bool m_isDown = false;
};

} // namespace widgets
