// The AMF3 writer: values to bytes with the string, object and traits
// reference tables of one message.
#include "runtime/amf/Amf3.h"

#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <typeinfo>
#include <vector>

namespace rt {

namespace {
constexpr quint32 kU29Max = (1u << 29) - 1;
// Taken from the reader's default limit and counted the same way: 256 nested levels are written,
// and the 257th throws.
constexpr int kWriteDepthLimit = Amf3Limits{}.maxDepth;
// The texts a message has sent, by content, with their reference index: an
// open-addressed table of (hash, index) slots, so that a probe compares a
// text only when its whole hash matches and a lookup touches one slot line
// for most texts.
class SentTexts {
public:
    // The index of a text sent before, or -1 after adding it as the next.
    int findOrAdd(const QString& s)
    {
        // Keeps the table at most half full, so a probe always meets an empty slot and the loop
        // below ends. The first call grows it from 0 to 64 slots, the 33rd text to 128.
        if ((texts_.size() + 1) * 2 > slots_.size()) grow();
        const quint32 h = static_cast<quint32>(qHash(s, seed_));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const quint64 e = slots_[i];
            // An empty slot proves the text is new, because entries are never removed one by one.
            if (e == 0) {
                texts_.push_back(s);
                // The size is read after the push, so it is already index + 1. The first text
                // stores 1, which keeps its slot non-zero even when its hash is 0.
                slots_[i] = (quint64(h) << 32) | quint64(texts_.size());
                return -1;
            }
            if (quint32(e >> 32) == h) {
                const std::size_t idx = std::size_t(quint32(e)) - 1;
                const QString& t = texts_[idx];
                // a text shared with the one sent needs no compare
                if (t.size() == s.size() && (t.constData() == s.constData() || t == s)) return static_cast<int>(idx);
            }
        }
    }
    // Both go together, since the slots hold positions in texts_. The next findOrAdd allocates the
    // slots again.
    void clear()
    {
        texts_.clear();
        slots_.clear();
    }

private:
    void grow()
    {
        // The slot count starts at 64 and only doubles. It must stay a power of two, because the
        // probes wrap with size - 1 as a mask.
        std::vector<quint64> bigger(std::max<std::size_t>(64, slots_.size() * 2), 0);
        const std::size_t mask = bigger.size() - 1;
        for (const quint64 e : slots_) {
            if (e == 0) continue;
            // The stored hash is enough to place the entry again, so no text is hashed or compared
            // while growing.
            std::size_t i = quint32(e >> 32) & mask;
            while (bigger[i] != 0) i = (i + 1) & mask;
            bigger[i] = e;
        }
        slots_ = std::move(bigger);
    }

    std::vector<QString> texts_;        // slot low half: index + 1 (0: empty)
    std::vector<quint64> slots_;        // high half: the text's hash
    // Kept for the life of the table: hashes already in the slots can only be matched by hashes
    // made with the same seed.
    std::size_t seed_ = QHashSeed::globalSeed();
};

} // namespace

// The state of one message. The index counters must advance exactly as the reader fills its own
// tables, or later references would name the wrong entry.
struct Amf3Writer::Impl {
    struct TraitsEntry {
        QStringList sealed;
        bool dynamic;
        bool externalizable;
        int index;
    };

    QByteArray buf;
    SentTexts strings;
    // Keyed by address, so sharing is by identity: two equal but separate arrays are both written
    // in full, while one array met twice becomes a reference.
    QHash<const void*, int> objects;
    // Not the same as objects.size(), because XML and dates take an index without an entry. For an
    // array holding a date and then a byte array the indices are 0, 1 and 2, with only two entries
    // in the table.
    int objectCount = 0;
    // Grouped by class name, with a list for each, since objects of one name can differ in their
    // sealed names or flags. The indices run across all the lists.
    QHash<QString, std::vector<TraitsEntry>> traits;
    int traitsCount = 0;
    std::vector<std::shared_ptr<const void>> keepAlive;  // referenced objects stay at their address
    int depth = 0;

    void byte(quint8 b) { buf.append(static_cast<char>(b)); }

