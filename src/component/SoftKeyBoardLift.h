#pragma once

#include <memory>

namespace rt { class DisplayObject; }

namespace widgets {

// Moves the window content up by the keyboard's moveY on "softKeyBoardOpen" and
// back on "softKeyBoardClose"; the keyboard itself stays at the bottom of the
// window (it lives in the pop-up layer). The main class installs it at start-up.
class SoftKeyBoardLift {
public:
    static void install(const std::shared_ptr<rt::DisplayObject>& content);
    static void reset();
};

} // namespace widgets
