#pragma once
// The base of anonymous and typed objects. Records derive from it and
// override className / sealedMembers / get / set / has / clone; members they
// do not declare fall back to the dynamic members kept here in insertion
// order, so they travel back to the server unchanged.
//
// A plain Object is either anonymous (class name "", dynamic, no sealed
// members) or the generic form of a typed object whose alias is not
// registered: it keeps the alias, the sealed member names with their values
// and the dynamic flag, so it encodes again exactly as it came.

#include "runtime/value/Value.h"

namespace rt {

class Amf3Reader;
class Amf3Writer;
using AmfReader = Amf3Reader;
using AmfWriter = Amf3Writer;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    explicit Object(const QString& className) : alias_(className), dynamicFlag_(className.isEmpty()) {}
    virtual ~Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    static std::shared_ptr<Object> make() { return std::make_shared<Object>(); }
    static std::shared_ptr<Object> make(const QString& className)
    {
        return std::make_shared<Object>(className);
    }

    // The wire alias, "" for anonymous objects.
    virtual QString className() const;
    // Sealed member names in traits order (empty for anonymous objects).
    virtual QStringList sealedMembers() const;
    // Whether the traits are dynamic (true for anonymous objects).
    virtual bool isDynamic() const;

    // Sealed members first, then dynamic ones.
    virtual Value get(const QString& name) const;
    virtual void set(const QString& name, const Value& value);
    virtual bool has(const QString& name) const;
    // Removes a dynamic member; sealed members stay.
    virtual bool remove(const QString& name);

    // For a reader setting the same members on many objects of one class:
    // memberSlot(name) is looked up once per class and name, and
    // setMember(slot, name, value) then does what set(name, value) does,
    // the value moved into place where the class keeps it as it is.
    // A class that keeps its members by name answers -1 (the default), and
    // setMember goes through set.
    virtual int memberSlot(const QString& name) const;
    virtual void setMember(int slot, const QString& name, Value&& value);

    const Members& dynamicMembers() const noexcept { return dynamic_; }
    Members& dynamicMembers() noexcept { return dynamic_; }

    // Externalizable classes write and read their own body.
    virtual bool isExternalizable() const { return false; }
    virtual void writeExternal(Amf3Writer& out) const;
    virtual void readExternal(Amf3Reader& in);

    // Deep copy of this object (same dynamic class).
    virtual std::shared_ptr<Object> clone() const;

    // Generic typed form (used by the decoder for unknown aliases).
    void setClassName(const QString& alias) { alias_ = alias; }
    void setDynamic(bool dynamic) noexcept { dynamicFlag_ = dynamic; }
    // Declares (or sets) a sealed member of the generic form.
    void setSealed(const QString& name, const Value& value);
    // Declares all sealed names at once (values undefined); for decoders.
    void setSealedNames(const QStringList& names);
    // Declares all sealed names with their values, in the same order.
    void setSealedMembers(const QStringList& names, std::vector<Value>&& values);
    const QStringList& genericSealedNames() const noexcept { return sealedNames_; }
    // Values of the generic sealed members, in the order of their names.
    std::vector<Value>& genericSealedValues() noexcept { return sealedValues_; }
    const std::vector<Value>& genericSealedValues() const noexcept { return sealedValues_; }

    // "[object Object]" / "[object ClassName]" as ActionScript prints objects.
    virtual QString toString() const;

protected:
    // Deep-copies this base part (alias, generic sealed members, dynamic
    // members) into `target`; subclasses call it from clone().
    void copyBaseInto(Object& target) const;

    Members dynamic_;

private:
    QString alias_;
    QStringList sealedNames_;          // shared with the decoder's traits
    std::vector<Value> sealedValues_;
    bool dynamicFlag_ = true;
};

} // namespace rt
