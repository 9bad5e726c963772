/*
 * Pins down the edge cases of the text helpers, mostly as tables of input and expected answer. The
 * first tests cover emptiness, trimming, number syntax, searching and general editing, with
 * attention to how a null string differs from an empty one. The later ones cover the validators:
 * first with samples of their own, then by putting line ends and blanks around texts that are
 * known to pass. The helpers are static or free functions without shared state here, so the tests
 * can run in any order.
 */
#include "util/SQLHelper.h"
#include "util/StringUtils.h"
#include "util/lang/Language.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A null QString. Qt compares it equal to an empty one, so where the difference matters a test has
// to ask isNull().
const QString absent;

TEST(StringUtils, EmptinessTests)
{
    struct Case {
        QString text;
        bool isEmpty, isNotEmpty;
    };
    // The two functions are not opposites: blanks, tabs and the word "null" answer false to both.
    // " null " with blanks around it does count as content, so the word is compared untrimmed.
    const Case cases[] = {
        {absent, true, false},          {QString(""), true, false},     {QString("   "), false, false},
        {QString("null"), false, false}, {QString(" null "), false, true}, {QString("\t\n"), false, false},
        {QString("a"), false, true},    {QString(QChar(0x3000)), false, true}, // ideographic space is content
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::isEmpty(c.text), c.isEmpty) << c.text.toStdString();
        EXPECT_EQ(StringUtils::isNotEmpty(c.text), c.isNotEmpty) << c.text.toStdString();
    }
    EXPECT_EQ(StringUtils::trim(absent), QString(""));
    EXPECT_FALSE(StringUtils::trim(absent).isNull());
    EXPECT_EQ(StringUtils::trim(QString(" \t a b \r\n")), QString("a b"));
    EXPECT_EQ(StringUtils::trim((QChar(0x3000) + QString("x") + QChar(0x3000))), (QChar(0x3000) + QString("x") + QChar(0x3000)));
}

