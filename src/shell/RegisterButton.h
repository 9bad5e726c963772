#pragma once

#include "component/NoButton.h"

// The second button style of the login screens: a plain rectangle, white with
// a grey one-pixel border and a black label; theme blue with a white label
// while pressed.
class RegisterButton : public widgets::NoButton {
protected:
    void updateDisplayList() override;
};
