#pragma once
// The record mechanism.
//
// A record class declares its wire alias and each of its fields once, in an
// X-macro list; that one list gives the typed accessors, the field table (name,
// kind, default, cache tags), the AMF members, by-name get/set/has, toJson and
// clone. See BaseEntity.h / EntityInfo.h for small examples.
//
//   #define MODEL_FIELDS_Foo(F)  <- one line per field, each ending in a backslash
//       F(Text,     code,    setCode)
//       F(Text,     sta,     setSta, "R")
//       F(Decimal,  amount,  setAmount)
//       F(Int,      itemNum, setItemNum, 0, model::Transient)
//       F(Rec<User>, user,   setUser)
//       F(ListOf<PosDetail>, list1, setList1)
//   class Foo : public OperationInfo {
//       MODEL_RECORD(Foo, OperationInfo, "com.zarvelle.entity.Foo", MODEL_FIELDS_Foo)
//   };
//
// Field entry: F(kind, getter, setter [, default [, tags]]). Kinds live in
// model::kind (Text, Int, Number, Decimal, Bool, DateTime, Bytes, List,
// ListOf<T>, Rec<T>, Any). A text or decimal field without default is absent
// (null); pass model::absent as the default to give tags without a default.
// A getter that would be a C++ keyword takes a trailing "_" (operator_,
// setter setOperator); the property name is the word without it.

#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "runtime/value/Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace model {

class Record;
class BaseEntity;

enum class FieldKind { Text, Int, Number, Decimal, Bool, DateTime, Bytes, List, Record, Any };

QString fieldKindName(FieldKind k);

// Cache and wire tags of a field.
enum FieldTag : unsigned {
    NoTag = 0,
    Id = 1u << 0,            // identity column (primary key) of the local table
    AutoIncrement = 1u << 1, // the database assigns the identity
    Transient = 1u << 2,     // kept and cached, but not sent on the wire (not an AMF member)
};

struct RecordInfo;
using ElementInfoFn = const RecordInfo& (*)();

struct Absent {};
inline constexpr Absent absent{};

struct FieldInfo {
    QString name;               // property name (and column name)
    FieldKind kind = FieldKind::Any;
    rt::Value defaultValue;     // null for "no default"
    unsigned tags = NoTag;
    // Record / ListOf<T> fields: the element record class (call it), else nullptr.
    const RecordInfo& (*elementInfo)() = nullptr;
    int slot = -1;              // position in the record's field list (inherited first)

    bool isId() const { return tags & Id; }
    bool isAutoIncrement() const { return tags & AutoIncrement; }
    bool isTransient() const { return tags & Transient; }
};

struct IndexDef {
    QString key;     // e.g. "index_1"
    QString columns; // comma-separated column list, as written
};

// Static description of one record class (built once per class).
struct RecordInfo {
    QString alias;            // wire alias, "" for the bases that never travel alone
    QString name;             // class name without package ("PosMaster")
    const RecordInfo* base = nullptr;
    bool isEntity = false;    // derives from BaseEntity (nested in toJson)
    std::vector<FieldInfo> fieldList;   // all fields, inherited first, in declaration order
    std::vector<IndexDef> indexes;      // class-level Index tags (own class only)
    QStringList wireMembers;            // AMF sealed members: non-transient fields in order
    QHash<QString, int> slotByName;
    std::function<std::shared_ptr<Record>()> factory;

    const std::vector<FieldInfo>& fields() const { return fieldList; }
    const FieldInfo* field(const QString& n) const
    {
        auto it = slotByName.constFind(n);
        return it == slotByName.constEnd() ? nullptr : &fieldList[size_t(*it)];
    }
    const FieldInfo* idField() const;
    bool inherits(const RecordInfo& other) const;
    std::shared_ptr<Record> create() const { return factory ? factory() : nullptr; }
};

// Every class that was registered (registerRecord<T>()), by class name and by alias.
const RecordInfo* recordInfoByName(const QString& className);
const RecordInfo* recordInfoByAlias(const QString& alias);
std::vector<const RecordInfo*> registeredRecordInfos();
// Forgets the registered record table (the rt::ClassRegistry is reset on its own); for tests.
void resetRegisteredRecords();

namespace kind {
struct Text {};
struct Int {};
struct Number {};
struct Decimal {};
struct Bool {};
struct DateTime {};
struct Bytes {};
struct List {};
struct Any {};
template<class T> struct Rec {};
template<class T> struct ListOf {};
} // namespace kind

namespace detail {
rt::Value coerceText(const rt::Value& v);
// A non-null empty text.
const QString& emptyText();
rt::Value coerceNumber(const rt::Value& v);
rt::Value coerceDate(const rt::Value& v);
} // namespace detail

template<class K> struct FieldTraits;

