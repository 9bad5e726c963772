#pragma once
#include "runtime/events/Event.h"

namespace rt {

class InteractiveObject;

class FocusEvent : public Event {
public:
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");
    // Sent before a mouse press moves the focus, from the object that has it
    // (the stage when none has it); relatedObject is the one to get it.
    // Cancelling it keeps the focus where it is.
    static inline const QString MOUSE_FOCUS_CHANGE = QStringLiteral("mouseFocusChange");

    explicit FocusEvent(const QString& type, bool bubbles = true, bool cancelable = false,
                        InteractiveObject* relatedObject = nullptr);

    InteractiveObject* relatedObject = nullptr;

    std::shared_ptr<Event> clone() const override;
};

} // namespace rt
