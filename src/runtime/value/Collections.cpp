/*
 * Gives the collection wrappers, the object proxy and the dictionary their member access, AMF3
 * bodies and deep copies. The wrappers write their content as one object and read it back with a
 * type check, replacing null by an empty value so the wrapped pointer stays non-null. Dictionary
 * keeps a plain list of entries and finds keys by scanning it from the front.
 */
#include "runtime/value/Collections.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/DeepCopy.h"

namespace rt {

// ---------------------------------------------------------------- ArrayCollection

Value ArrayCollection::get(const QString& name) const
{
    if (name == QLatin1String("source")) return Value(source_);
    if (name == QLatin1String("length")) return Value(static_cast<unsigned long long>(source_->length()));
    return Object::get(name);
}

void ArrayCollection::set(const QString& name, const Value& value)
{
    if (name == QLatin1String("source")) {
        // Anything that is not an array becomes null here, which setSource turns into an empty
        // array.
        setSource(value.isArray() ? value.asArray() : nullptr);
        return;
    }
    Object::set(name, value);
}

bool ArrayCollection::has(const QString& name) const
{
    return name == QLatin1String("source") || name == QLatin1String("length") || Object::has(name);
}

void ArrayCollection::writeExternal(Amf3Writer& out) const { out.writeObject(Value(source_)); }

void ArrayCollection::readExternal(Amf3Reader& in)
{
    // Taken before the read, so the error points at the start of the body, not past it.
    const qsizetype at = in.position();
    Value v = in.readObject();
    if (v.isArray()) source_ = v.asArray();
    else if (v.isNullOrUndefined()) source_ = Array::make();
    else throw AmfError(QStringLiteral("%1: source is not an array").arg(className()), at);
}

std::shared_ptr<Object> ArrayCollection::clone() const
{
    detail::DeepCopyScope scope;
    auto copy = std::make_shared<ArrayCollection>();
    // Must precede the deep copy of source_, so a reference back to this collection resolves to
    // the new one.
    detail::DeepCopyScope::remember(this, Value(copy));
    copyBaseInto(*copy);
    copy->source_ = Value(source_).deepCopy().asArray();
    return copy;
}

// Needed besides the inherited version, which would return an ArrayCollection and lose this
// class's alias.
std::shared_ptr<Object> ArrayList::clone() const
{
    detail::DeepCopyScope scope;
    auto copy = std::make_shared<ArrayList>();
    detail::DeepCopyScope::remember(this, Value(copy));
    copyBaseInto(*copy);
    copy->source_ = Value(source_).deepCopy().asArray();
    return copy;
}

// ---------------------------------------------------------------- ObjectProxy

void ObjectProxy::writeExternal(Amf3Writer& out) const { out.writeObject(Value(object_)); }

void ObjectProxy::readExternal(Amf3Reader& in)
{
    const qsizetype at = in.position();
    Value v = in.readObject();
    // object_ is assigned only after the type test, so a body of the wrong type leaves the old
    // object in place.
    if (v.isObject()) object_ = v.asObject();
    else if (v.isNullOrUndefined()) object_ = Object::make();
    else throw AmfError(QStringLiteral("ObjectProxy: body is not an object"), at);
}

std::shared_ptr<Object> ObjectProxy::clone() const
{
    detail::DeepCopyScope scope;
    auto copy = std::make_shared<ObjectProxy>();
    detail::DeepCopyScope::remember(this, Value(copy));
    copyBaseInto(*copy);
    copy->object_ = Value(object_).deepCopy().asObject();
    return copy;
}

// ---------------------------------------------------------------- Dictionary

Value Dictionary::value(const Value& key) const
{
    for (const auto& e : entries_)
        if (e.first == key) return e.second;
    // A missing key looks the same as a key stored with undefined; has tells them apart for text
    // keys.
    return Value();
}

// Replacing a value keeps the entry's position and its original key; a new key goes to the end.
void Dictionary::insert(const Value& key, const Value& value)
{
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = value;
            return;
        }
    }
    entries_.emplace_back(key, value);
}

bool Dictionary::has(const QString& name) const
{
    const Value key(name);
    for (const auto& e : entries_)
        if (e.first == key) return true;
    return false;
}

bool Dictionary::remove(const QString& name)
{
    const Value key(name);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::shared_ptr<Object> Dictionary::clone() const
{
    detail::DeepCopyScope scope;
    auto copy = std::make_shared<Dictionary>(weakKeys_);
    detail::DeepCopyScope::remember(this, Value(copy));
    copyBaseInto(*copy);
    copy->entries_.reserve(entries_.size());
    // Appended directly rather than through insert, which keeps the count and order of entries and
    // avoids a scan for each one.
    for (const auto& [k, v] : entries_) copy->entries_.emplace_back(k.deepCopy(), v.deepCopy());
    return copy;
}

} // namespace rt
