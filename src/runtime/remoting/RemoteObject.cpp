#include "runtime/remoting/RemoteObject.h"

#include <QDateTime>

namespace rt {

RemoteObject::RemoteObject(const QString& destination) : destination_(destination) {}
RemoteObject::~RemoteObject() = default;

std::shared_ptr<AsyncToken> RemoteObject::send(const QString& operation, std::vector<Value> args)
{
    auto message = std::make_shared<RemotingMessage>();
    message->destination = destination_;
    message->operation = operation;
    message->source = QString();
    message->body = Value::array(std::move(args));
    for (const auto& [name, value] : headers_->dynamicMembers()) message->setHeader(name, value);
    const QString dsid = FlexClient::id();
    message->setHeader(kClientIdHeader, dsid.isEmpty() ? QStringLiteral("nil") : dsid);
    const QString info = FlexClient::userInfo();
    if (!info.isEmpty()) message->setHeader(kUserInfoHeader, info);
    if (channelSet_ && channelSet_->currentChannel())
        message->setHeader(kEndpointHeader, channelSet_->currentChannel()->id());
    message->timestamp = 0;

    auto token = std::make_shared<AsyncToken>(message);
    InvokeEvent invoke(token, message);
    dispatchEvent(invoke);

    // The responder holds this object until the answer is delivered.
    // An object that is not shared must outlive its calls itself.
    auto self = std::static_pointer_cast<RemoteObject>(sharedFromThis());
    RemoteObject* raw = this;
    MessageResponder responder;
    responder.result = [self, raw, token](const std::shared_ptr<AbstractMessage>& ack) {
        token->setResult(ack->body);
        ResultEvent e(ack->body, token, ack);
        raw->dispatchEvent(e);
    };
    responder.fault = [self, raw, token](const std::shared_ptr<ErrorMessage>& err) {
        FaultEvent e(err, token);
        raw->dispatchEvent(e);
    };
    if (!channelSet_) channelSet_ = std::make_shared<ChannelSet>();
    channelSet_->send(message, std::move(responder), requestTimeout_ > 0 ? requestTimeout_ * 1000 : 0);
    return token;
}

} // namespace rt
