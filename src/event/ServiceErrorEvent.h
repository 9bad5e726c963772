#pragma once
// A remote call failed.

#include "runtime/events/Event.h"
#include "runtime/remoting/Messages.h"
#include "runtime/remoting/RemotingEvents.h"

namespace model {

class ServiceErrorEvent : public rt::Event {
public:
    static inline const QString SERVICE_ERROR = QStringLiteral("service_error");
    static inline const QString SERVICE_ERROR_LOG = QStringLiteral("service_error_log");

    ServiceErrorEvent(const QString& type, std::shared_ptr<rt::ErrorMessage> errorMessage, bool showAlert,
                      bool bubbles = false, bool cancelable = false,
                      std::shared_ptr<rt::FaultEvent> faultEvent = nullptr)
        : rt::Event(type, bubbles, cancelable), errorMessage(std::move(errorMessage)), showAlert(showAlert),
          faultEvent(std::move(faultEvent)) {}

    // The error message of the fault (faultCode, faultString, faultDetail,
    // extendedData); null when the fault carried none.
    std::shared_ptr<rt::ErrorMessage> errorMessage;
    // True when the failed call had no fault callback of its own.
    bool showAlert = false;
    // The remoting fault event behind it.
    std::shared_ptr<rt::FaultEvent> faultEvent;
};

} // namespace model
