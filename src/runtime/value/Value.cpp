/*
 * Holds one script value of a varying kind and supplies the operations that walk whole graphs of
 * values: copying, comparing, printing and taking apart. Containers are shared through pointers,
 * so graphs can share parts or loop back on themselves, and each walk carries its own record of
 * what it has met: a per-thread memo for copies, a set of pairs for equality, a set of addresses
 * for dumps and releases. The release functions empty containers so that reference cycles can be
 * freed. Members, at the end, is the insertion-ordered name store behind dynamic and associative
 * members, with a hash index once it grows.
 */
#include "runtime/value/Value.h"

#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Collections.h"
#include "runtime/value/DeepCopy.h"
#include "runtime/value/Object.h"

#include <QSet>

#include <cmath>
#include <cstring>
#include <limits>

namespace rt {

// ---------------------------------------------------------------- deep copy memo

namespace detail {
namespace {
// Null while no deep copy runs on this thread. The map belongs to the outermost scope, and nested
// scopes only borrow it.
thread_local QHash<const void*, Value>* tMemo = nullptr;
}

// Only the scope that finds no memo creates one and becomes its owner, so the entries last for the
// whole copy and not just for one nested call.
DeepCopyScope::DeepCopyScope() : outer_(tMemo == nullptr)
{
    if (outer_) tMemo = new QHash<const void*, Value>();
}

DeepCopyScope::~DeepCopyScope()
{
    if (outer_) {
        // The entries hold Values and so keep the copies alive; dropping the map here also stops a
        // later copy from reusing results of this one, whose originals may be gone and their
        // addresses taken by others.
        delete tMemo;
        tMemo = nullptr;
    }
}

// The result points into the hash, and a later remember may move it, so callers copy the Value at
// once.
const Value* DeepCopyScope::find(const void* original)
{
    if (!tMemo) return nullptr;
    auto it = tMemo->constFind(original);
    return it == tMemo->constEnd() ? nullptr : &it.value();
}

void DeepCopyScope::remember(const void* original, const Value& copy)
{
    // Without an open scope nothing is recorded. A second call for the same original replaces the
    // first entry.
    if (tMemo) tMemo->insert(original, copy);
}
} // namespace detail

// ---------------------------------------------------------------- construction

namespace {
// asString returns a reference, so the fallback for other kinds must outlive the call.
const QString kEmptyString;
} // namespace

Value::Value(std::nullptr_t) noexcept : v_(NullTag{}) {}
Value::Value(bool b) noexcept : v_(b) {}
Value::Value(int i) noexcept : v_(static_cast<qint32>(i)) {}
// long long holds the full unsigned range, so the range check there decides between Int and
// Number: 3000000000 becomes a Number.
Value::Value(unsigned i) noexcept : Value(static_cast<long long>(i)) {}
Value::Value(long i) noexcept : Value(static_cast<long long>(i)) {}
Value::Value(unsigned long i) noexcept
{
    // Compared as unsigned and not passed on to the long long constructor, where a value above its
    // maximum would turn negative and could pass for an Int.
    if (i <= static_cast<unsigned long>(std::numeric_limits<qint32>::max()))
        v_ = static_cast<qint32>(i);
    else
        v_ = static_cast<double>(i);
}
Value::Value(long long i) noexcept
{
    // Outside the qint32 range the value is kept as a double, which is exact for whole numbers
    // only up to 2^53 in magnitude; larger ones may be rounded.
    if (i >= std::numeric_limits<qint32>::min() && i <= std::numeric_limits<qint32>::max())
        v_ = static_cast<qint32>(i);
    else
        v_ = static_cast<double>(i);
}
Value::Value(unsigned long long i) noexcept
{
    if (i <= static_cast<unsigned long long>(std::numeric_limits<qint32>::max()))
        v_ = static_cast<qint32>(i);
    else
        v_ = static_cast<double>(i);
}
Value::Value(double d) noexcept : v_(d) {}
Value::Value(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
Value::Value(const QString& s) : v_(s) {}
Value::Value(QString&& s) noexcept : v_(std::move(s)) {}
// Valid dates are held in UTC. An invalid one is still of kind Date, and dateMs reports it as NaN.
Value::Value(const QDateTime& d) : v_(d.isValid() ? d.toUTC() : QDateTime()) {}
Value::Value(std::shared_ptr<ByteArray> b) noexcept
{
    // A null pointer turns into Null, so a value built here with kind Bytes has a buffer behind
    // it; deepEq and dumpTo dereference it unchecked.
    if (b) v_ = std::move(b); else v_ = NullTag{};
}
Value::Value(std::shared_ptr<Array> a) noexcept
{
    if (a) v_ = std::move(a); else v_ = NullTag{};
}

Value Value::xml(const QString& text, bool legacyDocument)
{
    Value v;
    v.v_ = XmlText{text, legacyDocument};
    return v;
}

Value Value::bytes(const QByteArray& data) { return Value(ByteArray::make(data)); }
Value Value::array(std::vector<Value> items) { return Value(Array::make(std::move(items))); }
Value Value::object() { return Value(Object::make()); }

Value Value::dateFromMs(double ms)
{
    // ActionScript dates span ±8.64e15 ms around the epoch.
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) return Value(QDateTime());
    // The range check has to come before this cast, since converting NaN or an out-of-range double
    // to an integer is undefined. The fraction is cut towards zero: 1.9 gives 1 ms.
    return Value(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC));
}

