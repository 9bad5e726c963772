#include "posInterface/Base64Encoder.h"

#include <algorithm>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The [begin, begin + count) part of a sequence of size `size` that
// offset/length name: length 0 means to the end, and the range is cut there.
std::pair<qsizetype, qsizetype> cut(qsizetype size, qsizetype offset, qsizetype length)
{
    const qsizetype begin = std::clamp<qsizetype>(offset, 0, size);
    const qsizetype rest = size - begin;
    const qsizetype count = length <= 0 ? rest : std::min(length, rest);
    return {begin, count};
}

} // namespace

void Base64Encoder::encode(const QString& data, qsizetype offset, qsizetype length)
{
    const auto [begin, count] = cut(data.size(), offset, length);
    QByteArray bytes(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = char(data.at(begin + i).unicode() & 0xFF);
    encodeRange(bytes.constData(), bytes.size());
}

void Base64Encoder::encodeUTFBytes(const QString& data)
{
    const QByteArray bytes = data.toUtf8();
    encodeRange(bytes.constData(), bytes.size());
}

void Base64Encoder::encodeBytes(const QByteArray& data, qsizetype offset, qsizetype length)
{
    const auto [begin, count] = cut(data.size(), offset, length);
    encodeRange(data.constData() + begin, count);
}

void Base64Encoder::encodeRange(const char* bytes, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        m_work[m_count++] = static_cast<unsigned char>(bytes[i]);
        if (m_count == 3)
            encodeGroup();
    }
    if (m_count > 0)
        encodeGroup();
}

void Base64Encoder::encodeGroup()
{
    const unsigned v = (unsigned(m_work[0]) << 16) | (unsigned(m_work[1]) << 8) | unsigned(m_work[2]);
    put(QLatin1Char(kAlphabet[(v >> 18) & 0x3F]));
    put(QLatin1Char(kAlphabet[(v >> 12) & 0x3F]));
    put(m_count > 1 ? QLatin1Char(kAlphabet[(v >> 6) & 0x3F]) : QLatin1Char('='));
    put(m_count > 2 ? QLatin1Char(kAlphabet[v & 0x3F]) : QLatin1Char('='));
    m_work[0] = m_work[1] = m_work[2] = 0;
    m_count = 0;
}

void Base64Encoder::put(QChar c)
{
    const auto append = [this](QChar ch) {
        if (m_chunks.isEmpty() || m_chunks.last().size() >= MAX_BUFFER_SIZE)
            m_chunks.append(QString());
        m_chunks.last().append(ch);
    };
    append(c);
    if (insertNewLines && ++m_line == MAX_LINE_LENGTH) {
        append(QChar(newLine));
        m_line = 0;
    }
}

QString Base64Encoder::drain()
{
    QString all = m_chunks.join(QString());
    m_chunks.clear();
    return all;
}

QString Base64Encoder::flush()
{
    QString all = drain();
    reset();
    return all;
}

void Base64Encoder::reset()
{
    m_chunks.clear();
    m_work[0] = m_work[1] = m_work[2] = 0;
    m_count = 0;
    m_line = 0;
}
