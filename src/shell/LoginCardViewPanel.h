#pragma once

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace widgets {
class CusTextInput;
class IconTextInput;
} // namespace widgets

// (a CardLoginEvent with the card code and hogcode).
class LoginCardViewPanel : public ruvo::UIComponent {
public:
    QString hogcode;
    widgets::CusTextInput* codeInput() const;
    widgets::CusTextInput* cardInput() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::IconTextInput> code_, card_;
};