// Picks Int for whole numbers from -2^28 to 2^28 - 1 and Number for the rest: 268435455 becomes an
// Int, 268435456 stays a Number. NaN fails the comparisons and stays a Number; negative zero does
// too, because an int would lose its sign. This range is narrower than the one the integer
// constructors use.
Value Value::number(double d)
{
    if (d >= -(1 << 28) && d <= (1 << 28) - 1 && d == std::floor(d) && !(d == 0 && std::signbit(d)))
        return Value(static_cast<int>(d));
    return Value(d);
}

Value::Kind Value::kind() const noexcept
{
    // The case numbers are positions in the variant, so its alternatives and this switch must
    // change together.
    switch (v_.index()) {
    case 0: return Kind::Undefined;
    case 1: return Kind::Null;
    case 2: return Kind::Bool;
    case 3: return Kind::Int;
    case 4: return Kind::Number;
    case 5: return Kind::String;
    case 6: return Kind::Date;
    case 7: return Kind::Bytes;
    case 8: return Kind::Array;
    case 9: return Kind::Object;
    default: return Kind::Xml;
    }
}

bool Value::asBool() const noexcept { return isBool() && std::get<bool>(v_); }
// No conversion takes place: a Number holding 5.0 gives 0 here. asNumber is the accessor that
// takes both numeric kinds.
qint32 Value::asInt() const noexcept { return isInt() ? std::get<qint32>(v_) : 0; }
double Value::asNumber() const noexcept
{
    if (isInt()) return std::get<qint32>(v_);
    if (isNumber()) return std::get<double>(v_);
    return std::numeric_limits<double>::quiet_NaN();
}
const QString& Value::asString() const noexcept
{
    return isString() ? std::get<QString>(v_) : kEmptyString;
}
QDateTime Value::asDate() const { return isDate() ? std::get<QDateTime>(v_) : QDateTime(); }
double Value::dateMs() const noexcept
{
    if (!isDate()) return std::numeric_limits<double>::quiet_NaN();
    const QDateTime& d = std::get<QDateTime>(v_);
    // An invalid date is still a Date, so NaN can come from a value for which isDate is true.
    if (!d.isValid()) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(d.toMSecsSinceEpoch());
}
std::shared_ptr<ByteArray> Value::asBytes() const noexcept
{
    return isBytes() ? std::get<std::shared_ptr<ByteArray>>(v_) : nullptr;
}
std::shared_ptr<Object> Value::asObject() const noexcept
{
    return isObject() ? std::get<std::shared_ptr<Object>>(v_) : nullptr;
}
// Gives the list of a plain array, of an ArrayCollection, or of an ObjectProxy around an
// ArrayCollection. A non-null result therefore does not mean isArray: code that needs the identity
// of the container itself must test the kind first, as deepEq and clearContainer do.
std::shared_ptr<Array> Value::asArray() const noexcept
{
    if (isArray()) return std::get<std::shared_ptr<Array>>(v_);
    if (!isObject()) return nullptr;
    const Object* o = std::get<std::shared_ptr<Object>>(v_).get();
    // A proxy around a proxy is no list: one level is what the wrappers do.
    if (auto p = dynamic_cast<const ObjectProxy*>(o)) o = p->object().get();
    // An empty proxy leaves o null here; dynamic_cast then yields null and the result is nullptr.
    if (auto c = dynamic_cast<const ArrayCollection*>(o)) return c->source();
    return nullptr;
}
QString Value::xmlText() const { return isXml() ? std::get<XmlText>(v_).text : QString(); }
bool Value::isXmlDocument() const noexcept { return isXml() && std::get<XmlText>(v_).document; }

