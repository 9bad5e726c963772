/*
 * Adds no behaviour to YesButton, only a separate type that code can tell apart by class.
 */
#pragma once

#include "component/YesButton.h"

namespace widgets {

class YesButtonReadCardEvent : public YesButton {};

} // namespace widgets
