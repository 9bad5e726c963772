#pragma once
// Application-wide event on the application bus: log-in / log-out and the
// busy mask (caption and percentage).

#include "runtime/events/Event.h"

namespace model {

class AppEvent : public rt::Event {
public:
    static inline const QString APP_LOGOUT = QStringLiteral("appLogout");
    static inline const QString APP_LOGIN = QStringLiteral("appLogin");
    static inline const QString MASK_ADD = QStringLiteral("maskAdd");
    static inline const QString MASK_REMOVE = QStringLiteral("maskRemove");

    explicit AppEvent(const QString& type, const QString& text = QStringLiteral(""), double value = -1,
                      bool bubbles = false, bool cancelable = false);

    QString text;      // caption of the busy mask
    double value = -1; // percentage; negative: none shown

    // The busy pop-up's percentage text: value followed by "%" when 0 or
    // more, blank otherwise.
    QString percentText() const;

    // Copies keep text and value.
    std::shared_ptr<rt::Event> clone() const override;
};

} // namespace model
