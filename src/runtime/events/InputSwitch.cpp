/*
 * Holds one process-wide flag, initially on, in a function-local static that the three accessors
 * share.
 */
#include "runtime/events/InputSwitch.h"

namespace rt {

namespace {
bool& inputOn()
{
    static bool on = true;
    return on;
}
} // namespace

bool InputSwitch::enabled() { return inputOn(); }

void InputSwitch::setEnabled(bool on) { inputOn() = on; }

void InputSwitch::reset() { inputOn() = true; }

} // namespace rt
