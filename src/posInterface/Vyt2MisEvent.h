#pragma once
// An event that carries a whole bank-card terminal record.
#include "posInterface/Vyt2MisSt.h"
#include "runtime/events/Event.h"

class Vyt2MisEvent : public rt::Event {
public:
    static inline const QString VYT2_SUCCESS = QStringLiteral("vyt2_success");
    static inline const QString VYT2_FAILED = QStringLiteral("vyt2_failed");

    Vyt2MisEvent(const QString& type, Vyt2MisSt record, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable), vyt2MisSt(std::move(record))
    {
    }

    std::shared_ptr<rt::Event> clone() const override
    {
        auto copy = std::make_shared<Vyt2MisEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

    Vyt2MisSt vyt2MisSt;
};
