#pragma once
// One remote call to one server destination over the one channel set that
// all calls share, with the request headers, the idle and session rules, the
// busy counter ("maskAdd"/"maskRemove" on the application bus) and the fault
// events ("service_error", "service_error_log" on Service::dispatcher()).
//
//   auto s = Service::create("posMasterFacade", onResult, onFault);
//   s->call("getPosMasterDtoByAccnt", {accnt, tableNo, "I"});
//
// A fault callback receives nullptr when the session gate held the call back.
// The trace names destination, operation and fault fields only.

#include "runtime/remoting/RemoteObject.h"

#include <functional>
#include <optional>

namespace model {
class UserDto;
}

using ResultHandler = std::function<void(rt::ResultEvent&)>;
// nullptr: the call was not sent because the session is invalid.
using FaultHandler = std::function<void(rt::FaultEvent*)>;

class Service : public rt::RemoteObject {
public:
    Service(const QString& destination = {}, ResultHandler successHandler = {}, FaultHandler faultHandler = {},
            bool useDefaultChannel = true);
    ~Service() override;

    // A new shared Service (a Service must be shared to be called).
    static std::shared_ptr<Service> create(const QString& destination = {}, ResultHandler successHandler = {},
                                           FaultHandler faultHandler = {}, bool useDefaultChannel = true);

    // Sends the operation with the arguments in order; the call token when
    // it was sent, nullptr otherwise.
    std::shared_ptr<rt::AsyncToken> call(const QString& operation, std::vector<rt::Value> args = {});

    bool isForceSend = false;      // send even while session_invalid
    bool showBusyCursor = true;    // take part in the busy counter

    // Fails the call without sending it ("Client.Error.InvalidArgument"):
    // the fault events and the fault callback, no busy counting.
    void refuse(const QString& operation, const QString& detail);

    void invokeHandler(rt::InvokeEvent& e);
    void success(rt::ResultEvent& e);
    void fault(rt::FaultEvent& e);

    const ResultHandler& successHandler() const { return successHandler_; }
    const FaultHandler& faultHandler() const { return faultHandler_; }

    // ---- shared state
    static std::shared_ptr<model::UserDto> userDto;   // the request identity
    static std::optional<double> lockTime;             // rt::Clock ms of the last result
    static int num;                                    // running masked calls
    static bool session_invalid;                       // true at start
    static rt::EventDispatcher& dispatcher();          // where fault events are announced

    static constexpr double kIdleLimitMs = 1800000;
    static inline const QString kDebugHeader = QStringLiteral("flex.messaging.request.debug");
    static inline const QString kTimeHeader = QStringLiteral("flex.messaging.request.time");
    static inline const QString kUserDtoHeader = QStringLiteral("userDto");

    // Drops the shared channel set, the identity, the runtime's user
    // information and lockTime.
    static void clearChannelSet();
    // The shared channel set, built from RemoteConn::endpoint when needed.
    static std::shared_ptr<rt::ChannelSet> singletonChannelSet();
    // Every shared value back to its start (tests).
    static void reset();

private:
    void countDown();
    void report(rt::FaultEvent& e, const QString& operation);
    ResultHandler successHandler_;
    FaultHandler faultHandler_;
};