Value Value::get(const QString& name) const
{
    if (isObject()) return std::get<std::shared_ptr<Object>>(v_)->get(name);
    if (isArray()) return std::get<std::shared_ptr<Array>>(v_)->get(name);
    return Value();
}

// Copies a graph by cloning each container once. A clone copies its members through deepCopy
// again, and the shared memo hands back copies already made: an array holding the same ByteArray
// twice gets one new ByteArray, held twice. Kinds without a container are returned as they are.
Value Value::deepCopy() const
{
    switch (kind()) {
    case Kind::Bytes: {
        const auto& b = std::get<std::shared_ptr<ByteArray>>(v_);
        // Opened before the lookup and kept until the return, so that the clone below and
        // everything nested in it use one memo. In an outermost call the memo is still empty and
        // find gives nullptr.
        detail::DeepCopyScope scope;
        if (const Value* done = detail::DeepCopyScope::find(b.get())) return *done;
        Value c(b->clone());
        detail::DeepCopyScope::remember(b.get(), c);
        return c;
    }
    case Kind::Array: {
        const auto& a = std::get<std::shared_ptr<Array>>(v_);
        detail::DeepCopyScope scope;
        if (const Value* done = detail::DeepCopyScope::find(a.get())) return *done;
        return Value(a->clone());
    }
    case Kind::Object: {
        const auto& o = std::get<std::shared_ptr<Object>>(v_);
        detail::DeepCopyScope scope;
        if (const Value* done = detail::DeepCopyScope::find(o.get())) return *done;
        Value c(o->clone());
        // Object::clone has already recorded its copy before descending. For an override that
        // records nothing, this entry serves later references to the same object, but it comes too
        // late for a cycle inside it.
        detail::DeepCopyScope::remember(o.get(), c);
        return c;
    }
    default: return *this;
    }
}

// Compares containers by identity: two separate arrays with equal items are unequal here, while
// deepEquals finds them equal. Undefined and Null are different kinds and so never equal.
bool Value::operator==(const Value& o) const
{
    const Kind a = kind(), b = o.kind();
    // Int and Number compare by numeric value, so 1 equals 1.0. NaN equals nothing, itself
    // included.
    if ((a == Kind::Int || a == Kind::Number) && (b == Kind::Int || b == Kind::Number))
        return asNumber() == o.asNumber();
    if (a != b) return false;
    switch (a) {
    case Kind::Undefined:
    case Kind::Null: return true;
    case Kind::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Kind::String: return std::get<QString>(v_) == std::get<QString>(o.v_);
    case Kind::Date: {
        const QDateTime& x = std::get<QDateTime>(v_);
        const QDateTime& y = std::get<QDateTime>(o.v_);
        // An invalid date is unequal even to itself, as NaN is.
        return x.isValid() && y.isValid() && x == y;
    }
    case Kind::Bytes: return asBytes() == o.asBytes();
    case Kind::Array: return std::get<std::shared_ptr<Array>>(v_) == std::get<std::shared_ptr<Array>>(o.v_);
    case Kind::Object: return asObject() == o.asObject();
    case Kind::Xml: return std::get<XmlText>(v_).text == std::get<XmlText>(o.v_).text
        && std::get<XmlText>(v_).document == std::get<XmlText>(o.v_).document;
    default: return false;
    }
}

