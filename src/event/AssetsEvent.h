#pragma once
// Progress of the asset-pack check and update.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class AssetsEvent : public rt::Event {
public:
    static inline const QString CHECK_RESULT = QStringLiteral("checkResult");
    static inline const QString CHECK_FAULT = QStringLiteral("checkFault");
    static inline const QString UPDATE_RESULT = QStringLiteral("updateResult");
    static inline const QString UPDATE_FAULT = QStringLiteral("updateFault");
    static inline const QString UPDATE_PROGRESS = QStringLiteral("updateProgress");
    explicit AssetsEvent(const QString& type, bool bubbles = false, bool cancelable = false)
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
        return std::make_shared<AssetsEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
