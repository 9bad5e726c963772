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
#include <array>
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
    [[gnu::always_inline]] qsizetype feed(const char* bytes, qsizetype size, QStringList& out)
    {
        if (size == 1) {
            const auto b = static_cast<unsigned char>(*bytes);
            // Plain ASCII inside a body that it does not end: only kept; its
            // units are counted when the count is next needed.
            if (m_size < m_asciiUntil && b < 0x80) [[likely]] {
                m_store[m_size++] = static_cast<char8_t>(b);
                return 0;
            }
            if (m_size < m_cap && keepByte(b))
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
    // The UTF-8 of a body so far: its UTF-16 units, and where the current
    // character stands (no overlong forms, no surrogates, nothing past
    // U+10FFFF). A state names the continuation bytes still due and the
    // range of the next one; 0 is between characters.
    struct Utf8Count {
        static constexpr unsigned char Between = 0, Last = 1, Two = 2, TwoE0 = 3, TwoED = 4, Three = 5, ThreeF0 = 6,
                                       ThreeF4 = 7;
        static constexpr unsigned char kLo[8] = {0, 0x80, 0x80, 0xA0, 0x80, 0x80, 0x90, 0x80};
        static constexpr unsigned char kHi[8] = {0, 0xBF, 0xBF, 0xBF, 0x9F, 0xBF, 0xBF, 0x8F};
        static constexpr unsigned char kNext[8] = {0, Between, Last, Last, Last, Two, Two, Two};
        static constexpr unsigned char kNeed[8] = {0, 1, 2, 2, 2, 3, 3, 3};

        qint64 units = 0;
        unsigned char state = Between;

        // The state after each lead byte from 0xC0 up; Between for a byte
        // that leads no character.
        static constexpr auto kLead = [] {
            std::array<unsigned char, 64> t{};
            for (int b = 0xC2; b <= 0xF4; ++b)
                t[b - 0xC0] = b <= 0xDF ? Last
                              : b <= 0xEF ? (b == 0xE0 ? TwoE0 : b == 0xED ? TwoED : Two)
                                          : (b == 0xF0 ? ThreeF0 : b == 0xF4 ? ThreeF4 : Three);
            return t;
        }();
        // The state after the byte `b` begins a character of more than one
        // byte; Between when it begins none.
        static unsigned char leadState(unsigned char b) { return b >= 0xC0 ? kLead[b - 0xC0] : Between; }
        bool step(unsigned char b)
        {
            if (state != Between) {
                if (b < kLo[state] || b > kHi[state])
                    return false;
                state = kNext[state];
            } else if (b < 0x80) {
                ++units;
            } else {
                state = leadState(b);
                if (state == Between)
                    return false;
                units += b >= 0xF0 ? 2 : 1;
            }
            return true;
        }
    };

    qsizetype feedMore(const char* bytes, qsizetype size, QStringList& out);
    // Keeps a byte of a header or a body that neither ends nor breaks what
    // it belongs to (there is room for it); anything else is for the full path.
    [[gnu::always_inline]] bool keepByte(unsigned char b)
    {
        if (m_inBody) [[likely]] {
            Utf8Count& c = m_count;
            if (const unsigned char state = c.state; state != Utf8Count::Between) {
                // A continuation byte; the count already holds the
                // character, and m_countAt is where the character ends.
                if (b < Utf8Count::kLo[state] || b > Utf8Count::kHi[state] ||
                    (state == Utf8Count::Last && c.units >= m_length))
                    return false;
                c.state = Utf8Count::kNext[state];
                m_store[m_size++] = static_cast<char8_t>(b);
                if (c.state == Utf8Count::Between)
                    m_asciiUntil = m_asciiAfter;
                return true;
            }
            // the lead of a character
            const unsigned char state = Utf8Count::leadState(b);
            const qint64 units = c.units + (m_size - m_countAt) + (b >= 0xF0 ? 2 : 1);
            if (state == Utf8Count::Between || units > m_length)
                return false;
            c.units = units;
            c.state = state;
            m_store[m_size++] = static_cast<char8_t>(b);
            m_countAt = m_size + Utf8Count::kNeed[state];
            m_asciiUntil = 0;
            m_asciiAfter = std::min(m_cap, m_countAt + (m_length - units) - 1);
            return true;
        }
        // A header's prefix, or a byte of its length, only waits for the
        // ":" (the length is judged then, or when there is no room left
        // for it).
        const qsizetype header = m_size - m_start;
        if (m_failed || !(header == 0 ? b == 'C' || b == 'T' : b != ':' && header < 1 + kMaxDigits))
            return false;
        m_store[m_size++] = static_cast<char8_t>(b);
        return true;
    }
    // Counts the ASCII bytes kept since the count was last brought up to
    // date (between characters only).
    void syncCount()
    {
        m_count.units += m_size - m_countAt;
        m_countAt = m_size;
    }
    void setAsciiUntil()
    {
        // after an ASCII byte kept there, the body still lacks a unit
        m_asciiAfter = m_inBody ? std::min(m_cap, m_countAt + (m_length - m_count.units) - 1) : 0;
        m_asciiUntil = m_count.state == Utf8Count::Between ? m_asciiAfter : 0;
    }
    void append(const char* bytes, qsizetype size);
    const char* data() const { return reinterpret_cast<const char*>(m_store.get()); }
    void cut(const char* bytes, qsizetype size, QStringList& bodies);
    // Cuts every frame complete in what is kept, and drops what was cut.
    void cutComplete(QStringList& bodies);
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
    // The body's bytes kept up to m_countAt, and the character under way.
    // Between characters the bytes after m_countAt are plain ASCII, one
    // unit each; inside one, m_countAt is where it ends.
    Utf8Count m_count;
    qsizetype m_countAt = 0;
    // A one-byte read of plain ASCII below this position neither ends nor
    // breaks the body: it is only kept (0 outside a body, or mid-character).
    qsizetype m_asciiUntil = 0;
    qsizetype m_asciiAfter = 0;  // the same once the character under way is complete
    bool m_failed = false;
    QString m_failure;
};

