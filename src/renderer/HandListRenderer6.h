#pragma once
// The choice cell of the confirm pop-up: the standard picker cell at
// 145 × 45 with a label of font size 14.

#include "renderer/HandListRenderer.h"

namespace widgets {

class HandListRenderer6 : public HandListRenderer {
public:
    HandListRenderer6();

protected:
    void createChildren() override;
};

} // namespace widgets
