/*
 * Creates a box of the given class, fills it, shows it as a centred pop-up and, if asked, starts
 * its close timer. The timer and its target live in the caller's slot, which the box clears again
 * on CLOSE.
 */
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "component/AutoCloseSlot.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"

namespace rt { class DisplayObject; }

namespace widgets {

// Shows a message box of class Box with the automatic-close slot of its class.
template <class Box>
std::shared_ptr<ruvo::Alert> showBox(AutoCloseSlot& slot, const QString& text, const QString& title, unsigned flags,
                                     rt::DisplayObject* parent, const std::function<void(ruvo::UIEvent&)>& handler,
                                     bool outside, int autoCloseTime)
{
    auto box = rt::make<Box>();
    box->buttonFlags = flags;
    box->setText(text.isNull() ? QStringLiteral("") : text);
    box->setTitle(title.isNull() ? QStringLiteral("") : title);
    if (handler)
        box->addEventListener(ruvo::UIEvent::CLOSE,
                              [handler](rt::Event& e) { handler(static_cast<ruvo::UIEvent&>(e)); });
    // The slot is captured by reference and must outlive the box. Cancelling here stops a pending
    // timer from acting on a box that has already been closed.
    box->addEventListener(ruvo::UIEvent::CLOSE, [&slot](rt::Event&) {
        slot.cancel();
        slot.target.reset();
    });
    ruvo::PopUpManager::addPopUp(box, parent, true, outside, 0x000000, 0.1);
    ruvo::PopUpManager::centerPopUp(box);
    // Zero or a negative time starts no timer, so the box stays until something else closes it.
    if (autoCloseTime > 0)
        slot.startClose(box, autoCloseTime);
    return box;
}

} // namespace widgets
