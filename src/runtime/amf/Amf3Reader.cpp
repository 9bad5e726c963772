// The AMF3 reader: network input to values, every length, index and
// nesting level checked.
#include "runtime/amf/Amf3.h"

#include "runtime/amf/ReadReferences.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"

#include <QSet>
#include <QtEndian>

#include <bit>
#include <deque>
#include <typeinfo>

namespace rt {

namespace {

const QString& emptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}
} // namespace



struct Amf3Reader::Impl {
    struct Traits {
        QString alias;
        QStringList sealed;
        bool dynamic = false;
        bool externalizable = false;
        ClassRegistry::Factory factory;   // empty for anonymous / unknown aliases
        // dynamic members of the last object read with these traits: the
        // rows of one answer mostly have the same, so their room is taken once
        std::size_t dynamicCount = 0;
        // the sealed members' slots in the class made for the alias, looked
        // up on the first object read with these traits
        std::vector<int> memberSlots;
        const std::type_info* slotsOf = nullptr;
    };

    const QByteArray& data;
    const uchar* bytes;
    qsizetype pos;
    qsizetype end;
    Amf3Limits limits;
    int depth = 0;
    // The strings table. Most texts of an answer are sent once (ids, names,
    // times): an entry keeps where its bytes are, and the text is made (once,
    // then shared) only when a reference asks for it, so the texts sent once
    // are neither copied into the table nor touched again when it goes.
    struct SentText {
        qsizetype pos;
        quint32 size;
        QString text;   // null until referenced
    };
    std::vector<SentText> strings;
    ReadReferences objects;
    // a deque: a traits entry stays where it is while the members of its
    // object add further traits
    std::deque<Traits> traits;

    Impl(const QByteArray& d, qsizetype p, Amf3Limits l)
        : data(d), bytes(reinterpret_cast<const uchar*>(d.constData())), pos(p), end(d.size()), limits(l)
    {
        if (d.size() > l.maxBytes) throw AmfError(QStringLiteral("input too large"), 0);
        if (p < 0 || p > end) throw AmfError(QStringLiteral("start position outside the input"), 0);
    }

    [[noreturn]] void fail(const QString& what) const { throw AmfError(what, pos); }

    qsizetype left() const { return end - pos; }

    void need(quint64 n) const
    {
        if (n > static_cast<quint64>(left())) fail(QStringLiteral("unexpected end of input"));
    }

    quint8 byte()
    {
        need(1);
        return bytes[pos++];
    }

    quint32 u29()
    {
        if (end - pos >= 4) {
            // the common case: every byte it can take is there
            const uchar* b = bytes + pos;
            if (!(b[0] & 0x80)) {
                pos += 1;
                return b[0];
            }
            if (!(b[1] & 0x80)) {
                pos += 2;
                return (quint32(b[0] & 0x7F) << 7) | b[1];
            }
            if (!(b[2] & 0x80)) {
                pos += 3;
                return (quint32(b[0] & 0x7F) << 14) | (quint32(b[1] & 0x7F) << 7) | b[2];
            }
            pos += 4;
            return (quint32(b[0] & 0x7F) << 22) | (quint32(b[1] & 0x7F) << 15) | (quint32(b[2] & 0x7F) << 8) | b[3];
        }
        quint32 v = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 b = byte();
            if (!(b & 0x80)) return (v << 7) | b;
            v = (v << 7) | (b & 0x7F);
        }
        return (v << 8) | byte();
    }

    template <class T>
    T bigEndian()
    {
        need(sizeof(T));
        const T v = qFromBigEndian<T>(bytes + pos);
        pos += sizeof(T);
        return v;
    }
    quint32 rawU32() { return bigEndian<quint32>(); }
    double rawDouble() { return std::bit_cast<double>(bigEndian<quint64>()); }

    QString utf8(quint32 n)
    {
        need(n);
        QString s = QString::fromUtf8(reinterpret_cast<const char*>(bytes + pos), static_cast<qsizetype>(n));
        pos += n;
        return s;
    }

    QString string()
    {
        const qsizetype at = pos;
        const quint32 h = u29();
        if (!(h & 1)) {
            const quint32 idx = h >> 1;
            if (idx >= strings.size()) throw AmfError(QStringLiteral("bad string reference %1").arg(idx), at);
            SentText& e = strings[idx];
            if (e.text.isNull())
                e.text = QString::fromUtf8(reinterpret_cast<const char*>(bytes + e.pos), static_cast<qsizetype>(e.size));
            return e.text;
        }
        const quint32 n = h >> 1;
        if (n == 0) return emptyText();   // "" (not a null QString): a present, empty text
        const qsizetype start = pos;
        QString s = utf8(n);
        strings.push_back(SentText{start, n, QString()});
        return s;
    }

    const Value& objectRef(quint32 h, qsizetype at)
    {
        const quint32 idx = h >> 1;
        if (idx >= objects.size()) throw AmfError(QStringLiteral("bad object reference %1").arg(idx), at);
        return objects.at(idx);
    }

    Value value(Amf3Reader& self);
    Value valueAt(Amf3Reader& self);
    void append(std::vector<Value>& out, Amf3Reader& self);
    Value array(qsizetype at, Amf3Reader& self);
    Value vector(quint8 marker, qsizetype at, Amf3Reader& self);
    Value object(qsizetype at, Amf3Reader& self);
    Value dictionary(qsizetype at, Amf3Reader& self);
};

