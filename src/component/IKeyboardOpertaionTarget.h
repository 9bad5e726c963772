#pragma once

namespace widgets {

// Receives the key codes of the keyboard dispatcher.
class IKeyboardOpertaionTarget {
public:
    virtual ~IKeyboardOpertaionTarget() = default;
    virtual void keyDown(unsigned keyCode) = 0;
};

} // namespace widgets
