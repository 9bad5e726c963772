/*
 * Checks how the dynamic Value type converts, compares and copies, following ActionScript rules.
 * Two tables cover text to number and number to text; the other tests cover the remaining kinds,
 * dates, equality, deep copies and member order. Scalars are compared by value, while arrays and
 * objects are shared references, so copy tests look at identity as well as content. Object graphs
 * may contain cycles, which a test has to break itself before it ends.
 */
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Value;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct TextToNumber {
    const char* text;
    // NaN here marks text that must not read as a number.
    double expected;
};

// The quotes keep blank cases visible in the test output.
void PrintTo(const TextToNumber& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToNumberTest : public ::testing::TestWithParam<TextToNumber> {};

TEST_P(TextToNumberTest, ReadsAsActionScriptDoes)
{
    const auto& c = GetParam();
    const double got = Value(QString::fromUtf8(c.text)).toNumber();
    // NaN never equals itself, so EXPECT_EQ could not pass for these cases.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << c.text << " -> " << got;
    } else {
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

// The whole text has to be a number: "12abc" gives NaN, not 12. Blank text gives 0, a bare "0x"
// gives NaN, and values beyond the range of a double become Infinity or 0.
INSTANTIATE_TEST_SUITE_P(Table, TextToNumberTest, ::testing::Values(
    TextToNumber{"", 0}, TextToNumber{"   ", 0}, TextToNumber{"\t\n", 0},
    TextToNumber{"12", 12}, TextToNumber{" 12 ", 12}, TextToNumber{"-5", -5}, TextToNumber{"+5", 5},
    TextToNumber{"85.00", 85}, TextToNumber{".5", 0.5}, TextToNumber{"5.", 5},
    TextToNumber{"1.5e3", 1500}, TextToNumber{"1E-2", 0.01}, TextToNumber{"0x1A", 26},
    TextToNumber{"Infinity", kInf}, TextToNumber{"-Infinity", -kInf},
    TextToNumber{"1e400", kInf}, TextToNumber{"1e-400", 0},
    TextToNumber{"abc", kNaN}, TextToNumber{"12abc", kNaN}, TextToNumber{".", kNaN},
    TextToNumber{"1e", kNaN}, TextToNumber{"1,000", kNaN}, TextToNumber{"--1", kNaN},
    TextToNumber{"0x", kNaN}, TextToNumber{"一", kNaN}));

struct NumberToText {
    double value;
    const char* expected;
};

void PrintTo(const NumberToText& c, std::ostream* os) { *os << c.expected; }

class NumberToTextTest : public ::testing::TestWithParam<NumberToText> {};

TEST_P(NumberToTextTest, PrintsShortestRoundTrip)
{
    const auto& c = GetParam();
    EXPECT_EQ(Value(c.value).toString(), QString::fromLatin1(c.expected));
    // The way back is checked for finite values alone, since NaN could not compare equal. Negative
    // zero prints as "0", so it returns as plain zero.
    if (std::isfinite(c.value)) {
        EXPECT_EQ(Value(Value(c.value).toString()).toNumber(), c.value == 0 ? 0 : c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberToTextTest, ::testing::Values(
    NumberToText{0, "0"}, NumberToText{-0.0, "0"}, NumberToText{1, "1"}, NumberToText{100, "100"},
    NumberToText{-1.5, "-1.5"}, NumberToText{0.1, "0.1"}, NumberToText{0.1 + 0.2, "0.30000000000000004"},
    NumberToText{1e21, "1e+21"}, NumberToText{1e20, "100000000000000000000"},
    NumberToText{123456789012345680000.0, "123456789012345680000"},
    NumberToText{1.5e-7, "1.5e-7"}, NumberToText{1e-7, "1e-7"}, NumberToText{0.000001, "0.000001"},
    NumberToText{2147483648.0, "2147483648"}, NumberToText{1.7976931348623157e308, "1.7976931348623157e+308"},
    NumberToText{5e-324, "5e-324"}, NumberToText{-2.5e25, "-2.5e+25"},
    NumberToText{kNaN, "NaN"}, NumberToText{kInf, "Infinity"}, NumberToText{-kInf, "-Infinity"}));

TEST(ValueConversion, OtherKinds)
{
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(-42).toString(), "-42");
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    // Null reads as 0 but undefined as NaN.
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_EQ(Value(true).toNumber(), 1);
    EXPECT_EQ(Value(false).toNumber(), 0);

    // ToInt32 wraps and truncates
    EXPECT_EQ(Value(4294967301.0).toInt(), 5);
    // Truncates toward zero; rounding down would give -2. The case above wraps modulo 2^32:
    // 4294967301 - 4294967296 = 5.
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    // 2^31 is one past the largest signed value and wraps to the smallest.
    EXPECT_EQ(Value(2147483648.0).toInt(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(Value(kNaN).toInt(), 0);
    // The text becomes the number 3.7 first and is then truncated.
    EXPECT_EQ(Value("3.7").toInt(), 3);
    EXPECT_EQ(Value(-1).toUInt(), 4294967295u);

    // Truth
    EXPECT_FALSE(Value().toBool());
    EXPECT_FALSE(Value(nullptr).toBool());
    EXPECT_FALSE(Value("").toBool());
    // Text is true when it is not empty, so "0" is true although the number 0 is false.
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(0).toBool());
    EXPECT_FALSE(Value(kNaN).toBool());
    EXPECT_TRUE(Value(0.5).toBool());
    EXPECT_TRUE(Value::object().toBool());

    // Arrays join, nulls print empty; objects print their class
    auto a = rt::Array::make({Value(1), Value(nullptr), Value("x"), Value(1.5)});
    EXPECT_EQ(Value(a).toString(), "1,,x,1.5");
    EXPECT_EQ(Value::object().toString(), "[object Object]");
    // Just the last part of the dotted class name is printed.
    EXPECT_EQ(Value(rt::Object::make("com.zarvelle.entity.PosMaster")).toString(), "[object PosMaster]");

    // Big integers become numbers; pointers do not sneak in as booleans
    EXPECT_TRUE(Value(3000000000LL).isNumber());
    // Small enough for 32 bits, so it stays an integer; 3000000000 exceeds 2147483647 and becomes
    // a number.
    EXPECT_TRUE(Value(7LL).isInt());
    EXPECT_TRUE(Value("text").isString());
    // An empty pointer turns into null, so a Value of this kind does not report itself as an array
    // without one behind it.
    EXPECT_TRUE(Value(std::shared_ptr<rt::Array>()).isNull());
}

TEST(ValueConversion, DatePrintsLocalTime)
{
    // 2024-03-05 09:07:03 in UTC+8
    const QDateTime t(QDate(2024, 3, 5), QTime(9, 7, 3), Qt::OffsetFromUTC, 8 * 3600);
    Value v(t);
    EXPECT_EQ(v.dateMs(), 1709600823000.0);
    // The printed text depends on the zone of the machine. It is checked for offsets of +8 and 0
    // hours; elsewhere the test relies on the milliseconds, which do not depend on the zone.
    const int offset = t.toLocalTime().offsetFromUtc();
    if (offset == 8 * 3600) {
        EXPECT_EQ(v.toString(), "Tue Mar 5 09:07:03 GMT+0800 2024");
    } else if (offset == 0) {
        EXPECT_EQ(v.toString(), "Tue Mar 5 01:07:03 GMT+0000 2024");
    }
    // The value was given with a +8 offset, yet it reads back in UTC: the instant is kept, not the
    // zone.
    EXPECT_EQ(v.asDate().timeSpec(), Qt::UTC);
    EXPECT_TRUE(std::isnan(Value::dateFromMs(kNaN).dateMs()));
    // Too far out for a date, so the result is an invalid date with NaN milliseconds.
    EXPECT_TRUE(std::isnan(Value::dateFromMs(1e300).dateMs()));
}

TEST(ValueEquality, ScalarsByValueReferencesByIdentity)
{
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(kNaN), Value(kNaN));
    EXPECT_EQ(Value("a"), Value(QStringLiteral("a")));
    // Equality does not convert between text and numbers, though integer 1 and number 1.0 are
    // equal.
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(nullptr), Value(nullptr));
    EXPECT_NE(Value(nullptr), Value());
    auto a = rt::Array::make({Value(1)});
    EXPECT_EQ(Value(a), Value(a));
    EXPECT_NE(Value(a), Value(rt::Array::make({Value(1)})));
    // deepEquals compares contents instead of identity, and it treats two NaN values as equal,
    // unlike the operator above.
    EXPECT_TRUE(rt::deepEquals(Value(a), Value(rt::Array::make({Value(1.0)}))));
    EXPECT_TRUE(rt::deepEquals(Value(kNaN), Value(kNaN)));
}

TEST(ValueDeepCopy, CopyIsIndependentAndKeepsSharingAndCycles)
{
    auto shared = rt::Object::make();
    shared->set("name", Value("宫保鸡丁"));
    auto root = rt::Object::make("com.zarvelle.dto.PosMasterDto");
    // The same object sits in the list twice, so the copy must hold one new object twice, not two
    // separate ones.
    root->setSealed("list1", Value(rt::Array::make({Value(shared), Value(shared)})));
    root->set("logo", Value::bytes("\x01\x02"));
    root->set("self", Value(root));   // a cycle

    Value copy = Value(root).deepCopy();
    // Both graphs contain themselves, so the copy and this comparison must recognize objects
    // already visited in order to end.
    ASSERT_TRUE(rt::deepEquals(copy, Value(root)));
    auto c = copy.asObject();
    ASSERT_NE(c, root);
    EXPECT_EQ(c->className(), "com.zarvelle.dto.PosMasterDto");
    EXPECT_EQ(c->sealedMembers(), QStringList{"list1"});
    EXPECT_EQ(c->genericSealedValues().size(), 1u);
    EXPECT_EQ(c->get("self").asObject(), c);   // cycle points at the copy

    auto list = c->get("list1").asArray();
    ASSERT_EQ(list->length(), 2u);
    EXPECT_EQ(list->at(0).asObject(), list->at(1).asObject());   // still shared with each other
    EXPECT_NE(list->at(0).asObject(), shared);

    // Changing the copy leaves the original alone
    list->at(0).asObject()->set("name", Value("鱼香肉丝"));
    // Writes through the shared pointer into the bytes of the copy; the original must still hold 1
    // there.
    c->get("logo").asBytes()->data()[0] = 9;
    EXPECT_EQ(shared->get("name").toString(), "宫保鸡丁");
    EXPECT_EQ(root->get("logo").asBytes()->data().at(0), 1);

    // An ArrayCollection copies its source
    auto ac = rt::ArrayCollection::make({Value(1)});
    auto acCopy = Value(ac).deepCopy().as<rt::ArrayCollection>();
    ASSERT_TRUE(acCopy);
    // Pushing to the source of the copy would lengthen the original too if both shared one array.
    acCopy->source()->push(Value(2));
    EXPECT_EQ(ac->length(), 1u);

    // Each root holds a shared pointer to itself, so its count would never reach zero. This comes
    // last because the checks above read these members.
    root->dynamicMembers().clear();   // break the cycle for the leak checker
    c->dynamicMembers().clear();
}

TEST(ValueMembers, KeepInsertionOrderAndFindManyMembers)
{
    rt::Object o;
    // Member fN gets the value 39 - N, and the names run backwards, so insertion order cannot be
    // mistaken for sorted order.
    for (int i = 0; i < 40; ++i) o.set(QStringLiteral("f%1").arg(39 - i), Value(i));
    // Setting an existing name replaces the value in place: the count stays 40 and f39 stays
    // first.
    o.set("f39", Value("again"));
    ASSERT_EQ(o.dynamicMembers().size(), 40u);
    EXPECT_EQ(o.dynamicMembers().at(0).first, "f39");
    EXPECT_EQ(o.get("f39").toString(), "again");
    EXPECT_EQ(o.get("f0").toInt(), 39);
    EXPECT_TRUE(o.remove("f20"));
    EXPECT_FALSE(o.has("f20"));
    // f20 stood at index 19, so the members after it moved up by one. Lookup by name must still
    // find f19, now at 19, and f18 lands at 20.
    EXPECT_EQ(o.get("f19").toInt(), 20);
    EXPECT_EQ(o.dynamicMembers().at(20).first, "f18");
    EXPECT_TRUE(o.get("missing").isUndefined());
}

} // namespace
