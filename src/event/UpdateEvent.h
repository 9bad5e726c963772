#pragma once
// Progress of the program-version check and download.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class UpdateEvent : public rt::Event {
public:
    static inline const QString CHECK_RESULT = QStringLiteral("checkResult");
    static inline const QString CHECK_FAULT = QStringLiteral("checkFault");
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString DOWNLOAD_RESULT = QStringLiteral("downloadResult");
    static inline const QString DOWNLAOD_FAULT = QStringLiteral("downloadFault");
    explicit UpdateEvent(const QString& type) : rt::Event(type)
    {
    }

    bool available = false;
    int progressValue = 0;

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<UpdateEvent>(type());
    }
};

} // namespace model
