#pragma once
// Signals of the on-screen keyboard.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class SoftKeyBoardEvent : public rt::Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("softKeyBoardKeyDown");
    static inline const QString CAPS_LOCK = QStringLiteral("capsLock");
    static inline const QString OPEN = QStringLiteral("softKeyBoardOpen");
    static inline const QString CLOSE = QStringLiteral("softKeyBoardClose");
    explicit SoftKeyBoardEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString keyString;
    int keyCode = 0;
    bool capsLocak = true;
    double moveY = 0;

    // Top edge of the keyboard on the stage.
    static constexpr double kKeyboardTop = 478;
    // How far the keyboard covers an input whose top (stage coordinates) and
    // height are given; 0 when no input is given. Negative when it is not covered.
    static double moveYFor(double inputTop, double inputHeight) { return inputTop + inputHeight - kKeyboardTop; }

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<SoftKeyBoardEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
