/*
 * Implements growth, deep copying and joining of the dense items; clone also carries over the
 * associative part and the vector settings.
 */
#include "runtime/value/Array.h"

#include "runtime/value/DeepCopy.h"

namespace rt {

void Array::setAt(std::size_t i, const Value& v)
{
    if (i >= items_.size()) items_.resize(i + 1);
    items_[i] = v;
}

std::shared_ptr<Array> Array::clone() const
{
    detail::DeepCopyScope scope;
    auto copy = std::make_shared<Array>();
    // Registered before the items are copied, so an array that contains itself maps to this copy.
    detail::DeepCopyScope::remember(this, Value(copy));
    copy->kind_ = kind_;
    copy->fixed_ = fixed_;
    copy->typeName_ = typeName_;
    copy->items_.reserve(items_.size());
    for (const Value& v : items_) copy->items_.push_back(v.deepCopy());
    for (const auto& [k, v] : assoc_) copy->assoc_.set(k, v.deepCopy());
    return copy;
}

QString Array::join(const QString& sep) const
{
    QString out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) out += sep;
        // A skipped item still keeps its separator: 1, null, 2 joins as "1,,2".
        if (!items_[i].isNullOrUndefined()) out += items_[i].toString();
    }
    return out;
}

} // namespace rt
