/*
 * Creates the shared hub on first use and announces caps lock changes through it.
 */
#include "component/SoftKeyBoardController.h"

#include "event/SoftKeyBoardEvent.h"

namespace widgets {

using model::SoftKeyBoardEvent;

SoftKeyBoardController* SoftKeyBoardController::getInstance()
{
    if (!s_instance)
        s_instance = std::make_shared<SoftKeyBoardController>();
    return s_instance.get();
}

void SoftKeyBoardController::reset()
{
    // The next getInstance() starts a new hub, with caps lock on and no listeners.
    s_instance.reset();
}

void SoftKeyBoardController::setCapsLock(bool v)
{
    // Stored before the event, because keys read capsLock() while handling it.
    m_capsLock = v;
    dispatchEvent(std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::CAPS_LOCK));
}

} // namespace widgets
