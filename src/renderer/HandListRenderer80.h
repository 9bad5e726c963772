#pragma once
// The standard picker cell at 80 x 45 with a 14-point label.

#include "renderer/HandListRenderer.h"

namespace widgets {

class HandListRenderer80 : public HandListRenderer {
public:
    HandListRenderer80();

protected:
    void createChildren() override;
};

} // namespace widgets
