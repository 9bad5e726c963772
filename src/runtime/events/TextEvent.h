/*
 * Declares two events that carry a text, one for input and links, the other for errors with a
 * number.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

class TextEvent : public Event {
public:
    static inline const QString TEXT_INPUT = QStringLiteral("textInput");
    static inline const QString LINK = QStringLiteral("link");

    // Cancelable by default, unlike the error event below.
    explicit TextEvent(const QString& type, bool bubbles = true, bool cancelable = true,
                       const QString& text = QString());

    QString text;

    std::shared_ptr<Event> clone() const override;
};

class ErrorEvent : public Event {
public:
    static inline const QString ERROR = QStringLiteral("error");
    // Neither bubbles nor cancels by default, so a listener on a parent needs bubbles set
    // explicitly.
    explicit ErrorEvent(const QString& type, bool bubbles = false, bool cancelable = false,
                        const QString& text = QString(), int errorID = 0);
    QString text;
    int errorID = 0;
    std::shared_ptr<Event> clone() const override;
};

} // namespace rt
