/*
 * Turns one value into AMF3 bytes and back, each call with its own writer or reader, so no
 * reference reaches outside that message. amf3TryDecode runs amf3Decode and turns its exceptions
 * into false plus a text.
 */
#include "runtime/amf/Amf3.h"

namespace rt {

AmfError::AmfError(const QString& message, qsizetype offset)
    : std::runtime_error(
        (offset >= 0 ? QStringLiteral("%1 (at byte %2)").arg(message).arg(offset) : message).toStdString()),
      message_(message), offset_(offset)
{
}

// One value at a time, with fresh reference tables.

QByteArray amf3Encode(const Value& v)
{
    Amf3Writer w;
    w.writeValue(v);
    return w.take();
}

Value amf3Decode(const QByteArray& data, qsizetype* consumed, Amf3Limits limits)
{
    Amf3Reader r(data, 0, limits);
    Value v = r.readValue();
    r.releaseUnreachable(v);
    if (consumed) *consumed = r.position();
    else if (!r.atEnd()) {
        // The value is dropped here, so its graph is emptied first. A cycle in it would otherwise
        // keep itself alive through its shared pointers.
        releaseGraph(v);
        throw AmfError(QStringLiteral("trailing bytes after the value"), r.position());
    }
    return v;
}

bool amf3TryDecode(const QByteArray& data, Value* out, QString* error, Amf3Limits limits)
{
    try {
        Value v = amf3Decode(data, nullptr, limits);
        if (out) *out = std::move(v);
        return true;
    } catch (const AmfError& e) {
        if (error) *error = e.message();
        return false;
    } catch (const std::exception& e) {   // thrown by a class's own readExternal / set
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace rt