// ---------------------------------------------------------------- deep equality

namespace {
// The pairs of containers whose comparison has begun but not finished, that is, those on the
// current path of the walk.
struct EqState {
    QSet<QPair<const void*, const void*>> active;
};

bool deepEq(const Value& a, const Value& b, EqState& st);

bool membersEq(const Members& x, const Members& y, EqState& st)
{
    // Names are unique within a Members, so equal sizes plus finding each name of x in y are
    // enough. Order does not count: {a:1, b:2} equals {b:2, a:1}.
    if (x.size() != y.size()) return false;
    for (const auto& [k, v] : x) {
        const Value* w = y.find(k);
        if (!w || !deepEq(v, *w, st)) return false;
    }
    return true;
}

bool arraysEq(const Array& x, const Array& y, EqState& st)
{
    if (x.kind() != y.kind() || x.length() != y.length()) return false;
    // The element type name counts only for object vectors and the fixed flag only for vectors;
    // neither is looked at for other arrays.
    if (x.kind() == Array::Kind::VectorObject && x.vectorTypeName() != y.vectorTypeName()) return false;
    if (x.isVector() && x.fixed() != y.fixed()) return false;
    for (size_t i = 0; i < x.length(); ++i)
        if (!deepEq(x.items()[i], y.items()[i], st)) return false;
    return membersEq(x.associative(), y.associative(), st);
}

bool objectsEq(const Object& x, const Object& y, EqState& st)
{
    if (x.className() != y.className()) return false;
    // The wrapped list or object is compared as any member is, so that a
    // wrapper that holds itself (a peer can send one) ends the walk.
    if (auto cx = dynamic_cast<const ArrayCollection*>(&x)) {
        auto cy = dynamic_cast<const ArrayCollection*>(&y);
        // Equal class names do not prove equal C++ types: a generic Object can carry the same
        // alias, and then the cast of y gives null and the answer is false.
        return cy && deepEq(Value(cx->source()), Value(cy->source()), st);
    }
    if (auto px = dynamic_cast<const ObjectProxy*>(&x)) {
        auto py = dynamic_cast<const ObjectProxy*>(&y);
        return py && deepEq(Value(px->object()), Value(py->object()), st);
    }
    if (auto dx = dynamic_cast<const Dictionary*>(&x)) {
        auto dy = dynamic_cast<const Dictionary*>(&y);
        if (!dy || dx->entries().size() != dy->entries().size()) return false;
        // Entries are compared pair by pair in stored order, so the same entries in another order
        // make two dictionaries unequal, unlike dynamic members.
        for (size_t i = 0; i < dx->entries().size(); ++i)
            if (!deepEq(dx->entries()[i].first, dy->entries()[i].first, st)
                || !deepEq(dx->entries()[i].second, dy->entries()[i].second, st))
                return false;
        return true;
    }
    const QStringList sx = x.sealedMembers();
    // Sealed names must match in order as well as in content.
    if (sx != y.sealedMembers()) return false;
    for (const QString& n : sx)
        if (!deepEq(x.get(n), y.get(n), st)) return false;
    return membersEq(x.dynamicMembers(), y.dynamicMembers(), st);
}

bool deepEq(const Value& a, const Value& b, EqState& st)
{
    if (a.isNumeric() && b.isNumeric()) {
        const double x = a.asNumber(), y = b.asNumber();
        // Two NaNs count as equal here, unlike in operator==, so a structure holding NaN can equal
        // its copy. Invalid dates below follow the same rule, as their dateMs is NaN.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Value::Kind::Date: {
        const double x = a.dateMs(), y = b.dateMs();
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    case Value::Kind::Bytes: return a.asBytes()->data() == b.asBytes()->data();
    case Value::Kind::Array:
    case Value::Kind::Object: {
        // The kind is tested first because asArray would open a collection and give the address of
        // its inner list instead of the wrapper's own.
        const void* pa = a.isArray() ? static_cast<const void*>(a.asArray().get()) : a.asObject().get();
        const void* pb = b.isArray() ? static_cast<const void*>(b.asArray().get()) : b.asObject().get();
        if (pa == pb) return true;
        const auto key = qMakePair(pa, pb);
        // Meeting a pair again means both sides loop back in step. Assuming true here ends the
        // recursion without hiding a difference, because the comparison further up still checks
        // the remaining members.
        if (st.active.contains(key)) return true;  // already being compared further up
        st.active.insert(key);
        const bool eq = a.isArray() ? arraysEq(*a.asArray(), *b.asArray(), st)
                                    : objectsEq(*a.asObject(), *b.asObject(), st);
        st.active.remove(key);
        return eq;
    }
    default: return a == b;
    }
}

void dumpTo(const Value& v, QString& out, QSet<const void*>& seen);

void dumpString(const QString& s, QString& out)
{
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20) out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else out += c;
        }
    }
    out += QLatin1Char('"');
}

