#pragma once
#include "runtime/events/Event.h"

namespace rt {

class InteractiveObject;

class FocusEvent : public Event {
public:
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");

    explicit FocusEvent(const QString& type, bool bubbles = true, bool cancelable = false,
                        InteractiveObject* relatedObject = nullptr);

    InteractiveObject* relatedObject = nullptr;

    std::shared_ptr<Event> clone() const override;
};

} // namespace rt
