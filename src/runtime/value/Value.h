#pragma once
// The dynamic value of the program: undefined, null, boolean, int, number,
// text, date, bytes, array, object (anonymous or typed) and XML text.
// Arrays, objects and byte arrays are shared by reference (shared_ptr);
// everything else is a plain value. Conversions follow ActionScript 3.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Array;
class ByteArray;
class Object;

class Value {
public:
    enum class Kind { Undefined, Null, Bool, Int, Number, String, Date, Bytes, Array, Object, Xml };

    // Construction. A default Value is undefined.
    Value() noexcept = default;
    Value(std::nullptr_t) noexcept;
    Value(bool b) noexcept;
    Value(int i) noexcept;
    Value(unsigned i) noexcept;                // Int when it fits, else Number
    Value(long i) noexcept;                    // Int when it fits, else Number
    Value(unsigned long i) noexcept;
    Value(long long i) noexcept;
    Value(unsigned long long i) noexcept;
    Value(double d) noexcept;
    Value(const char* utf8);
    Value(const QString& s);
    Value(QString&& s) noexcept;
    Value(const QDateTime& d);                 // kept as a UTC instant; invalid = NaN date
    Value(std::shared_ptr<ByteArray> b) noexcept;
    Value(std::shared_ptr<Array> a) noexcept;
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(std::shared_ptr<T> o) noexcept : v_(std::static_pointer_cast<Object>(std::move(o)))
    {
        if (!std::get<std::shared_ptr<Object>>(v_)) v_ = NullTag{};
    }
    template <class T>
    Value(T*) = delete;                        // no pointer-to-bool surprises

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }
    static Value xml(const QString& text, bool legacyDocument = false);
    static Value bytes(const QByteArray& data);
    static Value array(std::vector<Value> items = {});
    static Value object();                      // a new anonymous object
    static Value dateFromMs(double msSinceEpoch); // NaN/out of range -> invalid date
    // The value closest to `d` as AMF3 would send it: Int for integral
    // values inside the 29-bit range, Number otherwise (keeps -0 a Number).
    static Value number(double d);

    Kind kind() const noexcept;
    bool isUndefined() const noexcept { return kind() == Kind::Undefined; }
    bool isNull() const noexcept { return kind() == Kind::Null; }
    bool isNullOrUndefined() const noexcept { return isNull() || isUndefined(); }
    bool isBool() const noexcept { return kind() == Kind::Bool; }
    bool isInt() const noexcept { return kind() == Kind::Int; }
    bool isNumber() const noexcept { return kind() == Kind::Number; }  // double only
    bool isNumeric() const noexcept { return isInt() || isNumber(); }
    bool isString() const noexcept { return kind() == Kind::String; }
    bool isDate() const noexcept { return kind() == Kind::Date; }
    bool isBytes() const noexcept { return kind() == Kind::Bytes; }
    bool isArray() const noexcept { return kind() == Kind::Array; }
    bool isObject() const noexcept { return kind() == Kind::Object; }
    bool isXml() const noexcept { return kind() == Kind::Xml; }

    // ActionScript conversions.
    bool toBool() const;
    double toNumber() const;
    qint32 toInt() const;                      // ToInt32
    quint32 toUInt() const;                    // ToUint32
    QString toString() const;

    // Direct access without conversion; a wrong kind gives the empty value
    // of the asked type (false, 0, "", invalid date, nullptr).
    bool asBool() const noexcept;
    qint32 asInt() const noexcept;
    double asNumber() const noexcept;          // Int or Number as double, else NaN
    const QString& asString() const noexcept;
    QDateTime asDate() const;                  // UTC
    double dateMs() const noexcept;            // ms since epoch, NaN for invalid / not a date
    std::shared_ptr<ByteArray> asBytes() const noexcept;
    std::shared_ptr<Object> asObject() const noexcept;
    // The list a value holds, however a peer sent it: an Array itself, the
    // `source` of an ArrayCollection / ArrayList, or such a collection inside
    // an ObjectProxy; nullptr for anything else. This is the one way to read
    // a list out of an answer: isArray() tells only the AMF array kind.
    std::shared_ptr<Array> asArray() const noexcept;
    template <class T>
    std::shared_ptr<T> as() const noexcept { return std::dynamic_pointer_cast<T>(asObject()); }
    QString xmlText() const;
    bool isXmlDocument() const noexcept;       // AMF3 legacy XMLDocument rather than E4X XML

    // Member of an object or key of an array's associative part; undefined otherwise.
    Value get(const QString& name) const;

    // Deep copy: arrays, objects and byte arrays are copied, keeping shared
    // parts shared and cycles as cycles.
    Value deepCopy() const;

    // Structural for scalars (Int and Number compare by value; NaN != NaN),
    // identity for arrays, objects and byte arrays.
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

    // Shortest round-trip text of a number as ActionScript prints it.
    static QString numberToString(double d);
    // Number(text) of ActionScript: blank -> 0, non-number -> NaN.
    static double stringToNumber(const QString& s);
    // ToInt32 / ToUint32
    static qint32 toInt32(double d) noexcept;
    static quint32 toUint32(double d) noexcept;

    // A compact JSON-like text for logs and test messages.
    QString dump() const;

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    struct XmlText {
        QString text;
        bool document = false;
    };
    std::variant<std::monostate, NullTag, bool, qint32, double, QString, QDateTime,
                 std::shared_ptr<ByteArray>, std::shared_ptr<Array>, std::shared_ptr<Object>,
                 XmlText>
        v_;
};

// Deep structural equality: scalars as operator== except NaN equals NaN and
// Int 1 equals Number 1; arrays, objects (class name, members) and bytes by
// content. Cycles are handled.
bool deepEquals(const Value& a, const Value& b);

// Empties every array, object and collection reachable from `root` (sealed
// members are set to undefined through Object::set), so that a graph with
// cycles, which shared pointers cannot free by themselves, is released.
void releaseGraph(const Value& root);
// Empties every array and object of `pool` that cannot be reached from
// `root`: what a decoder read but its receiver dropped (a typed field that
// kept only a number or text made from it), which may hold a cycle.
void releaseUnreachable(const Value& root, const std::vector<Value>& pool);
// Empties this one array / object only.
void clearContainer(const Value& v);

// Members of an object or the associative part of an array, kept in
// insertion order, with a hash index once there are many.
class Members {
public:
    using Entry = std::pair<QString, Value>;

    const Value* find(const QString& name) const;
    Value* find(const QString& name);
    bool contains(const QString& name) const { return find(name) != nullptr; }
    Value value(const QString& name) const;    // undefined when absent
    void set(const QString& name, const Value& v);
    bool remove(const QString& name);
    void clear();
    void reserve(std::size_t n) { entries_.reserve(n); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    QStringList names() const;
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    std::vector<Entry>::iterator begin() { return entries_.begin(); }
    std::vector<Entry>::iterator end() { return entries_.end(); }
    const Entry& at(std::size_t i) const { return entries_[i]; }
    Entry& at(std::size_t i) { return entries_[i]; }

private:
    void rebuildIndex();
    std::vector<Entry> entries_;
    QHash<QString, int> index_;                // used once entries_ is large
};

} // namespace rt
