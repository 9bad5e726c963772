// Feeds arbitrary bytes to the inflating of cache downloads (zlib streams
// holding an AMF3 list) and of compressed remote results (raw deflate
// holding an AMF3 value). Whatever inflates must deflate and inflate back to
// the same bytes; the readers above it may refuse, never crash or leak.

#include "FuzzCheck.h"

#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/value/ByteArray.h"
#include "service/vo/RemoteResults.h"
#include "util/cache/CacheDownload.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr qint64 kLimit = 4 << 20;

void roundTrip(const std::optional<QByteArray>& out, bool raw)
{
    if (!out)
        return;
    fuzz::check(out->size() <= kLimit, "zlib_fuzz", "inflated past the limit");
    const QByteArray packed = raw ? rt::zlib::deflateRaw(*out) : rt::zlib::deflate(*out);
    const auto back = raw ? rt::zlib::inflateRaw(packed, out->size(), kLimit) : rt::zlib::inflate(packed, kLimit);
    fuzz::check(back && *back == *out, "zlib_fuzz", "deflated bytes do not inflate back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    roundTrip(rt::zlib::inflate(in, kLimit), false);
    roundTrip(rt::zlib::inflateRaw(in, -1, kLimit), true);
    // A wrong size hint only reserves; it never changes the outcome.
    fuzz::check(rt::zlib::inflateRaw(in, 1 << 16, kLimit) == rt::zlib::inflateRaw(in, -1, kLimit), "zlib_fuzz",
                "the size hint changes what inflates");

    const rt::Value download(rt::ByteArray::make(in));
    try {
        if (auto rows = CacheDownload::decode(download))
            rt::releaseGraph(rt::Value(rows));
    } catch (const std::exception&) {
    }

    auto compressed = std::make_shared<CompressedResult>();
    compressed->data = rt::ByteArray::make(in);
    try {
        rt::releaseGraph(compressed->inflate(kLimit));
    } catch (const rt::AmfError&) {
    }
    return 0;
}
