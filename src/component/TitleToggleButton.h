#pragma once
// A form row of a title and a themed on/off button filling the rest of the
// row: the title is `titleWidth` wide and as high as the row, the button
// starts at `titleWidth`. Default size 300 × 40.

#include "component/CusLabel.h"
#include "component/TitleRowBase.h"
#include "component/ToggleButtonWithTheme.h"

#include <memory>

namespace widgets {

class TitleToggleButton : public TitleRowBase {
public:
    TitleToggleButton();
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<ToggleButtonWithTheme> textinput;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
};

} // namespace widgets
