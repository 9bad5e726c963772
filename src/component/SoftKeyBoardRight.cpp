/*
 * Hands the base block twelve keys, the digits, "00" and the point, and fixes the pad at 244 by
 * 290.
 */
#include "component/SoftKeyBoardRight.h"

namespace widgets {

SoftKeyBoardRight::SoftKeyBoardRight()
    : SoftKeyBoardBlock({{"1", 112, 71}, {"2", 113, 71}, {"3", 114, 71}, {"4", 115, 71}, {"5", 116, 71},
                         {"6", 117, 71}, {"7", 118, 71}, {"8", 119, 71}, {"9", 120, 71}, {"0", 121, 71},
                         {"00", 122, 71}, {".", 123, 71}})
{
    setWidth(244);
    setHeight(290);
}

} // namespace widgets
