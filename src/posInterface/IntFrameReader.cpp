#include "posInterface/IntFrameReader.h"

#include <algorithm>



QByteArray IntFrameReader::frame(const QString& body, char prefix)
{
    QByteArray out;
    out.append(prefix);
    out.append(QByteArray::number(body.size()));
    out.append(':');
    out.append(body.toUtf8());
    return out;
}

void IntFrameReader::clear()
{
    std::vector<char> storage = std::move(m_buffer);
    storage.clear();
    *this = IntFrameReader();
    m_buffer = std::move(storage);   // the storage is kept for the next stream
}

void IntFrameReader::fail(const char* why)
{
    m_failed = true;
    m_failure = QString::fromLatin1(why);
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_start = m_scan = m_bodyStart = 0;
    m_inBody = false;
    m_wait = 0;
}

bool IntFrameReader::readHeader()
{
    // The prefix is judged at once; the length once its ":" has come, or
    // once there is no room left for it, so that the verdict on a header
    // does not depend on how its bytes were split between reads.
    const char* data = m_buffer.data();
    const qsizetype end = qsizetype(m_buffer.size());
    const char p = data[m_start];
    if (p != 'C' && p != 'T') {
        fail("not a frame header");
        return false;
    }
    const qsizetype window = std::min<qsizetype>(end, m_start + 2 + kMaxDigits);
    qsizetype colon = m_start + 1;
    while (colon < window && data[colon] != ':')
        ++colon;
    bool digitsOnly = true;
    for (qsizetype i = m_start + 1; i < colon; ++i)
        digitsOnly = digitsOnly && data[i] >= '0' && data[i] <= '9';
    if (colon == window) {
        if (window - m_start == 2 + kMaxDigits)
            fail(digitsOnly ? "frame too long" : "not a frame header");
        return false;
    }
    const qsizetype digits = colon - m_start - 1;
    if (digits == 0) {
        fail("frame header without a length");
        return false;
    }
    if (!digitsOnly) {
        fail("not a frame header");
        return false;
    }
    if (digits > 1 && data[m_start + 1] == '0') {
        fail("length with a leading zero");
        return false;
    }
    qint64 length = 0;
    for (qsizetype i = m_start + 1; i < colon; ++i)
        length = length * 10 + (data[i] - '0');
    if (length > kMaxBodyUnits) {
        fail("frame too long");
        return false;
    }
    m_length = length;
    m_scan = colon + 1;
    m_inBody = true;
    m_bodyStart = m_scan;
    m_units = 0;
    m_need = 0;
    return true;
}

QStringList IntFrameReader::cut(const char* bytes, qsizetype size)
{
    QStringList bodies;
    m_wait = 0;   // set again below when a body stays incomplete
    if (m_failed || size <= 0)
        return bodies;
    if (size == 1)
        m_buffer.push_back(*bytes);
    else
        m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    for (;;) {
        if (!m_inBody) {
            if (m_start >= qsizetype(m_buffer.size()) || !readHeader())
                break;
        }
        // Count the body's units up to the declared length, checking the
        // UTF-8 as it goes (no overlong forms, no surrogates, nothing past
        // U+10FFFF), so that the body decodes exactly once it is complete.
        // Every character takes at least one byte per unit, so the body is
        // looked at in steps of the fewest bytes that could end it: what
        // is judged then depends only on the bytes, not on the reads.
        const char* data = m_buffer.data();
        const qsizetype end = qsizetype(m_buffer.size());
        qsizetype scan = m_scan;
        qint64 units = m_units;
        int need = m_need;
        unsigned char lo = m_lo, hi = m_hi;
        bool waiting = false;
        while (units < m_length || need > 0) {
            const qsizetype limit = scan + need + std::max<qint64>(0, m_length - units);
            if (limit > end) {
                m_wait = limit - end;
                waiting = true;
                break;
            }
            while (scan < limit && (units < m_length || need > 0)) {
                const auto b = static_cast<unsigned char>(data[scan++]);
                if (need > 0) {
                    if (b < lo || b > hi) {
                        fail("body is not UTF-8");
                        return bodies;
                    }
                    lo = 0x80;
                    hi = 0xBF;
                    --need;
                } else if (b < 0x80) {
                    ++units;
                } else if (b >= 0xC2 && b <= 0xDF) {
                    ++units;
                    need = 1;
                    lo = 0x80, hi = 0xBF;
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
                    fail("body is not UTF-8");
                    return bodies;
                }
                if (units > m_length) {
                    fail("frame length splits a character");
                    return bodies;
                }
            }
        }
        m_scan = scan;
        m_units = units;
        m_need = need;
        m_lo = lo;
        m_hi = hi;
        if (waiting)
            break;   // the rest of the body is still to come
        QString body = QString::fromUtf8(data + m_bodyStart, scan - m_bodyStart);
        bodies.append(std::move(body));
        m_inBody = false;
        m_start = m_scan;
    }
    // Drop what was cut once it outweighs what is kept, so the buffer stays
    // small without moving bytes on every read; its storage stays.
    if (m_start == qsizetype(m_buffer.size())) {
        m_buffer.clear();
        m_scan = m_bodyStart = m_start = 0;
    } else if (m_start > 0 && m_start >= qsizetype(m_buffer.size()) - m_start) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + m_start);
        m_scan -= m_start;
        m_bodyStart -= m_start;
        m_start = 0;
    }
    return bodies;
}

