#pragma once

#include "component/ThemeButton.h"

namespace widgets {

// Secondary dialog button: 90 x 35, white with a grey border; blue while pressed.
class NoButton : public ThemeButton {
public:
    NoButton();
protected:
    void measure() override;
    void updateDisplayList() override;
};

} // namespace widgets
