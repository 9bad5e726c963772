#pragma once
// The first button style of the login screens.

#include "component/NoButton.h"
#include "component/YesButton.h"

// Plain rectangle in the theme blue with a white label; white with a black
// label while pressed.
class LoginButton : public widgets::YesButton {
protected:
    void updateDisplayList() override;
};
