/*
 * Supplies shared weekday names and date arithmetic. Hours, minutes and seconds chain down to one
 * millisecond addition, while days move the calendar date.
 */
#include "ruvo/util/DateUtil.h"

namespace ruvo {

namespace {

std::vector<QString> defaultNames()
{
    return {QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
            QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
}

} // namespace

std::vector<QString>& DateUtil::dayNames()
{
    static std::vector<QString> names = defaultNames();
    return names;
}

void DateUtil::reset()
{
    dayNames() = defaultNames();
}

int DateUtil::getMonthDays(int year, int month)
{
    // Months count from 0, so 3, 5, 8 and 10 are April, June, September and November.
    switch (month) {
    case 1:
        // Gregorian leap rule: 2000 and 2024 give 29 days, 1900 gives 28.
        return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    default:
        return 31;
    }
}

QDateTime DateUtil::addDay(const QDateTime& date, int days)
{
    if (!date.isValid())
        return date;
    // The result is in local time even when the input was UTC; an invalid date comes back
    // unchanged.
    const QDateTime local = date.toLocalTime();
    return QDateTime(local.date().addDays(days), local.time());
}

QDateTime DateUtil::addHour(const QDateTime& date, int hours)
{
    return addMinute(date, int(qint64(hours) * 60));
}

QDateTime DateUtil::addMinute(const QDateTime& date, int minutes)
{
    return addSecond(date, int(qint64(minutes) * 60));
}

QDateTime DateUtil::addSecond(const QDateTime& date, int seconds)
{
    return date.addMSecs(qint64(seconds) * 1000);
}

} // namespace ruvo
