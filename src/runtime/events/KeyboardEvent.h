/*
 * Declares the key codes, modifier bits and event type that describe a key press or release. The
 * event carries both a character code and a key code, plus the modifier state as separate
 * booleans.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

// Key codes as the runtime reports them.
namespace Keyboard {
// Ranges are given by their ends; codes between them are reached by offset, so B is A + 1 = 66 and
// F5 is F1 + 4 = 116.
enum : int {
    BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALTERNATE = 18,
    CAPS_LOCK = 20, ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35,
    HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46,
    NUMBER_0 = 48, NUMBER_9 = 57, A = 65, Z = 90,
    NUMPAD_0 = 96, NUMPAD_9 = 105, NUMPAD_MULTIPLY = 106, NUMPAD_ADD = 107,
    NUMPAD_ENTER = 108, NUMPAD_SUBTRACT = 109, NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111,
    F1 = 112, F12 = 123,
    SEMICOLON = 186, EQUAL = 187, COMMA = 188, MINUS = 189, PERIOD = 190, SLASH = 191,
    BACKQUOTE = 192, LEFTBRACKET = 219, BACKSLASH = 220, RIGHTBRACKET = 221, QUOTE = 222,
};
}

// Modifier flags of the stage input entry points.
enum KeyModifier : int { MOD_NONE = 0, MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4 };

class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    // The three modifier booleans are adjacent and ordered ctrl, alt, shift; swapped arguments
    // still compile.
    explicit KeyboardEvent(const QString& type, bool bubbles = true, bool cancelable = false,
                           unsigned charCode = 0, unsigned keyCode = 0, bool ctrlKey = false,
                           bool altKey = false, bool shiftKey = false);

    unsigned charCode = 0;
    unsigned keyCode = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    // Returns the base pointer type, so callers must cast to reach the key fields.
    std::shared_ptr<Event> clone() const override;
};

} // namespace rt
