#pragma once
// zlib streams (RFC 1950) and raw deflate (RFC 1951).

#include <QByteArray>

#include <optional>

namespace rt::zlib {

// Inflates a zlib stream with header and checksum. Nothing on a damaged
// stream or when the output would pass maxOutput bytes.
std::optional<QByteArray> inflate(const QByteArray& data, qint64 maxOutput = 512LL * 1024 * 1024);
QByteArray deflate(const QByteArray& data, int level = 6);

// Raw deflate data, as in zip archives. expectedSize < 0 when unknown.
std::optional<QByteArray> inflateRaw(const QByteArray& data, qint64 expectedSize, qint64 maxOutput);
QByteArray deflateRaw(const QByteArray& data, int level = 6);

quint32 crc32(const QByteArray& data);

} // namespace rt::zlib
