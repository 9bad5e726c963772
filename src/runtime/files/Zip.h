#pragma once
// Reading zip archives held in memory (stored and deflated entries), and a
// small writer used to build archives (tests, tools).

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace rt {

struct ZipEntry {
    QString name;          // path inside the archive, '/'-separated
    quint16 method = 0;    // 0 stored, 8 deflated
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
    bool isDir() const { return name.endsWith(QLatin1Char('/')); }
};

class ZipReader {
public:
    // Reads the central directory; false (with error()) on a damaged archive.
    bool open(const QByteArray& archive);
    const QVector<ZipEntry>& entries() const { return entries_; }
    // The entry's content, checked against its CRC; nothing on damage or
    // when it would pass the size limit.
    std::optional<QByteArray> read(const ZipEntry& e, qint64 maxSize = 256LL * 1024 * 1024) const;
    QString error() const { return error_; }

private:
    QByteArray data_;
    QVector<ZipEntry> entries_;
    QString error_;
};

class ZipWriter {
public:
    void add(const QString& name, const QByteArray& content, bool deflate = true);
    QByteArray finish();

private:
    QByteArray out_;
    QByteArray central_;
    quint16 count_ = 0;
};

} // namespace rt
