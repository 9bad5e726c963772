/*
 * Turns AMF packets into bytes and back. encodePacket gives each header or message value a writer
 * of its own, which emits AMF0 and hands the remaining kinds to an embedded AMF3 writer.
 * decodePacket runs one reader over the whole input and starts new reference tables before each
 * value. Both sides number an AMF0 container when its marker is met, before its contents, so a
 * change to the order of registration on one side must be matched on the other. A failed decode
 * empties the graphs read so far and rethrows.
 */
#include "runtime/amf/AmfPacket.h"

#include "runtime/amf/ReadReferences.h"
#include "runtime/value/Array.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Object.h"

#include <QSet>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace rt {

namespace {

// ---------------------------------------------------------------- writing

class Amf0Writer {
public:
    explicit Amf0Writer(bool avmPlus) : avmPlus_(avmPlus) {}

    QByteArray& out() { return out_; }

    void u8(quint8 b) { out_.append(static_cast<char>(b)); }
    template <class T>
    void bigEndian(T v)
    {
        char b[sizeof(T)];
        qToBigEndian(v, b);
        out_.append(b, sizeof(T));
    }
    void u16(quint16 v) { bigEndian(v); }
    void u32(quint32 v) { bigEndian(v); }
    // The bits are taken as a 64-bit integer first, so the byte order conversion works on the
    // exact pattern of the double.
    void dbl(double d) { bigEndian(std::bit_cast<quint64>(d)); }
    void shortString(const QString& s)
    {
        const QByteArray u = s.toUtf8();
        // The prefix has 16 bits and counts UTF-8 bytes, not characters. A longer name would have
        // its length cut by the cast below, and a reader would then lose its place.
        if (u.size() > 0xFFFF) throw AmfError(QStringLiteral("name too long for AMF0"));
        u16(static_cast<quint16>(u.size()));
        out_.append(u);
    }

    // A case that returns has written the value in AMF0; one that breaks reaches the AMF3 tail
    // after the switch. Containers call back here with depth + 1 for each item or member.
    void value(const Value& v, int depth = 0)
    {
        if (depth > Amf3Limits{}.maxDepth) throw AmfError(QStringLiteral("value nested too deeply to encode"));
        switch (v.kind()) {
        case Value::Kind::Undefined: u8(amf0::Undefined); return;
        case Value::Kind::Null: u8(amf0::Null); return;
        case Value::Kind::Bool:
            u8(amf0::Boolean);
            u8(v.asBool() ? 1 : 0);
            return;
        case Value::Kind::Int:
        case Value::Kind::Number:
            if (avmPlus_ && v.isInt()) break;   // keep ints apart from doubles
            u8(amf0::Number);
            dbl(v.asNumber());
            return;
        case Value::Kind::String: {
            const QByteArray u = v.asString().toUtf8();
            // The form depends on the encoded size: 22,000 Chinese characters of three bytes each
            // give 66,000 bytes, too many for the 16-bit length, so the long form with its 32-bit
            // length is used.
            if (u.size() > 0xFFFF) {
                u8(amf0::LongString);
                u32(static_cast<quint32>(u.size()));
            } else {
                u8(amf0::String);
                u16(static_cast<quint16>(u.size()));
            }
            out_.append(u);
            return;
        }
        case Value::Kind::Array: {
            auto a = v.asArray();
            // A vector goes to AMF3 in either mode. An array with named keys goes to AMF3 in
            // avmPlus mode and becomes an ECMA array otherwise. A plain dense array skips this
            // block and is a strict array in both modes.
            if (a->isVector() || !a->associative().empty()) {
                if (avmPlus_) break;
                if (a->isVector()) break;
                if (reference(a.get(), a)) return;
                u8(amf0::EcmaArray);
                u32(static_cast<quint32>(a->length()));
                for (std::size_t i = 0; i < a->length(); ++i) {
                    shortString(QString::number(i));
                    value(a->items()[i], depth + 1);
                }
                for (const auto& [k, val] : a->associative()) {
                    // An empty key is how the member list ends, so writing one here would cut the
                    // array short for the reader.
                    if (k.isEmpty()) continue;
                    shortString(k);
                    value(val, depth + 1);
                }
                u16(0);
                u8(amf0::ObjectEnd);
                return;
            }
            if (reference(a.get(), a)) return;
            u8(amf0::StrictArray);
            u32(static_cast<quint32>(a->length()));
            for (const Value& it : a->items()) value(it, depth + 1);
            return;
        }
        case Value::Kind::Date:
            if (avmPlus_) break;
            u8(amf0::Date);
            dbl(v.dateMs());
            u16(0);
            return;
        case Value::Kind::Xml:
            if (avmPlus_) break;
            {
                const QByteArray u = v.xmlText().toUtf8();
                u8(amf0::XmlDocument);
                u32(static_cast<quint32>(u.size()));
                out_.append(u);
            }
            return;
        case Value::Kind::Object: {
            auto o = v.asObject();
            // Decided before reference() is called: an object that leaves for AMF3 must not take
            // an AMF0 index, since the reader gives none for the AvmPlus marker.
            if (avmPlus_ || o->isExternalizable()) break;
            if (reference(o.get(), o)) return;
            const QString cls = o->className();
            if (cls.isEmpty()) {
                u8(amf0::Object);
            } else {
                u8(amf0::TypedObject);
                shortString(cls);
            }
            const QStringList sealed = o->sealedMembers();
            for (const QString& n : sealed) {
                shortString(n);
                value(o->get(n), depth + 1);
            }
            for (const auto& [k, val] : o->dynamicMembers()) {
                // A name that is also sealed was written above already, and members() in the
                // reader refuses a key that comes twice.
                if (k.isEmpty() || sealed.contains(k)) continue;
                shortString(k);
                value(val, depth + 1);
            }
            u16(0);
            u8(amf0::ObjectEnd);
            return;
        }
        case Value::Kind::Bytes: break;
        }
        // Everything else goes as AMF3.
        u8(amf0::AvmPlus);
        // One AMF3 writer per header / message: its reference tables span
        // every AMF3 part of that value.
        amf3_.writeValue(v);
        // The AMF3 buffer keeps growing over the life of this writer, so just the new part is
        // copied. If the first value took 5 bytes and the second brings the total to 12, the
        // second call appends bytes 5 to 11 and sets the offset to 12.
        out_.append(amf3_.data().constData() + amf3Offset_, amf3_.data().size() - amf3Offset_);
        amf3Offset_ = amf3_.data().size();
    }

private:
    // Call right before writing a container's marker. True means a back reference was written and
    // the caller must stop; false means the container must be written in full. It is registered
    // before its items, so an array that holds itself gets index 0 and its inner occurrence
    // becomes reference 0 instead of endless recursion.
    bool reference(const void* p, std::shared_ptr<const void> owner)
    {
        auto it = refs_.constFind(p);
        if (it != refs_.constEnd()) {
            u8(amf0::Reference);
            u16(static_cast<quint16>(it.value()));
            return true;
        }
        // Indexes have to fit in 16 bits. Once the table is full, further containers are written
        // out in full each time, while those already listed can still be referred to.
        if (refs_.size() < 0xFFFF) {
            refs_.insert(p, static_cast<int>(refs_.size()));
            keep_.push_back(std::move(owner));
        }
        return false;
    }

