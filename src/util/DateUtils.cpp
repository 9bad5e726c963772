#include "util/DateUtils.h"

#include "runtime/time/Clock.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

const QString DateUtils::dateformat = QStringLiteral("YYYY-MM-DD");
const QString DateUtils::weekformat = QStringLiteral("EEEE");
const QString DateUtils::hmsformat = QStringLiteral("JJ:NN:SS");
const QString DateUtils::hmformat = QStringLiteral("JJ:NN");

namespace {

constexpr double kDay = 86400000.0;

QString pad(int v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

const char* const kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int dayOfWeek0(const QDateTime& d)
{
    return d.date().dayOfWeek() % 7; // 0 Sunday .. 6 Saturday
}

QDateTime localMidnight(const QDate& day)
{
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

} // namespace

QString DateUtils::formatPattern(const QDateTime& d0, const QString& pattern)
{
    if (!d0.isValid())
        return QStringLiteral("");
    const QDateTime d = d0.toLocalTime();
    const QDate date = d.date();
    const QTime time = d.time();
    QString out;
    int i = 0;
    const int n = pattern.size();
    while (i < n) {
        const QChar c = pattern[i];
        int run = 1;
        while (i + run < n && pattern[i + run] == c)
            ++run;
        switch (c.unicode()) {
        case 'Y':
            if (run == 2)
                out += pad(date.year() % 100, 2);
            else if (run >= 3)
                out += pad(date.year(), run);
            else
                out += QString::number(date.year());
            break;
        case 'M':
            out += run == 1 ? QString::number(date.month()) : pad(date.month(), run);
            break;
        case 'D':
            out += run == 1 ? QString::number(date.day()) : pad(date.day(), run);
            break;
        case 'J':
            out += run == 1 ? QString::number(time.hour()) : pad(time.hour(), run);
            break;
        case 'N':
            out += run == 1 ? QString::number(time.minute()) : pad(time.minute(), run);
            break;
        case 'S':
            out += run == 1 ? QString::number(time.second()) : pad(time.second(), run);
            break;
        case 'Q':
            out += pad(time.msec(), std::max(run, 3)).left(std::max(run, 3));
            break;
        case 'E':
            out += QString::fromLatin1(kDayNames[dayOfWeek0(d)]);
            break;
        default:
            out += QString(run, c);
        }
        i += run;
    }
    return out;
}

QString DateUtils::format(const QDateTime& d, const QString& pattern)
{
    if (!d.isValid())
        return QStringLiteral("");
    return formatPattern(d, pattern.isEmpty() ? dateformat + QLatin1Char(' ') + hmsformat : pattern);
}

QString DateUtils::format(const QString& text, const QString& pattern)
{
    if (text.isEmpty())
        return QStringLiteral("");
    return format(parseDateString(text), pattern);
}

QString DateUtils::format(const rt::Value& v, const QString& pattern)
{
    if (v.isDate())
        return format(v.asDate(), pattern);
    if (v.isString())
        return format(v.asString(), pattern);
    return QStringLiteral("");
}

QString DateUtils::formatDate(const QDateTime& d)
{
    return format(d, dateformat);
}

QDateTime DateUtils::parseDateString(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[ T](\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3}))?)?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!day.isValid())
        return {};
    int h = 0, mi = 0, s = 0, ms = 0;
    if (m.capturedLength(4)) {
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        if (m.capturedLength(6))
            s = m.captured(6).toInt();
        if (m.capturedLength(7))
            ms = m.captured(7).leftJustified(3, QLatin1Char('0')).toInt();
    }
    const QTime t(h, mi, s, ms);
    if (!t.isValid())
        return {};
    return QDateTime(day, t, Qt::LocalTime);
}

QDateTime DateUtils::shiftMs(const QDateTime& d, double ms)
{
    if (!d.isValid() || !std::isfinite(ms))
        return {};
    return d.addMSecs(static_cast<qint64>(std::llround(ms)));
}

QDateTime DateUtils::addWeeks(const QDateTime& d, double n) { return shiftMs(d, n * 7 * kDay); }
QDateTime DateUtils::addDays(const QDateTime& d, double n) { return shiftMs(d, n * kDay); }
QDateTime DateUtils::addHours(const QDateTime& d, double n) { return shiftMs(d, n * 3600000.0); }
QDateTime DateUtils::addMinutes(const QDateTime& d, double n) { return shiftMs(d, n * 60000.0); }
QDateTime DateUtils::addSeconds(const QDateTime& d, double n) { return shiftMs(d, n * 1000.0); }

QDateTime DateUtils::cutDateTime(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    return localMidnight(d.toLocalTime().date());
}

QDateTime DateUtils::getFisrtDayOfMonth(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QDate day = d.toLocalTime().date();
    return localMidnight(QDate(day.year(), day.month(), 1));
}

QDateTime DateUtils::now()
{
    return rt::Clock::wall();
}

QDateTime DateUtils::today()
{
    return localMidnight(now().date());
}

QDateTime DateUtils::localTime()
{
    return now();
}

QDateTime DateUtils::serverTime()
{
    return now();
}

