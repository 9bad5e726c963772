#pragma once
// The answer of a cache download: a zlib stream holding one AMF3 list of
// rows.

#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

#include <memory>

class CacheDownload {
public:
    CacheDownload() = delete;
    // The rows; nullptr for an empty answer (null, undefined, no bytes or an
    // AMF3 null). Throws std::runtime_error (rt::AmfError for damaged AMF3)
    // when the answer is not bytes, does not inflate or is not a list.
    static std::shared_ptr<rt::Array> decode(const rt::Value& answer);
};
