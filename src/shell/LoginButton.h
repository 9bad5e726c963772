#pragma once
// The two button styles of the login screens.

#include "component/NoButton.h"
#include "component/YesButton.h"

// Plain rectangle in the theme blue with a white label; white with a black
// label while pressed.
class LoginButton : public widgets::YesButton {
protected:
    void updateDisplayList() override;
};

// Plain rectangle, white with a grey one-pixel border and a black label;
// theme blue with a white label while pressed.
class RegisterButton : public widgets::NoButton {
protected:
    void updateDisplayList() override;
};
