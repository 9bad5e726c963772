/*
 * Pins down the decimal type used for money: which texts it reads, how it rounds, compares and
 * converts, and when it turns into NaN. Two tables drive parameterized tests for parsing and
 * arithmetic, and the plain tests cover the rest. Operands are mostly built from text, so no
 * binary fraction gets in before the operation under test. Failures such as unreadable text,
 * division by zero or overflow show up as a NaN state that later operations carry along.
 */
#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using rt::Decimal;

namespace {

// Goes through UTF-8 so that a case may hold non-ASCII text. Unreadable text gives a NaN value
// here, which other tests use as D("x").
Decimal D(const char* s) { return Decimal::parse(QString::fromUtf8(s)); }

struct ParseCase {
    const char* text;
    const char* plain;   // toString(), "NaN" for the NaN state
};

// GoogleTest finds this overload by argument-dependent lookup and shows the text of a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, ReadsNumbersAsTheProgramDoes)
{
    const auto& c = GetParam();
    const Decimal d = D(c.text);
    EXPECT_EQ(d.toString(), QString::fromLatin1(c.plain)) << c.text;
    // The QByteArray makes this a comparison of contents; two const char pointers would compare
    // addresses.
    EXPECT_EQ(d.isNaN(), QByteArray(c.plain) == "NaN") << c.text;
}

// Blank text counts as zero, but text with any unreadable part is NaN as a whole, so "1,000" does
// not become 1. The limits differ by direction: 1e-50 comes back as zero, 1e60 as NaN. Negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Table, DecimalParseTest, ::testing::Values(
    ParseCase{"", "0"}, ParseCase{"   ", "0"}, ParseCase{"0", "0"}, ParseCase{"85.00", "85"},
    ParseCase{" -12.50 ", "-12.5"}, ParseCase{"+3", "3"}, ParseCase{".5", "0.5"}, ParseCase{"5.", "5"},
    ParseCase{"0.000", "0"}, ParseCase{"-0.00", "0"}, ParseCase{"1.5e3", "1500"}, ParseCase{"1.5E-3", "0.0015"},
    ParseCase{"007", "7"}, ParseCase{"123456789012345678901234567890.12", "123456789012345678901234567890.12"},
    ParseCase{"1e-50", "0"},
    ParseCase{"abc", "NaN"}, ParseCase{"1,000", "NaN"}, ParseCase{".", "NaN"}, ParseCase{"1e", "NaN"},
    ParseCase{"--1", "NaN"}, ParseCase{"1.2.3", "NaN"}, ParseCase{"0x10", "NaN"}, ParseCase{"Infinity", "NaN"},
    ParseCase{"1e60", "NaN"}, ParseCase{"12元", "NaN"}));

struct ArithCase {
    const char* expr;   // for messages
    // Computed while the table is built, so the test body checks just the formatting of a finished
    // result.
    Decimal result;
    const char* fixed2;
};

void PrintTo(const ArithCase& c, std::ostream* os) { *os << c.expr; }

class DecimalArithmeticTest : public ::testing::TestWithParam<ArithCase> {};

TEST_P(DecimalArithmeticTest, MoneyFigures)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.result.toFixed(2), QString::fromLatin1(c.fixed2)) << c.expr;
}

// The second argument of div is the number of decimals kept: 200 / 3 at 2 gives 66.67, and 1 / 8 =
// 0.125 gives 0.13. A product keeps its extra digits until toFixed, so 4.9995 prints as 5.00. A
// negative value that rounds to zero prints without a sign.
INSTANTIATE_TEST_SUITE_P(Table, DecimalArithmeticTest, ::testing::Values(
    ArithCase{"100-10-5-20", D("100") - D("10") - D("5") - D("20"), "65.00"},
    ArithCase{"100-10-5", D("100") - D("10") - D("5"), "85.00"},
    ArithCase{"0.1+0.2", D("0.1") + D("0.2"), "0.30"},
    ArithCase{"19.99*3", D("19.99") * D("3"), "59.97"},
    ArithCase{"128*0.85", D("128") * D("0.85"), "108.80"},
    ArithCase{"33.33*0.15", D("33.33") * D("0.15"), "5.00"},      // 4.9995
    ArithCase{"100/3", D("100").div(D("3"), 2), "33.33"},
    ArithCase{"200/3", D("200").div(D("3"), 2), "66.67"},
    ArithCase{"-200/3", D("-200").div(D("3"), 2), "-66.67"},
    ArithCase{"1/8 at 2", D("1").div(D("8"), 2), "0.13"},
    ArithCase{"-1/8 at 2", D("-1").div(D("8"), 2), "-0.13"},
    ArithCase{"10/0.25", D("10").div(D("0.25"), 4), "40.00"},
    ArithCase{"-0.001", D("-0.001"), "0.00"},
    ArithCase{"1-0.85", Decimal(1) - D("0.85"), "0.15"},
    ArithCase{"1e-3*1e-3", D("0.001") * D("0.001"), "0.00"}));

