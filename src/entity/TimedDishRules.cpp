/*
 * Decides whether a timed dish may start, counts its used minutes and works out the amount to
 * show. The start check runs from the hardest condition to the softest: no rule, wrong weekday and
 * a time outside the window each refuse at once, and only then can a short remaining time ask for
 * confirmation. Parts of a rule that are not filled in are skipped, so a rule with neither
 * weekdays nor window lets the dish start.
 */
#include "entity/TimedDishRules.h"

#include "runtime/value/Array.h"
#include "runtime/value/QueryRows.h"
#include "runtime/value/Decimal.h"

#include <QTime>

namespace model {

namespace {

// The word "null" as text counts as unfilled, just like blanks.
bool isSet(const QString& s)
{
    return !s.isNull() && s != QLatin1String("null") && !s.trimmed().isEmpty();
}

// "JJ:NN" (an hour of one or two digits is taken too); invalid when unreadable.
QTime timeOfDay(const QString& s)
{
    const QStringList parts = s.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2)
        return QTime();
    bool okH = false, okM = false;
    const int h = parts[0].toInt(&okH);
    const int m = parts[1].toInt(&okM);
    if (!okH || !okM)
        return QTime();
    // "9:05" gives 09:05; an hour such as 25 makes an invalid QTime, which the caller handles like
    // unreadable text.
    return QTime(h, m);
}

} // namespace

QString timedDishNoRuleMessage()
{
    return QStringLiteral("该计时菜的计时规则不完善，请完善规则后执行此操作！");
}

TimedStartCheck checkTimedDishStart(const PosPluTimeRule* rule, const QDateTime& start)
{
    TimedStartCheck out;
    if (!rule) {
        out.outcome = TimedStartCheck::Refused;
        out.message = timedDishNoRuleMessage();
        return out;
    }
    const QDateTime local = start.toLocalTime();
    const QDate day = local.date();
    // Dropping the seconds makes 10:30:45 count as 10:30:00 in the window comparisons below.
    const QDateTime s(day, QTime(local.time().hour(), local.time().minute()));

    const QString week = rule->userWeek();
    if (isSet(week)) {
        // Qt numbers Monday 1 to Sunday 7, so the remainder moves Sunday to 0; a week text of "06"
        // then allows Sunday and Saturday.
        const int weekday = day.dayOfWeek() % 7; // 0 Sunday .. 6 Saturday
        if (!week.contains(QChar(u'0' + weekday))) {
            out.outcome = TimedStartCheck::Refused;
            out.message = QStringLiteral("该菜不在可试用的星期内，点菜不成功！");
            return out;
        }
    }

    const QString tb = rule->timeBegin();
    const QString te = rule->timeEnd();
    if (isSet(tb) && isSet(te) && !tb.contains(QLatin1Char('_')) && !te.contains(QLatin1Char('_'))) {
        const QTime b = timeOfDay(tb);
        const QTime e = timeOfDay(te);
        // An unreadable time works as an unfilled one: no window.
        if (b.isValid() && e.isValid()) {
            const QDateTime begin(day, b);
            const QDateTime end(day, e);
            // The begin belongs to the window and the end does not: with 10:00 to 14:00, a start
            // at 10:00 passes and one at 14:00 is refused.
            if (s < begin || s >= end) {
                out.outcome = TimedStartCheck::Refused;
                out.message = QStringLiteral("该菜不在可试用的时间范围内，点菜不成功！");
                return out;
            }
            const rt::Decimal minutes = rt::Decimal::parse(rule->initialTime());
            const rt::Decimal startMs(static_cast<long long>(s.toMSecsSinceEpoch()));
            const rt::Decimal endMs(static_cast<long long>(end.toMSecsSinceEpoch()));
            // With an end of 14:00 and 60 initial minutes, a start at 13:30 would reach 14:30 and
            // asks first; a start at 13:00 reaches exactly 14:00 and goes ahead. A NaN initial
            // time skips this check.
            if (!minutes.isNaN() && startMs + minutes * rt::Decimal(60000) > endMs) {
                out.outcome = TimedStartCheck::Confirm;
                out.message = QStringLiteral("该菜可使用时间已经少于起步时长，是否继续！");
                return out;
            }
        }
    }
    out.outcome = TimedStartCheck::Start;
    return out;
}

qint64 timedDishUsedMinutes(const QDateTime& begin, const QDateTime& end)
{
    if (!begin.isValid() || !end.isValid())
        return 0;
    // 90 seconds give 1, and an end 90 seconds before the begin gives -1, not -2.
    return (end.toMSecsSinceEpoch() - begin.toMSecsSinceEpoch()) / 60000; // C++ division cuts toward zero
}

std::optional<QString> timedDishAmount(const rt::Value& answer, const QString& quantity)
{
    const auto rows = rt::QueryRows::rows(answer);
    if (rows->items().empty())
        return std::nullopt;
    const auto first = rt::QueryRows::cells(rows->items().front());
    if (first->items().size() < 2)
        return std::nullopt;
    if (first->items()[0].toString() != QLatin1String("1"))
        return std::nullopt;
    const rt::Decimal unit = rt::Decimal::fromValue(first->items()[1]);
    const rt::Decimal qty = rt::Decimal::parse(quantity);
    const rt::Decimal amount = qty * unit;
    // A quantity or unit amount that is no number ends here as NaN, so the field is left alone
    // instead of showing a bad amount.
    if (amount.isNaN())
        return std::nullopt;
    return amount.toFixed(2);
}

} // namespace model