double DateUtils::dayDifference(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    return double(cutDateTime(end).toMSecsSinceEpoch() - cutDateTime(start).toMSecsSinceEpoch()) / kDay;
}

double DateUtils::hourDifference(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    return double(end.toMSecsSinceEpoch() - start.toMSecsSinceEpoch()) / 3600000.0;
}

double DateUtils::minutesDifference(const QDateTime& start, const QDateTime& end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    return double(end.toMSecsSinceEpoch() - start.toMSecsSinceEpoch()) / 60000.0;
}

int DateUtils::dateCompare(const QDateTime& a0, const QDateTime& b0)
{
    const QDate a = a0.toLocalTime().date(), b = b0.toLocalTime().date();
    if (a.year() != b.year())
        return a.year() > b.year() ? 1 : -1;
    if (a.month() != b.month())
        return a.month() > b.month() ? 1 : -1;
    if (a.day() != b.day())
        return a.day() > b.day() ? 1 : -1;
    return 0;
}

QDateTime DateUtils::hotelDay(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QTimeZone hotel(8 * 3600);
    // a day already held at the workstation's midnight stays that day;
    // any other instant is read on the hotel's calendar
    const QDateTime local = d.toLocalTime();
    const QDate day = local.time() == QTime(0, 0) ? local.date() : d.toTimeZone(hotel).date();
    // of the two midnights, the later lies on that day both on the
    // workstation and at the hotel: the workstation's own west of the
    // hotel, the hotel's east of it
    const QDateTime atWorkstation = localMidnight(day);
    const QDateTime atHotel(day, QTime(0, 0), hotel);
    return atHotel > atWorkstation ? atHotel.toLocalTime() : atWorkstation;
}

QDateTime DateUtils::utc0800(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QDateTime local = d.toLocalTime();
    const double tzo = -double(local.offsetFromUtc()) / 60.0; // UTC minus local, in minutes
    return shiftMs(d, -(tzo / 60.0 + 8.0) * 3600000.0);
}

QDateTime DateUtils::stringToDate(const QString& text, const QString& mask)
{
    QString year, month, day, hours, minutes, seconds;
    int mi = 0, ti = 0;
    auto at = [&](int i) { return i < text.size() ? QString(text[i]) : QString(); };
    auto isDigit = [](const QString& c) { return c.size() == 1 && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('9'); };
    while (mi < mask.size()) {
        const QChar mc = mask[mi];
        const QString tc = at(ti);
        switch (mc.unicode()) {
        case 'Y':
            year += tc;
            ++mi;
            ++ti;
            break;
        case 'M':
        case 'D':
        case 'N':
        case 'S':
            if (tc.isEmpty() || isDigit(tc)) {
                QString& part = mc == QLatin1Char('M') ? month : mc == QLatin1Char('D') ? day
                                                     : mc == QLatin1Char('N') ? minutes : seconds;
                part += tc;
                ++mi;
                ++ti;
            } else {
                ++mi;
            }
            break;
        case 'J': {
            QString c = tc;
            while (isDigit(c)) {
                hours += c;
                ++ti;
                c = at(ti);
            }
            ++mi;
            break;
        }
        default:
            if (tc.isEmpty() || isDigit(tc))
                return {};
            ++mi;
            ++ti;
        }
    }
    const QString next = at(ti);
    if (!next.isEmpty() && next != QLatin1String(" "))
        return {};
    auto num = [](const QString& s, bool* ok) {
        if (s.isEmpty()) {
            *ok = true;
            return 0;
        }
        return s.toInt(ok);
    };
    bool okY = false, okM = false, okD = false;
    int y = num(year, &okY);
    const int m = num(month, &okM);
    const int dd = num(day, &okD);
    if (!okY || !okM || !okD)
        return {};
    if (year.size() == 2 && y < 70)
        y += 2000;
    else if (y >= 0 && y <= 99)
        y += 1900;
    bool ok = true;
    const int h = num(hours, &ok);
    const int n = num(minutes, &ok);
    const int s = num(seconds, &ok);
    // Build as the runtime's Date does, letting parts roll over, then refuse
    // a roll-over of the month or day. The time of day rolls over by calendar
    // days and is then read as a wall time, so that a daylight-saving change
    // earlier that day does not move it.
    QDate base(y, 1, 1);
    if (!base.isValid())
        return {};
    const qint64 secs = qint64(h) * 3600 + qint64(n) * 60 + s;
    const qint64 days = secs / 86400;
    base = base.addMonths(m - 1).addDays(dd - 1 + days);
    const QTime time = QTime(0, 0).addSecs(int(secs - days * 86400));
    const QDateTime result(base, time, Qt::LocalTime);
    if (!result.isValid())
        return {};
    if (result.date().month() != m || result.date().day() != dd)
        return {};
    return result;
}

// ------------------------------------------------------------ POSDateUtil

QString POSDateUtil::format(const QDateTime& d, const QString& pattern)
{
    return d.isValid() ? DateUtils::formatPattern(d, pattern) : QStringLiteral("");
}

