/*
 * Reads and writes zip archives in memory. The reader finds the end record at the tail, walks the
 * central directory into a list of entries, and later uses an entry's offset to extract its
 * content from the kept archive bytes. The writer grows local records and central directory side
 * by side and joins them at the end. Both share the little-endian helpers.
 */
#include "runtime/files/Zip.h"

#include "runtime/files/Zlib.h"

namespace rt {
namespace {

// Does no range check; callers must make sure that at + 1 lies inside the data. The quint8 casts
// stop bytes from 0x80 up from being sign-extended into the high half.
quint16 rd16(const QByteArray& d, qint64 at)
{
    return static_cast<quint16>(static_cast<quint8>(d[at]) | (static_cast<quint8>(d[at + 1]) << 8));
}

quint32 rd32(const QByteArray& d, qint64 at)
{
    return static_cast<quint32>(rd16(d, at)) | (static_cast<quint32>(rd16(d, at + 2)) << 16);
}

void wr16(QByteArray& d, quint16 v)
{
    d.append(static_cast<char>(v & 0xff));
    d.append(static_cast<char>(v >> 8));
}

void wr32(QByteArray& d, quint32 v)
{
    wr16(d, static_cast<quint16>(v & 0xffff));
    wr16(d, static_cast<quint16>(v >> 16));
}

} // namespace

bool ZipReader::open(const QByteArray& archive)
{
    // Kept because entries hold only offsets into it; pass read() entries from the latest open().
    data_ = archive;
    entries_.clear();
    error_.clear();
    const qint64 n = data_.size();
    if (n < 22) {
        error_ = QStringLiteral("not a zip archive");
        return false;
    }
    // End of central directory record: search backwards over the comment.
    qint64 eocd = -1;
    // The end record is 22 bytes plus a comment of at most 0xffff, so the search need go no
    // further back.
    const qint64 lowest = qMax<qint64>(0, n - 22 - 0xffff);
    for (qint64 p = n - 22; p >= lowest; --p) {
        if (rd32(data_, p) == 0x06054b50) {
            eocd = p;
            break;
        }
    }
    if (eocd < 0) {
        error_ = QStringLiteral("no end of central directory");
        return false;
    }
    const quint16 count = rd16(data_, eocd + 10);
    const quint32 cdSize = rd32(data_, eocd + 12);
    const quint32 cdOffset = rd32(data_, eocd + 16);
    if (cdOffset == 0xffffffffu || count == 0xffff) {
        error_ = QStringLiteral("zip64 archives are not supported");
        return false;
    }
    // Widened to 64 bits so that the sum of two 32-bit values cannot wrap and slip past the check.
    if (static_cast<qint64>(cdOffset) + cdSize > eocd) {
        error_ = QStringLiteral("central directory out of range");
        return false;
    }
    qint64 p = cdOffset;
    for (quint16 i = 0; i < count; ++i) {
        // The 46-byte fixed part must fit before the end record, which keeps the field reads below
        // in range.
        if (p + 46 > eocd || rd32(data_, p) != 0x02014b50) {
            error_ = QStringLiteral("damaged central directory");
            entries_.clear();
            return false;
        }
        ZipEntry e;
        const quint16 flags = rd16(data_, p + 8);
        e.method = rd16(data_, p + 10);
        e.crc = rd32(data_, p + 16);
        e.compressedSize = rd32(data_, p + 20);
        e.size = rd32(data_, p + 24);
        const quint16 nameLen = rd16(data_, p + 28);
        const quint16 extraLen = rd16(data_, p + 30);
        const quint16 commentLen = rd16(data_, p + 32);
        e.localOffset = rd32(data_, p + 42);
        // Checked before the name is cut out, since mid() would silently return a shorter one.
        if (p + 46 + nameLen + extraLen + commentLen > eocd) {
            error_ = QStringLiteral("damaged central directory");
            entries_.clear();
            return false;
        }
        const QByteArray rawName = data_.mid(p + 46, nameLen);
        // Bit 0x800 declares the name to be UTF-8; otherwise it is read as Latin-1.
        e.name = (flags & 0x800) ? QString::fromUtf8(rawName) : QString::fromLatin1(rawName);
        // files::safeJoin refuses such a name because of the NUL.
        if (rawName.contains('\0'))
            e.name += QChar(0); // keeps the NUL visible to path checks
        entries_.push_back(e);
        p += 46 + nameLen + extraLen + commentLen;
    }
    return true;
}

std::optional<QByteArray> ZipReader::read(const ZipEntry& e, qint64 maxSize) const
{
    const qint64 n = data_.size();
    const qint64 lh = e.localOffset;
    if (lh + 30 > n || rd32(data_, lh) != 0x04034b50)
        return std::nullopt;
    // Name and extra lengths are read again from the local header, since its extra field may
    // differ in length from the central one.
    const quint16 nameLen = rd16(data_, lh + 26);
    const quint16 extraLen = rd16(data_, lh + 28);
    const qint64 start = lh + 30 + nameLen + extraLen;
    if (start + e.compressedSize > n)
        return std::nullopt;
    // Refuses by the declared size before copying or inflating; inflateRaw enforces the limit
    // again on the real output.
    if (e.size > maxSize)
        return std::nullopt;
    const QByteArray raw = data_.mid(start, e.compressedSize);
    QByteArray out;
    if (e.method == 0) {
        out = raw;
    } else if (e.method == 8) {
        auto inflated = zlib::inflateRaw(raw, e.size, maxSize);
        if (!inflated)
            return std::nullopt;
        out = *inflated;
    } else {
        return std::nullopt;
    }
    // Covers stored entries as well, whose raw length need not match the declared size.
    if (out.size() != static_cast<qsizetype>(e.size) || zlib::crc32(out) != e.crc)
        return std::nullopt;
    return out;
}

void ZipWriter::add(const QString& name, const QByteArray& content, bool deflate)
{
    const QByteArray n = name.toUtf8();
    const quint32 crc = zlib::crc32(content);
    QByteArray body = deflate ? zlib::deflateRaw(content) : content;
    const quint16 method = deflate ? 8 : 0;
    // Taken before the header is appended, as it must point at the header's start. After a stored
    // 3-byte "a.txt" (30 + 5 + 3 bytes) the next offset is 38.
    const quint32 offset = static_cast<quint32>(out_.size());
    wr32(out_, 0x04034b50);
    wr16(out_, 20);
    // Marks the name as UTF-8, matching toUtf8() above and the test in ZipReader::open.
    wr16(out_, 0x800);
    wr16(out_, method);
    wr16(out_, 0);
    wr16(out_, 0);
    wr32(out_, crc);
    wr32(out_, static_cast<quint32>(body.size()));
    wr32(out_, static_cast<quint32>(content.size()));
    wr16(out_, static_cast<quint16>(n.size()));
    wr16(out_, 0);
    out_.append(n);
    out_.append(body);

    // Repeats the local header's values; the two must agree, and central_ must keep the order of
    // the entries.
    wr32(central_, 0x02014b50);
    wr16(central_, 20);
    wr16(central_, 20);
    wr16(central_, 0x800);
    wr16(central_, method);
    wr16(central_, 0);
    wr16(central_, 0);
    wr32(central_, crc);
    wr32(central_, static_cast<quint32>(body.size()));
    wr32(central_, static_cast<quint32>(content.size()));
    wr16(central_, static_cast<quint16>(n.size()));
    wr16(central_, 0);
    wr16(central_, 0);
    wr16(central_, 0);
    wr16(central_, 0);
    wr32(central_, 0);
    wr32(central_, offset);
    central_.append(n);
    ++count_;
}

QByteArray ZipWriter::finish()
{
    // Works on a copy, so entries may still be added and finish() called again.
    QByteArray result = out_;
    const quint32 cdOffset = static_cast<quint32>(result.size());
    result.append(central_);
    wr32(result, 0x06054b50);
    wr16(result, 0);
    wr16(result, 0);
    // Written twice: the entries on this disk and in total, equal for a single-part archive. With
    // no entries the result is just the 22-byte end record, which ZipReader opens as an empty
    // list.
    wr16(result, count_);
    wr16(result, count_);
    wr32(result, static_cast<quint32>(central_.size()));
    wr32(result, cdOffset);
    wr16(result, 0);
    return result;
}

} // namespace rt
