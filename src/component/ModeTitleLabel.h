#pragma once
// A read-only form row: the caption with the blue bar and a word-wrapping
// value, inside one white rounded box. A value that wraps onto more lines
// grows the value label and lays the row out again, centred vertically.

#include "component/TitleLabel.h"

namespace widgets {

class ModeTitleLabel : public TitleLabel {
protected:
    void createChildren() override;
    void updateDisplayList() override;
};

} // namespace widgets
