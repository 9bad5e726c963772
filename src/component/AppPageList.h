#pragma once

#include "ruvo/component/PageList.h"

namespace widgets {

class AppPageList : public ruvo::PageList {
public:
    AppPageList();
    int clickIndex = 0;
protected:
    // Also takes presses on its empty area.
    void updateDisplayList() override;
};

} // namespace widgets
