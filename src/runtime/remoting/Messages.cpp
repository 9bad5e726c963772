/*
 * Gives remoting messages their named properties, copies and compact binary form. Each class
 * handles its own property names and passes the others to its base, which ends in the dynamic
 * members of Object. The binary form is layered the same way: a base section comes first, then the
 * subclass's flag bytes and values, and readers must consume the sections in the order the writers
 * produce them. The Ext classes connect the shared read and write helpers to the externalizable
 * interface. The aliases registered at the end let the decoder create these classes by name.
 */
#include "runtime/remoting/Messages.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ClassRegistry.h"

#include <QUuid>

namespace rt {

namespace {

// With textValue() this maps a null value to a null QString and back. An empty string stays
// distinct from null, which matters because the writers test isNull() to decide whether a field is
// sent.
QString text(const Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
Value textValue(const QString& s) { return s.isNull() ? Value::null() : Value(s); }

// Flag bytes of the externalizable forms: seven flags a byte, the high bit
// saying another byte follows.
constexpr int kHasNext = 0x80;

std::vector<int> readFlags(Amf3Reader& in)
{
    std::vector<int> flags;
    int f = 0;
    do {
        // Bounds what a malformed stream can make this collect: 65 bytes are accepted, and a 65th
        // that still announces another makes the next pass throw.
        if (flags.size() > 64) throw AmfError(QStringLiteral("too many message flag bytes"), in.position());
        f = in.readUnsignedByte();
        flags.push_back(f);
    } while (f & kHasNext);
    return flags;
}

// Reads and drops the values of flags this client does not know.
void skipUnknown(Amf3Reader& in, int flags, int reservedBits)
{
    // Each set flag has one value in the stream, which must be read even when unknown or all later
    // fields would be misaligned. With flags 0x0D and two known bits, bits 2 and 3 are set, so two
    // values are dropped.
    if ((flags >> reservedBits) == 0) return;
    for (int j = reservedBits; j < 7; ++j)
        if ((flags >> j) & 1) in.readValue();
}

QString uidFromBytes(const Value& v)
{
    auto b = v.asBytes();
    if (!b) return {};
    const QByteArray& raw = b->data();
    // A UUID is exactly 16 bytes; any other length, like a value that is not a byte array, gives a
    // null string.
    if (raw.size() != 16) return {};
    // The same upper-case form without braces that createUID() makes, so ids from either source
    // compare equal as text.
    return QUuid::fromRfc4122(raw).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

// ---------------------------------------------------------------- Abstract

AbstractMessage::AbstractMessage() : messageId(createUID()) {}

QString AbstractMessage::createUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void AbstractMessage::setHeader(const QString& name, const Value& v)
{
    // Headers may be null until the first one is set.
    if (!headers) headers = Object::make();
    headers->set(name, v);
}

QStringList AbstractMessage::sealedMembers() const
{
    // Subclasses insert their names at fixed positions in this list, so a change of its order or
    // length must be carried over to their indexes.
    return {QStringLiteral("body"), QStringLiteral("clientId"), QStringLiteral("destination"),
            QStringLiteral("headers"), QStringLiteral("messageId"), QStringLiteral("timeToLive"),
            QStringLiteral("timestamp")};
}

Value AbstractMessage::get(const QString& n) const
{
    if (n == QLatin1String("body")) return body;
    if (n == QLatin1String("clientId")) return textValue(clientId);
    if (n == QLatin1String("destination")) return textValue(destination);
    if (n == QLatin1String("headers")) return headers ? Value(headers) : Value::null();
    if (n == QLatin1String("messageId")) return textValue(messageId);
    if (n == QLatin1String("timestamp")) return Value(timestamp);
    if (n == QLatin1String("timeToLive")) return Value(timeToLive);
    return Object::get(n);
}

void AbstractMessage::set(const QString& n, const Value& v)
{
    // Null or undefined becomes null text or the number 0. Headers that are not an object are
    // replaced with a new empty object, so after this branch `headers` is never null.
    if (n == QLatin1String("body")) body = v;
    else if (n == QLatin1String("clientId")) clientId = text(v);
    else if (n == QLatin1String("destination")) destination = text(v);
    else if (n == QLatin1String("headers")) headers = v.asObject() ? v.asObject() : Object::make();
    else if (n == QLatin1String("messageId")) messageId = text(v);
    else if (n == QLatin1String("timestamp")) timestamp = v.isNullOrUndefined() ? 0 : v.toNumber();
    else if (n == QLatin1String("timeToLive")) timeToLive = v.isNullOrUndefined() ? 0 : v.toNumber();
    else Object::set(n, v);
}

bool AbstractMessage::has(const QString& n) const
{
    return n == QLatin1String("body") || n == QLatin1String("clientId") ||
           n == QLatin1String("destination") || n == QLatin1String("headers") ||
           n == QLatin1String("messageId") || n == QLatin1String("timestamp") ||
           n == QLatin1String("timeToLive") || Object::has(n);
}

QString AbstractMessage::toString() const
{
    return QStringLiteral("(%1) messageId=%2 destination=%3").arg(className(), messageId, destination);
}

void AbstractMessage::copyMessageInto(AbstractMessage& t) const
{
    // The copy keeps the original's message id in place of the one its constructor made. The body
    // is copied deeply, so editing the copy's body leaves the original alone. Null headers turn
    // into an empty object.
    copyBaseInto(t);
    t.body = body.deepCopy();
    t.clientId = clientId;
    t.destination = destination;
    t.headers = headers ? headers->clone() : Object::make();
    t.messageId = messageId;
    t.timestamp = timestamp;
    t.timeToLive = timeToLive;
}

void AbstractMessage::writeAbstract(Amf3Writer& out) const
{
    int flags = 0;
    // Each flag announces one value, and the values follow from the lowest bit to the highest. A
    // message with just a body, a destination and a message id has flags 0x01 | 0x04 | 0x10 = 0x15
    // and three values. Zero times are left out, while an empty headers object is still written.
    // The seven fields fill the byte without its high bit, so no second flag byte follows.
    if (!body.isNullOrUndefined()) flags |= 0x01;
    if (!clientId.isNull()) flags |= 0x02;
    if (!destination.isNull()) flags |= 0x04;
    if (headers) flags |= 0x08;
    if (!messageId.isNull()) flags |= 0x10;
    if (timestamp != 0) flags |= 0x20;
    if (timeToLive != 0) flags |= 0x40;
    out.writeByte(flags);
    if (flags & 0x01) out.writeValue(body);
    if (flags & 0x02) out.writeValue(clientId);
    if (flags & 0x04) out.writeValue(destination);
    if (flags & 0x08) out.writeValue(Value(headers));
    if (flags & 0x10) out.writeValue(messageId);
    if (flags & 0x20) out.writeValue(Value(timestamp));
    if (flags & 0x40) out.writeValue(Value(timeToLive));
}

void AbstractMessage::readAbstract(Amf3Reader& in)
{
    const auto flags = readFlags(in);
    // The first byte mirrors writeAbstract(). The second carries the client and message ids as 16
    // raw bytes, which replace a text id read before. From the third byte on nothing is known, so
    // `reserved` stays 0 and each flagged value is skipped.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const int f = flags[i];
        int reserved = 0;
        if (i == 0) {
            if (f & 0x01) body = in.readValue();
            if (f & 0x02) clientId = text(in.readValue());
            if (f & 0x04) destination = text(in.readValue());
            // Goes through set() so that a value that is not an object becomes an empty headers
            // object.
            if (f & 0x08) set(QStringLiteral("headers"), in.readValue());
            if (f & 0x10) messageId = text(in.readValue());
            if (f & 0x20) timestamp = in.readValue().toNumber();
            if (f & 0x40) timeToLive = in.readValue().toNumber();
            reserved = 7;
        } else if (i == 1) {
            if (f & 0x01) clientId = uidFromBytes(in.readValue());
            if (f & 0x02) messageId = uidFromBytes(in.readValue());
            reserved = 2;
        }
        skipUnknown(in, f & 0x7F, reserved);
    }
}

// ---------------------------------------------------------------- Async

QStringList AsyncMessage::sealedMembers() const
{
    auto l = AbstractMessage::sealedMembers();
    // Position 2 lies between "clientId" and "destination" in the base list.
    l.insert(2, QStringLiteral("correlationId"));
    return l;
}

Value AsyncMessage::get(const QString& n) const
{
    if (n == QLatin1String("correlationId")) return textValue(correlationId);
    return AbstractMessage::get(n);
}

void AsyncMessage::set(const QString& n, const Value& v)
{
    if (n == QLatin1String("correlationId")) correlationId = text(v);
    else AbstractMessage::set(n, v);
}

bool AsyncMessage::has(const QString& n) const
{
    return n == QLatin1String("correlationId") || AbstractMessage::has(n);
}

void AsyncMessage::copyAsyncInto(AsyncMessage& t) const
{
    copyMessageInto(t);
    t.correlationId = correlationId;
}

std::shared_ptr<Object> AsyncMessage::clone() const
{
    auto c = std::make_shared<AsyncMessage>();
    copyAsyncInto(*c);
    return c;
}

void AsyncMessage::writeAsync(Amf3Writer& out) const
{
    writeAbstract(out);
    // The flag byte is written even when it is 0, because readAsync() expects this section in
    // every message.
    const int flags = correlationId.isNull() ? 0 : 0x01;
    out.writeByte(flags);
    if (flags) out.writeValue(correlationId);
}

void AsyncMessage::readAsync(Amf3Reader& in)
{
    readAbstract(in);
    const auto flags = readFlags(in);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const int f = flags[i];
        int reserved = 0;
        if (i == 0) {
            // The id can come as text or as raw bytes; if both flags are set, the second value
            // wins, but both have to be read.
            if (f & 0x01) correlationId = text(in.readValue());
            if (f & 0x02) correlationId = uidFromBytes(in.readValue());
            reserved = 2;
        }
        skipUnknown(in, f & 0x7F, reserved);
    }
}

// ---------------------------------------------------------------- Remoting

QStringList RemotingMessage::sealedMembers() const
{
    auto l = AbstractMessage::sealedMembers();
    // "operation" and then "source" go right after "messageId"; the second index counts the first
    // insertion.
    l.insert(5, QStringLiteral("operation"));
    l.insert(6, QStringLiteral("source"));
    return l;
}

Value RemotingMessage::get(const QString& n) const
{
    if (n == QLatin1String("operation")) return textValue(operation);
    if (n == QLatin1String("source")) return textValue(source);
    return AbstractMessage::get(n);
}

void RemotingMessage::set(const QString& n, const Value& v)
{
    if (n == QLatin1String("operation")) operation = text(v);
    else if (n == QLatin1String("source")) source = text(v);
    else AbstractMessage::set(n, v);
}

bool RemotingMessage::has(const QString& n) const
{
    return n == QLatin1String("operation") || n == QLatin1String("source") || AbstractMessage::has(n);
}

std::shared_ptr<Object> RemotingMessage::clone() const
{
    // This class builds directly on AbstractMessage, so there is no correlation id to copy.
    auto c = std::make_shared<RemotingMessage>();
    copyMessageInto(*c);
    c->operation = operation;
    c->source = source;
    return c;
}

// ---------------------------------------------------------------- Command

QStringList CommandMessage::sealedMembers() const
{
    auto l = AsyncMessage::sealedMembers();
    l.append(QStringLiteral("operation"));
    return l;
}

Value CommandMessage::get(const QString& n) const
{
    // The operation is a number here, while in RemotingMessage the same property name holds text.
    if (n == QLatin1String("operation")) return Value(operation);
    return AsyncMessage::get(n);
}

void CommandMessage::set(const QString& n, const Value& v)
{
    // Null or undefined selects UNKNOWN and not 0, so a missing operation is not taken for a
    // numbered one.
    if (n == QLatin1String("operation")) operation = v.isNullOrUndefined() ? int(UNKNOWN) : v.toInt();
    else AsyncMessage::set(n, v);
}

bool CommandMessage::has(const QString& n) const
{
    return n == QLatin1String("operation") || AsyncMessage::has(n);
}

void CommandMessage::copyCommandInto(CommandMessage& t) const
{
    copyAsyncInto(t);
    t.operation = operation;
}

std::shared_ptr<Object> CommandMessage::clone() const
{
    auto c = std::make_shared<CommandMessage>();
    copyCommandInto(*c);
    return c;
}

void CommandMessage::writeCommand(Amf3Writer& out) const
{
    writeAsync(out);
    // The operation is sent in each message, so the flag is constant and no value is treated as
    // absent.
    out.writeByte(0x01);
    out.writeValue(Value(operation));
}

void CommandMessage::readCommand(Amf3Reader& in)
{
    readAsync(in);
    const auto flags = readFlags(in);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const int f = flags[i];
        int reserved = 0;
        if (i == 0) {
            // Without the flag the operation keeps the value it had before reading.
            if (f & 0x01) operation = in.readValue().toInt();
            reserved = 1;
        }
        skipUnknown(in, f & 0x7F, reserved);
    }
}

// ---------------------------------------------------------------- Acknowledge / Error

std::shared_ptr<Object> AcknowledgeMessage::clone() const
{
    auto c = std::make_shared<AcknowledgeMessage>();
    copyAsyncInto(*c);
    return c;
}

void AcknowledgeMessage::writeAck(Amf3Writer& out) const
{
    writeAsync(out);
    // An acknowledgement adds no fields of its own, but its section still needs a flag byte for
    // readAck() to read.
    out.writeByte(0);
}

void AcknowledgeMessage::readAck(Amf3Reader& in)
{
    readAsync(in);
    const auto flags = readFlags(in);
    // No flag is known at this level, so every flagged value is read and dropped.
    for (int f : flags) skipUnknown(in, f & 0x7F, 0);
}

QStringList ErrorMessage::sealedMembers() const
{
    auto l = AsyncMessage::sealedMembers();
    l << QStringLiteral("extendedData") << QStringLiteral("faultCode") << QStringLiteral("faultDetail")
      << QStringLiteral("faultString") << QStringLiteral("rootCause");
    return l;
}

Value ErrorMessage::get(const QString& n) const
{
    if (n == QLatin1String("faultCode")) return textValue(faultCode);
    if (n == QLatin1String("faultString")) return textValue(faultString);
    if (n == QLatin1String("faultDetail")) return textValue(faultDetail);
    // Callers asking by name get null for a value that was never set, as with the text fields, and
    // not undefined.
    if (n == QLatin1String("rootCause")) return rootCause.isUndefined() ? Value::null() : rootCause;
    if (n == QLatin1String("extendedData")) return extendedData.isUndefined() ? Value::null() : extendedData;
    return AcknowledgeMessage::get(n);
}

void ErrorMessage::set(const QString& n, const Value& v)
{
    if (n == QLatin1String("faultCode")) faultCode = text(v);
    else if (n == QLatin1String("faultString")) faultString = text(v);
    else if (n == QLatin1String("faultDetail")) faultDetail = text(v);
    else if (n == QLatin1String("rootCause")) rootCause = v;
    else if (n == QLatin1String("extendedData")) extendedData = v;
    else AcknowledgeMessage::set(n, v);
}

bool ErrorMessage::has(const QString& n) const
{
    return n == QLatin1String("faultCode") || n == QLatin1String("faultString") ||
           n == QLatin1String("faultDetail") || n == QLatin1String("rootCause") ||
           n == QLatin1String("extendedData") || AcknowledgeMessage::has(n);
}

std::shared_ptr<Object> ErrorMessage::clone() const
{
    // Builds an ErrorMessage and not its base class, so that a cast back from Object, as in
    // Channel's encoding failure, is valid.
    auto c = std::make_shared<ErrorMessage>();
    copyAsyncInto(*c);
    c->faultCode = faultCode;
    c->faultString = faultString;
    c->faultDetail = faultDetail;
    c->rootCause = rootCause.deepCopy();
    c->extendedData = extendedData.deepCopy();
    return c;
}

QString ErrorMessage::toString() const
{
    return QStringLiteral("(ErrorMessage) faultCode=%1 faultString=%2 faultDetail=%3")
        .arg(faultCode, faultString, faultDetail);
}

QString ErrorMessage::extended(const QString& name) const
{
    // A missing entry gives a null string, so callers need not tell absent from null.
    const Value v = extendedData.get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

std::shared_ptr<ErrorMessage> ErrorMessage::make(const QString& code, const QString& string,
                                                 const QString& detail)
{
    // The new error has its own message id but is not tied to a call; whoever delivers it sets the
    // correlation id.
    auto e = std::make_shared<ErrorMessage>();
    e->faultCode = code;
    e->faultString = string;
    e->faultDetail = detail;
    return e;
}

// ---------------------------------------------------------------- small forms

void AsyncMessageExt::writeExternal(Amf3Writer& out) const { writeAsync(out); }
void AsyncMessageExt::readExternal(Amf3Reader& in) { readAsync(in); }
std::shared_ptr<Object> AsyncMessageExt::clone() const
{
    // Clones to the Ext type, since a plain AsyncMessage would lose the externalizable form when
    // written.
    auto c = std::make_shared<AsyncMessageExt>();
    copyAsyncInto(*c);
    return c;
}

void AcknowledgeMessageExt::writeExternal(Amf3Writer& out) const { writeAck(out); }
void AcknowledgeMessageExt::readExternal(Amf3Reader& in) { readAck(in); }
std::shared_ptr<Object> AcknowledgeMessageExt::clone() const
{
    auto c = std::make_shared<AcknowledgeMessageExt>();
    copyAsyncInto(*c);
    return c;
}

void CommandMessageExt::writeExternal(Amf3Writer& out) const { writeCommand(out); }
void CommandMessageExt::readExternal(Amf3Reader& in) { readCommand(in); }
std::shared_ptr<Object> CommandMessageExt::clone() const
{
    // The operation is copied along with the asynchronous fields, which copyAsyncInto() alone
    // would leave out.
    auto c = std::make_shared<CommandMessageExt>();
    copyCommandInto(*c);
    return c;
}

void registerMessagingAliases()
{
    // Each class is paired with its own alias; one left out here could not be created from its
    // alias in an answer.
    ClassRegistry::registerClass<RemotingMessage>(QString::fromLatin1(RemotingMessage::kAlias));
    ClassRegistry::registerClass<CommandMessage>(QString::fromLatin1(CommandMessage::kAlias));
    ClassRegistry::registerClass<AsyncMessage>(QString::fromLatin1(AsyncMessage::kAlias));
    ClassRegistry::registerClass<AcknowledgeMessage>(QString::fromLatin1(AcknowledgeMessage::kAlias));
    ClassRegistry::registerClass<ErrorMessage>(QString::fromLatin1(ErrorMessage::kAlias));
    ClassRegistry::registerClass<AsyncMessageExt>(QString::fromLatin1(AsyncMessageExt::kAlias));
    ClassRegistry::registerClass<AcknowledgeMessageExt>(QString::fromLatin1(AcknowledgeMessageExt::kAlias));
    ClassRegistry::registerClass<CommandMessageExt>(QString::fromLatin1(CommandMessageExt::kAlias));
}

} // namespace rt
