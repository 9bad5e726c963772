/*
 * Joins the paged list with the keyboard target interface, so key codes can drive its selection.
 */
#pragma once

#include "component/IKeyboardOpertaionTarget.h"
#include "ruvo/component/PageList.h"

namespace widgets {

class PageListWithKeyboardOperation : public ruvo::PageList, public IKeyboardOpertaionTarget {
public:
    void keyDown(unsigned keyCode) override;
};

} // namespace widgets
