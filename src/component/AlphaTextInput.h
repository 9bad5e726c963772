#pragma once
// A borderless one-line input: the base input without its own frame and
// background, for rows that draw the only box themselves.

#include "component/CusTextInput.h"

namespace widgets {

class AlphaTextInput : public CusTextInput {
protected:
    void updateDisplayList() override;
};

} // namespace widgets
