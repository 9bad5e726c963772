#pragma once
// The home frame around the module screens. The module screens come later;
// until then it shows an empty home screen with the session's user, hotel
// and business date, and goes back to the login screen on "appLogout".

#include "ruvo/core/UIComponent.h"

namespace ruvo {
class Label;
}

class LoginView : public ruvo::UIComponent {
public:
    LoginView();
    void initPage();
    QString debugText() const override;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> header_;
};
