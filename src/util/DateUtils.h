#pragma once
// Date helpers. Dates are local date-times with millisecond precision; an
// absent date is an invalid QDateTime. Pattern letters: YYYY, YY, MM, M,
// DD, D, JJ, J, NN, SS, QQQ, EEEE; any other character is copied.

#include "runtime/value/Value.h"

#include <QDateTime>
#include <QString>

class DateUtils {
public:
    static const QString dateformat; // "YYYY-MM-DD"
    static const QString weekformat; // "EEEE"
    static const QString hmsformat;  // "JJ:NN:SS"
    static const QString hmformat;   // "JJ:NN"

    // Formats a date, or a date text (read with parseDateString). An empty
    // pattern means "YYYY-MM-DD JJ:NN:SS". Anything else gives "".
    static QString format(const QDateTime& d, const QString& pattern = QString());
    static QString format(const QString& text, const QString& pattern = QString());
    static QString format(const rt::Value& v, const QString& pattern = QString());
    static QString formatDate(const QDateTime& d);

    // "YYYY-MM-DD", optionally " H:M" (one or two digits each), optionally
    // ":S"; also "/" between the date parts and "T" before the time. Absent
    // when the text is not such a date or names a day that does not exist.
    static QDateTime parseDateString(const QString& text);

    static QDateTime addWeeks(const QDateTime& d, double n);
    static QDateTime addDays(const QDateTime& d, double n);
    static QDateTime addHours(const QDateTime& d, double n);
    static QDateTime addMinutes(const QDateTime& d, double n);
    static QDateTime addSeconds(const QDateTime& d, double n);

    static QDateTime cutDateTime(const QDateTime& d);
    static QDateTime getFisrtDayOfMonth(const QDateTime& d);
    // The workstation's current date-time and day, read from the one clock
    // of the process (which a test sets). Every date the program reads
    // comes from here.
    static QDateTime now();
    static QDateTime today();
    static QDateTime localTime();
    static QDateTime serverTime();

    static double dayDifference(const QDateTime& start, const QDateTime& end);
    static double hourDifference(const QDateTime& start, const QDateTime& end);
    static double minutesDifference(const QDateTime& start, const QDateTime& end);
    static int dateCompare(const QDateTime& a, const QDateTime& b);
    static QDateTime utc0800(const QDateTime& d);
    // The hotel's calendar day of an instant (the hotel keeps UTC+8), as an
    // instant on that day both on the workstation and at the hotel: 00:00
    // of the day on a workstation at or west of the hotel, the hotel's
    // midnight on one east of it. So the business date the server sends at
    // the hotel's midnight reads as the hotel's day on the workstation and
    // goes back to the server as that day, whatever zone the workstation
    // runs in; a day already held (at the workstation's midnight or in this
    // form) stays that day. Absent stays absent.
    static QDateTime hotelDay(const QDateTime& d);
    static QDateTime stringToDate(const QString& text, const QString& mask);

    // Shared by the date classes.
    static QString formatPattern(const QDateTime& d, const QString& pattern);
    static QDateTime shiftMs(const QDateTime& d, double ms);
};

class POSDateUtil {
public:
    static QString format(const QDateTime& d, const QString& pattern = QStringLiteral("YYYY-MM-DD J:NN:SS"));
    static QString formatWithOutSecond(const QDateTime& d, const QString& pattern = QStringLiteral("YYYY/MM/DD J:NN"));
    static QString formatShort(const QDateTime& d, const QString& pattern = QStringLiteral("YYYY-MM-DD"));
    static QString formatDays(const QDateTime& d, const QString& pattern = QStringLiteral("MM-DD J:NN"));
    static QString formatDateToWeekCh(const QDateTime& d);
    static QString formatDateToWeekDate(const QDateTime& d);
    static int dateCompare(const QDateTime& a, const QDateTime& b);
    static int monthCompare(const QDateTime& a, const QDateTime& b);
    static int compareDates(const QDateTime& d1, const QDateTime& d2);
    static double timeDifference(const QDateTime& start, const QDateTime& end);
    static double hourDifference(const QDateTime& start, const QDateTime& end);
    static qint64 minutesDifference(const QDateTime& start, const QDateTime& end);
    static QDateTime addWeeks(const QDateTime& d, double n) { return DateUtils::addWeeks(d, n); }
    static QDateTime addDays(const QDateTime& d, double n) { return DateUtils::addDays(d, n); }
    static QDateTime addHours(const QDateTime& d, double n) { return DateUtils::addHours(d, n); }
    static QDateTime addMinutes(const QDateTime& d, double n) { return DateUtils::addMinutes(d, n); }
    static QDateTime addSeconds(const QDateTime& d, double n) { return DateUtils::addSeconds(d, n); }
    static QDateTime getDateBefor(const QDateTime& d);
    static QDateTime getOneDayBefor();
    static QDateTime getMonthBefor(const QDateTime& d);
    static QDateTime getMonthAfter(const QDateTime& d);
    static QDateTime getYearBefor(const QDateTime& d);
    static QDateTime minusDate(const QDateTime& d, double days);
    static QDateTime getCurrentMonday(const QDateTime& d);
    static QDateTime getThisMonthOne(const QDateTime& d);
    static QDateTime getPrevMonth(const QDateTime& d);
    static QDateTime getNextMonth(const QDateTime& d);
    static QDateTime getLastDayYear(const QDateTime& d);
    static QString getLastMonth(const QString& month);
    static QString getSameMonth(const QString& month);
    static QDateTime stringToDate(const QString& text, const QString& mask)
    {
        return DateUtils::stringToDate(text, mask);
    }
};

class DUtil {
public:
    static QDateTime addHours(const QDateTime& d, double n) { return DateUtils::addHours(d, n); }
    static QDateTime addMinutes(const QDateTime& d, double n) { return DateUtils::addMinutes(d, n); }
    static QDateTime addSeconds(const QDateTime& d, double n) { return DateUtils::addSeconds(d, n); }
};
