#pragma once
// Hardware-key router: key presses on the stage go to one named target
// while routing is enabled.

#include <memory>

namespace rt {
class DisplayObject;
}
namespace widgets {
class IKeyboardOpertaionTarget;
}

class KeyboardManager {
public:
    KeyboardManager() = delete;
    static widgets::IKeyboardOpertaionTarget* operationTarget; // none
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
