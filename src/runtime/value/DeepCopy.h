#pragma once
// Bookkeeping of one deep copy: originals already copied map to their
// copies, so shared parts stay shared and cycles stay cycles. The outermost
// Value::deepCopy / clone opens the scope; nested calls reuse it.

#include "runtime/value/Value.h"

namespace rt::detail {

class DeepCopyScope {
public:
    DeepCopyScope();
    ~DeepCopyScope();
    DeepCopyScope(const DeepCopyScope&) = delete;
    DeepCopyScope& operator=(const DeepCopyScope&) = delete;

    // The copy already made of `original`, or nullptr.
    static const Value* find(const void* original);
    // Records the copy of `original` (call before copying its members).
    static void remember(const void* original, const Value& copy);

private:
    bool outer_;
};

} // namespace rt::detail
