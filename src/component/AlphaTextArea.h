#pragma once
// A borderless multi-line input: the base area without its own frame and
// background, for rows that draw the only box themselves.

#include "component/CusTextArea.h"

namespace widgets {

class AlphaTextArea : public CusTextArea {
protected:
    void updateDisplayList() override;
};

} // namespace widgets
