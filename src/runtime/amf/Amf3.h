#pragma once
// AMF3 encoder and decoder with the per-message reference tables (strings,
// objects, traits). The decoder takes network input: every length, index
// and nesting level is checked and malformed input raises rt::AmfError.

#include "runtime/value/Value.h"

#include <QByteArray>
#include <stdexcept>

namespace rt {

class Object;

class AmfError : public std::runtime_error {
public:
    AmfError(const QString& message, qsizetype offset = -1);
    const QString& message() const noexcept { return message_; }
    qsizetype offset() const noexcept { return offset_; }  // byte position, -1 when unknown

private:
    QString message_;
    qsizetype offset_;
};

namespace amf3 {
enum Marker : quint8 {
    Undefined = 0x00, Null = 0x01, False = 0x02, True = 0x03, Integer = 0x04, Double = 0x05,
    String = 0x06, XmlDoc = 0x07, Date = 0x08, Array = 0x09, Object = 0x0A, Xml = 0x0B,
    ByteArray = 0x0C, VectorInt = 0x0D, VectorUInt = 0x0E, VectorDouble = 0x0F,
    VectorObject = 0x10, Dictionary = 0x11,
};
constexpr qint32 kIntMin = -(1 << 28);
constexpr qint32 kIntMax = (1 << 28) - 1;
} // namespace amf3

struct Amf3Limits {
    int maxDepth = 256;               // nested arrays / objects / externals
    qsizetype maxBytes = 256 << 20;   // input larger than this is refused
};

class Amf3Writer {
public:
    Amf3Writer();
    ~Amf3Writer();
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    // One AMF3 value (marker and body), using and filling the reference tables.
    void writeValue(const Value& v);
    void writeObject(const Value& v) { writeValue(v); }   // IDataOutput name

    // Raw IDataOutput writes (big-endian), for externalizable bodies.
    void writeByte(int b);
    void writeBoolean(bool b);
    void writeShort(int v);
    void writeInt(qint32 v);
    void writeUnsignedInt(quint32 v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeUTF(const QString& s);       // 16-bit length + UTF-8
    void writeUTFBytes(const QString& s);  // UTF-8 only
    void writeBytes(const QByteArray& b);
    // AMF3 variable-length 29-bit unsigned integer.
    void writeU29(quint32 v);

    const QByteArray& data() const noexcept;
    QByteArray take();                      // the bytes so far; the writer is empty again
    // Clears the reference tables (a new message).
    void resetReferences();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    friend struct Amf3WriterAccess;
};

class Amf3Reader {
public:
    // Reads from `data` starting at `pos`. The data must outlive the reader
    // and stay unchanged while it reads (texts are read back from it).
    explicit Amf3Reader(const QByteArray& data, qsizetype pos = 0, Amf3Limits limits = {});
    ~Amf3Reader();
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    // One AMF3 value; throws AmfError on malformed input.
    Value readValue();
    Value readObject() { return readValue(); }  // IDataInput name

    // Raw IDataInput reads (big-endian), for externalizable bodies.
    quint8 readUnsignedByte();
    qint8 readByte();
    bool readBoolean();
    qint16 readShort();
    quint16 readUnsignedShort();
    qint32 readInt();
    quint32 readUnsignedInt();
    float readFloat();
    double readDouble();
    QString readUTF();
    QString readUTFBytes(quint32 length);
    QByteArray readBytes(quint32 length);
    quint32 readU29();

    qsizetype position() const noexcept;
    qsizetype remaining() const noexcept;
    // Moves the cursor (0 .. size); keeps the reference tables.
    void seek(qsizetype pos);
    bool atEnd() const noexcept { return remaining() == 0; }
    // Clears the reference tables (a new message).
    void resetReferences();
    // Once `root` is the whole graph read so far: empties what was read but
    // cannot be reached from it (a value a typed field kept only as a number
    // or text), so that a cycle in it is freed.
    void releaseUnreachable(const Value& root);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// One value to bytes, with fresh reference tables.
QByteArray amf3Encode(const Value& v);
// One value from the start of `data`, with fresh reference tables. Throws
// AmfError on malformed input. When `consumed` is given it receives the
// number of bytes read and trailing bytes are allowed; otherwise trailing
// bytes are an error.
Value amf3Decode(const QByteArray& data, qsizetype* consumed = nullptr, Amf3Limits limits = {});
// Same without exceptions: false and `error` filled on malformed input.
bool amf3TryDecode(const QByteArray& data, Value* out, QString* error = nullptr,
                   Amf3Limits limits = {});

} // namespace rt
