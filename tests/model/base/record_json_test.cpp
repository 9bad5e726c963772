// JSON form of records: keys, escaping, numbers, dates and what is left out.

#include "TestRecords.h"

#include "dto/LoginAppDto.h"
#include "dto/SessionDto.h"
#include "dto/UserDto.h"
#include "entity/EntityInfo.h"
#include "entity/QRCodeRSDto.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace model;
using model::test::KindsEntity;

namespace {

// Takes the parts as UTC, so the instant is the same whatever zone the tests run in.
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// Whole strings are compared, so these lines fix the defaults and the member order too: inherited
// members come before a record's own. createUser starts as "" and is written, while the null text
// and amount of KindsEntity are left out.
TEST(RecordJson, FreshBaseRecords)
{
    EXPECT_EQ(EntityInfo().toJson(), R"({"hotelGroupId":"0","hotelId":"0"})");
    EXPECT_EQ(OperationInfo().toJson(),
              R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":""})");
    EXPECT_EQ(User().toJson(), R"({"hotelGroupId":"0","hotelId":"0","createUser":"","modifyUser":"",)"
                               R"("code":"","lockStatus":"N","isHalt":"F","extraFlag":"00000000000000000000"})");
    EXPECT_EQ(KindsEntity().toJson(), R"({"count":0,"itemNum":0})");
    // With no member to write, the braces still come out.
    EXPECT_EQ(LoginAppDto().toJson(), "{}");
}

struct TextCase {
    const char* name;
    QString text;
    QString json;
};

class RecordJsonText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordJsonText, Escapes)
{
    // text is declared before count, so it opens the object, and the other two members follow it
    // unchanged in each case.
    KindsEntity e;
    e.setCount(1);
    e.setText(GetParam().text);
    EXPECT_EQ(e.toJson(), QStringLiteral("{\"text\":") + GetParam().json + QStringLiteral(",\"count\":1,\"itemNum\":0}"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJsonText,
    ::testing::Values(
        TextCase{"empty", QStringLiteral(""), QStringLiteral("\"\"")},
        TextCase{"quoteThenLineFeed", QStringLiteral("a\"\nb"), QStringLiteral("\"a\\\"\\nb\"")},
        TextCase{"carriageReturn", QStringLiteral("a\r\n"), QStringLiteral("\"a\\r\\n\"")},
        // Backslashes and control characters are escaped so the text stays valid JSON.
        TextCase{"backslash", QStringLiteral("C:\\pos"), QStringLiteral("\"C:\\\\pos\"")},
        TextCase{"tabAndControl", QStringLiteral("a\tb\x01"), QStringLiteral("\"a\\tb\\u0001\"")},
        TextCase{"chineseKeptAsIs", QStringLiteral("宾客"), QStringLiteral("\"宾客\"")}),
    [](const auto& info) { return std::string(info.param.name); });

// QString() is null and its member disappears; "" is empty but not null and is written as a pair
// of quotes. Qt's == treats the two as equal, so code that writes members has to ask isNull().
TEST(RecordJson, AbsentTextLeftOutEmptyWritten)
{
    KindsEntity e;
    e.setText(QString());
    e.setAmount(QStringLiteral(""));
    EXPECT_EQ(e.toJson(), R"({"amount":"","count":0,"itemNum":0})");
}

// ratio starts as NaN, which has no JSON form. The flag is left out even when true, so its absence
// says nothing about its value.
TEST(RecordJson, NumbersFlagsAndSkippedKinds)
{
    KindsEntity e;
    e.setFlagged(true);
    e.setBlob(rt::ByteArray::make("png"));
    e.setItems(rt::Array::make({rt::Value(1)}));
    e.setExtra(rt::Value::object());
    EXPECT_EQ(e.toJson(), R"({"count":0,"itemNum":0})") << "NaN ratio, flag, bytes, list and object left out";

    struct {
        double ratio;
        const char* json;
    } numbers[] = {{0, "0"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {1e21, "1e+21"},
                   {std::numeric_limits<double>::infinity(), "Infinity"}};
    // The flag, bytes, list and object set above stay on the record and still add nothing. The 0
    // case shows that only NaN hides ratio, not a zero value; 1e21 comes out in exponent form with
    // its plus sign.
    for (const auto& n : numbers) {
        e.setRatio(n.ratio);
        EXPECT_EQ(e.toJson(), QStringLiteral("{\"count\":0,\"ratio\":%1,\"itemNum\":0}").arg(QLatin1String(n.json)))
            << n.json;
    }
}

// The declared kind Any does not decide the output; the value held at the moment does. A string is
// quoted and an integer is bare, while the object in the test above was skipped.
TEST(RecordJson, AnyFieldWrittenByValueKind)
{
    KindsEntity e;
    e.setExtra(rt::Value(QStringLiteral("x")));
    EXPECT_EQ(e.toJson(), R"({"count":0,"extra":"x","itemNum":0})");
    e.setExtra(rt::Value(7));
    EXPECT_EQ(e.toJson(), R"({"count":0,"extra":7,"itemNum":0})");
}

// Only the C++ accessor has the underscore; get() and the JSON key use the plain word.
TEST(RecordJson, KeywordPropertyUsesPlainName)
{
    KindsEntity e;
    e.setOperator(QStringLiteral("op"));
    EXPECT_EQ(e.operator_(), "op");
    EXPECT_EQ(e.get(QStringLiteral("operator")).toString(), "op");
    EXPECT_EQ(e.toJson(), R"({"count":0,"operator":"op","itemNum":0})");
}

TEST(RecordJson, NestedRecords)
{
    auto parent = std::make_shared<KindsEntity>();
    auto child = std::make_shared<KindsEntity>();
    parent->setChild(child);
    EXPECT_EQ(parent->toJson(), R"({"count":0,"child":{"count":0,"itemNum":0},"itemNum":0})");

    // A nested record outside the entity tree is left out like any other object.
    parent->setExtra(rt::Value(std::make_shared<model::test::PlainBundle>()));
    // With child cleared, extra is the only field left that could add a nested object to the text.
    parent->setChild(nullptr);
    EXPECT_EQ(parent->toJson(), R"({"count":0,"itemNum":0})");

    // Null members of the bundle vanish, but those of the nested App that default to "" are still
    // written.
    UserDto dto;
    dto.setApp(std::make_shared<App>());
    dto.setLoginType(QStringLiteral("LOGIN_TYPE_HOTEL"));
    EXPECT_EQ(dto.toJson(), R"({"app":{"createUser":"","modifyUser":""},"loginType":"LOGIN_TYPE_HOTEL"})");
}

// Dates are written as UTC+8 wall time whatever the local zone (the tests run
// under Asia/Shanghai and UTC).
TEST(RecordJson, DatesAsUtcPlus8WallTime)
{
    // Adding eight hours turns 01:07:03 into 09:07:03. Milliseconds are cut, not rounded, so .999
    // stays at second 03. The last two rows carry the shift over a year end and onto a leap day.
    struct {
        QDateTime when;
        const char* text;
    } cases[] = {
        {utc(2024, 3, 5, 1, 7, 3), "2024-03-05 09:07:03"},
        {utc(2024, 3, 5, 1, 7, 3, 999), "2024-03-05 09:07:03"},
        {utc(2024, 12, 31, 20, 0, 0), "2025-01-01 04:00:00"},
        {utc(2024, 2, 28, 16, 30, 0), "2024-02-29 00:30:00"},
    };
    for (const auto& c : cases) {
        KindsEntity e;
        e.setWhen(c.when);
        EXPECT_EQ(e.toJson(), QStringLiteral("{\"count\":0,\"when\":\"%1\",\"itemNum\":0}").arg(QLatin1String(c.text)));
    }
    // The same instant given as local wall time.
    KindsEntity e;
    // toLocalTime() changes how the instant is expressed, not the instant, so the text must match
    // the first case. QDateTime's == also compares instants.
    e.setWhen(utc(2024, 3, 5, 1, 7, 3).toLocalTime());
    EXPECT_EQ(e.toJson(), R"({"count":0,"when":"2024-03-05 09:07:03","itemNum":0})");
    EXPECT_EQ(e.when(), utc(2024, 3, 5, 1, 7, 3)) << "toJson leaves the date unchanged";
}

// The logo is left out whether or not it is set.
TEST(RecordJson, IdentityRecordsLeaveOutLogoAndKeepSpelling)
{
    for (auto withLogo : {true, false}) {
        Hotel h;
        HotelGroup g;
        if (withLogo) {
            h.setLogo(rt::ByteArray::make("\x89PNG"));
            g.setLogo(rt::ByteArray::make("\x89PNG"));
        }
        EXPECT_FALSE(h.toJson().contains(QLatin1String("logo")));
        EXPECT_FALSE(g.toJson().contains(QLatin1String("logo")));
    }
    // The two classes spell this member differently, Appserver here and AppServer below. The keys
    // must keep that difference, so do not unify them.
    SessionDto s;
    s.setLoginTimeAppserver(utc(2024, 3, 5, 1, 7, 3));
    EXPECT_EQ(s.toJson(), R"({"loginTimeAppserver":"2024-03-05 09:07:03"})");
    UserDto u;
    u.setLoginTimeAppServer(utc(2024, 3, 5, 1, 7, 3));
    EXPECT_EQ(u.toJson(), R"({"loginTimeAppServer":"2024-03-05 09:07:03"})");
}

// The text is kept between calls: after each write, anywhere in the tree of
// entity records it is made from, it reads as that of a copy made fresh in
// the same state.
TEST(RecordJson, KeptTextFollowsEveryWriteInTheTree)
{
    // Each write gets all three records and touches what it needs. The steps build on each other,
    // so their order matters: "older" must be attached before the step that writes it can affect
    // the tree.
    struct Step {
        const char* name;
        std::function<void(KindsEntity& top, KindsEntity& child, KindsEntity& grandchild)> write;
    };
    // Two steps capture this pointer by value, so a write can reach the record directly, without
    // passing through its parent.
    auto older = std::make_shared<KindsEntity>(); // made before the tree, so its own stamps are older
    older->setText(QStringLiteral("older"));
    const std::vector<Step> steps = {
        {"a field of the top record", [](KindsEntity& t, KindsEntity&, KindsEntity&) { t.setCount(7); }},
        {"a field of the child", [](KindsEntity&, KindsEntity& c, KindsEntity&) { c.setText(QStringLiteral("c2")); }},
        {"a field two levels down",
         [](KindsEntity&, KindsEntity&, KindsEntity& g) { g.setText(QStringLiteral("g\"2")); }},
        {"a field set by name", [](KindsEntity&, KindsEntity& c, KindsEntity&) { c.set(QStringLiteral("count"), 3); }},
        {"the same value written again", [](KindsEntity&, KindsEntity& c, KindsEntity&) { c.setCount(3); }},
        {"a date two levels down",
         [](KindsEntity&, KindsEntity&, KindsEntity& g) { g.setWhen(utc(2024, 3, 5, 1, 7, 3)); }},
        {"the child replaced by an older record",
         [older](KindsEntity&, KindsEntity& c, KindsEntity&) { c.setChild(older); }},
        {"the older record written", [older](KindsEntity&, KindsEntity&, KindsEntity&) { older->setCount(9); }},
        {"the child taken out", [](KindsEntity& t, KindsEntity&, KindsEntity&) { t.setChild(nullptr); }},
    };
    auto top = std::make_shared<KindsEntity>();
    auto child = std::make_shared<KindsEntity>();
    auto grandchild = std::make_shared<KindsEntity>();
    grandchild->setText(QStringLiteral("g1"));
    child->setChild(grandchild);
    child->setText(QStringLiteral("c1"));
    top->setChild(child);
    EXPECT_EQ(top->toJson(), top->cloneAs<KindsEntity>()->toJson());
    // The first call leaves a text to keep and the second must return the same one. After the
    // write, the kept text is compared with that of a clone. The child is checked as well, because
    // it can be asked on its own and must stay right even after it has left the tree.
    for (const Step& s : steps) {
        const QString before = top->toJson();
        EXPECT_EQ(top->toJson(), before) << s.name << ": asked again with nothing written";
        s.write(*top, *child, *grandchild);
        EXPECT_EQ(top->toJson(), top->cloneAs<KindsEntity>()->toJson()) << s.name;
        EXPECT_EQ(child->toJson(), child->cloneAs<KindsEntity>()->toJson()) << s.name;
    }
    // A literal closes the test, since comparing with a clone would miss an error that both texts
    // share. Only the count from the first step remains once the child is out.
    EXPECT_EQ(top->toJson(), R"({"count":7,"itemNum":0})");
}

} // namespace