    // Set for packet version 3; sends integers, dates, XML, objects and arrays with named keys to
    // AMF3.
    bool avmPlus_;
    QByteArray out_;
    Amf3Writer amf3_;
    qsizetype amf3Offset_ = 0;
    QHash<const void*, int> refs_;
    // Owners of the pointers in refs_. Were a listed container freed during writing, a new one
    // could take its address and be mistaken for it.
    std::vector<std::shared_ptr<const void>> keep_;
};

// ---------------------------------------------------------------- reading

class Amf0Reader {
public:
    Amf0Reader(const QByteArray& data, Amf3Limits limits)
        : data_(data), bytes_(reinterpret_cast<const uchar*>(data.constData())), end_(data.size()),
          limits_(limits)
    {
    }

    qsizetype pos() const { return pos_; }
    qsizetype left() const { return end_ - pos_; }
    [[noreturn]] void fail(const QString& what) const { throw AmfError(what, pos_); }
    // Must pass before bytes are touched, which keeps pos_ from going beyond end_. The 64-bit
    // parameter lets callers multiply counts from the input without wrapping.
    void need(quint64 n) const
    {
        if (n > static_cast<quint64>(left())) fail(QStringLiteral("unexpected end of input"));
    }
    quint8 u8()
    {
        need(1);
        return bytes_[pos_++];
    }
    template <class T>
    T bigEndian()
    {
        need(sizeof(T));
        const T v = qFromBigEndian<T>(bytes_ + pos_);
        pos_ += sizeof(T);
        return v;
    }
    quint16 u16() { return bigEndian<quint16>(); }
    quint32 u32() { return bigEndian<quint32>(); }
    double dbl() { return std::bit_cast<double>(bigEndian<quint64>()); }
    QString utf8(quint32 n)
    {
        need(n);
        QString s = QString::fromUtf8(reinterpret_cast<const char*>(bytes_ + pos_), static_cast<qsizetype>(n));
        pos_ += n;
        return s;
    }
    QString shortString() { return utf8(u16()); }

    void releaseAll()
    {
        for (const Value& v : refs_.values()) releaseGraph(v);
    }

