/*
 * Checks when a dish charged by time may be started, how many minutes it has run and how the
 * server's price answer becomes an amount. A start is tested against the rule's weekdays first,
 * then its time window, then the minutes left until the window closes. The outcome is start,
 * refuse or ask for confirmation, each with the text to show. Minutes and amounts are separate
 * functions that do not need a rule.
 */
#include "entity/TimedDishRules.h"

#include "runtime/value/Array.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// A null argument leaves that field as a null QString, the form of a rule field that was never
// filled in.
std::shared_ptr<PosPluTimeRule> rule(const char* week, const char* begin, const char* end, const char* initial)
{
    auto r = std::make_shared<PosPluTimeRule>();
    r->setUserWeek(week ? QString::fromUtf8(week) : QString());
    r->setTimeBegin(begin ? QString::fromUtf8(begin) : QString());
    r->setTimeEnd(end ? QString::fromUtf8(end) : QString());
    r->setInitialTime(QString::fromUtf8(initial));
    return r;
}

// 2024-03-04 is a Monday.
QDateTime at(int day, int h, int m, int s = 0)
{
    // The month is fixed, so only the day picks the weekday: 4 is Monday, 8 Friday, 9 Saturday and
    // 10 Sunday.
    return QDateTime(QDate(2024, 3, day), QTime(h, m, s));
}

} // namespace

TEST(TimedDish, StartChecks)
{
    const QString week = QStringLiteral("该菜不在可试用的星期内，点菜不成功！");
    const QString window = QStringLiteral("该菜不在可试用的时间范围内，点菜不成功！");
    const QString shortTime = QStringLiteral("该菜可使用时间已经少于起步时长，是否继续！");
    // The opening minute belongs to the window and the closing minute does not. At 12:30 only 90
    // minutes remain until 14:00, less than the initial 120, so the user is asked; at 12:00
    // exactly 120 remain and the dish starts. Seconds are dropped: 13:00:30 still counts as 60
    // minutes before closing. An end that is empty or "__:__" turns the window off altogether.
    struct Case {
        const char* name;
        std::shared_ptr<PosPluTimeRule> r;
        QDateTime start;
        TimedStartCheck::Outcome outcome;
        QString message;
    } cases[] = {
        {"weekdays admit Friday", rule("12345", nullptr, nullptr, "60"), at(8, 12, 0), TimedStartCheck::Start, {}},
        {"weekdays refuse Saturday", rule("12345", nullptr, nullptr, "60"), at(9, 12, 0), TimedStartCheck::Refused, week},
        {"Sunday is 0", rule("0", nullptr, nullptr, "60"), at(10, 12, 0), TimedStartCheck::Start, {}},
        {"text null is unset", rule("null", nullptr, nullptr, "60"), at(9, 12, 0), TimedStartCheck::Start, {}},
        {"blank is unset", rule("  ", nullptr, nullptr, "60"), at(9, 12, 0), TimedStartCheck::Start, {}},
        {"window opens at 11:00", rule(nullptr, "11:00", "14:00", "60"), at(4, 11, 0), TimedStartCheck::Start, {}},
        {"seconds do not count", rule(nullptr, "11:00", "14:00", "60"), at(4, 13, 0, 30), TimedStartCheck::Start, {}},
        {"window closes at 14:00", rule(nullptr, "11:00", "14:00", "60"), at(4, 14, 0), TimedStartCheck::Refused, window},
        {"before the window", rule(nullptr, "11:00", "14:00", "60"), at(4, 10, 59), TimedStartCheck::Refused, window},
        {"short of the initial time", rule(nullptr, "11:00", "14:00", "120"), at(4, 12, 30), TimedStartCheck::Confirm,
         shortTime},
        {"exactly the initial time left", rule(nullptr, "11:00", "14:00", "120"), at(4, 12, 0), TimedStartCheck::Start, {}},
        {"window across midnight admits nothing", rule(nullptr, "22:00", "02:00", "30"), at(4, 23, 0),
         TimedStartCheck::Refused, window},
        {"window across midnight, early", rule(nullptr, "22:00", "02:00", "30"), at(4, 1, 0), TimedStartCheck::Refused,
         window},
        {"unfilled time switches the window off", rule(nullptr, "__:__", "14:00", "30"), at(4, 20, 0),
         TimedStartCheck::Start, {}},
        {"only one end set", rule(nullptr, "11:00", "", "30"), at(4, 20, 0), TimedStartCheck::Start, {}},
        {"weekday is tested first", rule("6", "11:00", "14:00", "30"), at(4, 20, 0), TimedStartCheck::Refused, week},
    };
    for (const Case& c : cases) {
        // The check takes a plain pointer and the case table keeps the rule alive, so nothing is
        // handed over.
        const TimedStartCheck got = checkTimedDishStart(c.r.get(), c.start);
        EXPECT_EQ(got.outcome, c.outcome) << c.name;
        EXPECT_EQ(got.message, c.message) << c.name;
        // The title is filled in for each outcome, even for a start that has no message.
        EXPECT_EQ(got.title, QStringLiteral("计时提醒")) << c.name;
    }
}

TEST(TimedDish, NoRuleCannotStart)
{
    // A missing rule is refused, unlike a rule whose fields are empty, which restricts nothing.
    const TimedStartCheck got = checkTimedDishStart(nullptr, at(4, 12, 0));
    EXPECT_EQ(got.outcome, TimedStartCheck::Refused);
    EXPECT_EQ(got.message, QStringLiteral("该计时菜的计时规则不完善，请完善规则后执行此操作！"));
}

TEST(TimedDish, UsedMinutesAndChargeAnswer)
{
    // 89 minutes and 59 seconds count as 89, as only full minutes are charged.
    EXPECT_EQ(timedDishUsedMinutes(at(4, 12, 0), at(4, 13, 29, 59)), 89);
    // The end lies 30 seconds before the start. Cutting toward zero gives 0, where rounding down
    // would give -1.
    EXPECT_EQ(timedDishUsedMinutes(at(4, 13, 0, 30), at(4, 13, 0)), 0); // cut toward zero

    // The answer is a list whose first row holds a flag and a unit price; 12.5 times 3 gives
    // "37.50".
    const rt::Value ok = rt::Value::array({rt::Value::array({rt::Value("1"), rt::Value("12.5")})});
    EXPECT_EQ(timedDishAmount(ok, QStringLiteral("3")), std::optional<QString>(QStringLiteral("37.50")));
    // Flag and price may also be real numbers. 0.1 times 3 is not exact in a double, but the text
    // is fixed to two decimals.
    const rt::Value okInt = rt::Value::array({rt::Value::array({rt::Value(1), rt::Value(0.1)})});
    EXPECT_EQ(timedDishAmount(okInt, QStringLiteral("3")), std::optional<QString>(QStringLiteral("0.30")));
    // A flag of "0" means no amount, even though a price is present.
    const rt::Value refused = rt::Value::array({rt::Value::array({rt::Value("0"), rt::Value("12.5")})});
    EXPECT_FALSE(timedDishAmount(refused, QStringLiteral("3")).has_value());
    // An empty list and null are handled alike. The caller must test the optional before using it,
    // because no value is not an amount of zero.
    EXPECT_FALSE(timedDishAmount(rt::Value::array(), QStringLiteral("3")).has_value());
    EXPECT_FALSE(timedDishAmount(rt::Value::null(), QStringLiteral("3")).has_value());
}
