/*
 * A numeric key pad whose behaviour comes entirely from its base block.
 */
#pragma once

#include "component/SoftKeyBoardBlock.h"

namespace widgets {

class SoftKeyBoardRight : public SoftKeyBoardBlock {
public:
    SoftKeyBoardRight();
};

} // namespace widgets
