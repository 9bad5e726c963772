/*
 * Declares an alert with static entry points: show opens a box, and startClose and reset act on
 * the one slot that slot returns.
 */
#pragma once
// A message box; never blocking: code goes on in the close handler.

#include <QString>
#include <functional>
#include <memory>

#include "component/AutoCloseSlot.h"
#include "ruvo/component/Alert.h"

namespace rt { class DisplayObject; }
namespace ruvo { class UIEvent; }

namespace widgets {

class CusAlertWithFunction : public ruvo::Alert {
public:
    using CloseHandler = std::function<void(ruvo::UIEvent&)>;
    CusAlertWithFunction();
    // Returns without waiting for the operator, so work that depends on the chosen button belongs
    // in closeHandler, not after the call.
    static std::shared_ptr<ruvo::Alert> show(const QString& text = QString(), const QString& title = QString(),
                                             unsigned flags = 4, rt::DisplayObject* parent = nullptr,
                                             CloseHandler closeHandler = {},
                                             bool closeWhenMouseDownOutSide = false, int autoCloseTime = 0);
    static void startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime);
    static AutoCloseSlot& slot();
    // Clears state shared by the whole class, not that of a single box.
    static void reset() { slot().reset(); }
};

} // namespace widgets