// The caller passes first by reference, so the commas run on from what it has already written: an
// array with item 1 and a named member a of 2 prints as [1,"a":2].
void dumpMembers(const Members& m, QString& out, QSet<const void*>& seen, bool& first)
{
    for (const auto& [k, val] : m) {
        if (!first) out += QLatin1Char(',');
        first = false;
        dumpString(k, out);
        out += QLatin1Char(':');
        dumpTo(val, out, seen);
    }
}

void dumpTo(const Value& v, QString& out, QSet<const void*>& seen)
{
    switch (v.kind()) {
    case Value::Kind::Undefined: out += QLatin1String("undefined"); return;
    case Value::Kind::Null: out += QLatin1String("null"); return;
    case Value::Kind::Bool: out += v.asBool() ? QLatin1String("true") : QLatin1String("false"); return;
    case Value::Kind::Int: out += QString::number(v.asInt()); return;
    // The suffix d tells a Number from an Int of the same value.
    case Value::Kind::Number: out += Value::numberToString(v.asNumber()) + QLatin1Char('d'); return;
    case Value::Kind::String: dumpString(v.asString(), out); return;
    case Value::Kind::Date:
        out += QLatin1String("Date(") + Value::numberToString(v.dateMs()) + QLatin1Char(')');
        return;
    case Value::Kind::Bytes:
        out += QLatin1String("Bytes(") + QString::fromLatin1(v.asBytes()->data().toHex()) + QLatin1Char(')');
        return;
    case Value::Kind::Xml:
        out += v.isXmlDocument() ? QLatin1String("XmlDoc(") : QLatin1String("Xml(");
        dumpString(v.xmlText(), out);
        out += QLatin1Char(')');
        return;
    case Value::Kind::Array: {
        auto a = v.asArray();
        // seen holds only the containers still being printed, so an array that contains itself
        // prints as [<cycle>].
        if (seen.contains(a.get())) { out += QLatin1String("<cycle>"); return; }
        seen.insert(a.get());
        out += QLatin1Char('[');
        bool first = true;
        for (const Value& it : a->items()) {
            if (!first) out += QLatin1Char(',');
            first = false;
            dumpTo(it, out, seen);
        }
        dumpMembers(a->associative(), out, seen, first);
        out += QLatin1Char(']');
        // Taken out again on the way back, so a container that is shared but not cyclic is printed
        // in full at each place.
        seen.remove(a.get());
        return;
    }
    case Value::Kind::Object: {
        auto o = v.asObject();
        if (seen.contains(o.get())) { out += QLatin1String("<cycle>"); return; }
        seen.insert(o.get());
        const QString cls = o->className();
        out += cls.isEmpty() ? QString() : cls;
        out += QLatin1Char('{');
        bool first = true;
        // For the two wrappers and for Dictionary only the wrapped value or the entries are
        // printed; sealed and dynamic members appear for other objects alone.
        if (auto c = dynamic_cast<const ArrayCollection*>(o.get())) {
            out += QLatin1String("\"source\":");
            dumpTo(Value(c->source()), out, seen);
        } else if (auto p = dynamic_cast<const ObjectProxy*>(o.get())) {
            out += QLatin1String("\"object\":");
            dumpTo(Value(p->object()), out, seen);
        } else if (auto d = dynamic_cast<const Dictionary*>(o.get())) {
            for (const auto& [k, val] : d->entries()) {
                if (!first) out += QLatin1Char(',');
                first = false;
                dumpTo(k, out, seen);
                out += QLatin1Char(':');
                dumpTo(val, out, seen);
            }
        } else {
            for (const QString& n : o->sealedMembers()) {
                if (!first) out += QLatin1Char(',');
                first = false;
                dumpString(n, out);
                out += QLatin1Char(':');
                dumpTo(o->get(n), out, seen);
            }
            dumpMembers(o->dynamicMembers(), out, seen, first);
        }
        out += QLatin1Char('}');
        seen.remove(o.get());
        return;
    }
    }
}
} // namespace

