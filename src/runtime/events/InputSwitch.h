#pragma once
// The application-wide input switch: while it is off, the stage takes no
// pointer, wheel, key or text input at all (the window's and the UI driver's
// alike). Nested users are not counted: the last call wins.

namespace rt {

class InputSwitch {
public:
    static bool enabled();
    static void setEnabled(bool on);
    // On again.
    static void reset();
};

} // namespace rt
