#pragma once
// The remote-fault router: hears every "service_error" of the remoting
// client and turns it into the session recovery, a business-date notice or
// an error notice (shown to the operator in a message box).

#include "event/ServiceErrorEvent.h"
#include "runtime/events/EventDispatcher.h"

#include <functional>

class ExceptUtil {
public:
    ExceptUtil() = delete;

    // Subscribes the router to "service_error" on Service::dispatcher();
    // repeated calls subscribe once.
    static void start();
    static bool started();

    // Routes one fault.
    static void errorMessageHandler(model::ServiceErrorEvent* event,
                                    const std::shared_ptr<rt::ErrorMessage>& errorMessage, bool showAlert = false,
                                    const std::shared_ptr<rt::FaultEvent>& fault = nullptr);

    // The error notice of a fault whose caller's own fault callback hands it
    // on as if it had none; lost-session and business-date faults were routed
    // already and give nothing here.
    static void routeAsUnhandled(const std::shared_ptr<rt::ErrorMessage>& errorMessage,
                                 const std::shared_ptr<rt::FaultEvent>& fault = nullptr);

    // Where "show_msg_biz_wnd" is sent.
    static rt::EventDispatcher& dispatcher();

    // The messaging texts of the remoting layer by key ("sendFailed",
    // "cannotConnectToDestination", "noErrorForMessage",
    // "requestTimedOut.details", "deliveryInDoubt.details").
    static QString messagingText(const QString& key);

    // Unsubscribes and drops the channel's listeners (tests).
    static void reset();

private:
    static void onServiceError(rt::Event& e);
    static void errorNotice(const std::shared_ptr<rt::ErrorMessage>& errorMessage,
                            const std::shared_ptr<rt::FaultEvent>& fault);
    static void notify(const QString& type, const QString& title, const QString& faultString,
                       const QString& faultDetail);
};
