#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}

// Focus keeper: keeps focus on text inputs while asked to, keeps taps on the
// on-screen keyboard from taking focus, restores focus on activation.
class FocusManager {
public:
    FocusManager() = delete;
    static std::weak_ptr<rt::DisplayObject> currentFocus; // last object focused by the mouse
    static bool textFieldMode;              // false

    // Attaches the keeper (once; a second time throws
    // std::logic_error("FocusManager must be singleton")).
    static void setApplication(const std::shared_ptr<rt::DisplayObject>& app);
    // Whether a mouse focus change to target may go ahead; remembers it when
    // it may. softKeyBoard: the on-screen keyboard when it exists.
    static bool mouseFocusChange(rt::DisplayObject* target, rt::DisplayObject* softKeyBoard = nullptr);
    // Gives focus back to currentFocus (window activation).
    static void activate();
    // The object the keeper is attached to (nullptr when none or gone).
    static std::shared_ptr<rt::DisplayObject> application();
    static void reset();
};
