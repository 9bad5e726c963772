#pragma once
// The captioned input of the payment forms: a caption at the left and a
// borderless input, both inside one white rounded box. Every change of the
// text by hand reaches listeners as "textInput": typed characters as the
// field's own event, a keypad's keys from the keypad, and the on-screen
// keyboard's edits turned from the input's "ui_change". Setting `text`
// from code raises nothing.

#include "component/TitleTextInput.h"

namespace widgets {

class ModeTitleTextInput : public TitleTextInput {
public:
    ModeTitleTextInput() = default;
    bool blod() const { return titleBlod(); }
    void setBlod(bool v) { setTitleBlod(v); }

protected:
    void createChildren() override;
    void updateDisplayList() override;
};

} // namespace widgets