QString POSDateUtil::formatWithOutSecond(const QDateTime& d, const QString& pattern) { return format(d, pattern); }
QString POSDateUtil::formatShort(const QDateTime& d, const QString& pattern) { return format(d, pattern); }
QString POSDateUtil::formatDays(const QDateTime& d, const QString& pattern) { return format(d, pattern); }

QString POSDateUtil::formatDateToWeekCh(const QDateTime& d)
{
    static const char16_t* const names[7] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                             u"星期四", u"星期五", u"星期六"};
    if (!d.isValid())
        return QStringLiteral("");
    return QString::fromUtf16(names[dayOfWeek0(d.toLocalTime())]);
}

QString POSDateUtil::formatDateToWeekDate(const QDateTime& d)
{
    static const char16_t* const names[7] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    if (!d.isValid())
        return QStringLiteral("");
    return DateUtils::formatPattern(d, QStringLiteral("M.D")) + QLatin1Char('(') +
           QString::fromUtf16(names[dayOfWeek0(d.toLocalTime())]) + QLatin1Char(')');
}

int POSDateUtil::dateCompare(const QDateTime& a, const QDateTime& b)
{
    return DateUtils::dateCompare(a, b);
}

int POSDateUtil::monthCompare(const QDateTime& a0, const QDateTime& b0)
{
    const QDate a = a0.toLocalTime().date(), b = b0.toLocalTime().date();
    if (a.year() != b.year())
        return a.year() > b.year() ? 1 : -1;
    if (a.month() != b.month())
        return a.month() > b.month() ? 1 : -1;
    return 0;
}

int POSDateUtil::compareDates(const QDateTime& d1, const QDateTime& d2)
{
    const qint64 a = d1.toMSecsSinceEpoch(), b = d2.toMSecsSinceEpoch();
    return a > b ? -1 : a < b ? 1 : 0;
}

double POSDateUtil::timeDifference(const QDateTime& start, const QDateTime& end)
{
    const double h = std::fabs(double(end.toMSecsSinceEpoch() - start.toMSecsSinceEpoch())) / 3600000.0;
    return std::round(h * 100.0) / 100.0;
}

double POSDateUtil::hourDifference(const QDateTime& start, const QDateTime& end)
{
    return timeDifference(start, end);
}

qint64 POSDateUtil::minutesDifference(const QDateTime& start, const QDateTime& end)
{
    const qint64 ms = end.toMSecsSinceEpoch() - start.toMSecsSinceEpoch();
    return (ms < 0 ? -ms : ms) / 60000;
}

QDateTime POSDateUtil::getDateBefor(const QDateTime& d) { return DateUtils::shiftMs(d, -kDay); }
QDateTime POSDateUtil::getOneDayBefor() { return DateUtils::shiftMs(DateUtils::now(), -kDay); }
QDateTime POSDateUtil::getMonthBefor(const QDateTime& d) { return DateUtils::shiftMs(d, -30 * kDay); }
QDateTime POSDateUtil::getMonthAfter(const QDateTime& d) { return DateUtils::shiftMs(d, 30 * kDay); }
QDateTime POSDateUtil::getYearBefor(const QDateTime& d) { return DateUtils::shiftMs(d, -365 * kDay); }
QDateTime POSDateUtil::minusDate(const QDateTime& d, double days) { return DateUtils::shiftMs(d, -days * kDay); }

QDateTime POSDateUtil::getCurrentMonday(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    // calendar days: the same wall time, also when a daylight-saving change
    // lies between (a shift by 24-hour days would move the hour)
    const QDateTime local = d.toLocalTime();
    const int dow = local.date().dayOfWeek(); // Monday 1 .. Sunday 7
    return QDateTime(local.date().addDays(1 - dow), local.time(), Qt::LocalTime);
}

QDateTime POSDateUtil::getThisMonthOne(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QDateTime local = d.toLocalTime();
    return QDateTime(local.date().addDays(1 - local.date().day()), local.time(), Qt::LocalTime);
}

QDateTime POSDateUtil::getPrevMonth(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QDate day = d.toLocalTime().date();
    return localMidnight(QDate(day.year(), day.month(), 1).addMonths(-1));
}

QDateTime POSDateUtil::getNextMonth(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QDate day = d.toLocalTime().date();
    return localMidnight(QDate(day.year(), day.month(), 1).addMonths(1));
}

QDateTime POSDateUtil::getLastDayYear(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    return localMidnight(QDate(d.toLocalTime().date().year(), 12, 31));
}

QString POSDateUtil::getLastMonth(const QString& month)
{
    const int y = month.mid(0, 4).toInt();
    const int m = month.mid(5, 2).toInt();
    if (m == 1)
        return QString::number(y - 1) + QStringLiteral("-12");
    if (m >= 2 && m <= 10)
        return QString::number(y) + QStringLiteral("-0") + QString::number(m - 1);
    return QString::number(y) + QLatin1Char('-') + QString::number(m - 1);
}

QString POSDateUtil::getSameMonth(const QString& month)
{
    const int y = month.mid(0, 4).toInt();
    return QString::number(y - 1) + QLatin1Char('-') + month.mid(5);
}