bool deepEquals(const Value& a, const Value& b)
{
    EqState st;
    return deepEq(a, b, st);
}

// Empties one container without descending into its members. Everybody who shares the container
// sees it empty, so it is meant for graphs nobody uses any more.
void clearContainer(const Value& v)
{
    // isArray and not asArray: a collection must have its own link to the list cut, not merely
    // have that list emptied.
    if (v.isArray()) {
        auto a = v.asArray();
        a->items().clear();
        a->associative().clear();
        return;
    }
    auto o = v.asObject();
    if (!o) return;
    if (auto c = std::dynamic_pointer_cast<ArrayCollection>(o)) c->setSource(nullptr);
    if (auto p = std::dynamic_pointer_cast<ObjectProxy>(o)) p->setObject(nullptr);
    if (auto d = std::dynamic_pointer_cast<Dictionary>(o)) d->entries().clear();
    // Sealed names stay declared; setting their values to undefined drops the references they
    // held.
    for (const QString& n : o->sealedMembers()) o->set(n, Value());
    o->dynamicMembers().clear();
}

namespace {
// Every array and object reachable from `root`, each once.
std::vector<Value> reachable(const Value& root, QSet<const void*>& seen)
{
    // An explicit stack replaces recursion, so deep nesting does not use up the call stack.
    std::vector<Value> todo{root};
    std::vector<Value> found;
    while (!todo.empty()) {
        Value v = std::move(todo.back());
        todo.pop_back();
        if (v.isArray()) {
            auto a = v.asArray();
            // Checked when a value is taken off the stack, since the same container may have been
            // pushed several times; this also ends cycles.
            if (seen.contains(a.get())) continue;
            seen.insert(a.get());
            found.push_back(v);
            for (const auto& it : a->items()) todo.push_back(it);
            for (const auto& [k, it] : a->associative()) todo.push_back(it);
        } else if (v.isObject()) {
            auto o = v.asObject();
            if (seen.contains(o.get())) continue;
            seen.insert(o.get());
            found.push_back(v);
            // What a wrapper holds is pushed as a value of its own, so the inner list or object is
            // found and later cleared separately.
            if (auto c = std::dynamic_pointer_cast<ArrayCollection>(o)) todo.push_back(Value(c->source()));
            if (auto p = std::dynamic_pointer_cast<ObjectProxy>(o)) todo.push_back(Value(p->object()));
            if (auto d = std::dynamic_pointer_cast<Dictionary>(o)) {
                for (const auto& [k, it] : d->entries()) {
                    // Dictionary keys can be containers too, so they are followed like the values.
                    todo.push_back(k);
                    todo.push_back(it);
                }
            }
            for (const QString& n : o->sealedMembers()) todo.push_back(o->get(n));
            for (const auto& [k, it] : o->dynamicMembers()) todo.push_back(it);
        }
    }
    return found;
}

// Gives the same address that reachable puts into its set, without opening wrappers; nullptr for
// kinds that are neither array nor object.
const void* containerOf(const Value& v)
{
    if (v.isArray()) return v.asArray().get();
    if (v.isObject()) return v.asObject().get();
    return nullptr;
}
} // namespace