TEST(StringUtils, IsNumeric)
{
    // Digits may be missing before the point but not after it, and an exponent needs digits: ".5"
    // passes, "1." and "1e" do not.
    const std::pair<const char*, bool> cases[] = {
        {".5", true},  {"-3E+2", true}, {"+7", true},    {"1.25e-3", true}, {"0", true},
        {"1.", false}, {"1,000", false}, {" 1", false}, {"", false},       {"1e", false},
        {"abc", false}, {"--1", false},  {"1 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::isNumeric(QString::fromLatin1(c.first)), c.second) << c.first;
    EXPECT_FALSE(StringUtils::isNumeric(absent));
}

TEST(StringUtils, SearchingAndCutting)
{
    EXPECT_TRUE(StringUtils::contains("abc", ""));
    EXPECT_FALSE(StringUtils::contains(absent, ""));
    EXPECT_TRUE(StringUtils::beginsWith("abc", ""));
    EXPECT_FALSE(StringUtils::beginsWith(absent, "a"));
    EXPECT_EQ(StringUtils::beforeFirst("01-早班", "-"), QString("01"));
    // Without the separator the answer is empty, not the whole text, so a caller cannot tell this
    // from a text that begins with the separator.
    EXPECT_EQ(StringUtils::beforeFirst("01早班", "-"), QString(""));
    EXPECT_EQ(StringUtils::beforeFirst("-x", "-"), QString(""));
    EXPECT_EQ(StringUtils::afterLast("a.b.c", "."), QString("c"));
    EXPECT_EQ(StringUtils::beforeLast("a.b.c", "."), QString("a.b"));
    EXPECT_EQ(StringUtils::between("x[a]y[b]", "[", "]"), QString("a"));
    EXPECT_TRUE(StringUtils::isURL(QString::fromUtf8("中文")));
    EXPECT_FALSE(StringUtils::isURL(""));
    // A Chinese character counts as two and a Latin one as one: limit 4 holds two Chinese
    // characters, and limit 3 holds "a中".
    EXPECT_EQ(StringUtils::getLimitString(QString::fromUtf8("中文字符"), 4), QString::fromUtf8("中文"));
    EXPECT_EQ(StringUtils::getLimitString("abcdef", 4), QString("abcd"));
    EXPECT_EQ(StringUtils::getLimitString(QString::fromUtf8("a中b"), 3), QString::fromUtf8("a中"));
}

TEST(StringUtils, GeneralOperations)
{
    // Three of the 14 places go to the dots. The 11 left would end inside "wonderful", so the cut
    // moves back to the end of "hello".
    EXPECT_EQ(StringUtils::truncate("hello wonderful world", 14), QString("hello..."));
    EXPECT_EQ(StringUtils::truncate("hello world", 20), QString("hello world"));
    // A limit too small for the dots leaves the text as it is.
    EXPECT_EQ(StringUtils::truncate("hello world", 2), QString("hello world"));
    // Two replacements, k to s and e to i, and an added g make 3.
    EXPECT_EQ(StringUtils::editDistance("kitten", "sitting"), 3);
    EXPECT_EQ(StringUtils::editDistance(absent, "abc"), 3);
    EXPECT_DOUBLE_EQ(StringUtils::similarity("", ""), 100.0);
    EXPECT_EQ(StringUtils::countOf("aAaa", "a", false), 4);
    // Matches do not overlap: "aa" begins at three places in "aaaa" but is counted twice.
    EXPECT_EQ(StringUtils::countOf("aaaa", "aa"), 2);
    EXPECT_EQ(StringUtils::removeExtraWhitespace("  a \t\n b  "), QString("a b"));
    EXPECT_EQ(StringUtils::stripTags("<b>x</b><br/>y"), QString("xy"));
    EXPECT_EQ(StringUtils::quote("a\"b\\\n"), QString("\"a\\\"b\\\\\\n\""));
    EXPECT_EQ(StringUtils::wordCount("one, two_2  three"), 3);
    EXPECT_EQ(StringUtils::capitalize("  hello world"), QString("Hello world"));
    EXPECT_EQ(StringUtils::capitalize("hello world", true), QString("Hello World"));
    EXPECT_EQ(StringUtils::properCase("HELLO. i am here"), QString("Hello. I am here"));
    EXPECT_EQ(StringUtils::reverseWords("a b  c"), QString("cba"));
    // The marker is the two characters # and n, not a line feed.
    EXPECT_EQ(StringUtils::replaceTemplateAllByLinkBreak("a#nb"), QString("a\nb"));
    EXPECT_TRUE(StringUtils::replaceTemplateAllByLinkBreak(absent).isNull());
    EXPECT_EQ(StringUtils::block("ab.cd.ef", 4), QStringList({"ab.", "cd.", "ef", ""}));
    EXPECT_EQ(StringUtils::padLeft("7", "0", 3), QString("007"));
}

TEST(StringUtils, Validators)
{
    EXPECT_TRUE(StringUtils::isIDCardNO("11010519491231002X"));
    EXPECT_TRUE(StringUtils::isIDCardNO("11010519491231002x"));
    // The last character is a check digit computed from the other 17, so 1 in place of X is
    // refused. A lower-case x is accepted above.
    EXPECT_FALSE(StringUtils::isIDCardNO("110105194912310021"));
    // A number masked with asterisks after its first six digits passes too.
    EXPECT_TRUE(StringUtils::isIDCardNO("110105******"));
    EXPECT_FALSE(StringUtils::isIDCardNO("11010528491231002X"));
    EXPECT_TRUE(StringUtils::isMobileNO("13812345678"));
    // The number is searched for inside the text, unlike the validators in the next test, which
    // refuse anything around the valid part.
    EXPECT_TRUE(StringUtils::isMobileNO("tel 13812345678"));
    EXPECT_FALSE(StringUtils::isMobileNO("12812345678"));
    EXPECT_TRUE(StringUtils::isEmailAddress("a.b+c@host.cn"));
    EXPECT_FALSE(StringUtils::isEmailAddress("a@b"));
    EXPECT_TRUE(StringUtils::isSQLIllegalWrod("1; drop"));
    // The full-width semicolon is caught like the plain one.
    EXPECT_TRUE(StringUtils::isSQLIllegalWrod(QString::fromUtf8("a；b")));
    EXPECT_FALSE(StringUtils::isSQLIllegalWrod("A1"));
}

// Every validator judges the whole text: a line feed or other character
// after the valid part is not swallowed by the end anchor.
TEST(StringUtils, ValidatorsJudgeTheWholeText)
{
    // Turns the exception into false, so this function fits the same table as the others. It also
    // asks that an accepted number comes back unchanged.
    const auto sqlNumber = [](const QString& s) {
        try {
            return SqlText::number(s) == s;
        } catch (const std::invalid_argument&) {
            return false;
        }
    };
    struct Case {
        const char* name;
        std::function<bool(const QString&)> accepts;
        QString valid;
    };
    const Case cases[] = {
        {"isNumeric", StringUtils::isNumeric, "5"},
        {"isNumeric", StringUtils::isNumeric, "-3E+2"},
        {"isEmailAddress", StringUtils::isEmailAddress, "a.b@host.cn"},
        {"SqlText::number", sqlNumber, "5"},
        {"SqlText::number", sqlNumber, "-12.50"},
        {"Language::isSafeCode", Language::isSafeCode, "zh_CN"},
        {"Language::isSafeFileName", Language::isSafeFileName, "zh_CN.xml"},
    };
    const QString tails[] = {"\n", "\r\n", "\r", "\n\n", " ", QString(QChar(0x2028))};
    for (const auto& c : cases) {
        // The plain text must pass first; otherwise the refusals below would prove nothing about
        // the added characters. Seven cases with six tails give 42 pairs, each tried at both ends.
        EXPECT_TRUE(c.accepts(c.valid)) << c.name << " " << c.valid.toStdString();
        for (const auto& tail : tails) {
            EXPECT_FALSE(c.accepts(c.valid + tail)) << c.name << " accepts a tail after " << c.valid.toStdString();
            EXPECT_FALSE(c.accepts(tail + c.valid)) << c.name << " accepts a head before " << c.valid.toStdString();
        }
    }
}

} // namespace
