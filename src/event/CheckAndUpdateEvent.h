#pragma once
// The events of a check-then-update run (asset packs, language resources): the
// five phases and their payload. Each kind of run derives its own event type
// from this, so listeners of one never hear the other.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

template <class Self>
class CheckAndUpdateEvent : public rt::Event {
public:
    static inline const QString CHECK_RESULT = QStringLiteral("checkResult");
    static inline const QString CHECK_FAULT = QStringLiteral("checkFault");
    static inline const QString UPDATE_RESULT = QStringLiteral("updateResult");
    static inline const QString UPDATE_FAULT = QStringLiteral("updateFault");
    static inline const QString UPDATE_PROGRESS = QStringLiteral("updateProgress");
    explicit CheckAndUpdateEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    int progressValue = 0;
    QString name;
    bool available = false;
    bool force = false;

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<Self>(type(), bubbles(), cancelable());
    }
};

} // namespace model
