/*
 * Wraps an array or an object behind the Object interface, and offers a dictionary with the same
 * interface over a list of entries. The wrappers report no sealed members and are not dynamic,
 * because their content travels through writeExternal and readExternal. Constructors, setters and
 * readers replace null by an empty value, so the other methods use the wrapped pointer without a
 * check. The wrappers must stay default-constructible, since the factories in ClassRegistry create
 * them that way.
 */
#pragma once
// The externalizable Flex collection and proxy classes and the AMF3
// dictionary. They are registered under their aliases by ClassRegistry.

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

namespace rt {

// "flex.messaging.io.ArrayCollection" and "flex.messaging.io.ArrayList":
// externalizable wrappers whose body is one array, `source`.
class ArrayCollection : public Object {
public:
    static constexpr const char* kAlias = "flex.messaging.io.ArrayCollection";
    ArrayCollection() : source_(Array::make()) {}
    // The given array is shared with the caller, not copied; null gives a new empty one.
    explicit ArrayCollection(std::shared_ptr<Array> source)
        : source_(source ? std::move(source) : Array::make()) {}
    static std::shared_ptr<ArrayCollection> make(std::vector<Value> items = {})
    {
        return std::make_shared<ArrayCollection>(Array::make(std::move(items)));
    }

    const std::shared_ptr<Array>& source() const noexcept { return source_; }
    void setSource(std::shared_ptr<Array> s) { source_ = s ? std::move(s) : Array::make(); }
    std::size_t length() const noexcept { return source_->length(); }

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override { return {}; }
    bool isDynamic() const override { return false; }
    Value get(const QString& name) const override;   // "source", "length"
    void set(const QString& name, const Value& value) override;
    bool has(const QString& name) const override;
    bool isExternalizable() const override { return true; }
    void writeExternal(Amf3Writer& out) const override;
    void readExternal(Amf3Reader& in) override;
    std::shared_ptr<Object> clone() const override;

protected:
    // Never null: get and length() dereference it unchecked, so a subclass that assigns it must
    // keep this rule.
    std::shared_ptr<Array> source_;
};

// Differs from its base only in alias and clone. kAlias is not virtual, so className must be
// overridden as well, or the object would report the base alias.
class ArrayList : public ArrayCollection {
public:
    static constexpr const char* kAlias = "flex.messaging.io.ArrayList";
    using ArrayCollection::ArrayCollection;
    QString className() const override { return QString::fromLatin1(kAlias); }
    std::shared_ptr<Object> clone() const override;
};

// "flex.messaging.io.ObjectProxy": externalizable wrapper of one object;
// get/set/has reach the wrapped object's members.
class ObjectProxy : public Object {
public:
    static constexpr const char* kAlias = "flex.messaging.io.ObjectProxy";
    ObjectProxy() : object_(Object::make()) {}
    explicit ObjectProxy(std::shared_ptr<Object> o) : object_(o ? std::move(o) : Object::make()) {}

    const std::shared_ptr<Object>& object() const noexcept { return object_; }
    void setObject(std::shared_ptr<Object> o) { object_ = o ? std::move(o) : Object::make(); }

    QString className() const override { return QString::fromLatin1(kAlias); }
    QStringList sealedMembers() const override { return {}; }
    bool isDynamic() const override { return false; }
    // Members live in the wrapped object, so a change made through the proxy is visible to other
    // holders of that object.
    Value get(const QString& name) const override { return object_->get(name); }
    void set(const QString& name, const Value& value) override { object_->set(name, value); }
    bool has(const QString& name) const override { return object_->has(name); }
    bool remove(const QString& name) override { return object_->remove(name); }
    bool isExternalizable() const override { return true; }
    void writeExternal(Amf3Writer& out) const override;
    void readExternal(Amf3Reader& in) override;
    std::shared_ptr<Object> clone() const override;

private:
    // Never null, as the forwarding methods above rely on it.
    std::shared_ptr<Object> object_;
};

// AMF3 dictionary (flash.utils.Dictionary): keys of any kind, in order.
// Text keys are also reachable through get/set/has.
class Dictionary : public Object {
public:
    using Entry = std::pair<Value, Value>;
    Dictionary() = default;
    explicit Dictionary(bool weakKeys) : weakKeys_(weakKeys) {}

    // Edits through this reference bypass the check in insert and can add equal keys; lookups then
    // see the first one.
    std::vector<Entry>& entries() noexcept { return entries_; }
    const std::vector<Entry>& entries() const noexcept { return entries_; }
    bool weakKeys() const noexcept { return weakKeys_; }
    // Only stores the flag; lookup and insertion do not consult it, and clone carries it over.
    void setWeakKeys(bool w) noexcept { weakKeys_ = w; }
    // Value of the first entry whose key equals `key` (Value::operator==).
    Value value(const Value& key) const;
    void insert(const Value& key, const Value& value);  // replaces an equal key

    QString className() const override { return QStringLiteral("flash.utils.Dictionary"); }
    QStringList sealedMembers() const override { return {}; }
    bool isDynamic() const override { return true; }
    // The name becomes a text Value, so which keys it matches is decided by Value::operator==.
    Value get(const QString& name) const override { return value(Value(name)); }
    void set(const QString& name, const Value& v) override { insert(Value(name), v); }
    bool has(const QString& name) const override;
    bool remove(const QString& name) override;
    std::shared_ptr<Object> clone() const override;

private:
    // A vector keeps insertion order and asks only equality of the keys, no hash or ordering; the
    // price is a linear scan per lookup.
    std::vector<Entry> entries_;
    bool weakKeys_ = false;
};

} // namespace rt
