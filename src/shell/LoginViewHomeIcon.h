#pragma once

#include "ruvo/core/UIComponent.h"

class LoginViewHomeIcon : public ruvo::UIComponent {
public:
    LoginViewHomeIcon();

protected:
    void updateDisplayList() override;
};

