#pragma once

#include "ruvo/component/Button.h"

namespace widgets {

// Radio-style toggle: a grey disc with a blue dot when selected.
class ToggleButtonWithTheme : public ruvo::ToggleButton {
protected:
    void updateDisplayList() override;
};

} // namespace widgets
