#pragma once
// A connection to the local interface service failed.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class IntServerEvent : public rt::Event {
public:
    static inline const QString ERROR = QStringLiteral("INTSERVER_ERROR");

    IntServerEvent(const QString& type, const QString& msg, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable), msg(msg)
    {
    }

    // The type sent for a failure while serving the handler of `handlerCode`
    // ("107" print, "208" member card, "303" payment terminal; "" for none).
    static QString typeFor(const QString& handlerCode) { return ERROR + handlerCode; }

    QString msg;

    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<IntServerEvent>(type(), msg, bubbles(), cancelable());
    }
};

} // namespace model
