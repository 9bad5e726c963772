#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace ruvo {

// Weekday names, month lengths and date arithmetic of the date chooser.
class DateUtil {
public:
    DateUtil() = delete;

    // Seven one-character weekday names, Sunday first; shared and changeable.
    static std::vector<QString>& dayNames();
    // Days of a month given 0-based (1 = February); 31 for values outside 0..11.
    static int getMonthDays(int year, int month);

    // The same local time of day, `days` calendar days later (earlier when
    // negative): a daylight-saving change neither repeats nor skips a day.
    static QDateTime addDay(const QDateTime& date, int days);
    // Absolute time arithmetic.
    static QDateTime addHour(const QDateTime& date, int hours);
    static QDateTime addMinute(const QDateTime& date, int minutes);
    static QDateTime addSecond(const QDateTime& date, int seconds);

    // Restores the weekday names (tests).
    static void reset();
};

} // namespace ruvo
