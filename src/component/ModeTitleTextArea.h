#pragma once
// The captioned multi-line input of the payment forms (the remark): the
// caption a little below the top edge and a borderless area, inside one
// white rounded box.

#include "component/TitleTextArea.h"

namespace widgets {

class ModeTitleTextArea : public TitleTextArea {
protected:
    void createChildren() override;
    void updateDisplayList() override;
};

} // namespace widgets