    // A new header or message: fresh AMF0 and AMF3 tables.
    void resetReferences()
    {
        refs_.clear();
        // Dropping the AMF3 reader drops its tables; the next AvmPlus marker creates another.
        amf3_.reset();
    }

    // `root` is the whole header or message: empties what was read for it
    // but dropped on the way (a typed field kept only as a number or text),
    // so that a cycle in it is freed.
    void releaseUnreachable(const Value& root)
    {
        refs_.releaseUnreachable(root);
        if (amf3_) amf3_->releaseUnreachable(root);
    }

    // Reads one marker and the value behind it, leaving pos_ just after it. Containers recurse
    // through here or through members(), and the depth check keeps hostile or broken nesting from
    // exhausting the stack.
    Value value(int depth = 0)
    {
        if (depth >= limits_.maxDepth) fail(QStringLiteral("nesting deeper than %1").arg(limits_.maxDepth));
        const qsizetype at = pos_;
        const quint8 marker = u8();
        switch (marker) {
        case amf0::Number: return Value(dbl());
        case amf0::Boolean: return Value(u8() != 0);
        case amf0::String: return Value(shortString());
        case amf0::LongString: return Value(utf8(u32()));
        case amf0::Null: return Value(nullptr);
        case amf0::Undefined:
        case amf0::Unsupported: return Value();
        case amf0::Reference: {
            const quint16 idx = u16();
            // Just containers already met can be named: with two registered, indexes 0 and 1 are
            // valid and 2 is refused. The error gives the offset of the marker.
            if (idx >= refs_.size()) throw AmfError(QStringLiteral("bad AMF0 reference %1").arg(idx), at);
            return refs_.at(idx);
        }
        case amf0::Object: {
            auto o = Object::make();
            Value ov(o);
            // The guard needs a name: an unnamed temporary would close the container at once, and
            // a reference back to it from its own members would not be noticed as a cycle.
            const auto reading = refs_.keepOpen(ov);
            members([&](const QString& k, const Value& v) { o->set(k, v); }, depth);
            return ov;
        }
        case amf0::TypedObject: {
            const QString cls = shortString();
            std::shared_ptr<Object> o = cls.isEmpty() ? nullptr : ClassRegistry::create(cls);
            // Without a usable class the object is a stand-alone holder that keeps the class name
            // and stores its members as sealed ones. Externalizable classes take this path too, as
            // the body here is a plain list of names and values.
            const bool generic = !o || o->isExternalizable();
            if (generic) {
                o = Object::make(cls);
                o->setDynamic(false);
            }
            Value ov(o);
            const auto reading = refs_.keepOpen(ov);
            members([&](const QString& k, const Value& v) {
                if (generic) o->setSealed(k, v);
                else o->set(k, v);
            }, depth);
            return ov;
        }
        case amf0::EcmaArray: {
            u32();   // count: a hint only
            auto a = Array::make();
            Value av(a);
            const auto reading = refs_.keepOpen(av);
            members([&](const QString& k, const Value& v) {
                bool ok = false;
                const qulonglong idx = k.toULongLong(&ok);
                // Keys that continue the dense part are pushed; others go through set(). At length
                // 1, "1" is pushed, while "3" leaves a gap and "01" does not match its number
                // written back, so both are set by name.
                if (ok && idx == a->length() && QString::number(idx) == k) a->push(v);
                else a->set(k, v);
            }, depth);
            return av;
        }
        case amf0::StrictArray: {
            const quint32 n = u32();
            // Checked before reserve(), so a huge count in a short input fails here instead of
            // asking for that much memory.
            need(n);   // each item takes at least one byte
            auto a = Array::make();
            Value av(a);
            const auto reading = refs_.keepOpen(av);
            a->items().reserve(n);
            for (quint32 i = 0; i < n; ++i) a->items().push_back(value(depth + 1));
            return av;
        }
        case amf0::Date: {
            const double ms = dbl();
            u16();   // time zone: unused
            return Value::dateFromMs(ms);
        }
        case amf0::XmlDocument: return Value::xml(utf8(u32()), true);
        case amf0::AvmPlus: {
            // Both readers share one buffer and pass the position along: AMF3 starts right after
            // the marker, and pos_ then moves to where it stopped. The reader is kept for later
            // AvmPlus parts of the same value, whose references may point into earlier parts.
            if (!amf3_) amf3_ = std::make_unique<Amf3Reader>(data_, pos_, limits_);
            else amf3_->seek(pos_);
            Value v = amf3_->readValue();
            pos_ = amf3_->position();
            return v;
        }
        default:
            throw AmfError(QStringLiteral("unsupported AMF0 marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')), at);
        }
    }

private:
    template <class F>
    void members(F&& put, int depth)
    {
        // A key sent twice is refused: the value it replaced could hold a
        // cycle that nothing would free.
        QSet<QString> seen;
        for (;;) {
            const qsizetype at = pos_;
            const QString key = shortString();
            // The list ends with a zero length followed by the end marker, three bytes in all: 00
            // 00 09.
            if (key.isEmpty()) {
                if (u8() != amf0::ObjectEnd) fail(QStringLiteral("object end marker missing"));
                return;
            }
            if (seen.contains(key)) throw AmfError(QStringLiteral("key \"%1\" sent twice").arg(key), at);
            seen.insert(key);
            put(key, value(depth + 1));
        }
    }

    // Held by reference, with bytes_ pointing into it, so the caller's array must outlive the
    // reader and stay unchanged.
    const QByteArray& data_;
    const uchar* bytes_;
    qsizetype pos_ = 0;
    qsizetype end_;
    Amf3Limits limits_;
    ReadReferences refs_;
    std::unique_ptr<Amf3Reader> amf3_;
};

} // namespace

QByteArray encodePacket(const AmfPacket& packet)
{
    const bool avmPlus = packet.version == 3;
    Amf0Writer w(avmPlus);
    w.u16(packet.version);
    // Tested before the casts to 16 bits, where 65,536 entries would be written as 0.
    if (packet.headers.size() > 0xFFFF || packet.messages.size() > 0xFFFF)
        throw AmfError(QStringLiteral("too many headers or messages"));
    w.u16(static_cast<quint16>(packet.headers.size()));
    for (const AmfHeader& h : packet.headers) {
        w.shortString(h.name);
        w.u8(h.mustUnderstand ? 1 : 0);
        // The byte length precedes the value, so the value is built in a separate writer first.
        // That also gives it empty reference tables.
        Amf0Writer body(avmPlus);
        body.value(h.value);
        w.u32(static_cast<quint32>(body.out().size()));
        w.out().append(body.out());
    }
    w.u16(static_cast<quint16>(packet.messages.size()));
    for (const AmfMessage& m : packet.messages) {
        w.shortString(m.targetUri);
        w.shortString(m.responseUri);
        Amf0Writer body(avmPlus);
        body.value(m.body);
        w.u32(static_cast<quint32>(body.out().size()));
        w.out().append(body.out());
    }
    return w.out();
}

AmfPacket decodePacket(const QByteArray& data, Amf3Limits limits)
{
    if (data.size() > limits.maxBytes) throw AmfError(QStringLiteral("input too large"), 0);
    Amf0Reader r(data, limits);
    AmfPacket p;
    try {
    p.version = r.u16();
    const quint16 headerCount = r.u16();
    r.need(quint64(headerCount) * 7);   // name length, flag, length, marker
    for (quint16 i = 0; i < headerCount; ++i) {
        AmfHeader h;
        h.name = r.shortString();
        h.mustUnderstand = r.u8() != 0;
        const quint32 len = r.u32();
        // 0xFFFFFFFF is accepted as a length that is not known. The length is just a bound here;
        // where the value ends follows from reading it.
        if (len != 0xFFFFFFFFu && len > static_cast<quint64>(r.left())) r.fail(QStringLiteral("header longer than the packet"));
        r.resetReferences();
        h.value = r.value();
        r.releaseUnreachable(h.value);
        p.headers.push_back(std::move(h));
    }
    const quint16 messageCount = r.u16();
    // The smallest message takes 2 + 2 + 4 + 1 bytes, so a count of 10 needs at least 90 bytes
    // left.
    r.need(quint64(messageCount) * 9);   // two names, length, marker
    for (quint16 i = 0; i < messageCount; ++i) {
        AmfMessage m;
        m.targetUri = r.shortString();
        m.responseUri = r.shortString();
        const quint32 len = r.u32();
        if (len != 0xFFFFFFFFu && len > static_cast<quint64>(r.left())) r.fail(QStringLiteral("message longer than the packet"));
        r.resetReferences();
        m.body = r.value();
        // Must come after the value is complete and before the next resetReferences(), which
        // forgets what was read.
        r.releaseUnreachable(m.body);
        p.messages.push_back(std::move(m));
    }
    // Thrown inside the try block, so the messages already decoded are emptied as well.
    if (r.left() != 0) r.fail(QStringLiteral("trailing bytes after the last message"));
    } catch (...) {
        // Partly read graphs may hold cycles: empty them before they go.
        r.releaseAll();
        // The value being read is known to the reader alone; finished ones are in p, and their
        // tables may be gone already. Hence both are emptied.
        for (const auto& h : p.headers) releaseGraph(h.value);
        for (const auto& m : p.messages) releaseGraph(m.body);
        throw;
    }
    return p;
}

} // namespace rt
