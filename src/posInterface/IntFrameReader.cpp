#include "posInterface/IntFrameReader.h"

#include <QStringDecoder>

namespace {
// Enough digits for kMaxBodyUnits, so that a longer run is refused before it is read.
constexpr int kMaxDigits = 8;
} // namespace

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
    *this = IntFrameReader();
}

void IntFrameReader::fail(const char* why)
{
    m_failed = true;
    m_failure = QString::fromLatin1(why);
    m_buffer.clear();
    m_start = m_scan = m_bodyStart = 0;
}

bool IntFrameReader::readHeader()
{
    // m_scan walks the header from m_start; true once the ":" was read.
    const qsizetype end = m_buffer.size();
    if (m_scan == m_start) {
        const char p = m_buffer.at(m_start);
        if (p != 'C' && p != 'T') {
            fail("not a frame header");
            return false;
        }
        ++m_scan;
        m_length = 0;
    }
    while (m_scan < end) {
        const char c = m_buffer.at(m_scan);
        const qsizetype digits = m_scan - m_start - 1;
        if (c == ':') {
            if (digits == 0) {
                fail("frame header without a length");
                return false;
            }
            ++m_scan;
            m_inBody = true;
            m_bodyStart = m_scan;
            m_units = 0;
            m_need = 0;
            return true;
        }
        if (c < '0' || c > '9') {
            fail("not a frame header");
            return false;
        }
        if (digits >= kMaxDigits || (digits == 1 && m_length == 0)) {
            fail(digits >= kMaxDigits ? "frame too long" : "length with a leading zero");
            return false;
        }
        m_length = m_length * 10 + (c - '0');
        if (m_length > kMaxBodyUnits) {
            fail("frame too long");
            return false;
        }
        ++m_scan;
    }
    return false;
}

QStringList IntFrameReader::feed(const QByteArray& bytes)
{
    QStringList bodies;
    if (m_failed)
        return bodies;
    m_buffer.append(bytes);
    for (;;) {
        if (!m_inBody) {
            if (m_scan >= m_buffer.size() || !readHeader())
                break;
        }
        // Count the body's units up to the declared length.
        const qsizetype end = m_buffer.size();
        while (m_scan < end && (m_units < m_length || m_need > 0)) {
            const auto b = static_cast<unsigned char>(m_buffer.at(m_scan));
            if (m_need > 0) {
                if ((b & 0xC0) != 0x80) {
                    fail("body is not UTF-8");
                    return bodies;
                }
                --m_need;
            } else if (b < 0x80) {
                m_units += 1;
            } else if (b >= 0xC2 && b <= 0xDF) {
                m_units += 1;
                m_need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_units += 1;
                m_need = 2;
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_units += 2;
                m_need = 3;
            } else {
                fail("body is not UTF-8");
                return bodies;
            }
            ++m_scan;
        }
        if (m_units < m_length || m_need > 0)
            break;   // the rest of the body is still to come
        if (m_units > m_length) {
            fail("frame length splits a character");
            return bodies;
        }
        // Overlong forms and surrogates pass the lead-byte count; the decoder refuses them.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString body = decode(QByteArrayView(m_buffer).sliced(m_bodyStart, m_scan - m_bodyStart));
        if (decode.hasError() || body.size() != m_length) {
            fail("body is not UTF-8");
            return bodies;
        }
        bodies.append(std::move(body));
        m_inBody = false;
        m_start = m_scan;
    }
    // Drop what was cut once it outweighs what is kept, so the buffer stays
    // small without moving bytes on every read.
    if (m_start > 0 && m_start >= m_buffer.size() - m_start) {
        m_buffer.remove(0, m_start);
        m_scan -= m_start;
        m_bodyStart -= m_start;
        m_start = 0;
    }
    return bodies;
}

