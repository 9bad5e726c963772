#pragma once
// A staff card was read on the card-login pop-up.

#include "runtime/events/Event.h"

namespace model {

class CardLoginEvent : public rt::Event {
public:
    static inline const QString LOGIN_CARD_SUCCESS = QStringLiteral("loginCardSuccess");

    explicit CardLoginEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable) {}

    QString loginCode = QStringLiteral("");  // the code the card reader typed
    QString hotelCode = QStringLiteral("");  // the hotel or group code of the pop-up
};

} // namespace model