    // Writes seven bits a byte, highest first, with the top bit set while more follow. 300 becomes
    // 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 0x2C.
    void u29(quint32 v)
    {
        if (v > kU29Max) throw AmfError(QStringLiteral("integer out of the 29-bit range"));
        if (v < 0x80) {
            byte(static_cast<quint8>(v));
        } else if (v < 0x4000) {
            byte(static_cast<quint8>(((v >> 7) & 0x7F) | 0x80));
            byte(static_cast<quint8>(v & 0x7F));
        } else if (v < 0x200000) {
            byte(static_cast<quint8>(((v >> 14) & 0x7F) | 0x80));
            byte(static_cast<quint8>(((v >> 7) & 0x7F) | 0x80));
            byte(static_cast<quint8>(v & 0x7F));
        } else {
            // The fourth byte carries eight bits and no continuation flag (7 + 7 + 7 + 8 = 29), so
            // the shifts here are 22, 15 and 8 instead of multiples of seven.
            byte(static_cast<quint8>(((v >> 22) & 0x7F) | 0x80));
            byte(static_cast<quint8>(((v >> 15) & 0x7F) | 0x80));
            byte(static_cast<quint8>(((v >> 8) & 0x7F) | 0x80));
            byte(static_cast<quint8>(v & 0xFF));
        }
    }

    template <class T>
    void bigEndian(T v)
    {
        char b[sizeof(T)];
        qToBigEndian(v, b);
        buf.append(b, sizeof(T));
    }
    void rawDouble(double d) { bigEndian(std::bit_cast<quint64>(d)); }
    void rawU32(quint32 v) { bigEndian(v); }

    void utf8Inline(const QByteArray& u)
    {
        if (static_cast<quint64>(u.size()) > (kU29Max >> 1)) throw AmfError(QStringLiteral("text too long"));
        // The low bit marks an inline text and the rest is its length in UTF-8 bytes, so "abc"
        // gets the header 7. That bit is why the length limit is half the 29-bit range.
        u29((static_cast<quint32>(u.size()) << 1) | 1);
        buf.append(u);
    }

    void string(const QString& s)
    {
        // The empty text is an inline text of length 0 and never enters the table. The reader does
        // not count it either, so the indices stay in step.
        if (s.isEmpty()) {
            byte(0x01);
            return;
        }
        // One lookup, which adds the text when it is new.
        const int index = strings.findOrAdd(s);
        if (index >= 0) {
            u29(static_cast<quint32>(index) << 1);
            return;
        }
        utf8Inline(s.toUtf8());
    }

    // True when written as a reference; otherwise the object gets the next index.
    bool objectRef(const void* p, std::shared_ptr<const void> owner)
    {
        const qsizetype before = objects.size();
        // operator[] inserts a missing key, so an unchanged size means the address was known. The
        // reference is only used before the next insertion, which could move it.
        int& index = objects[p];
        if (objects.size() == before) {
            u29(static_cast<quint32>(index) << 1);
            return true;
        }
        // The index is given before the caller writes the contents, so an object that contains
        // itself finds its own entry and goes out as a reference instead of recursing.
        index = objectCount++;
        keepAlive.push_back(std::move(owner));
        return false;
    }

    void value(const Value& v, Amf3Writer& self);
    void array(const std::shared_ptr<Array>& a, Amf3Writer& self);
    void object(const std::shared_ptr<Object>& o, Amf3Writer& self);
};

void Amf3Writer::Impl::value(const Value& v, Amf3Writer& self)
{
    // The guard does not exist yet at this point, so a refused level has to undo its own count.
    // From there on the guard lowers it on every return or throw.
    if (++depth > kWriteDepthLimit) {
        --depth;
        throw AmfError(QStringLiteral("value nested too deeply to encode"));
    }
    struct DepthGuard {
        int& d;
        ~DepthGuard() { --d; }
    } guard{depth};

    switch (v.kind()) {
    case Value::Kind::Undefined: byte(amf3::Undefined); return;
    case Value::Kind::Null: byte(amf3::Null); return;
    case Value::Kind::Bool: byte(v.asBool() ? amf3::True : amf3::False); return;
    case Value::Kind::Int: {
        const qint32 i = v.asInt();
        // Integers outside -2^28 .. 2^28 - 1 do not fit 29 bits and go out as doubles, which hold
        // every 32-bit integer exactly: 268435456 is written as a double.
        if (i >= amf3::kIntMin && i <= amf3::kIntMax) {
            byte(amf3::Integer);
            // The mask keeps the low 29 bits of the two's complement form. -1 becomes 0x1FFFFFFF,
            // and the reader subtracts 0x20000000 when bit 28 is set.
            u29(static_cast<quint32>(i) & kU29Max);
        } else {
            byte(amf3::Double);
            rawDouble(i);
        }
        return;
    }
    case Value::Kind::Number:
        byte(amf3::Double);
        rawDouble(v.asNumber());
        return;
    case Value::Kind::String:
        byte(amf3::String);
        string(v.asString());
        return;
    case Value::Kind::Xml:
        byte(v.isXmlDocument() ? amf3::XmlDoc : amf3::Xml);
        ++objectCount;   // takes an object slot; we never refer back to it
        utf8Inline(v.xmlText().toUtf8());
        return;
    case Value::Kind::Date:
        byte(amf3::Date);
        // Counted but not recorded, like XML: the reader keeps each date in its object table, and
        // a date met again is simply written in full.
        ++objectCount;
        u29(1);
        rawDouble(v.dateMs());
        return;
    case Value::Kind::Bytes: {
        auto b = v.asBytes();
        byte(amf3::ByteArray);
        // The marker precedes a reference too, because the reader picks its branch by the marker
        // before it looks at the header.
        if (objectRef(b.get(), b)) return;
        const QByteArray& d = b->data();
        if (static_cast<quint64>(d.size()) > (kU29Max >> 1)) throw AmfError(QStringLiteral("byte array too long"));
        u29((static_cast<quint32>(d.size()) << 1) | 1);
        buf.append(d);
        return;
    }
    case Value::Kind::Array: array(v.asArray(), self); return;
    case Value::Kind::Object: object(v.asObject(), self); return;
    }
}


