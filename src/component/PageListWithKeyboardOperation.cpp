/*
 * Moves the selection of a paged list by key code and turns to the page that holds the new item.
 */
#include "component/PageListWithKeyboardOperation.h"

#include "ruvo/event/UIEvent.h"

namespace widgets {

void PageListWithKeyboardOperation::keyDown(unsigned keyCode)
{
    const int sel = selectedIndex();
    const int cols = columns();
    int target;
    switch (keyCode) {
    case 37: target = sel - 1; break;
    case 39: target = sel + 1; break;
    case 38: target = sel - cols; break;
    case 40: target = sel + cols; break;
    case 13: {
        auto e = std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE);
        dispatchEvent(e);
        return;
    }
    default: return;
    }
    // An empty list gives last = -1, so no target passes. A move past either end is ignored, not
    // wrapped.
    const int last = dataLength() - 1;
    if (target < 0 || target > last)
        return;
    // Pages count from 1: with 3 columns and 3 rows, target 9 gives 9 / 9 + 1 = page 2.
    setCurrentPage(target / (cols * rows()) + 1);
    setSelectedIndex(target);
}

} // namespace widgets
