/*
 * Keeps the members of anonymous and generic typed objects in two places: parallel lists of sealed
 * names and values, and an ordered store of dynamic members. Lookups and writes try the sealed
 * names first and then fall through to the dynamic store, so an undeclared name becomes a dynamic
 * member even when the object is not flagged dynamic. Positions found in the name list index the
 * value list, so both must keep the same length. Copying runs inside a DeepCopyScope, which keeps
 * shared parts and cycles intact.
 */
#include "runtime/value/Object.h"

#include <stdexcept>

#include "runtime/amf/Amf3.h"
#include "runtime/value/DeepCopy.h"

namespace rt {

QString Object::className() const { return alias_; }
QStringList Object::sealedMembers() const { return sealedNames_; }

void Object::setSealed(const QString& name, const Value& value)
{
    // A known name keeps its position and only its value changes, so the declared order stays.
    const qsizetype i = sealedNames_.indexOf(name);
    if (i >= 0) {
        sealedValues_[static_cast<size_t>(i)] = value;
        return;
    }
    sealedNames_.append(name);
    sealedValues_.push_back(value);
}

void Object::setSealedNames(const QStringList& names)
{
    sealedNames_ = names;
    // made in place: no copy of a prototype value per member
    sealedValues_.clear();
    sealedValues_.resize(static_cast<size_t>(names.size()));
}

void Object::setSealedMembers(const QStringList& names, std::vector<Value>&& values)
{
    // Checked before anything is assigned, so a mismatch leaves the object as it was.
    if (values.size() != static_cast<size_t>(names.size()))
        throw std::invalid_argument("sealed members: one value per name");
    sealedNames_ = names;
    sealedValues_ = std::move(values);
}
bool Object::isDynamic() const { return dynamicFlag_; }

Value Object::get(const QString& name) const
{
    if (!sealedNames_.isEmpty()) {
        const qsizetype i = sealedNames_.indexOf(name);
        if (i >= 0) return sealedValues_[static_cast<size_t>(i)];
    }
    return dynamic_.value(name);
}

void Object::set(const QString& name, const Value& value)
{
    if (!sealedNames_.isEmpty()) {
        const qsizetype i = sealedNames_.indexOf(name);
        if (i >= 0) {
            sealedValues_[static_cast<size_t>(i)] = value;
            return;
        }
    }
    dynamic_.set(name, value);
}

bool Object::has(const QString& name) const { return sealedNames_.contains(name) || dynamic_.contains(name); }

bool Object::remove(const QString& name) { return dynamic_.remove(name); }

int Object::memberSlot(const QString&) const { return -1; }
void Object::setMember(int, const QString& name, Value&& value) { set(name, value); }

void Object::writeExternal(Amf3Writer&) const
{
    throw AmfError(QStringLiteral("class %1 is not externalizable").arg(className()));
}

void Object::readExternal(Amf3Reader& in)
{
    throw AmfError(QStringLiteral("class %1 is not externalizable").arg(className()), in.position());
}

std::shared_ptr<Object> Object::clone() const
{
    detail::DeepCopyScope scope;
    auto copy = std::make_shared<Object>();
    // Recorded before the members are copied: a member that leads back to this object then finds
    // the copy instead of cloning without end.
    detail::DeepCopyScope::remember(this, Value(copy));
    copyBaseInto(*copy);
    return copy;
}

void Object::copyBaseInto(Object& target) const
{
    detail::DeepCopyScope scope;
    target.alias_ = alias_;
    target.dynamicFlag_ = dynamicFlag_;
    target.sealedNames_ = sealedNames_;
    // The target's old members go first, so target must not be this object: its own values would
    // be gone before the loop reads them.
    target.sealedValues_.clear();
    target.sealedValues_.reserve(sealedValues_.size());
    for (const Value& v : sealedValues_) target.sealedValues_.push_back(v.deepCopy());
    target.dynamic_.clear();
    target.dynamic_.reserve(dynamic_.size());
    for (const auto& [k, v] : dynamic_) target.dynamic_.set(k, v.deepCopy());
}

QString Object::toString() const
{
    QString cls = className();
    if (cls.isEmpty()) return QStringLiteral("[object Object]");
    // Only the part after the last dot is printed: "a.b.Item" gives "[object Item]".
    const qsizetype dot = cls.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral("[object %1]").arg(dot >= 0 ? cls.mid(dot + 1) : cls);
}

} // namespace rt
