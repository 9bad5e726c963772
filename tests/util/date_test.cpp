#include "util/DateUtils.h"

#include <gtest/gtest.h>

namespace {

QDateTime local(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n, s, ms), Qt::LocalTime);
}

TEST(DateUtils, Formats)
{
    const QDateTime t = local(2025, 3, 5, 8, 7, 9, 42);
    EXPECT_EQ(DateUtils::format(t), QString("2025-03-05 08:07:09"));
    EXPECT_EQ(DateUtils::format(t, "JJNNSSQQQ"), QString("080709042"));
    EXPECT_EQ(DateUtils::formatDate(t), QString("2025-03-05"));
    EXPECT_EQ(DateUtils::format(t, "YY/M/D J:NN EEEE"), QString("25/3/5 8:07 Wednesday"));
    EXPECT_EQ(DateUtils::format(QDateTime()), QString(""));
    EXPECT_EQ(DateUtils::format(rt::Value(5)), QString(""));
    EXPECT_EQ(DateUtils::format(rt::Value()), QString(""));
    EXPECT_EQ(DateUtils::format(rt::Value(t)), QString("2025-03-05 08:07:09"));
    EXPECT_EQ(DateUtils::format(QString("2025-3-5 8:07"), "YYYY-MM-DD JJ:NN:SS"), QString("2025-03-05 08:07:00"));
    EXPECT_EQ(DateUtils::format(QString("garbage")), QString(""));
    EXPECT_EQ(POSDateUtil::format(t), QString("2025-03-05 8:07:09"));
    EXPECT_EQ(POSDateUtil::formatDateToWeekDate(t), QString::fromUtf8("3.5(三)"));
    EXPECT_EQ(POSDateUtil::formatDateToWeekCh(local(2025, 3, 9)), QString::fromUtf8("星期日"));
}

TEST(DateUtils, ParseDateString)
{
    EXPECT_EQ(DateUtils::parseDateString("2025-03-05"), local(2025, 3, 5));
    EXPECT_EQ(DateUtils::parseDateString("2025-03-05 8:7"), local(2025, 3, 5, 8, 7));
    EXPECT_EQ(DateUtils::parseDateString("2025-03-05 08:07:09"), local(2025, 3, 5, 8, 7, 9));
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
    EXPECT_EQ(DateUtils::dateCompare(a, b), 0);
    EXPECT_EQ(POSDateUtil::compareDates(a, b), -1);
    EXPECT_EQ(DateUtils::dateCompare(local(2025, 3, 6), b), 1);
    EXPECT_EQ(DateUtils::addDays(b, 1.5), local(2025, 3, 6, 12));
    EXPECT_FALSE(DateUtils::addDays(QDateTime(), 1).isValid());
    EXPECT_EQ(DateUtils::cutDateTime(a), b);
    EXPECT_DOUBLE_EQ(DateUtils::dayDifference(b, local(2025, 3, 8, 5)), 3.0);
    const QDateTime start = local(2025, 3, 5, 10);
    const QDateTime before = start.addMSecs(-90900);
    EXPECT_DOUBLE_EQ(DateUtils::minutesDifference(start, before), -1.515);
    EXPECT_EQ(POSDateUtil::minutesDifference(start, before), 1);
    EXPECT_EQ(POSDateUtil::minutesDifference(before, start), 1);
    EXPECT_DOUBLE_EQ(POSDateUtil::hourDifference(start, start.addSecs(5000)), 1.39);
    EXPECT_EQ(POSDateUtil::getMonthBefor(local(2025, 3, 31)), local(2025, 3, 1));
    EXPECT_EQ(POSDateUtil::getCurrentMonday(local(2025, 3, 9, 14)), local(2025, 3, 3, 14));
    EXPECT_EQ(POSDateUtil::getCurrentMonday(local(2025, 3, 3, 14)), local(2025, 3, 3, 14));
    EXPECT_EQ(POSDateUtil::getPrevMonth(local(2025, 1, 15)), local(2024, 12, 1));
    EXPECT_EQ(POSDateUtil::getNextMonth(local(2025, 12, 15)), local(2026, 1, 1));
    EXPECT_EQ(POSDateUtil::getLastMonth("2025-01"), QString("2024-12"));
    EXPECT_EQ(POSDateUtil::getLastMonth("2025-10"), QString("2025-09"));
    EXPECT_EQ(POSDateUtil::getLastMonth("2025-12"), QString("2025-11"));
    EXPECT_EQ(POSDateUtil::getSameMonth("2025-03"), QString("2024-03"));
    EXPECT_EQ(DateUtils::getFisrtDayOfMonth(a), local(2025, 3, 1));
}

TEST(DateUtils, Utc0800DependsOnTheWorkstationZone)
{
    const QDateTime t = local(2025, 3, 5, 12);
    const int offsetHours = t.offsetFromUtc() / 3600;
    // On a UTC+8 workstation the date stays; at UTC it moves 8 hours back.
    EXPECT_EQ(DateUtils::utc0800(t), t.addSecs(qint64(offsetHours - 8) * 3600));
    if (offsetHours == 0) {
        EXPECT_EQ(DateUtils::utc0800(t), t.addSecs(-8 * 3600));
    }
    if (offsetHours == 8) {
        EXPECT_EQ(DateUtils::utc0800(t), t);
    }
}

} // namespace
