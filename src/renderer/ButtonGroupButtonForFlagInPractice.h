#pragma once
// The tab of one cooking-requirement group (72 x 35): a rounded face less a
// 1-pixel margin, theme blue with a white label while selected, white with a
// grey border and a black label otherwise.

#include "ruvo/component/ButtonGroup.h"

namespace widgets {

class ButtonGroupButtonForFlagInPractice : public ruvo::ButtonGroupButton {
public:
    ButtonGroupButtonForFlagInPractice();

protected:
    void updateDisplayList() override;
};

} // namespace widgets
