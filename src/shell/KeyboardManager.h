#pragma once
// Hardware-key router: key presses on the stage go to one named target
// while routing is enabled.

#include <memory>

namespace rt {
class DisplayObject;
class Event;
} // namespace rt

class IKeyboardOpertaionTarget {
public:
    virtual ~IKeyboardOpertaionTarget() = default;
    virtual void keyDown(unsigned keyCode) = 0;
};

class KeyboardManager {
public:
    KeyboardManager() = delete;
    static IKeyboardOpertaionTarget* operationTarget; // none
    static bool operationEnabled;                     // true

    // Attaches the router to the application object (once; a second time
    // throws std::logic_error("KeyboardManager must be singleton")). Key
    // presses are heard once the object is on the stage.
    static void setApplication(const std::shared_ptr<rt::DisplayObject>& app);
    // The routing of one key press.
    static void route(unsigned keyCode);
    // The object the router is attached to (nullptr when none or gone).
    static std::shared_ptr<rt::DisplayObject> application();
    static void reset();
};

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
