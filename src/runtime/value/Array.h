#pragma once
// An ActionScript array: a dense part (index -> value) and an ordered
// associative part (text key -> value). The AMF3 vectors use the same class
// with a vector kind (their items are Int, Number or any Value).

#include "runtime/value/Value.h"

namespace rt {

class Array {
public:
    enum class Kind { Plain, VectorInt, VectorUInt, VectorDouble, VectorObject };

    Array() = default;
    explicit Array(std::vector<Value> items) : items_(std::move(items)) {}
    static std::shared_ptr<Array> make(std::vector<Value> items = {})
    {
        return std::make_shared<Array>(std::move(items));
    }

    // Dense part
    std::vector<Value>& items() noexcept { return items_; }
    const std::vector<Value>& items() const noexcept { return items_; }
    std::size_t length() const noexcept { return items_.size(); }
    bool isEmpty() const noexcept { return items_.empty() && assoc_.empty(); }
    Value at(std::size_t i) const { return i < items_.size() ? items_[i] : Value(); }
    void setAt(std::size_t i, const Value& v);  // grows with undefined as needed
    void push(const Value& v) { items_.push_back(v); }

    // Associative part (keys that are not dense indexes)
    Members& associative() noexcept { return assoc_; }
    const Members& associative() const noexcept { return assoc_; }
    Value get(const QString& key) const { return assoc_.value(key); }
    void set(const QString& key, const Value& v) { assoc_.set(key, v); }
    bool has(const QString& key) const { return assoc_.contains(key); }
    bool remove(const QString& key) { return assoc_.remove(key); }

    // Vector form (AMF3 Vector.<int>, <uint>, <Number>, <T>)
    Kind kind() const noexcept { return kind_; }
    void setKind(Kind k) noexcept { kind_ = k; }
    bool isVector() const noexcept { return kind_ != Kind::Plain; }
    bool fixed() const noexcept { return fixed_; }
    void setFixed(bool f) noexcept { fixed_ = f; }
    const QString& vectorTypeName() const noexcept { return typeName_; } // VectorObject only
    void setVectorTypeName(const QString& n) { typeName_ = n; }

    // Deep copy (items copied with Value::deepCopy).
    std::shared_ptr<Array> clone() const;

    // ActionScript Array.join / toString: null and undefined items give "".
    QString join(const QString& sep = QStringLiteral(",")) const;

private:
    friend class Value;
    std::vector<Value> items_;
    Members assoc_;
    Kind kind_ = Kind::Plain;
    bool fixed_ = false;
    QString typeName_;
};

} // namespace rt
