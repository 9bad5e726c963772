#pragma once

#include "renderer/HandListRenderer.h"

// The shift cell: the standard picker cell at 288 x 45, label size 14.
class HandListRenderer3 : public widgets::HandListRenderer {
public:
    HandListRenderer3();

protected:
    void createChildren() override;
};

