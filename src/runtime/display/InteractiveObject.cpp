/*
 * Holds the defaulted constructor and destructor, defined out of line.
 */
#include "runtime/display/InteractiveObject.h"

namespace rt {

InteractiveObject::InteractiveObject() = default;
InteractiveObject::~InteractiveObject() = default;

} // namespace rt
