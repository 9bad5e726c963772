#pragma once

#include "runtime/value/Value.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rt {

// The values a reader has met, by reference index, and which containers
// among them are still being read: a reference to one of those closes a
// cycle, and only then can a value dropped on the way (a typed field that
// kept only a number or text made from it) be left holding itself alive.
class ReadReferences {
public:
    // Marks a container read until it goes out of scope.
    class Open {
    public:
        explicit Open(std::vector<std::size_t>& o) : open_(o) {}
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
        ~Open() { open_.pop_back(); }

    private:
        std::vector<std::size_t>& open_;
    };

    void keep(const Value& v) { values_.push_back(v); }
    [[nodiscard]] Open keepOpen(const Value& v)
    {
        values_.push_back(v);
        open_.push_back(values_.size() - 1);
        return Open(open_);
    }

    std::size_t size() const { return values_.size(); }
    // The value at `idx` (< size()).
    const Value& at(std::size_t idx)
    {
        if (!mayCycle_ && std::find(open_.begin(), open_.end(), idx) != open_.end()) mayCycle_ = true;
        return values_[idx];
    }
    const std::vector<Value>& values() const { return values_; }

    void clear()
    {
        values_.clear();
        mayCycle_ = false;
    }

    // `root` is the whole graph read with these references: empties what it
    // cannot reach, when a cycle may be among it.
    void releaseUnreachable(const Value& root) const
    {
        if (mayCycle_) rt::releaseUnreachable(root, values_);
    }

private:
    std::vector<Value> values_;
    std::vector<std::size_t> open_;
    bool mayCycle_ = false;
};

} // namespace rt