void Amf3Writer::Impl::array(const std::shared_ptr<Array>& a, Amf3Writer& self)
{
    const auto& items = a->items();
    if (static_cast<quint64>(items.size()) > (kU29Max >> 1)) throw AmfError(QStringLiteral("array too long"));
    const quint32 lenFlag = (static_cast<quint32>(items.size()) << 1) | 1;
    switch (a->kind()) {
    case Array::Kind::Plain:
        byte(amf3::Array);
        if (objectRef(a.get(), a)) return;
        u29(lenFlag);
        for (const auto& [k, val] : a->associative()) {
            if (k.isEmpty()) continue;   // "" ends the associative part
            string(k);
            value(val, self);
        }
        // The empty key that closes the associative part. It is needed even when there are no
        // pairs, since the reader looks for keys before the dense items.
        byte(0x01);
        for (const Value& it : items) value(it, self);
        return;
    case Array::Kind::VectorInt:
    case Array::Kind::VectorUInt:
    case Array::Kind::VectorDouble: {
        const auto k = a->kind();
        byte(k == Array::Kind::VectorInt ? amf3::VectorInt
                                         : k == Array::Kind::VectorUInt ? amf3::VectorUInt : amf3::VectorDouble);
        if (objectRef(a.get(), a)) return;
        u29(lenFlag);
        byte(a->fixed() ? 1 : 0);
        // Items carry no marker: four bytes each for the integer kinds and eight for doubles. Each
        // is converted to the vector's kind, whatever kind of value it holds.
        for (const Value& it : items) {
            if (k == Array::Kind::VectorInt) rawU32(static_cast<quint32>(it.toInt()));
            else if (k == Array::Kind::VectorUInt) rawU32(it.toUInt());
            else rawDouble(it.toNumber());
        }
        return;
    }
    case Array::Kind::VectorObject:
        byte(amf3::VectorObject);
        if (objectRef(a.get(), a)) return;
        u29(lenFlag);
        byte(a->fixed() ? 1 : 0);
        // An empty type name is sent as "*", which the reader turns back into an empty name.
        string(a->vectorTypeName().isEmpty() ? QStringLiteral("*") : a->vectorTypeName());
        for (const Value& it : items) value(it, self);
        return;
    }
}

