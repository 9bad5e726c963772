#pragma once
// Remote results the server may send compressed (CompressedResult inside an
// ROResult).
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

class ROResult;

class CompressedUtil {
public:
    // When result->result is a CompressedResult, replaces it by the value it
    // holds and answers true; otherwise changes nothing and answers false.
    // Throws std::runtime_error ("IOError during decompressing: ...") when
    // the compressed bytes are damaged.
    static bool tryDecompressROResult(ROResult* result);
    // The one AMF3 value of the raw-deflate compressed bytes; undefined for
    // no bytes. Throws as above.
    static rt::Value decompressAmf(const std::shared_ptr<rt::ByteArray>& data);
};
