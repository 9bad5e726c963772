#pragma once

#include <memory>

#include "runtime/time/Timer.h"

namespace rt { class DisplayObject; }

namespace widgets {

// One automatic-close slot per box class.
struct AutoCloseSlot {
    std::weak_ptr<rt::DisplayObject> target;
    rt::TimeoutId timer = 0;
    void startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime);
    void cancel();
    void reset() { cancel(); target.reset(); }
};

} // namespace widgets
