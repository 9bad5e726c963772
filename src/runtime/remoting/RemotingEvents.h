#pragma once
// The call token and the invoke, result and fault events of remoting calls.

#include "runtime/events/Event.h"
#include "runtime/remoting/Messages.h"

namespace rt {

// Handed back for every call that is sent: the message that went out, and
// later its result.
class AsyncToken {
public:
    explicit AsyncToken(std::shared_ptr<AbstractMessage> m) : message_(std::move(m)) {}
    const std::shared_ptr<AbstractMessage>& message() const { return message_; }
    // The sent message as a remoting call (nullptr for other messages).
    std::shared_ptr<RemotingMessage> remotingMessage() const
    {
        return std::dynamic_pointer_cast<RemotingMessage>(message_);
    }
    const Value& result() const { return result_; }
    void setResult(const Value& v) { result_ = v; }

private:
    std::shared_ptr<AbstractMessage> message_;
    Value result_;
};

class InvokeEvent : public Event {
public:
    static inline const QString INVOKE = QStringLiteral("invoke");
    InvokeEvent(std::shared_ptr<AsyncToken> token, std::shared_ptr<AbstractMessage> message)
        : Event(INVOKE), token_(std::move(token)), message_(std::move(message)) {}
    const std::shared_ptr<AsyncToken>& token() const { return token_; }
    const std::shared_ptr<AbstractMessage>& message() const { return message_; }
    std::shared_ptr<Event> clone() const override { return std::make_shared<InvokeEvent>(*this); }

private:
    std::shared_ptr<AsyncToken> token_;
    std::shared_ptr<AbstractMessage> message_;
};

class ResultEvent : public Event {
public:
    static inline const QString RESULT = QStringLiteral("result");
    ResultEvent(const Value& result, std::shared_ptr<AsyncToken> token,
                std::shared_ptr<AbstractMessage> message)
        : Event(RESULT), result_(result), token_(std::move(token)), message_(std::move(message)) {}
    // The server's answer.
    const Value& result() const { return result_; }
    const std::shared_ptr<AsyncToken>& token() const { return token_; }
    // The answer message (acknowledge).
    const std::shared_ptr<AbstractMessage>& message() const { return message_; }
    QString messageId() const { return message_ ? message_->messageId : QString(); }
    std::shared_ptr<Event> clone() const override { return std::make_shared<ResultEvent>(*this); }

private:
    Value result_;
    std::shared_ptr<AsyncToken> token_;
    std::shared_ptr<AbstractMessage> message_;
};

class FaultEvent : public Event {
public:
    static inline const QString FAULT = QStringLiteral("fault");
    FaultEvent(std::shared_ptr<AbstractMessage> message, std::shared_ptr<AsyncToken> token)
        : Event(FAULT), message_(std::move(message)), token_(std::move(token)) {}
    // The fault message; an ErrorMessage for every fault this runtime makes.
    const std::shared_ptr<AbstractMessage>& message() const { return message_; }
    std::shared_ptr<ErrorMessage> errorMessage() const
    {
        return std::dynamic_pointer_cast<ErrorMessage>(message_);
    }
    // The call token; nullptr for faults of calls that were never sent.
    const std::shared_ptr<AsyncToken>& token() const { return token_; }
    QString messageId() const { return message_ ? message_->messageId : QString(); }
    QString faultCode() const { auto e = errorMessage(); return e ? e->faultCode : QString(); }
    QString faultString() const { auto e = errorMessage(); return e ? e->faultString : QString(); }
    QString faultDetail() const { auto e = errorMessage(); return e ? e->faultDetail : QString(); }
    std::shared_ptr<Event> clone() const override { return std::make_shared<FaultEvent>(*this); }

private:
    std::shared_ptr<AbstractMessage> message_;
    std::shared_ptr<AsyncToken> token_;
};

} // namespace rt
