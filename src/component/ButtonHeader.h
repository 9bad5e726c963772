#pragma once

#include "ruvo/component/Button.h"

namespace widgets {

// Section header: a label between two grey lines.
class ButtonHeader : public ruvo::Button {
protected:
    void updateDisplayList() override;
};

} // namespace widgets