// Ties move away from zero on both sides. As doubles, 2.675 and 1.005 lie just below the tie and
// would round down, so these cases need exact decimal digits. Negative places round left of the
// point: 1250 at -2 becomes 1300. fromScaled(8500, 2) means 8500 / 100.
TEST(Decimal, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(D("2.675").round(2).toString(), "2.68");
    EXPECT_EQ(D("-2.675").round(2).toString(), "-2.68");
    EXPECT_EQ(D("-2.5").round(0).toString(), "-3");
    EXPECT_EQ(D("2.5").round(0).toString(), "3");
    EXPECT_EQ(D("2.4999").round(0).toString(), "2");
    EXPECT_EQ(D("1.005").toFixed(2), "1.01");
    EXPECT_EQ(D("1250").round(-2).toString(), "1300");
    EXPECT_EQ(D("-1249").round(-2).toString(), "-1200");
    EXPECT_EQ(D("2.679").truncate(2).toString(), "2.67");
    EXPECT_EQ(D("-2.679").truncate(2).toString(), "-2.67");
    EXPECT_EQ(D("7").toFixed(2), "7.00");
    EXPECT_EQ(D("0.5").toFixed(0), "1");
    EXPECT_EQ(Decimal::fromScaled(8500, 2).toFixed(2), "85.00");
}

TEST(Decimal, ComparesAcrossScalesAndNaNIsUnordered)
{
    // Equal values may carry different scales, so 8500 with two decimals must match 85 with none.
    EXPECT_EQ(D("85.00"), D("85"));
    EXPECT_LT(D("0.3"), D("0.31"));
    EXPECT_GT(D("-0.3"), D("-0.31"));
    EXPECT_LT(D("-1"), D("0.001"));
    EXPECT_GE(D("2"), Decimal(2));
    const Decimal n = D("x");
    // As with floating point, NaN is not equal even to itself; use isNaN() to detect it.
    EXPECT_FALSE(n == n);
    EXPECT_FALSE(n < D("1"));
    EXPECT_FALSE(n > D("1"));
    EXPECT_TRUE(n != D("1"));
    // A huge integer compares right against a value with many decimals
    EXPECT_GT(D("99999999999999999999999999999999999999"), D("0.12345678901234567890123456789012345678"));
}

TEST(Decimal, NaNStatePropagatesAndDivisionByZero)
{
    EXPECT_TRUE((D("x") + D("1")).isNaN());
    EXPECT_TRUE((D("1") * D("x")).isNaN());
    EXPECT_TRUE(D("1").div(D("0"), 2).isNaN());
    EXPECT_TRUE(D("1").div(D("0.00"), 2).isNaN());
    EXPECT_EQ(D("x").toFixed(2), "NaN");
    EXPECT_TRUE(std::isnan(D("x").toDouble()));
    // Overflow gives NaN rather than a wrong figure
    const Decimal big = D("99999999999999999999999999999999999999");
    // Both results need one digit more than big has.
    EXPECT_TRUE((big + big).isNaN());
    EXPECT_TRUE((big * D("10")).isNaN());
}

TEST(Decimal, ConvertsFromAndToPlainNumbers)
{
    // Takes the short decimal form of the double, not its long binary expansion.
    EXPECT_EQ(Decimal::fromDouble(0.1).toString(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(1.5e-7).toString(), "0.00000015");
    EXPECT_EQ(Decimal::fromDouble(1e21).toString(), "1000000000000000000000");
    EXPECT_TRUE(Decimal::fromDouble(std::nan("")).isNaN());
    EXPECT_EQ(D("85.1").toDouble(), 85.1);
    EXPECT_EQ(D("0.3").toDouble(), 0.3);
    // Drops the fraction toward zero; rounding down would give -13.
    EXPECT_EQ(D("-12.345").toLongLong(), -12);
    EXPECT_EQ(Decimal::fromValue(rt::Value("12.50")).toFixed(2), "12.50");
    EXPECT_EQ(Decimal::fromValue(rt::Value(7)).toString(), "7");
    EXPECT_EQ(Decimal::fromValue(rt::Value(0.07)).toString(), "0.07");
    // Null counts as zero, whereas an object has no numeric reading and gives NaN.
    EXPECT_TRUE(Decimal::fromValue(rt::Value(nullptr)).isZero());
    EXPECT_TRUE(Decimal::fromValue(rt::Value::object()).isNaN());
    // Many small additions stay exact
    Decimal sum;
    // Starts from a default Decimal, which is zero. The same sum in doubles would drift away from
    // 10.
    for (int i = 0; i < 1000; ++i) sum += D("0.01");
    EXPECT_EQ(sum.toFixed(2), "10.00");
    EXPECT_EQ(sum, Decimal(10));
}

} // namespace
