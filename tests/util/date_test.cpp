/*
 * Pins what DateUtils, POSDateUtil and DUtil return when they format, parse, shift and compare
 * dates, with expected values mostly written as wall times of the zone the process runs in. The
 * daylight-saving tables that depend on the zone carry one result for New York and one for
 * elsewhere, and newYork() picks between them at run time, so the same tests can run under several
 * TZ settings. Reads of the current time go through rt::TestClock. An invalid QDateTime stands for
 * an absent date, both as input and as result.
 */
#include "util/DateUtils.h"

#include "runtime/time/Clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Names a wall time in the system zone, so the instant behind it changes with TZ.
QDateTime local(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n, s, ms), Qt::LocalTime);
}

TEST(DateUtils, Formats)
{
    const QDateTime t = local(2025, 3, 5, 8, 7, 9, 42);
    EXPECT_EQ(DateUtils::format(t), QString("2025-03-05 08:07:09"));
    // JJ is the hour from 0 to 23, NN the minutes and QQQ the milliseconds, each padded with
    // zeros: 8:07:09.042 gives 08, 07, 09 and 042.
    EXPECT_EQ(DateUtils::format(t, "JJNNSSQQQ"), QString("080709042"));
    EXPECT_EQ(DateUtils::formatDate(t), QString("2025-03-05"));
    // A single letter drops the leading zero, so month 03 prints as 3 and hour 08 as 8, while YY
    // keeps the last two digits of the year.
    EXPECT_EQ(DateUtils::format(t, "YY/M/D J:NN EEEE"), QString("25/3/5 8:07 Wednesday"));
    EXPECT_EQ(DateUtils::format(QDateTime()), QString(""));
    // A value that holds no date, here a number, gives empty text instead of an error.
    EXPECT_EQ(DateUtils::format(rt::Value(5)), QString(""));
    EXPECT_EQ(DateUtils::format(rt::Value()), QString(""));
    EXPECT_EQ(DateUtils::format(rt::Value(t)), QString("2025-03-05 08:07:09"));
    // Text is parsed first and then printed by the mask, so the missing seconds come out as 00 and
    // the single digits are padded.
    EXPECT_EQ(DateUtils::format(QString("2025-3-5 8:07"), "YYYY-MM-DD JJ:NN:SS"), QString("2025-03-05 08:07:00"));
    EXPECT_EQ(DateUtils::format(QString("garbage")), QString(""));
    // The default format of POSDateUtil differs from that of DateUtils in the hour, which has no
    // leading zero: 8:07:09 against 08:07:09.
    EXPECT_EQ(POSDateUtil::format(t), QString("2025-03-05 8:07:09"));
    // 5 March 2025 is a Wednesday, written as month.day with the weekday in brackets. The next
    // line takes a Sunday, whose character is 日 and not a number.
    EXPECT_EQ(POSDateUtil::formatDateToWeekDate(t), QString::fromUtf8("3.5(三)"));
    EXPECT_EQ(POSDateUtil::formatDateToWeekCh(local(2025, 3, 9)), QString::fromUtf8("星期日"));
}

TEST(DateUtils, ParseDateString)
{
    EXPECT_EQ(DateUtils::parseDateString("2025-03-05"), local(2025, 3, 5));
    EXPECT_EQ(DateUtils::parseDateString("2025-03-05 8:7"), local(2025, 3, 5, 8, 7));
    EXPECT_EQ(DateUtils::parseDateString("2025-03-05 08:07:09"), local(2025, 3, 5, 8, 7, 9));
    // A day that does not exist is refused; it does not roll over into March.
    EXPECT_FALSE(DateUtils::parseDateString("2025-02-30").isValid());
    EXPECT_FALSE(DateUtils::parseDateString("yesterday").isValid());
}

