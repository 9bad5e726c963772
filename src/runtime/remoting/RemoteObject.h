#pragma once
// A remote object bound to one server destination: calling an operation by
// name sends a RemotingMessage over the object's channel set and answers with
// "invoke" (at once), then "result" or "fault" events on the object.
// A shared object (rt::make / make_shared) stays alive until every call it
// sent has been answered; one that is not shared must outlive its calls.

#include "runtime/events/EventDispatcher.h"
#include "runtime/remoting/Channel.h"
#include "runtime/remoting/RemotingEvents.h"

#include <vector>

namespace rt {

class RemoteObject : public EventDispatcher {
public:
    explicit RemoteObject(const QString& destination = {});
    ~RemoteObject() override;

    const QString& destination() const { return destination_; }
    void setDestination(const QString& d) { destination_ = d; }
    const std::shared_ptr<ChannelSet>& channelSet() const { return channelSet_; }
    void setChannelSet(std::shared_ptr<ChannelSet> cs) { channelSet_ = std::move(cs); }
    // Seconds until a call without answer faults with "Client.Error.RequestTimeout"; 0 = none.
    int requestTimeout() const { return requestTimeout_; }
    void setRequestTimeout(int seconds) { requestTimeout_ = seconds; }
    // Headers put on every message this object sends.
    const std::shared_ptr<Object>& requestDefaultHeaders() const { return headers_; }

    // Sends the operation with the arguments in order and returns its token.
    std::shared_ptr<AsyncToken> send(const QString& operation, std::vector<Value> args);

    // Headers the runtime itself adds to each message.
    static inline const QString kClientIdHeader = QStringLiteral("DSId");
    static inline const QString kUserInfoHeader = QStringLiteral("DSUserInfo");
    static inline const QString kEndpointHeader = QStringLiteral("DSEndpoint");

private:
    QString destination_;
    std::shared_ptr<ChannelSet> channelSet_;
    int requestTimeout_ = 0;
    std::shared_ptr<Object> headers_ = Object::make();
};

} // namespace rt
