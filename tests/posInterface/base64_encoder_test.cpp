// The Base64 encoder against known MIME Base64 texts: padding, the line feed
// after every 76 characters across calls, the output chunks, and the bytes
// that texts are taken as.

#include "posInterface/Base64Encoder.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

QString encodeBytes(const QByteArray& bytes, bool newLines = true)
{
    Base64Encoder e;
    e.insertNewLines = newLines;
    e.encodeBytes(bytes);
    return e.flush();
}

// The reference text of QByteArray::toBase64 with a line feed after every
// 76 characters, as RFC 2045 lays it out (line feed only).
QString mime(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        out += QLatin1Char(plain.at(i));
        if ((i + 1) % 76 == 0)
            out += QLatin1Char('\n');
    }
    return out;
}

TEST(Base64Encoder, KnownVectors)
{
    // RFC 4648 test vectors, and bytes that use "+" and "/".
    const struct {
        QByteArray in;
        QString out;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
        {QByteArray("\xFB\xFF\xBF", 3), "+/+/"},
        {QByteArray("\x00\x00\x00", 3), "AAAA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeBytes(c.in), c.out) << c.in.toHex().constData();
}

TEST(Base64Encoder, LineFeedAfterEvery76Characters)
{
    const struct {
        int bytes;
        int lineFeeds;
        bool endsWithLineFeed;
    } cases[] = {
        {54, 0, false}, {56, 1, true}, {57, 1, true}, {58, 1, false}, {114, 2, true}, {1000, 17, false},
    };
    for (const auto& c : cases) {
        QByteArray bytes;
        for (int i = 0; i < c.bytes; ++i)
            bytes.append(char(i * 7));
        const QString text = encodeBytes(bytes);
        EXPECT_EQ(text, mime(bytes)) << c.bytes;
        EXPECT_EQ(text.count(QLatin1Char('\n')), c.lineFeeds) << c.bytes;
        EXPECT_EQ(text.endsWith(QLatin1Char('\n')), c.endsWithLineFeed) << c.bytes;
        EXPECT_FALSE(text.contains(QLatin1Char('\r')));
        EXPECT_EQ(encodeBytes(bytes, false), QString::fromLatin1(bytes.toBase64())) << c.bytes;
    }
    EXPECT_EQ(encodeBytes(QByteArray(58, 'a')).section(QLatin1Char('\n'), 1), QStringLiteral("YQ=="));
}

TEST(Base64Encoder, EachCallIsPaddedAndLinesCountAcrossCalls)
{
    Base64Encoder e;
    e.encodeBytes("a");
    e.encodeBytes("b");
    EXPECT_EQ(e.flush(), QStringLiteral("YQ==Yg=="));

    // 20 calls of 3 bytes: 76 characters, a line feed, 4 characters.
    for (int i = 0; i < 20; ++i)
        e.encodeBytes("abc");
    const QString text = e.drain();
    EXPECT_EQ(text, QString(QStringLiteral("YWJj")).repeated(20).insert(76, QLatin1Char('\n')));
    // drain() keeps the line count: 72 more characters close the second line.
    for (int i = 0; i < 18; ++i)
        e.encodeBytes("abc");
    EXPECT_TRUE(e.drain().endsWith(QLatin1Char('\n')));
    // reset() starts a new line.
    e.reset();
    for (int i = 0; i < 18; ++i)
        e.encodeBytes("abc");
    EXPECT_FALSE(e.toString().contains(QLatin1Char('\n')));
}

TEST(Base64Encoder, OffsetAndLengthAreCutAtTheEnd)
{
    const struct {
        qsizetype offset;
        qsizetype length;
        QString out;
    } cases[] = {
        {0, 0, "YWJjZGVm"},  // "abcdef"
        {2, 0, "Y2RlZg=="},  // "cdef"
        {2, 3, "Y2Rl"},      // "cde"
        {4, 10, "ZWY="},     // "ef"
        {6, 0, ""},
        {9, 2, ""},
    };
    for (const auto& c : cases) {
        Base64Encoder e;
        e.encodeBytes("abcdef", c.offset, c.length);
        EXPECT_EQ(e.flush(), c.out) << c.offset << " " << c.length;
        e.encode(QStringLiteral("abcdef"), c.offset, c.length);
        EXPECT_EQ(e.flush(), c.out) << c.offset << " " << c.length;
    }
}

TEST(Base64Encoder, TextsAsLowBytesOrAsUtf8)
{
    // U+1F4B3 is two UTF-16 units and four UTF-8 bytes.
    const QString text = QStringLiteral("打印") + QString::fromUtf8("\xF0\x9F\x92\xB3") + QStringLiteral("é");
    Base64Encoder e;
    e.encodeUTFBytes(text);
    EXPECT_EQ(e.flush(), QStringLiteral("5omT5Y2w8J+Ss8Op"));

    QByteArray low;
    for (QChar c : text)
        low.append(char(c.unicode() & 0xFF));
    e.encode(text);
    EXPECT_EQ(e.flush(), QString::fromLatin1(low.toBase64()));
    EXPECT_EQ(low, QByteArray("\x53\x70\x3D\xB3\xE9", 5));
}

TEST(Base64Encoder, OutputIsKeptInChunksOfTheBufferSize)
{
    QByteArray bytes(60000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    Base64Encoder e;
    e.encodeBytes(bytes);
    const QStringList chunks = e.chunks();
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks.at(0).size(), Base64Encoder::MAX_BUFFER_SIZE);
    EXPECT_EQ(chunks.at(1).size(), Base64Encoder::MAX_BUFFER_SIZE);
    EXPECT_EQ(e.flush(), mime(bytes));
    EXPECT_TRUE(e.chunks().isEmpty());
}

} // namespace
