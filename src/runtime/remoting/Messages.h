#pragma once
// The messaging messages that remoting calls travel in: the request
// (RemotingMessage), the command (CommandMessage), the answers
// (AcknowledgeMessage, ErrorMessage) and the small externalizable forms the
// messaging protocol uses on the wire ("DSA", "DSK", "DSC").

#include "runtime/value/Object.h"

namespace rt {

class AbstractMessage : public Object {
public:
    static constexpr const char* kAlias = "flex.messaging.messages.AbstractMessage";

    Value body;
    QString clientId;
    QString destination;
    std::shared_ptr<Object> headers = Object::make();
    QString messageId;
    double timestamp = 0;
    double timeToLive = 0;

    AbstractMessage();

    // A header of the message (undefined when absent).
    Value header(const QString& name) const { return headers ? headers->get(name) : Value(); }
    void setHeader(const QString& name, const Value& v);

    QStringList sealedMembers() const override;
    bool isDynamic() const override { return false; }
    Value get(const QString& name) const override;
    void set(const QString& name, const Value& value) override;
    bool has(const QString& name) const override;
    QString toString() const override;

    // A fresh upper-case message identifier.
    static QString createUID();

protected:
    void copyMessageInto(AbstractMessage& target) const;
    // The externalizable body of the small forms.
    void writeAbstract(Amf3Writer& out) const;
    void readAbstract(Amf3Reader& in);
};

class AsyncMessage : public AbstractMessage {
public:
    static constexpr const char* kAlias = "flex.messaging.messages.AsyncMessage";
    QString correlationId;

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override;
    Value get(const QString& name) const override;
    void set(const QString& name, const Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<Object> clone() const override;

protected:
    // The members of an async message (the abstract ones and the correlation).
    void copyAsyncInto(AsyncMessage& target) const;
    void writeAsync(Amf3Writer& out) const;
    void readAsync(Amf3Reader& in);
};

class RemotingMessage : public AbstractMessage {
public:
    static constexpr const char* kAlias = "flex.messaging.messages.RemotingMessage";
    QString operation;
    QString source;

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override;
    Value get(const QString& name) const override;
    void set(const QString& name, const Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<Object> clone() const override;
};

class CommandMessage : public AsyncMessage {
public:
    static constexpr const char* kAlias = "flex.messaging.messages.CommandMessage";
    enum Operation {
        SUBSCRIBE = 0, UNSUBSCRIBE = 1, POLL = 2, CLIENT_SYNC = 4, CLIENT_PING = 5,
        CLUSTER_REQUEST = 7, LOGIN = 8, LOGOUT = 9, SUBSCRIPTION_INVALIDATE = 10,
        MULTI_SUBSCRIBE = 11, DISCONNECT = 12, TRIGGER_CONNECT = 13, UNKNOWN = 10000,
    };
    int operation = UNKNOWN;

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override;
    Value get(const QString& name) const override;
    void set(const QString& name, const Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<Object> clone() const override;

protected:
    void copyCommandInto(CommandMessage& target) const;
    void writeCommand(Amf3Writer& out) const;
    void readCommand(Amf3Reader& in);
};

class AcknowledgeMessage : public AsyncMessage {
public:
    static constexpr const char* kAlias = "flex.messaging.messages.AcknowledgeMessage";
    QString className() const override { return QString::fromLatin1(kAlias); }
    std::shared_ptr<Object> clone() const override;

protected:
    void writeAck(Amf3Writer& out) const;
    void readAck(Amf3Reader& in);
};

class ErrorMessage : public AcknowledgeMessage {
public:
    static constexpr const char* kAlias = "flex.messaging.messages.ErrorMessage";
    QString faultCode;
    QString faultString;
    QString faultDetail;
    Value rootCause;
    Value extendedData;   // an object (e.g. {from: "ZV", bizType: "1"}) or null

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override;
    Value get(const QString& name) const override;
    void set(const QString& name, const Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<Object> clone() const override;
    QString toString() const override;

    // A member of the extended data as text ("" when absent).
    QString extended(const QString& name) const;
    static std::shared_ptr<ErrorMessage> make(const QString& code, const QString& string,
                                              const QString& detail = {});
};

// The small forms: the same messages written as externalizable bodies, named by
// their short alias (Self::kAlias).
template <class Base, class Self>
class SmallMessageForm : public Base {
public:
    QString className() const override { return QString::fromLatin1(Self::kAlias); }
    bool isExternalizable() const override { return true; }
};

class AsyncMessageExt : public SmallMessageForm<AsyncMessage, AsyncMessageExt> {
public:
    static constexpr const char* kAlias = "DSA";
    void writeExternal(Amf3Writer& out) const override;
    void readExternal(Amf3Reader& in) override;
    std::shared_ptr<Object> clone() const override;
};

class AcknowledgeMessageExt : public SmallMessageForm<AcknowledgeMessage, AcknowledgeMessageExt> {
public:
    static constexpr const char* kAlias = "DSK";
    void writeExternal(Amf3Writer& out) const override;
    void readExternal(Amf3Reader& in) override;
    std::shared_ptr<Object> clone() const override;
};

class CommandMessageExt : public SmallMessageForm<CommandMessage, CommandMessageExt> {
public:
    static constexpr const char* kAlias = "DSC";
    void writeExternal(Amf3Writer& out) const override;
    void readExternal(Amf3Reader& in) override;
    std::shared_ptr<Object> clone() const override;
};

// Registers the message aliases (long and small forms) with ClassRegistry.
// Safe to call again.
void registerMessagingAliases();

} // namespace rt
