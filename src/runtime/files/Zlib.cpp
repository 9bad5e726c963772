/*
 * Runs zlib over whole buffers in memory. The public functions differ in the window bits they pass
 * to two shared helpers: 15 for a zlib header and checksum, -15 for raw deflate data. Inflating
 * goes chunk by chunk under an output limit, deflating in a single call.
 */
#include "runtime/files/Zlib.h"

#include <zlib.h>

namespace rt::zlib {
namespace {

std::optional<QByteArray> inflateImpl(const QByteArray& data, int windowBits, qint64 expected, qint64 maxOutput)
{
    z_stream s{};
    if (inflateInit2(&s, windowBits) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // Only a hint to save reallocations; a declared size above the limit reserves nothing.
    if (expected > 0 && expected <= maxOutput)
        out.reserve(static_cast<qsizetype>(expected));
    // zlib's input pointer is not const by default, but inflate does not write through it.
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = static_cast<uInt>(data.size());
    char buf[64 * 1024];
    int rc = Z_OK;
    do {
        s.next_out = reinterpret_cast<Bytef*>(buf);
        s.avail_out = sizeof buf;
        rc = ::inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&s);
            return std::nullopt;
        }
        const qsizetype got = static_cast<qsizetype>(sizeof buf - s.avail_out);
        // Checked before appending, so the result never grows past maxOutput, however strongly the
        // input expands. Exactly maxOutput bytes still pass.
        if (out.size() + got > maxOutput) {
            inflateEnd(&s);
            return std::nullopt;
        }
        out.append(buf, got);
        if (rc == Z_OK && got == 0 && s.avail_in == 0) {
            // Truncated input: no progress possible.
            inflateEnd(&s);
            return std::nullopt;
        }
    } while (rc != Z_STREAM_END);
    // Reached only at the stream's end marker; input bytes after it are ignored.
    inflateEnd(&s);
    return out;
}

QByteArray deflateImpl(const QByteArray& data, int level, int windowBits)
{
    z_stream s{};
    if (deflateInit2(&s, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    // deflateBound gives the worst-case size, so one call with Z_FINISH can complete the stream.
    out.resize(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(data.size()))));
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    const int rc = ::deflate(&s, Z_FINISH);
    // total_out has to be read before deflateEnd releases the stream.
    out.resize(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    // Even empty input produces a few bytes, so an empty result means failure.
    return rc == Z_STREAM_END ? out : QByteArray();
}

} // namespace

std::optional<QByteArray> inflate(const QByteArray& data, qint64 maxOutput)
{
    return inflateImpl(data, 15, -1, maxOutput);
}

QByteArray deflate(const QByteArray& data, int level)
{
    return deflateImpl(data, level, 15);
}

std::optional<QByteArray> inflateRaw(const QByteArray& data, qint64 expectedSize, qint64 maxOutput)
{
    return inflateImpl(data, -15, expectedSize, maxOutput);
}

QByteArray deflateRaw(const QByteArray& data, int level)
{
    return deflateImpl(data, level, -15);
}

quint32 crc32(const QByteArray& data)
{
    return static_cast<quint32>(::crc32(0L, reinterpret_cast<const Bytef*>(data.constData()),
                                        static_cast<uInt>(data.size())));
}

} // namespace rt::zlib
