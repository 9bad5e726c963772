#pragma once
// MIME Base64 (RFC 2045, standard alphabet, "=" padding) of texts and bytes.
//
// - Every encode call encodes its own bytes completely: a last group of one
//   or two bytes is written at once with its padding, so two calls give the
//   two padded encodings one after the other.
// - With insertNewLines, a line feed (no carriage return) follows every 76
//   output characters, counted across calls until a reset.
// - The output is kept in chunks of at most MAX_BUFFER_SIZE characters.
#include <QByteArray>
#include <QString>
#include <QStringList>

class Base64Encoder {
public:
    static constexpr int MAX_BUFFER_SIZE = 32767;
    static constexpr int MAX_LINE_LENGTH = 76;
    static inline const QString CHARSET_UTF_8 = QStringLiteral("UTF-8");
    static constexpr char16_t newLine = 10;

    bool insertNewLines = true;

    // The UTF-16 units of data from offset, length of them (0: to the end; a
    // range past the end is cut there), each taken as its low 8 bits.
    void encode(const QString& data, qsizetype offset = 0, qsizetype length = 0);
    // The UTF-8 bytes of data.
    void encodeUTFBytes(const QString& data);
    // Bytes of data from offset, length of them, cut like encode().
    void encodeBytes(const QByteArray& data, qsizetype offset = 0, qsizetype length = 0);

    // All encoded text; the encoder starts afresh.
    QString flush();
    QString toString() { return flush(); }
    // All encoded text; the output is emptied, the line count kept.
    QString drain();
    void reset();

    // The chunks of the output so far (each at most MAX_BUFFER_SIZE long).
    const QStringList& chunks() const { return m_chunks; }

private:
    void encodeRange(const char* bytes, qsizetype count);
    void encodeGroup();
    void put(QChar c);

    QStringList m_chunks;
    unsigned char m_work[3] = {0, 0, 0};
    int m_count = 0;
    int m_line = 0;
};
