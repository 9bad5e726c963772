#include "entity/BillLine.h"

#include <gtest/gtest.h>

using namespace model::bill;

// A flag string shorter than a position reads "0" there, and is padded
// with "0" before a position is replaced.
TEST(LineFlags, ShortFlagStringsReadZeroAndArePaddedBeforeAWrite)
{
    const struct {
        const char* flags;
        int pos;
        char read;
    } reads[] = {{"", 7, '0'}, {"001", 3, '1'}, {"001", 4, '0'}, {"0000001", 7, '1'}, {"1", 1, '1'}};
    for (const auto& r : reads)
        EXPECT_EQ(flagAt(QString::fromLatin1(r.flags), r.pos), QLatin1Char(r.read)) << r.flags << " @" << r.pos;

    const struct {
        const char* flags;
        bool on;
        const char* written;
    } writes[] = {{"", true, "0000001000"}, {"01", true, "0100001000"}, {"0000001000", false, "0000000000"},
                  {"111111111111", false, "111111011111"}};
    for (const auto& w : writes)
        EXPECT_EQ(withNoTicket(QString::fromLatin1(w.flags), w.on), QString::fromLatin1(w.written)) << w.flags;

    // a timed dish without timing state (short flag1) has not ended
    EXPECT_TRUE(blocksCheckout(QStringLiteral("00001"), QString()));
    EXPECT_FALSE(blocksCheckout(QStringLiteral("00001"), QStringLiteral("009")));
    EXPECT_FALSE(noTicket(QStringLiteral("000000")));
}
