#pragma once

#include "component/ThemeButton.h"

namespace widgets {

// Primary dialog button: 90 x 35, blue face, white label; white while pressed.
class YesButton : public ThemeButton {
public:
    YesButton();
protected:
    void measure() override;
    void updateDisplayList() override;
};

} // namespace widgets