TEST(DateUtils, StringToDateByMask)
{
    struct Case {
        const char* text;
        const char* mask;
        QDateTime expected; // invalid: absent
    };
    // Two-digit years fall on both sides of 2000: 25 is read as 2025 and 75 as 1975. Text that
    // ends before the mask does is refused. Extra text is accepted after a space, as in
    // "2025-03-05 tail", but refused when it touches the day, as in "2025-03-05x".
    const Case cases[] = {
        {"1/5/2024", "MM/DD/YYYY", local(2024, 1, 5)},
        {"2025-02-30", "YYYY-MM-DD", QDateTime()},
        {"25-03-05", "YY-MM-DD", local(2025, 3, 5)},
        {"75-03-05", "YY-MM-DD", local(1975, 3, 5)},
        {"2025-03-05", "YYYY-MM-DD JJ:NN", QDateTime()},
        {"2025-03-05 9:05", "YYYY-MM-DD JJ:NN", local(2025, 3, 5, 9, 5)},
        {"2025-03-05 tail", "YYYY-MM-DD", local(2025, 3, 5)},
        {"2025-03-05x", "YYYY-MM-DD", QDateTime()},
        {"20250305", "YYYY-MM-DD", QDateTime()},
        {"abcd-03-05", "YYYY-MM-DD", QDateTime()},
    };
    for (const auto& c : cases) {
        const QDateTime got = DateUtils::stringToDate(c.text, c.mask);
        // Validity is checked for each row, the value only where a date is expected, as an absent
        // one has no time to compare.
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.text << " / " << c.mask;
        if (c.expected.isValid()) {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

TEST(DateUtils, ShiftsAndDifferences)
{
    const QDateTime a = local(2025, 3, 5, 23, 59);
    const QDateTime b = local(2025, 3, 5, 0, 0);
    // Both times lie on 5 March, so dateCompare, which looks at the day alone, gives 0, while
    // compareDates also counts the time of day. Their signs run opposite ways: with the later date
    // first, dateCompare gives 1 and compareDates gives -1.
    EXPECT_EQ(DateUtils::dateCompare(a, b), 0);
    EXPECT_EQ(POSDateUtil::compareDates(a, b), -1);
    EXPECT_EQ(DateUtils::dateCompare(local(2025, 3, 6), b), 1);
    // Fractions of a day count: 1.5 days after 00:00 on the 5th is 12:00 on the 6th.
    EXPECT_EQ(DateUtils::addDays(b, 1.5), local(2025, 3, 6, 12));
    EXPECT_FALSE(DateUtils::addDays(QDateTime(), 1).isValid());
    EXPECT_EQ(DateUtils::cutDateTime(a), b);
    // The time of day is dropped before counting, so 05:00 on the 8th is still 3 days away and not
    // 3.2.
    EXPECT_DOUBLE_EQ(DateUtils::dayDifference(b, local(2025, 3, 8, 5)), 3.0);
    const QDateTime start = local(2025, 3, 5, 10);
    // 90900 ms is 90.9 seconds or 1.515 minutes. DateUtils keeps the fraction and gives a negative
    // result when the second date is earlier; POSDateUtil gives the whole minutes, 1, in either
    // order.
    const QDateTime before = start.addMSecs(-90900);
    EXPECT_DOUBLE_EQ(DateUtils::minutesDifference(start, before), -1.515);
    EXPECT_EQ(POSDateUtil::minutesDifference(start, before), 1);
    EXPECT_EQ(POSDateUtil::minutesDifference(before, start), 1);
    // 5000 seconds are 1.3888 hours, rounded to two decimals.
    EXPECT_DOUBLE_EQ(POSDateUtil::hourDifference(start, start.addSecs(5000)), 1.39);
    // This goes back 30 days, not one calendar month: from 31 March it lands on 1 March, not in
    // February.
    EXPECT_EQ(POSDateUtil::getMonthBefor(local(2025, 3, 31, 12)).date(), QDate(2025, 3, 1));
    // The week starts on Monday, so Sunday 9 March belongs to the week of 3 March. A Monday gives
    // itself, and the time of day is kept.
    EXPECT_EQ(POSDateUtil::getCurrentMonday(local(2025, 3, 9, 14)), local(2025, 3, 3, 14));
    EXPECT_EQ(POSDateUtil::getCurrentMonday(local(2025, 3, 3, 14)), local(2025, 3, 3, 14));
    // Unlike getMonthBefor, these go by the calendar and land on the first of the month at 00:00,
    // also across the turn of the year.
    EXPECT_EQ(POSDateUtil::getPrevMonth(local(2025, 1, 15)), local(2024, 12, 1));
    EXPECT_EQ(POSDateUtil::getNextMonth(local(2025, 12, 15)), local(2026, 1, 1));
    // Months held as text keep their two digits: 2025-10 goes to 2025-09, and January goes back to
    // December of the year before. getSameMonth below steps back a whole year instead.
    EXPECT_EQ(POSDateUtil::getLastMonth("2025-01"), QString("2024-12"));
    EXPECT_EQ(POSDateUtil::getLastMonth("2025-10"), QString("2025-09"));
    EXPECT_EQ(POSDateUtil::getLastMonth("2025-12"), QString("2025-11"));
    EXPECT_EQ(POSDateUtil::getSameMonth("2025-03"), QString("2024-03"));
    EXPECT_EQ(DateUtils::getFisrtDayOfMonth(a), local(2025, 3, 1));
}

// The zone the tests run under (TZ): the daylight-saving cases below differ
// from the other zones only in New York.
bool newYork()
{
    // Only this exact id counts as New York; a zone with the same rules under another id would be
    // held to the other column.
    return QTimeZone::systemTimeZoneId() == QByteArray("America/New_York");
}

// In New York, 2026-03-08 02:00 EST jumps to 03:00 EDT (a day of 23 hours)
// and 2026-11-01 02:00 EDT falls back to 01:00 EST (a day of 25 hours).
TEST(DateUtilsAcrossDaylightSaving, ShiftsAreOf24HoursAndLandOnAnotherClockHour)
{
    struct Case {
        const char* name;
        QDateTime got;
        QDateTime inNewYork; // elsewhere: the same wall time, no hour moved
        QDateTime elsewhere;
    };
    // Each day added is 24 elapsed hours. Noon EST on 7 March plus 24 hours is 13:00 EDT on the
    // 8th, and noon EDT on 31 October plus 24 hours is 11:00 EST. Three hours from 00:30 on 1
    // November pass 01:30 twice and end at 02:30. The 365 days of getYearBefor start and end in
    // summer time, so the hour stays.
    const Case cases[] = {
        {"addDays spring", DateUtils::addDays(local(2026, 3, 7, 12), 1), local(2026, 3, 8, 13), local(2026, 3, 8, 12)},
        {"addDays fall", DateUtils::addDays(local(2026, 10, 31, 12), 1), local(2026, 11, 1, 11),
         local(2026, 11, 1, 12)},
        {"addDays back over spring", DateUtils::addDays(local(2026, 3, 9, 12), -2), local(2026, 3, 7, 11),
         local(2026, 3, 7, 12)},
        {"addWeeks fall", DateUtils::addWeeks(local(2026, 10, 28, 12), 1), local(2026, 11, 4, 11),
         local(2026, 11, 4, 12)},
        {"addHours over the gap", DateUtils::addHours(local(2026, 3, 8, 1, 30), 1), local(2026, 3, 8, 3, 30),
         local(2026, 3, 8, 2, 30)},
        {"DUtil.addHours over the repeated hour", DUtil::addHours(local(2026, 11, 1, 0, 30), 3),
         local(2026, 11, 1, 2, 30), local(2026, 11, 1, 3, 30)},
        {"getDateBefor", POSDateUtil::getDateBefor(local(2026, 3, 8, 12)), local(2026, 3, 7, 11),
         local(2026, 3, 7, 12)},
        {"minusDate", POSDateUtil::minusDate(local(2026, 11, 2, 12), 2), local(2026, 10, 31, 13),
         local(2026, 10, 31, 12)},
        {"getMonthBefor", POSDateUtil::getMonthBefor(local(2026, 3, 31, 12)), local(2026, 3, 1, 11),
         local(2026, 3, 1, 12)},
        {"getMonthAfter", POSDateUtil::getMonthAfter(local(2026, 10, 15, 12)), local(2026, 11, 14, 11),
         local(2026, 11, 14, 12)},
        {"getYearBefor", POSDateUtil::getYearBefor(local(2026, 7, 1, 12)), local(2025, 7, 1, 12),
         local(2025, 7, 1, 12)},
    };
    // Both columns are built in every zone but only one is compared. The second one suits zones
    // that do not change their clocks within these spans; a change on 29 March, for instance,
    // would move the getMonthBefor case.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, newYork() ? c.inNewYork : c.elsewhere)
            << c.name << ": " << c.got.toString(Qt::ISODate).toStdString();
}

TEST(DateUtilsAcrossDaylightSaving, CalendarDaysStayCalendarDays)
{
    struct Case {
        const char* name;
        QDateTime got;
        QDateTime expected; // in every zone
    };
    // These results must come from calendar fields, not from subtracting elapsed time. Taking 23.5
    // hours off 23:30 on 8 March in New York would give 23:00 on the 7th, because only 22.5 hours
    // have passed since that midnight; on 1 November the same sum would stop at 01:00.
    const Case cases[] = {
        {"cutDateTime of the short day", DateUtils::cutDateTime(local(2026, 3, 8, 23, 30)), local(2026, 3, 8)},
        {"cutDateTime of the long day", DateUtils::cutDateTime(local(2026, 11, 1, 23, 30)), local(2026, 11, 1)},
        {"getFisrtDayOfMonth", DateUtils::getFisrtDayOfMonth(local(2026, 3, 31, 23)), local(2026, 3, 1)},
        // the same time of day on the Monday of the week, also over a change
        {"getCurrentMonday of the short Sunday", POSDateUtil::getCurrentMonday(local(2026, 3, 8, 14)),
         local(2026, 3, 2, 14)},
        {"getCurrentMonday of the long Sunday", POSDateUtil::getCurrentMonday(local(2026, 11, 1, 14)),
         local(2026, 10, 26, 14)},
        {"getCurrentMonday of a Thursday after spring", POSDateUtil::getCurrentMonday(local(2026, 3, 12, 0, 30)),
         local(2026, 3, 9, 0, 30)},
        {"getThisMonthOne after spring", POSDateUtil::getThisMonthOne(local(2026, 3, 20, 10)), local(2026, 3, 1, 10)},
        {"getThisMonthOne after fall", POSDateUtil::getThisMonthOne(local(2026, 11, 20, 0, 15)),
         local(2026, 11, 1, 0, 15)},
        {"getPrevMonth", POSDateUtil::getPrevMonth(local(2026, 4, 1, 0, 30)), local(2026, 3, 1)},
        {"getNextMonth", POSDateUtil::getNextMonth(local(2026, 10, 31, 23)), local(2026, 11, 1)},
        // a text read on the day of a change keeps the wall time it names
        {"stringToDate on the short day", DateUtils::stringToDate("2026-03-08 9:30", "YYYY-MM-DD JJ:NN"),
         local(2026, 3, 8, 9, 30)},
        {"stringToDate on the long day", DateUtils::stringToDate("2026-11-01 23:05:09", "YYYY-MM-DD JJ:NN:SS"),
         local(2026, 11, 1, 23, 5, 9)},
        {"stringToDate after the repeated hour", DateUtils::stringToDate("11/01/2026 3:00", "MM/DD/YYYY JJ:NN"),
         local(2026, 11, 1, 3)},
        {"parseDateString on the short day", DateUtils::parseDateString("2026-03-08 09:30"), local(2026, 3, 8, 9, 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name << ": " << c.got.toString(Qt::ISODate).toStdString();
    // 24 hours after 00:00 of the long day is still that day; the next day
    // starts 25 hours after it in New York
    EXPECT_EQ(DateUtils::dateCompare(local(2026, 11, 1).addSecs(24 * 3600), local(2026, 11, 1)), newYork() ? 0 : 1);
    EXPECT_EQ(DateUtils::dateCompare(local(2026, 3, 8, 23, 59, 59), local(2026, 3, 8)), 0);
    // The two times are half an hour apart but in different months, and the earlier month given
    // first yields -1.
    EXPECT_EQ(POSDateUtil::monthCompare(local(2026, 3, 31, 23, 30), local(2026, 4, 1)), -1);
}

TEST(DateUtilsAcrossDaylightSaving, DifferencesCountElapsedTime)
{
    // hours and minutes are elapsed time; days are the distance between the
    // two midnights, so a day of 23 or 25 hours shows as a fraction
    struct Case {
        const char* name;
        double got;
        double inNewYork;
        double elsewhere;
    };
    // From 01:50 EST to 03:10 EDT only 20 minutes pass, since the hour from 02:00 to 03:00 is
    // missing. From 00:59 to 03:01 on 1 November the repeated hour adds 60 to 122 minutes. 7 to 9
    // March is 47 hours between midnights, so 2 - 1/24 days, and from March to 8 November the two
    // changes cancel out. hourDifference is negative when the later date comes first, whereas
    // timeDifference gives 25 for that order.
    const Case cases[] = {
        {"hourDifference over the short day", DateUtils::hourDifference(local(2026, 3, 8), local(2026, 3, 9)), 23, 24},
        {"hourDifference over the long day", DateUtils::hourDifference(local(2026, 11, 1), local(2026, 11, 2)), 25, 24},
        {"hourDifference backwards", DateUtils::hourDifference(local(2026, 11, 2), local(2026, 11, 1)), -25, -24},
        {"minutesDifference over the gap", DateUtils::minutesDifference(local(2026, 3, 8, 1, 50), local(2026, 3, 8, 3, 10)),
         20, 80},
        {"POSDateUtil.timeDifference", POSDateUtil::timeDifference(local(2026, 11, 1, 12), local(2026, 10, 31, 12)), 25,
         24},
        {"POSDateUtil.minutesDifference over the repeated hour",
         double(POSDateUtil::minutesDifference(local(2026, 11, 1, 3, 1), local(2026, 11, 1, 0, 59))), 182, 122},
        {"dayDifference over the short day", DateUtils::dayDifference(local(2026, 3, 7, 10), local(2026, 3, 9, 5)),
         2 - 1.0 / 24, 2},
        {"dayDifference over the long day", DateUtils::dayDifference(local(2026, 11, 2, 5), local(2026, 10, 31, 10)),
         -(2 + 1.0 / 24), -2},
        {"dayDifference over both changes", DateUtils::dayDifference(local(2026, 3, 1), local(2026, 11, 8)),
         252, 252},
    };
    // Fractions such as 1/24 have no exact binary form, so the comparison has to allow for
    // rounding in the last digits.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.got, newYork() ? c.inNewYork : c.elsewhere) << c.name;
}

TEST(DateUtilsOnTheClock, NowAndTodayFollowTheProcessClock)
{
    // The clock moves only when the test moves it, so repeated reads can be compared to the
    // millisecond.
    rt::TestClock clock(local(2026, 11, 1, 23, 59, 59, 500));
    EXPECT_EQ(DateUtils::now(), local(2026, 11, 1, 23, 59, 59, 500));
    EXPECT_EQ(DateUtils::localTime(), DateUtils::now());
    EXPECT_EQ(DateUtils::serverTime(), DateUtils::now());
    EXPECT_EQ(DateUtils::today(), local(2026, 11, 1));
    EXPECT_EQ(DateUtils::format(DateUtils::now(), "JJNNSSQQQ"), QString("235959500"));
    // Half a second takes 23:59:59.500 to exactly 00:00, the first instant at which today is 2
    // November.
    clock.advance(500);
    EXPECT_EQ(DateUtils::today(), local(2026, 11, 2));
    // One day before is 24 hours before, so in New York, after the day of 25 hours, this is 01:00
    // on 1 November and not midnight.
    EXPECT_EQ(POSDateUtil::getOneDayBefor(), local(2026, 11, 2).addMSecs(-86400000));
    // on the short day, today is 00:00 although 24 hours ago was another hour
    clock.setWall(local(2026, 3, 8, 23, 30));
    EXPECT_EQ(DateUtils::today(), local(2026, 3, 8));
    EXPECT_EQ(DateUtils::format(DateUtils::today()), QString("2026-03-08 00:00:00"));
}

TEST(DateUtils, Utc0800DependsOnTheWorkstationZone)
{
    const QDateTime t = local(2025, 3, 5, 12);
    // Integer division keeps whole hours, so an offset of 5:30 counts as 5. At UTC-5 the shift
    // expected below is -5 - 8 = -13 hours.
    const int offsetHours = t.offsetFromUtc() / 3600;
    // On a UTC+8 workstation the date stays; at UTC it moves 8 hours back.
    EXPECT_EQ(DateUtils::utc0800(t), t.addSecs(qint64(offsetHours - 8) * 3600));
    // These two branches repeat the check with fixed numbers, free of the formula, and run only in
    // a zone with that offset.
    if (offsetHours == 0) {
        EXPECT_EQ(DateUtils::utc0800(t), t.addSecs(-8 * 3600));
    }
    if (offsetHours == 8) {
        EXPECT_EQ(DateUtils::utc0800(t), t);
    }
}

// The business date the server sends at the hotel's midnight (UTC+8) reads
// as the hotel's day in every zone these tests run in (the hotel's own, UTC,
// one west of UTC and two east of the hotel), as does any instant of that
// hotel day; written back, the day is still that day at the hotel, and read
// again it stays.
TEST(DateUtils, HotelDayIsTheHotelsCalendarDayOnAnyWorkstation)
{
    const QTimeZone hotel(8 * 3600);
    // East of the hotel, local midnight comes too early: at UTC+9 it is still 23:00 on 29 December
    // at the hotel. There the expected result is the hotel's own midnight.
    const bool eastOfHotel = local(2026, 12, 30).offsetFromUtc() > 8 * 3600;
    // The times lie on both sides of 08:00, where the UTC date changes: 07:59:59 at the hotel is
    // still 29 December in UTC, and 08:00 is the 30th.
    struct Row {
        QTime hotelTime;
    } rows[] = {{QTime(0, 0)}, {QTime(0, 0, 1)}, {QTime(7, 59, 59)}, {QTime(8, 0)}, {QTime(16, 30)}, {QTime(23, 59, 59)}};
    for (const Row& r : rows) {
        const QDateTime sent(QDate(2026, 12, 30), r.hotelTime, hotel);
        // Passing the instant in UTC takes the hotel's zone off the value, so hotelDay has to work
        // out the day by itself.
        const QDateTime day = DateUtils::hotelDay(sent.toUTC());
        const std::string at = r.hotelTime.toString().toStdString();
        EXPECT_EQ(DateUtils::formatDate(day), QString("2026-12-30")) << at;
        EXPECT_EQ(day.toTimeZone(hotel).date(), QDate(2026, 12, 30)) << at;
        // the workstation's midnight where that is on the hotel's day, else the hotel's
        EXPECT_EQ(day, eastOfHotel ? QDateTime(QDate(2026, 12, 30), QTime(0, 0), hotel) : local(2026, 12, 30)) << at;
        EXPECT_EQ(DateUtils::hotelDay(day), day) << at;
    }
    // a day held as the workstation's midnight stays that day
    const QDateTime held = DateUtils::hotelDay(local(2026, 12, 30));
    // At UTC+9 the held midnight is 23:00 on the 29th at the hotel, so converting the instant
    // alone would give the day before.
    EXPECT_EQ(DateUtils::formatDate(held), QString("2026-12-30"));
    EXPECT_EQ(held.toTimeZone(hotel).date(), QDate(2026, 12, 30));
    EXPECT_FALSE(DateUtils::hotelDay(QDateTime()).isValid());
}

} // namespace
