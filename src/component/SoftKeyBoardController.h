#pragma once
// The process-wide hub of the on-screen keyboard.

#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace widgets {

class SoftKeyBoardController : public rt::EventDispatcher {
public:
    static SoftKeyBoardController* getInstance();
    static void reset();
    bool capsLock() const { return m_capsLock; }
    // Every assignment sends "capsLock".
    void setCapsLock(bool v);
private:
    bool m_capsLock = true;
    static inline std::shared_ptr<SoftKeyBoardController> s_instance;
};

} // namespace widgets
