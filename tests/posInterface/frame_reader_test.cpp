// The frame reader under a hostile peer: every way of cutting the bytes of a
// stream gives exactly the frames that were sent, and whatever is not a
// frame is refused for good.

#include "posInterface/IntFrameReader.h"

#include <gtest/gtest.h>

namespace {

// Bodies of the kinds the service sends: ASCII, Chinese, a character outside
// the BMP (two UTF-16 units, four bytes), "|" inside fields, empty fields.
const QStringList kBodies = {
    QStringLiteral("107|SUCCESS"),
    QStringLiteral("208|SUCCESS||8800000012345678"),
    QStringLiteral("107|FAILED|打印机缺纸"),
    QStringLiteral("303|SUCCESS|05^商户^a|b^^") + QString::fromUtf8("\xF0\x9F\x92\xB3"),
    QStringLiteral("206|"),
    QString::fromUtf8("\xF0\xA0\x80\x80|\xF0\xA0\x80\x81"),
};

QByteArray stream()
{
    QByteArray all;
    for (const QString& b : kBodies)
        all += IntFrameReader::frame(b);
    return all;
}

TEST(IntFrameReader, FramesCountUtf16UnitsAndTravelAsUtf8)
{
    EXPECT_EQ(IntFrameReader::frame("105|"), QByteArray("C4:105|"));
    EXPECT_EQ(IntFrameReader::frame("close"), QByteArray("C5:close"));
    EXPECT_EQ(IntFrameReader::frame(QStringLiteral("打印")), QByteArray("C2:\xE6\x89\x93\xE5\x8D\xB0"));
    EXPECT_EQ(IntFrameReader::frame(QString::fromUtf8("\xF0\x9F\x92\xB3")), QByteArray("C2:\xF0\x9F\x92\xB3"));
}

TEST(IntFrameReader, AllFramesOfOneReadAreCut)
{
    IntFrameReader r;
    EXPECT_EQ(r.feed(stream()), kBodies);
    EXPECT_EQ(r.pending(), 0);
    EXPECT_FALSE(r.failed());
}

TEST(IntFrameReader, EverySplitOfTheStreamGivesTheSameFrames)
{
    const QByteArray all = stream();
    for (qsizetype cut = 0; cut <= all.size(); ++cut) {
        IntFrameReader r;
        QStringList got = r.feed(all.left(cut));
        got += r.feed(all.mid(cut));
        ASSERT_EQ(got, kBodies) << "cut at byte " << cut;
    }
    IntFrameReader bytewise;
    QStringList got;
    for (char c : all)
        got += bytewise.feed(QByteArray(1, c));
    EXPECT_EQ(got, kBodies);
    // Three reads: a read that ends one frame and starts the next, then
    // short reads, is where a reader that skips bytes it cannot cut yet
    // would go wrong.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        for (qsizetype j = i; j <= all.size(); ++j) {
            IntFrameReader r;
            QStringList three = r.feed(all.left(i));
            three += r.feed(all.mid(i, j - i));
            for (qsizetype k = j; k < all.size(); ++k)
                three += r.feed(all.mid(k, 1));
            ASSERT_EQ(three, kBodies) << "reads cut at " << i << " and " << j << ", then byte by byte";
        }
    }
    // Byte by byte up to a point, then the rest in one read: the read takes
    // over in the middle of whatever the single bytes left open.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        IntFrameReader r;
        QStringList got;
        for (qsizetype k = 0; k < i; ++k)
            got += r.feed(all.mid(k, 1));
        got += r.feed(all.mid(i));
        ASSERT_EQ(got, kBodies) << "byte by byte up to " << i << ", then one read";
    }
}

TEST(IntFrameReader, APartialFrameWaitsForTheRest)
{
    const QByteArray all = stream();
    IntFrameReader r;
    const QStringList got = r.feed(all.left(all.size() - 2));
    EXPECT_EQ(got, kBodies.mid(0, kBodies.size() - 1));
    EXPECT_GT(r.pending(), 0);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.feed(all.right(2)), QStringList{kBodies.last()});
}

TEST(IntFrameReader, ContentFramesAndEmptyBodiesAreFrames)
{
    IntFrameReader r;
    EXPECT_EQ(r.feed("T11:107|SUCCESSC0:C4:105|"), (QStringList{"107|SUCCESS", "", "105|"}));
}

TEST(IntFrameReader, WhatIsNotAFrameIsRefusedForGood)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList before;   // frames cut before the fault
    };
    const QByteArray good = IntFrameReader::frame("107|SUCCESS");
    const Case cases[] = {
        {"text before a header", "hello" + good, {}},
        {"a length too short leaves text that is no header", "C3:107|SUCCESS", {"107"}},
        {"a frame after garbage", good + "xC4:105|", {"107|SUCCESS"}},
        {"no length", "C:107|", {}},
        {"a sign", "C-4:105|", {}},
        {"a leading zero", "C04:105|", {}},
        {"longer than the limit", "C1048577:", {}},
        {"a header that never ends", "C123456789", {}},
        {"a stray continuation byte", "C2:a\x80", {}},
        {"a lead byte cut short", "C2:\xE6\x89" "ab", {}},
        {"a byte that is never UTF-8", "C1:\xFF", {}},
        {"a bad byte early in a body still to come", "C20:ab\xFF", {}},
        {"an overlong form", "C1:\xE0\x80\xAF", {}},
        {"a surrogate in UTF-8", "C1:\xED\xA0\x80", {}},
        {"a length that splits a non-BMP character", "C1:\xF0\x9F\x92\xB3", {}},
    };
    for (const Case& c : cases) {
        IntFrameReader r;
        EXPECT_EQ(r.feed(c.bytes), c.before) << c.what;
        EXPECT_TRUE(r.failed()) << c.what;
        EXPECT_EQ(r.pending(), 0) << c.what;
        EXPECT_TRUE(r.feed(good).isEmpty()) << c.what << ": nothing is cut after a refusal";
        IntFrameReader bytewise;
        QStringList got;
        for (char b : c.bytes)
            got += bytewise.feed(QByteArray(1, b));
        EXPECT_EQ(got, c.before) << c.what << ", byte by byte";
        EXPECT_TRUE(bytewise.failed()) << c.what << ", byte by byte";
        // Cut short anywhere, the bytes get the same verdict in one read
        // and byte by byte.
        for (qsizetype n = 0; n <= c.bytes.size(); ++n) {
            IntFrameReader one, each;
            one.feed(c.bytes.left(n));
            for (qsizetype i = 0; i < n; ++i)
                each.feed(c.bytes.mid(i, 1));
            EXPECT_EQ(one.failed(), each.failed()) << c.what << ", first " << n << " bytes";
        }
    }
}

TEST(IntFrameReader, ATruncatedFrameIsNeverCut)
{
    IntFrameReader r;
    EXPECT_TRUE(r.feed("C20:107|SUCCESS").isEmpty());
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.pending(), 15);
}

TEST(IntFrameReader, TheLongestFrameTakenIsTheLimit)
{
    const QString body(IntFrameReader::kMaxBodyUnits, QLatin1Char('x'));
    IntFrameReader r;
    EXPECT_EQ(r.feed(IntFrameReader::frame(body)), QStringList{body});
}

} // namespace
