#pragma once

#include <functional>
#include <memory>

namespace rt { class DisplayObject; }

namespace widgets {

// Moves the window content up by the keyboard's moveY on "softKeyBoardOpen" and
// back on "softKeyBoardClose", while the keyboard keeps its top at y 478 of the
// window. When the lifted content holds the keyboard (the main class lifts its
// whole root, pop-up layer included), the keyboard is moved down inside it by
// the same amount. The main class installs it once it is on the stage.
class SoftKeyBoardLift {
public:
    // Puts the content at a lift in window units (0: none). By default the
    // content's y becomes minus the lift.
    using Place = std::function<void(double lift)>;
    static void install(const std::shared_ptr<rt::DisplayObject>& content, Place place = {});
    // The lift in force, in window units (0 while there is none).
    static double amount();
    static void reset();
};

} // namespace widgets
