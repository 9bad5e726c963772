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
    std::unique_ptr<char8_t[]> storage = std::move(m_store);
    const qsizetype cap = m_cap;
    *this = IntFrameReader();
    m_store = std::move(storage);   // the storage is kept for the next stream
    m_cap = cap;
}

void IntFrameReader::fail(const char* why)
{
    m_failed = true;
    m_failure = QString::fromLatin1(why);
    m_store.reset();
    m_cap = m_size = m_countAt = m_asciiUntil = 0;
    m_start = m_scan = m_bodyStart = 0;
    m_inBody = false;
}

qsizetype IntFrameReader::feedMore(const char* bytes, qsizetype size, QStringList& out)
{
    // The ":" of a header read on its own opens the body; there is nothing
    // to cut yet unless the body is empty.
    if (size == 1 && *bytes == ':' && !m_inBody && !m_failed && m_size < m_cap && m_size > m_start) {
        m_store[m_size++] = ':';
        if (!readHeader())
            return 0;
        if (m_length > 0) {
            m_countAt = m_size;
            setAsciiUntil();
            return 0;
        }
        const qsizetype before = out.size();
        cutComplete(out);
        return out.size() - before;
    }
    // A byte read on its own that ends the body: the frame is all that is
    // kept, so it is cut and the buffer emptied.
    if (size == 1 && m_inBody && m_size < m_cap) {
        Utf8Count c = m_count;
        if (c.state == Utf8Count::Between)
            c.units += m_size - m_countAt;
        if (c.step(static_cast<unsigned char>(*bytes)) && c.state == Utf8Count::Between && c.units == m_length) {
            m_store[m_size++] = static_cast<char8_t>(*bytes);
            out.append(QString::fromUtf8(data() + m_bodyStart, m_size - m_bodyStart));
            m_count = c;
            m_inBody = false;
            m_size = m_scan = m_bodyStart = m_start = m_countAt = m_asciiUntil = 0;
            return 1;
        }
    }
    const qsizetype before = out.size();
    cut(bytes, size, out);
    return out.size() - before;
}

void IntFrameReader::append(const char* bytes, qsizetype size)
{
    if (size > m_cap - m_size) {
        const qsizetype cap = std::max({m_cap * 2, m_size + size, qsizetype(256)});
        auto grown = std::make_unique_for_overwrite<char8_t[]>(size_t(cap));
        if (m_size > 0)
            std::memcpy(grown.get(), m_store.get(), size_t(m_size));
        m_store = std::move(grown);
        m_cap = cap;
    }
    std::memcpy(m_store.get() + m_size, bytes, size_t(size));
    m_size += size;
}

bool IntFrameReader::readHeader()
{
    // The prefix is judged at once; the length once its ":" has come, or
    // once there is no room left for it, so that the verdict on a header
    // does not depend on how its bytes were split between reads.
    const char* data = this->data();
    const qsizetype end = m_size;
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
    m_count = Utf8Count();
    return true;
}

void IntFrameReader::cut(const char* bytes, qsizetype size, QStringList& bodies)
{
    if (m_failed || size <= 0)
        return;
    // the bytes a body took in one-byte reads are already checked
    if (m_inBody) {
        if (m_count.state == Utf8Count::Between)
            syncCount();
        m_scan = m_size;
    }
    if (size == 1 && m_size < m_cap)
        m_store[m_size++] = static_cast<char8_t>(*bytes);
    else
        append(bytes, size);
    cutComplete(bodies);
}

void IntFrameReader::cutComplete(QStringList& bodies)
{
    for (;;) {
        if (!m_inBody) {
            if (m_start >= m_size || !readHeader())
                break;
        }
        // Check the body's UTF-8 and count its units up to the declared
        // length, so that the body decodes exactly once it is complete.
        const char* data = this->data();
        const qsizetype end = m_size;
        qsizetype scan = m_scan;
        Utf8Count c = m_count;
        while (scan < end && (c.units < m_length || c.state != Utf8Count::Between)) {
            if (!c.step(static_cast<unsigned char>(data[scan++]))) {
                fail("body is not UTF-8");
                return;
            }
            if (c.units > m_length) {
                fail("frame length splits a character");
                return;
            }
        }
        m_scan = scan;
        m_count = c;
        m_countAt = scan;
        if (c.units < m_length || c.state != Utf8Count::Between)
            break;   // the rest of the body is still to come
        bodies.append(QString::fromUtf8(data + m_bodyStart, scan - m_bodyStart));
        m_inBody = false;
        m_start = m_scan;
    }
    // Drop what was cut once it outweighs what is kept, so the buffer stays
    // small without moving bytes on every read; its storage stays.
    if (m_start == m_size) {
        m_size = m_scan = m_bodyStart = m_start = 0;
    } else if (m_start > 0 && m_start >= m_size - m_start) {
        std::memmove(m_store.get(), m_store.get() + m_start, size_t(m_size - m_start));
        m_size -= m_start;
        m_scan -= m_start;
        m_bodyStart -= m_start;
        m_start = 0;
    }
    m_countAt = m_size + Utf8Count::kNeed[m_count.state];
    setAsciiUntil();
}