Value Amf3Reader::Impl::value(Amf3Reader& self)
{
    if (depth == 0) {
        // Outermost value: on failure empty what was built, since a partly
        // read graph may hold cycles that would never be freed.
        try {
            return valueAt(self);
        } catch (...) {
            for (const Value& v : objects.values()) clearContainer(v);
            throw;
        }
    }
    return valueAt(self);
}

Value Amf3Reader::Impl::valueAt(Amf3Reader& self)
{
    if (depth >= limits.maxDepth) fail(QStringLiteral("nesting deeper than %1").arg(limits.maxDepth));
    ++depth;
    struct DepthGuard {
        int& d;
        ~DepthGuard() { --d; }
    } guard{depth};

    const qsizetype at = pos;
    const quint8 marker = byte();
    switch (marker) {
    case amf3::Undefined: return Value();
    case amf3::Null: return Value(nullptr);
    case amf3::False: return Value(false);
    case amf3::True: return Value(true);
    case amf3::Integer: {
        quint32 v = u29();
        qint32 i = (v & 0x10000000u) ? static_cast<qint32>(v) - 0x20000000 : static_cast<qint32>(v);
        return Value(i);
    }
    case amf3::Double: return Value(rawDouble());
    case amf3::String: return Value(string());
    case amf3::XmlDoc:
    case amf3::Xml: {
        const quint32 h = u29();
        if (!(h & 1)) return objectRef(h, at);
        Value x = Value::xml(utf8(h >> 1), marker == amf3::XmlDoc);
        objects.keep(x);
        return x;
    }
    case amf3::Date: {
        const quint32 h = u29();
        if (!(h & 1)) return objectRef(h, at);
        Value dt = Value::dateFromMs(rawDouble());
        objects.keep(dt);
        return dt;
    }
    case amf3::Array: return array(at, self);
    case amf3::Object: return object(at, self);
    case amf3::ByteArray: {
        const quint32 h = u29();
        if (!(h & 1)) return objectRef(h, at);
        const quint32 n = h >> 1;
        need(n);
        auto b = ByteArray::make(QByteArray(reinterpret_cast<const char*>(bytes + pos), static_cast<qsizetype>(n)));
        pos += n;
        Value bv(b);
        objects.keep(bv);
        return bv;
    }
    case amf3::VectorInt:
    case amf3::VectorUInt:
    case amf3::VectorDouble:
    case amf3::VectorObject: return vector(marker, at, self);
    case amf3::Dictionary: return dictionary(at, self);
    default: throw AmfError(QStringLiteral("unknown AMF3 marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')), at);
    }
}

// The next value, made in place at the end of `out`: texts, integers and the
// constants (most members of a record) are read straight in, the rest
// through valueAt. The same checks apply either way.
void Amf3Reader::Impl::append(std::vector<Value>& out, Amf3Reader& self)
{
    if (pos < end && depth < limits.maxDepth) {
        switch (bytes[pos]) {
        case amf3::String:
            ++pos;
            out.emplace_back(string());
            return;
        case amf3::Integer: {
            ++pos;
            const quint32 v = u29();
            out.emplace_back((v & 0x10000000u) ? static_cast<qint32>(v) - 0x20000000 : static_cast<qint32>(v));
            return;
        }
        case amf3::Undefined: ++pos; out.emplace_back(); return;
        case amf3::Null: ++pos; out.emplace_back(nullptr); return;
        case amf3::False: ++pos; out.emplace_back(false); return;
        case amf3::True: ++pos; out.emplace_back(true); return;
        default: break;
        }
    }
    out.push_back(value(self));
}

Value Amf3Reader::Impl::array(qsizetype at, Amf3Reader& self)
{
    const quint32 h = u29();
    if (!(h & 1)) return objectRef(h, at);
    const quint32 n = h >> 1;
    auto a = Array::make();
    Value av(a);
    const auto reading = objects.keepOpen(av);
    // Associative part: key/value pairs up to the empty key.
    for (;;) {
        const qsizetype keyAt = pos;
        QString key = string();
        if (key.isEmpty()) break;
        if (a->associative().contains(key)) throw AmfError(QStringLiteral("key \"%1\" sent twice").arg(key), keyAt);
        Value v = value(self);
        a->associative().set(key, v);
    }
    need(n);   // each dense item takes at least one byte
    a->items().reserve(n);
    for (quint32 i = 0; i < n; ++i) append(a->items(), self);
    return av;
}

Value Amf3Reader::Impl::vector(quint8 marker, qsizetype at, Amf3Reader& self)
{
    const quint32 h = u29();
    if (!(h & 1)) return objectRef(h, at);
    const quint32 n = h >> 1;
    const bool fixed = byte() != 0;
    auto a = Array::make();
    a->setFixed(fixed);
    Value av(a);
    const auto reading = objects.keepOpen(av);
    auto& items = a->items();
    switch (marker) {
    case amf3::VectorInt:
        a->setKind(Array::Kind::VectorInt);
        need(quint64(n) * 4);
        items.reserve(n);
        for (quint32 i = 0; i < n; ++i) items.emplace_back(static_cast<qint32>(rawU32()));
        break;
    case amf3::VectorUInt:
        a->setKind(Array::Kind::VectorUInt);
        need(quint64(n) * 4);
        items.reserve(n);
        for (quint32 i = 0; i < n; ++i) items.emplace_back(static_cast<unsigned>(rawU32()));
        break;
    case amf3::VectorDouble:
        a->setKind(Array::Kind::VectorDouble);
        need(quint64(n) * 8);
        items.reserve(n);
        for (quint32 i = 0; i < n; ++i) items.emplace_back(rawDouble());
        break;
    default: {
        a->setKind(Array::Kind::VectorObject);
        QString type = string();
        a->setVectorTypeName(type == QLatin1String("*") ? QString() : type);
        need(n);
        items.reserve(n);
        for (quint32 i = 0; i < n; ++i) items.push_back(value(self));
        break;
    }
    }
    return av;
}

Value Amf3Reader::Impl::dictionary(qsizetype at, Amf3Reader& self)
{
    const quint32 h = u29();
    if (!(h & 1)) return objectRef(h, at);
    const quint32 n = h >> 1;
    const bool weak = byte() != 0;
    auto dict = std::make_shared<Dictionary>(weak);
    Value dv(dict);
    const auto reading = objects.keepOpen(dv);
    need(quint64(n) * 2);
    dict->entries().reserve(n);
    for (quint32 i = 0; i < n; ++i) {
        Value k = value(self);
        Value v = value(self);
        dict->entries().emplace_back(std::move(k), std::move(v));
    }
    return dv;
}

Value Amf3Reader::Impl::object(qsizetype at, Amf3Reader& self)
{
    const quint32 h = u29();
    if (!(h & 1)) return objectRef(h, at);
    Traits* t;
    if (!(h & 2)) {
        const quint32 idx = h >> 2;
        if (idx >= traits.size()) throw AmfError(QStringLiteral("bad traits reference %1").arg(idx), at);
        t = &traits[idx];
    } else {
        Traits nt;
        nt.externalizable = (h & 4) != 0;
        nt.dynamic = (h & 8) != 0;
        const quint32 count = h >> 4;
        nt.alias = string();
        if (nt.externalizable && count != 0)
            throw AmfError(QStringLiteral("externalizable traits with sealed members"), at);
        need(count);   // each name takes at least one byte
        nt.sealed.reserve(static_cast<qsizetype>(count));
        for (quint32 i = 0; i < count; ++i) nt.sealed.push_back(string());
        // A member named twice would let one value silently replace another.
        if (count > 1 && QSet<QString>(nt.sealed.begin(), nt.sealed.end()).size() != nt.sealed.size())
            throw AmfError(QStringLiteral("traits name a member twice"), at);
        if (!nt.alias.isEmpty()) nt.factory = ClassRegistry::factory(nt.alias);
        traits.push_back(std::move(nt));
        t = &traits.back();
    }
    // The entry stays in place while members add traits (a deque).
    const QString& alias = t->alias;
    const QStringList& sealed = t->sealed;
    const bool dynamic = t->dynamic;
    const bool externalizable = t->externalizable;
    const ClassRegistry::Factory& factory = t->factory;

    std::shared_ptr<Object> obj;
    if (factory) obj = factory();
    if (externalizable) {
        if (!obj) throw AmfError(QStringLiteral("unknown externalizable class \"%1\"").arg(alias), at);
        if (!obj->isExternalizable())
            throw AmfError(QStringLiteral("class \"%1\" is not externalizable").arg(alias), at);
        Value ov(obj);
        const auto reading = objects.keepOpen(ov);
        obj->readExternal(self);
        return ov;
    }
    bool generic = false;
    if (!obj || obj->isExternalizable()) {
        obj = Object::make(alias);
        obj->setDynamic(dynamic);
        generic = true;
    }
    Value ov(obj);
    const auto reading = objects.keepOpen(ov);
    need(static_cast<quint64>(sealed.size()));
    if (generic) {
        // the values are read into place and handed over together; a read
        // that fails leaves the object without members
        std::vector<Value> values;
        values.reserve(static_cast<size_t>(sealed.size()));
        for (qsizetype i = 0; i < sealed.size(); ++i) append(values, self);
        obj->setSealedMembers(sealed, std::move(values));
    } else {
        const std::type_info& made = typeid(*obj);
        if (t->slotsOf != &made && (!t->slotsOf || *t->slotsOf != made)) {
            t->memberSlots.clear();
            for (const QString& name : sealed) t->memberSlots.push_back(obj->memberSlot(name));
            t->slotsOf = &made;
        }
        for (qsizetype i = 0; i < sealed.size(); ++i) obj->setMember(t->memberSlots[size_t(i)], sealed[i], value(self));
    }
    if (dynamic && generic) {
        // Straight into the members, room taken once. A member sent twice
        // (or sent sealed and dynamic) is refused before its value is read.
        Members& members = obj->dynamicMembers();
        members.reserve(t->dynamicCount);
        for (;;) {
            const qsizetype keyAt = pos;
            QString key = string();
            if (key.isEmpty()) break;
            if (members.contains(key) || (!sealed.isEmpty() && sealed.contains(key)))
                throw AmfError(QStringLiteral("member \"%1\" sent twice").arg(key), keyAt);
            Value v = value(self);
            members.set(key, Value());   // a new name: it lands last
            members.at(members.size() - 1).second = std::move(v);
        }
        t->dynamicCount = members.size();
    } else if (dynamic) {
        // Refuse a member sent twice (or sent sealed and dynamic): the value
        // it replaced could hold a cycle that nothing would free.
        QSet<QString> seen;
        for (;;) {
            const qsizetype keyAt = pos;
            QString key = string();
            if (key.isEmpty()) break;
            const bool dup = generic ? obj->dynamicMembers().contains(key) : seen.contains(key);
            if (dup || sealed.contains(key)) throw AmfError(QStringLiteral("member \"%1\" sent twice").arg(key), keyAt);
            if (!generic) seen.insert(key);
            Value v = value(self);
            obj->set(key, v);
        }
    }
    return ov;
}

Amf3Reader::Amf3Reader(const QByteArray& data, qsizetype pos, Amf3Limits limits)
    : d(std::make_unique<Impl>(data, pos, limits))
{
}
Amf3Reader::~Amf3Reader() = default;

Value Amf3Reader::readValue() { return d->value(*this); }
quint8 Amf3Reader::readUnsignedByte() { return d->byte(); }
qint8 Amf3Reader::readByte() { return static_cast<qint8>(d->byte()); }
bool Amf3Reader::readBoolean() { return d->byte() != 0; }
qint16 Amf3Reader::readShort() { return static_cast<qint16>(readUnsignedShort()); }
quint16 Amf3Reader::readUnsignedShort() { return d->bigEndian<quint16>(); }
qint32 Amf3Reader::readInt() { return static_cast<qint32>(d->rawU32()); }
quint32 Amf3Reader::readUnsignedInt() { return d->rawU32(); }
float Amf3Reader::readFloat() { return std::bit_cast<float>(d->rawU32()); }
double Amf3Reader::readDouble() { return d->rawDouble(); }
QString Amf3Reader::readUTF() { return d->utf8(readUnsignedShort()); }
QString Amf3Reader::readUTFBytes(quint32 length) { return d->utf8(length); }
QByteArray Amf3Reader::readBytes(quint32 length)
{
    d->need(length);
    QByteArray b(reinterpret_cast<const char*>(d->bytes + d->pos), static_cast<qsizetype>(length));
    d->pos += length;
    return b;
}
quint32 Amf3Reader::readU29() { return d->u29(); }
qsizetype Amf3Reader::position() const noexcept { return d->pos; }
qsizetype Amf3Reader::remaining() const noexcept { return d->left(); }
void Amf3Reader::seek(qsizetype pos)
{
    if (pos < 0 || pos > d->end) throw AmfError(QStringLiteral("seek outside the input"), pos);
    d->pos = pos;
}
void Amf3Reader::resetReferences()
{
    d->strings.clear();
    d->objects.clear();
    d->traits.clear();
}
void Amf3Reader::releaseUnreachable(const Value& root)
{
    d->objects.releaseUnreachable(root);
}

} // namespace rt
