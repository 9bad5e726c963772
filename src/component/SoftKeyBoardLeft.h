/*
 * Declares the key block that SoftKeyBoard places at its left.
 */
#pragma once

#include "component/SoftKeyBoardBlock.h"

namespace widgets {

class SoftKeyBoardLeft : public SoftKeyBoardBlock {
public:
    SoftKeyBoardLeft();
};

} // namespace widgets
