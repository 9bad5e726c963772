#pragma once
// Cuts the frames of the local interface service out of a byte stream.
//
// A frame is "C" or "T", the body length in UTF-16 units (decimal, no sign,
// no leading zeros), ":" and the body, all in UTF-8. Every complete frame in
// what has arrived is cut at once; a partial frame waits for the next read,
// also when a character's bytes are split between reads. Anything else —
// text that is not a frame header, a length above kMaxBodyUnits, a body that
// is not UTF-8 — puts the reader in the failed state, for good: the
// connection cannot be trusted to be in step any more.
//
// Each byte is looked at once and copied once into a buffer that keeps its
// storage between reads. Every UTF-8 character takes at least one byte per
// UTF-16 unit it counts for, so a body cannot be complete before as many
// bytes as its missing units have arrived: until then a read only appends,
// and the body is looked at (and its UTF-8 checked) in steps of the fewest
// bytes that could end it. A header's length is judged once its ":" has
// come. What is refused thus depends only on the bytes, never on how they
// were split between reads, and feeding a stream one byte at a time costs
// about the same as feeding it whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class IntFrameReader {
public:
    // Longest body taken, in UTF-16 units.
    static constexpr qint64 kMaxBodyUnits = 1 << 20;
    // Enough length digits for kMaxBodyUnits, so that a longer run is refused before it is read.
    static constexpr int kMaxDigits = 8;

    // Appends the bytes and cuts every complete frame; returns their bodies
    // in order. Returns nothing once failed().
    QStringList feed(const QByteArray& bytes) { return feed(bytes.constData(), bytes.size()); }
    QStringList feed(const char* bytes, qsizetype size)
    {
        if (size > 0 && size < m_wait) {
            m_wait -= size;
            if (size == 1)
                m_buffer.push_back(*bytes);
            else
                m_buffer.insert(m_buffer.end(), bytes, bytes + size);
            return {};
        }
        // A header's prefix, or a byte of its length, only waits for the
        // ":" (the length is judged then, or when there is no room left).
        const qsizetype header = qsizetype(m_buffer.size()) - m_start;
        if (!m_inBody && size == 1 && !m_failed &&
            (header == 0 ? *bytes == 'C' || *bytes == 'T' : *bytes != ':' && header < 1 + kMaxDigits)) {
            m_buffer.push_back(*bytes);
            return {};
        }
        return cut(bytes, size);
    }
    bool failed() const { return m_failed; }
    QString failure() const { return m_failure; }
    // Bytes held for a frame not yet complete.
    qsizetype pending() const { return qsizetype(m_buffer.size()) - m_start; }
    void clear();

    // The frame for a body: "C", its length in UTF-16 units, ":" and the body, as UTF-8.
    static QByteArray frame(const QString& body, char prefix = 'C');

private:
    QStringList cut(const char* bytes, qsizetype size);
    bool readHeader();
    void fail(const char* why);

    std::vector<char> m_buffer;   // what has arrived and is not cut yet
    qsizetype m_start = 0;       // where the current frame begins
    qsizetype m_scan = 0;        // next byte to look at
    bool m_inBody = false;
    qsizetype m_bodyStart = 0;
    qint64 m_length = 0;         // declared body length
    qint64 m_units = 0;          // units of the body seen so far
    int m_need = 0;              // continuation bytes still due for the current character
    qint64 m_wait = 0;           // in a body: bytes still to come before it is looked at again
    unsigned char m_lo = 0x80;   // range of the next continuation byte
    unsigned char m_hi = 0xBF;
    bool m_failed = false;
    QString m_failure;
};

