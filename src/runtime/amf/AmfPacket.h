#pragma once
// The AMF0 packet that carries remoting calls over HTTP: version, headers
// and messages. Values are written in AMF0 for null, booleans, numbers,
// texts and dense arrays and switch to AMF3 (marker 0x11) for everything
// else, as the remoting clients do (a call body is an AMF0 strict array
// holding one AMF3 message). Reference tables start fresh for each header
// and each message.

#include "runtime/amf/Amf3.h"

#include <QList>

namespace rt {

struct AmfHeader {
    QString name;
    bool mustUnderstand = false;
    Value value;
};

struct AmfMessage {
    QString targetUri;
    QString responseUri;
    Value body;
};

struct AmfPacket {
    quint16 version = 3;
    QList<AmfHeader> headers;
    QList<AmfMessage> messages;
};

namespace amf0 {
enum Marker : quint8 {
    Number = 0x00, Boolean = 0x01, String = 0x02, Object = 0x03, MovieClip = 0x04,
    Null = 0x05, Undefined = 0x06, Reference = 0x07, EcmaArray = 0x08, ObjectEnd = 0x09,
    StrictArray = 0x0A, Date = 0x0B, LongString = 0x0C, Unsupported = 0x0D,
    RecordSet = 0x0E, XmlDocument = 0x0F, TypedObject = 0x10, AvmPlus = 0x11,
};
}

QByteArray encodePacket(const AmfPacket& packet);
// Throws AmfError on malformed input.
AmfPacket decodePacket(const QByteArray& data, Amf3Limits limits = {});

} // namespace rt
