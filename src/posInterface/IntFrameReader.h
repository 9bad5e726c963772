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
// Each byte is looked at once, as it arrives, and copied once into a
// buffer that keeps its storage between reads: a body's UTF-8 is checked
// and its units counted byte by byte, so a bad byte is refused when it
// comes and a body is cut the moment its last byte is in. What is refused
// thus depends only on the bytes, never on how they were split between
// reads, and feeding a stream one byte at a time costs about the same as
// feeding it whole. A header's length is judged once its ":" has come, or
// once there is no room left for it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <memory>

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
        QStringList bodies;
        feed(bytes, size, bodies);
        return bodies;
    }
    // The same, appending the bodies to `out` (a list the caller keeps
    // between reads costs no allocation per frame); returns how many.
    qsizetype feed(const char* bytes, qsizetype size, QStringList& out)
    {
        // A plain ASCII byte inside a body that it does not end: only kept
        // (counted and checked later, with the rest).
        if (size == 1 && m_size < m_asciiUntil && static_cast<signed char>(*bytes) >= 0) {
            m_store[m_size++] = static_cast<char8_t>(*bytes);
            return 0;
        }
        return feedMore(bytes, size, out);
    }
    bool failed() const { return m_failed; }
    QString failure() const { return m_failure; }
    // Bytes held for a frame not yet complete.
    qsizetype pending() const { return m_size - m_start; }
    void clear();

    // The frame for a body: "C", its length in UTF-16 units, ":" and the body, as UTF-8.
    static QByteArray frame(const QString& body, char prefix = 'C');

private:
    // The UTF-8 of a body so far: its UTF-16 units, the continuation bytes
    // still due for the current character and the range of the next one
    // (no overlong forms, no surrogates, nothing past U+10FFFF).
    struct Utf8Count {
        qint64 units = 0;
        int need = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        bool step(unsigned char b)
        {
            if (need > 0) {
                if (b < lo || b > hi)
                    return false;
                lo = 0x80;
                hi = 0xBF;
                --need;
            } else if (b < 0x80) {
                ++units;
            } else if (b >= 0xC2 && b <= 0xDF) {
                ++units;
                need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                ++units;
                need = 2;
                lo = b == 0xE0 ? 0xA0 : 0x80;
                hi = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                units += 2;
                need = 3;
                lo = b == 0xF0 ? 0x90 : 0x80;
                hi = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                return false;
            }
            return true;
        }
    };

    qsizetype feedMore(const char* bytes, qsizetype size, QStringList& out);
    // Keeps one byte of a body when it neither ends the body nor breaks it.
    bool takeBodyByte(unsigned char b);
    // Counts the ASCII bytes kept since the count was last brought up to date.
    void syncCount()
    {
        m_count.units += m_size - m_countAt;
        m_countAt = m_size;
    }
    void setAsciiUntil();
    void append(const char* bytes, qsizetype size);
    const char* data() const { return reinterpret_cast<const char*>(m_store.get()); }
    void cut(const char* bytes, qsizetype size, QStringList& bodies);
    bool readHeader();
    void fail(const char* why);

    // What has arrived and is not cut yet: m_size bytes of storage for
    // m_cap, kept between reads. Held as char8_t, which unlike char aliases
    // nothing else, so a byte stored here does not make the compiler reload
    // the reader's state.
    std::unique_ptr<char8_t[]> m_store;
    qsizetype m_cap = 0;
    qsizetype m_size = 0;
    qsizetype m_start = 0;       // where the current frame begins
    qsizetype m_scan = 0;        // next byte to look at
    bool m_inBody = false;
    qsizetype m_bodyStart = 0;
    qint64 m_length = 0;         // declared body length
    Utf8Count m_count;           // the body's bytes seen up to m_countAt
    qsizetype m_countAt = 0;     // the bytes after it are plain ASCII, one unit each
    // A one-byte read of plain ASCII below this position neither ends nor
    // breaks the body: it is only kept (0 outside a body, or mid-character).
    qsizetype m_asciiUntil = 0;
    bool m_failed = false;
    QString m_failure;
};