void releaseGraph(const Value& root)
{
    QSet<const void*> seen;
    // The whole list is gathered before the first clear, since clearing cuts the links the walk
    // follows. It holds a reference to each container until the loop ends, so clearing one does
    // not destroy another that is still to come.
    for (const Value& v : reachable(root, seen)) clearContainer(v);
}

// Clears the pool's containers that root does not lead to. With root holding A and a pool of A, B
// and C, where B and C refer to each other, B and C are emptied and A is kept. Containers that are
// missing from the pool are not cleared, even when only a cleared one refers to them.
void releaseUnreachable(const Value& root, const std::vector<Value>& pool)
{
    QSet<const void*> seen;
    (void)reachable(root, seen);
    for (const Value& v : pool) {
        const void* c = containerOf(v);
        if (c && !seen.contains(c)) clearContainer(v);
    }
}

QString Value::dump() const
{
    QString out;
    QSet<const void*> seen;
    dumpTo(*this, out, seen);
    return out;
}

// ---------------------------------------------------------------- Members

namespace {
// Up to this many members a scan is cheaper than a hash index: the scan
// compares sizes first and most names differ in size or share the decoder's
// text (same data), while an index costs allocations, a copy of every name
// and a walk of its buckets when the object goes.
constexpr std::size_t kIndexFrom = 16;

inline bool sameName(const QString& a, const QString& b) noexcept
{
    // Equal size and the same data pointer prove equal text without reading it; the characters are
    // compared only when the pointers differ.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}
} // namespace

// An empty index means a small store, which is scanned; otherwise the index gives the position in
// entries_. The returned pointer is valid only until a member is added or removed, since entries_
// may then move its elements.
const Value* Members::find(const QString& name) const
{
    if (!index_.isEmpty()) {
        auto it = index_.constFind(name);
        return it == index_.constEnd() ? nullptr : &entries_[static_cast<size_t>(it.value())].second;
    }
    for (const auto& e : entries_)
        if (sameName(e.first, name)) return &e.second;
    return nullptr;
}

Value* Members::find(const QString& name)
{
    return const_cast<Value*>(static_cast<const Members*>(this)->find(name));
}

Value Members::value(const QString& name) const
{
    const Value* v = find(name);
    // An absent name and a member that holds undefined give the same result; find tells them
    // apart.
    return v ? *v : Value();
}

void Members::set(const QString& name, const Value& v)
{
    // Replacing a value keeps the member's place in the order and leaves the index valid.
    if (Value* cur = find(name)) {
        *cur = v;
        return;
    }
    entries_.emplace_back(name, v);
    if (entries_.size() > kIndexFrom) {
        // The 17th member triggers the build, which covers all entries so far including the new
        // one; from the 18th on only the new position is added.
        if (index_.isEmpty()) rebuildIndex();
        else index_.insert(name, static_cast<int>(entries_.size() - 1));
    }
}

bool Members::remove(const QString& name)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == name) {
            entries_.erase(it);
            // Erasing shifts every later entry down by one, so the stored positions are stale.
            // Going from 17 members to 16 leaves the index empty, and find scans again.
            index_.clear();
            if (entries_.size() > kIndexFrom) rebuildIndex();
            return true;
        }
    }
    return false;
}

void Members::clear()
{
    entries_.clear();
    // Must go together with the entries: a leftover index would send find to positions that no
    // longer exist.
    index_.clear();
}

QStringList Members::names() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(entries_.size()));
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

void Members::rebuildIndex()
{
    // Starts from nothing, so no position from an earlier layout survives.
    index_.clear();
    index_.reserve(static_cast<qsizetype>(entries_.size()));
    for (size_t i = 0; i < entries_.size(); ++i) index_.insert(entries_[i].first, static_cast<int>(i));
}

} // namespace rt