void Amf3Writer::Impl::object(const std::shared_ptr<Object>& o, Amf3Writer& self)
{
    // Tested first because a Dictionary is also an Object and would otherwise go out with traits
    // and members.
    if (auto dict = std::dynamic_pointer_cast<Dictionary>(o)) {
        byte(amf3::Dictionary);
        if (objectRef(o.get(), o)) return;
        const auto& entries = dict->entries();
        if (static_cast<quint64>(entries.size()) > (kU29Max >> 1)) throw AmfError(QStringLiteral("dictionary too long"));
        // Counts pairs, not values: the reader takes a key and a value for each.
        u29((static_cast<quint32>(entries.size()) << 1) | 1);
        byte(dict->weakKeys() ? 1 : 0);
        for (const auto& [k, val] : entries) {
            value(k, self);
            value(val, self);
        }
        return;
    }
    byte(amf3::Object);
    if (objectRef(o.get(), o)) return;
    const QString alias = o->className();
    const bool ext = o->isExternalizable();
    const QStringList sealed = ext ? QStringList() : o->sealedMembers();
    // An object not declared dynamic is still sent as dynamic when it holds dynamic members, or
    // they would be left out. Externalizable objects write their own body and never get this flag.
    const bool dyn = !ext && (o->isDynamic() || !o->dynamicMembers().empty());

    // Traits: a reference when the same traits went out before.
    auto& list = traits[alias];
    const TraitsEntry* found = nullptr;
    for (const auto& t : list)
        if (t.externalizable == ext && t.dynamic == dyn && t.sealed == sealed) { found = &t; break; }
    if (found) {
        // Bit 0 says the object is inline, and a clear bit 1 says its traits are a reference.
        // Index 3 gives 13, which the reader shifts back by two.
        u29((static_cast<quint32>(found->index) << 2) | 1);
    } else {
        if (static_cast<quint64>(sealed.size()) > (kU29Max >> 4)) throw AmfError(QStringLiteral("too many members"));
        list.push_back(TraitsEntry{sealed, dyn, ext, traitsCount++});
        if (ext) {
            u29(0x07);
        } else {
            // The member count sits above four flag bits. Two sealed members on a dynamic object
            // give 0x20 | 0x08 | 0x03 = 0x2B.
            u29((static_cast<quint32>(sealed.size()) << 4) | (dyn ? 0x08 : 0) | 0x03);
        }
        string(alias);
        for (const QString& n : sealed) string(n);
    }
    if (ext) {
        // The class writes its body through the same writer, so nested values share this message's
        // tables and depth count.
        o->writeExternal(self);
        return;
    }
    // An exact type test: an object of a derived class takes the other branch and is asked for
    // each member by name. Either way the values must follow the order of the sealed names, since
    // the reader pairs them by position.
    const Object& plain = *o;
    if (typeid(plain) == typeid(Object)) {
        // The generic form: its values line up with its sealed names.
        for (const Value& v : o->genericSealedValues()) value(v, self);
    } else {
        for (const QString& n : sealed) value(o->get(n), self);
    }
    if (dyn) {
        for (const auto& [k, val] : o->dynamicMembers()) {
            // An empty key would end the list early, and a sealed name has already been sent; the
            // reader refuses a member sent twice.
            if (k.isEmpty() || sealed.contains(k)) continue;
            string(k);
            value(val, self);
        }
        byte(0x01);
    }
}

Amf3Writer::Amf3Writer() : d(std::make_unique<Impl>()) {}
Amf3Writer::~Amf3Writer() = default;

void Amf3Writer::writeValue(const Value& v) { d->value(v, *this); }
void Amf3Writer::writeByte(int b) { d->byte(static_cast<quint8>(b)); }
void Amf3Writer::writeBoolean(bool b) { d->byte(b ? 1 : 0); }
// Only the low 16 bits are sent, so signed and unsigned values share this path: -1 and 65535 both
// give 0xFF 0xFF.
void Amf3Writer::writeShort(int v) { d->bigEndian(static_cast<quint16>(v)); }
void Amf3Writer::writeInt(qint32 v) { d->rawU32(static_cast<quint32>(v)); }
void Amf3Writer::writeUnsignedInt(quint32 v) { d->rawU32(v); }
void Amf3Writer::writeFloat(float v) { d->rawU32(std::bit_cast<quint32>(v)); }
void Amf3Writer::writeDouble(double v) { d->rawDouble(v); }
void Amf3Writer::writeUTF(const QString& s)
{
    const QByteArray u = s.toUtf8();
    // The limit is on UTF-8 bytes, not characters, and is checked before anything is written, so a
    // refused text leaves the buffer as it was.
    if (u.size() > 0xFFFF) throw AmfError(QStringLiteral("text too long for writeUTF"));
    writeShort(static_cast<int>(u.size()));
    d->buf.append(u);
}
void Amf3Writer::writeUTFBytes(const QString& s) { d->buf.append(s.toUtf8()); }
void Amf3Writer::writeBytes(const QByteArray& b) { d->buf.append(b); }
void Amf3Writer::writeU29(quint32 v) { d->u29(v); }
// This is the live buffer, not a snapshot: later writes show up in it and take() empties it.
const QByteArray& Amf3Writer::data() const noexcept { return d->buf; }
QByteArray Amf3Writer::take()
{
    QByteArray out = std::move(d->buf);
    d->buf = QByteArray();
    // Indices given so far refer to the bytes just handed out, so the next message must start
    // without them.
    resetReferences();
    return out;
}
// Leaves the bytes already written in place. The counters restart with the tables, so the next
// indices begin at 0 again.
void Amf3Writer::resetReferences()
{
    d->strings.clear();
    d->objects.clear();
    d->objectCount = 0;
    d->traits.clear();
    d->traitsCount = 0;
    // Once the owners are gone a new object may get an old address, so the address table must
    // never outlive this list.
    d->keepAlive.clear();
}

} // namespace rt