template<> struct FieldTraits<kind::Text> {
    static constexpr FieldKind fieldKind = FieldKind::Text;
    using Get = QString;
    using Param = const QString&;
    // Absent is a null QString; a text value is never null, also when empty.
    static QString get(const rt::Value& v)
    {
        if (v.isNullOrUndefined())
            return QString();
        QString s = v.toString();
        return s.isNull() ? detail::emptyText() : s;
    }
    static rt::Value toValue(const QString& s) { return s.isNull() ? rt::Value::null() : rt::Value(s); }
    static rt::Value coerce(const rt::Value& v) { return detail::coerceText(v); }
    static rt::Value defaultOf(Absent) { return rt::Value::null(); }
    static rt::Value defaultOf(const char* s) { return rt::Value(QString::fromUtf8(s)); }
    static rt::Value defaultOf(const QString& s) { return toValue(s); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<> struct FieldTraits<kind::Decimal> : FieldTraits<kind::Text> {
    static constexpr FieldKind fieldKind = FieldKind::Decimal;
};

template<> struct FieldTraits<kind::Int> {
    static constexpr FieldKind fieldKind = FieldKind::Int;
    using Get = int;
    using Param = int;
    static int get(const rt::Value& v) { return v.toInt(); }
    static rt::Value toValue(int i) { return rt::Value(i); }
    static rt::Value coerce(const rt::Value& v) { return rt::Value(v.toInt()); }
    static rt::Value defaultOf(Absent) { return rt::Value(0); }
    static rt::Value defaultOf(int i) { return rt::Value(i); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<> struct FieldTraits<kind::Number> {
    static constexpr FieldKind fieldKind = FieldKind::Number;
    using Get = double;
    using Param = double;
    static double get(const rt::Value& v) { return v.toNumber(); }
    static rt::Value toValue(double d) { return rt::Value(d); }
    static rt::Value coerce(const rt::Value& v) { return detail::coerceNumber(v); }
    static rt::Value defaultOf(Absent) { return rt::Value(std::numeric_limits<double>::quiet_NaN()); }
    static rt::Value defaultOf(double d) { return rt::Value(d); }
    static rt::Value defaultOf(int d) { return rt::Value(double(d)); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<> struct FieldTraits<kind::Bool> {
    static constexpr FieldKind fieldKind = FieldKind::Bool;
    using Get = bool;
    using Param = bool;
    static bool get(const rt::Value& v) { return v.toBool(); }
    static rt::Value toValue(bool b) { return rt::Value(b); }
    static rt::Value coerce(const rt::Value& v) { return rt::Value(v.toBool()); }
    static rt::Value defaultOf(Absent) { return rt::Value(false); }
    static rt::Value defaultOf(bool b) { return rt::Value(b); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<> struct FieldTraits<kind::DateTime> {
    static constexpr FieldKind fieldKind = FieldKind::DateTime;
    using Get = QDateTime;
    using Param = const QDateTime&;
    static QDateTime get(const rt::Value& v) { return v.isDate() ? v.asDate() : QDateTime(); }
    static rt::Value toValue(const QDateTime& d) { return d.isValid() ? rt::Value(d) : rt::Value::null(); }
    static rt::Value coerce(const rt::Value& v) { return detail::coerceDate(v); }
    static rt::Value defaultOf(Absent) { return rt::Value::null(); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<> struct FieldTraits<kind::Bytes> {
    static constexpr FieldKind fieldKind = FieldKind::Bytes;
    using Get = std::shared_ptr<rt::ByteArray>;
    using Param = std::shared_ptr<rt::ByteArray>;
    static Get get(const rt::Value& v) { return v.asBytes(); }
    static rt::Value toValue(const Param& b) { return b ? rt::Value(b) : rt::Value::null(); }
    static rt::Value coerce(const rt::Value& v) { return v.isUndefined() ? rt::Value::null() : v; }
    static rt::Value defaultOf(Absent) { return rt::Value::null(); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

// A list keeps the value it was given (an Array, or a collection the server
// sent) so that it goes back the same way; the getter answers the Array.
template<> struct FieldTraits<kind::List> {
    static constexpr FieldKind fieldKind = FieldKind::List;
    using Get = std::shared_ptr<rt::Array>;
    using Param = std::shared_ptr<rt::Array>;
    static Get get(const rt::Value& v) { return v.asArray(); }
    static rt::Value toValue(const Param& a) { return a ? rt::Value(a) : rt::Value::null(); }
    static rt::Value coerce(const rt::Value& v) { return v.isUndefined() ? rt::Value::null() : v; }
    static rt::Value defaultOf(Absent) { return rt::Value::null(); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<class T> struct FieldTraits<kind::ListOf<T>> : FieldTraits<kind::List> {
    static ElementInfoFn elementInfo() { return &T::staticInfo; }
};

template<> struct FieldTraits<kind::Any> {
    static constexpr FieldKind fieldKind = FieldKind::Any;
    using Get = rt::Value;
    using Param = const rt::Value&;
    static rt::Value get(const rt::Value& v) { return v; }
    static rt::Value toValue(const rt::Value& v) { return v; }
    static rt::Value coerce(const rt::Value& v) { return v.isUndefined() ? rt::Value::null() : v; }
    static rt::Value defaultOf(Absent) { return rt::Value::null(); }
    static ElementInfoFn elementInfo() { return nullptr; }
};

template<class T> struct FieldTraits<kind::Rec<T>> {
    static constexpr FieldKind fieldKind = FieldKind::Record;
    using Get = std::shared_ptr<T>;
    using Param = std::shared_ptr<T>;
    static Get get(const rt::Value& v) { return v.as<T>(); }
    static rt::Value toValue(const Param& r) { return rt::Value(r); }
    // Any object is kept (also one of an unknown class), so it goes back unchanged.
    static rt::Value coerce(const rt::Value& v) { return v.isUndefined() ? rt::Value::null() : v; }
    static rt::Value defaultOf(Absent) { return rt::Value::null(); }
    static ElementInfoFn elementInfo() { return &T::staticInfo; }
};

template<class K, class D>
FieldInfo makeField(const char* name, const D& def, unsigned tags = NoTag)
{
    FieldInfo f;
    f.name = QString::fromLatin1(name);
    // A getter named after a C++ keyword carries a trailing "_" (operator_):
    // the property keeps the plain name.
    if (f.name.endsWith(QLatin1Char('_')))
        f.name.chop(1);
    f.kind = FieldTraits<K>::fieldKind;
    f.defaultValue = FieldTraits<K>::defaultOf(def);
    f.tags = tags;
    f.elementInfo = FieldTraits<K>::elementInfo();
    return f;
}
template<class K>
FieldInfo makeField(const char* name) { return makeField<K>(name, absent); }

// Base of every record: keeps one value per declared field plus the dynamic
// members (inherited from rt::Object) that the class does not declare.
class Record : public rt::Object {
public:
    using IndexOwner_ = Record;
    static constexpr int kFieldCount = 0;
    static const RecordInfo& staticInfo();

    ~Record() override;

    const RecordInfo& recordInfo() const { return *info_; }

    // rt::Object
    QString className() const override { return info_->alias; }
    QStringList sealedMembers() const override { return info_->wireMembers; }
    bool isDynamic() const override;
    rt::Value get(const QString& name) const override;
    void set(const QString& name, const rt::Value& v) override;
    // The declared field's slot; a class that sets its fields otherwise
    // (overrides set) answers -1 and is set by name.
    int memberSlot(const QString& name) const override;
    void setMember(int slot, const QString& name, rt::Value&& v) override;
    bool has(const QString& name) const override;
    std::shared_ptr<rt::Object> clone() const override;

    // Typed deep copy.
    template<class T> std::shared_ptr<T> cloneAs() const { return std::dynamic_pointer_cast<T>(clone()); }

    // The JSON text of the record (see Record.cpp). The text is kept and
    // given again until a field of this record, or of an entity record
    // written inside it, is written.
    QString toJson() const;

    // Whether the declared field `name` holds no value (null).
    bool isAbsent(const QString& name) const;

    // Value of the i-th declared field (FieldInfo::slot).
    const rt::Value& fieldValue(int i) const { return slots_[size_t(i)]; }
    void setFieldValue(int i, const rt::Value& v) { assignField(i, v); }
    void setFieldValue(int i, rt::Value&& v) { assignField(i, std::move(v)); }

    // The declared field `name` read as a decimal (absent or not a number: 0).
    rt::Decimal decimalOf(const QString& name) const;

    // Property-change notice (bindable records): called after a declared
    // field changed its value, through a setter or set(). Copies made by
    // clone() have no listeners.
    using ChangeListener = std::function<void(Record& record, const QString& field)>;
    int addChangeListener(ChangeListener fn);
    void removeChangeListener(int id);

    static std::vector<IndexDef> ownIndexes() { return {}; }

protected:
    explicit Record(const RecordInfo& info);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

private:
    template<class V> void assignField(int i, V&& v)
    {
        rt::Value& slot = slots_[size_t(i)];
        if (listeners_.empty()) {
            slot = std::forward<V>(v);
            written_ = ++s_lastWrite;
            return;
        }
        if (slot == v)
            return;
        slot = std::forward<V>(v);
        written_ = ++s_lastWrite;
        notifyChange(info_->fieldList[size_t(i)].name);
    }
    void notifyChange(const QString& field);
    QString buildJson() const;
    // The latest write stamp of this record and the entity records inside
    // it, as toJson writes them.
    std::uint64_t jsonStamp() const;

    // Every field write takes the next stamp; the program's records live on
    // its one thread.
    static inline std::uint64_t s_lastWrite = 0;

    const RecordInfo* info_;
    std::uint64_t written_ = ++s_lastWrite;
    mutable QString json_;
    mutable std::uint64_t jsonStamp_ = 0;
    std::vector<rt::Value> slots_;
    std::vector<std::pair<int, ChangeListener>> listeners_;
    int nextListenerId_ = 1;
};

namespace detail {
RecordInfo buildInfo(const QString& alias, const QString& name, const RecordInfo* base,
                     std::vector<FieldInfo> own, std::vector<IndexDef> indexes, bool isEntity,
                     std::function<std::shared_ptr<Record>()> factory);
}

// Typed view of a list value: the elements that are records of class T.
template<class T>
std::vector<std::shared_ptr<T>> recordsOf(const std::shared_ptr<rt::Array>& a)
{
    std::vector<std::shared_ptr<T>> out;
    if (!a)
        return out;
    for (const rt::Value& v : a->items())
        if (auto r = v.as<T>())
            out.push_back(std::move(r));
    return out;
}

// A list value holding the given records, in order.
template<class T>
std::shared_ptr<rt::Array> listOf(const std::vector<std::shared_ptr<T>>& records)
{
    auto a = std::make_shared<rt::Array>();
    for (const auto& r : records)
        a->push(rt::Value(r));
    return a;
}

// Registers T's alias with rt::ClassRegistry and T in the record table.
void registerRecordInfo(const RecordInfo& info);
template<class T>
void registerRecord()
{
    registerRecordInfo(T::staticInfo());
}

} // namespace model

// ---- declaration macros -------------------------------------------------

#define MODEL_DETAIL_SLOT(K, n, S, ...) slot_##n,
#define MODEL_DETAIL_FIELD(K, n, S, ...) \
    ::model::makeField<::model::kind::K>(#n __VA_OPT__(, ) __VA_ARGS__),
#define MODEL_DETAIL_ACCESSORS(K, n, S, ...)                                                     \
    ::model::FieldTraits<::model::kind::K>::Get n() const                                         \
    {                                                                                             \
        return ::model::FieldTraits<::model::kind::K>::get(fieldValue(slot_##n));                       \
    }                                                                                             \
    void S(::model::FieldTraits<::model::kind::K>::Param v)                                      \
    {                                                                                             \
        setFieldValue(slot_##n, ::model::FieldTraits<::model::kind::K>::toValue(v));                    \
    }

// MODEL_RECORD(Class, Base, "alias", FIELDS): put at the top of the class body.
// Leaves the class body in the public section.
#define MODEL_RECORD(Cls, BaseCls, aliasText, FIELDS)                                            \
public:                                                                                           \
    enum : int { kSlotBase_##Cls = BaseCls::kFieldCount - 1, FIELDS(MODEL_DETAIL_SLOT) kSlotEnd_##Cls }; \
    static constexpr int kFieldCount = kSlotEnd_##Cls;                                            \
    static const ::model::RecordInfo& staticInfo()                                                \
    {                                                                                             \
        static const ::model::RecordInfo info = ::model::detail::buildInfo(                       \
            QStringLiteral(aliasText), QStringLiteral(#Cls), &BaseCls::staticInfo(),              \
            std::vector<::model::FieldInfo>{FIELDS(MODEL_DETAIL_FIELD)},                          \
            std::is_same_v<Cls::IndexOwner_, Cls> ? Cls::ownIndexes()                    \
                                                           : std::vector<::model::IndexDef>{},    \
            std::is_base_of_v<::model::BaseEntity, Cls>,                                          \
            [] { return std::static_pointer_cast<::model::Record>(std::make_shared<Cls>()); });  \
        return info;                                                                              \
    }                                                                                             \
    static QString staticAlias() { return staticInfo().alias; }                                   \
    Cls() : BaseCls(staticInfo()) {}                                                              \
    FIELDS(MODEL_DETAIL_ACCESSORS)                                                                \
                                                                                                  \
protected:                                                                                        \
    explicit Cls(const ::model::RecordInfo& i) : BaseCls(i) {}                                    \
                                                                                                  \
public:

// MODEL_INDEXES({"index_1", "hotelGroupId,hotelId,code"}, ...): class-level Index tags.
#define MODEL_INDEXES(Cls, ...)                                                                  \
public:                                                                                           \
    using IndexOwner_ = Cls;                                                                      \
    static std::vector<::model::IndexDef> ownIndexes() { return {__VA_ARGS__}; }
