#pragma once
// AMF channels over HTTP(S) and the channel set that calls share.
//
// A channel collects the messages sent to it during one turn of the event
// loop and posts them in ONE HTTP request: one AMF0 packet whose bodies are
// "/1", "/2", ... in call order. While a request is out, later messages wait
// for the next one, so answers always reach their callers in call order.
// Faults that the channel itself makes (no connection, HTTP error status,
// malformed or truncated answer, time-outs) are ErrorMessages with these
// codes:
//   "Client.Error.MessageSend"    the request could not be delivered (no
//                                 connection, connect time-out)
//   "Channel.Call.Failed"         HTTP error status or an answer that is not AMF
//   "Server.Acknowledge.Failed"   the answer holds nothing for the message
//   "Client.Error.RequestTimeout" no answer within the request time-out

#include "runtime/remoting/Messages.h"

#include <functional>
#include <memory>
#include <vector>

namespace rt {

struct MessageResponder {
    std::function<void(const std::shared_ptr<AbstractMessage>& answer)> result;
    std::function<void(const std::shared_ptr<ErrorMessage>& fault)> fault;
};

class Channel {
public:
    Channel(const QString& id, const QString& uri);
    virtual ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const QString& id() const;
    const QString& uri() const;
    virtual bool isSecure() const { return false; }
    virtual QString protocol() const { return QStringLiteral("http"); }

    // Seconds to wait for the first answer of a channel that has not been
    // answered yet; 0 = no limit.
    int connectTimeout() const;
    void setConnectTimeout(int seconds);
    // True once the server has answered a request of this channel.
    bool connected() const;

    // Queues the message for the next request of this turn. `requestTimeoutMs`
    // > 0 bounds the time until the answer.
    void send(const std::shared_ptr<AbstractMessage>& message, MessageResponder responder,
              int requestTimeoutMs);

    // HTTP requests posted so far (tests and statistics).
    int requestCount() const;

    // Drops every call of every channel still waiting for its answer, queued
    // or in flight, without answering it (the program's state is being reset:
    // nobody is left to read the answers).
    static void dropAllCalls();

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

class AMFChannel : public Channel {
public:
    AMFChannel(const QString& id, const QString& uri) : Channel(id, uri) {}
};

class SecureAMFChannel : public AMFChannel {
public:
    SecureAMFChannel(const QString& id, const QString& uri) : AMFChannel(id, uri) {}
    bool isSecure() const override { return true; }
    QString protocol() const override { return QStringLiteral("https"); }
};

class ChannelSet {
public:
    ChannelSet() = default;
    void addChannel(std::shared_ptr<Channel> c) { channels_.push_back(std::move(c)); }
    const std::vector<std::shared_ptr<Channel>>& channels() const { return channels_; }
    std::shared_ptr<Channel> currentChannel() const { return channels_.empty() ? nullptr : channels_.front(); }
    // Sends through the first channel; without one the message faults at once.
    void send(const std::shared_ptr<AbstractMessage>& message, MessageResponder responder,
              int requestTimeoutMs);

private:
    std::vector<std::shared_ptr<Channel>> channels_;
};

// Process-wide state of the messaging client.
class FlexClient {
public:
    // The messaging client identifier (DSId) the server gave; "" when none.
    static QString id();
    static void setId(const QString& id);
    // The user information attached to every call ("" = none).
    static QString userInfo();
    static void setUserInfo(const QString& info);
    static void reset();
};

} // namespace rt
