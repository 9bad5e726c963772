/*
 * Converts between Qt date-times and the runtime's DateTime and TimeSpan records, and renders
 * runtime values as text. Records are recognised by class name, and the functions that read them
 * give an invalid or NaN result for anything else. Both text functions test the date types first
 * and show them in local time; the plain string form is the last resort.
 */
#include "reportviewer/ReportValues.h"

#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"

#include <QTimeZone>

#include <cmath>

namespace reportviewer {

rt::Value makeDateTime(const QDateTime& local)
{
    auto o = rt::Object::make(kDateTimeClass);
    // A date-time in UTC or another zone is converted first, so the fields are always local ones.
    const QDateTime t = local.toLocalTime();
    o->setSealed(QStringLiteral("year"), t.date().year());
    o->setSealed(QStringLiteral("month"), t.date().month());
    o->setSealed(QStringLiteral("day"), t.date().day());
    o->setSealed(QStringLiteral("hour"), t.time().hour());
    o->setSealed(QStringLiteral("minute"), t.time().minute());
    o->setSealed(QStringLiteral("second"), t.time().second());
    o->setSealed(QStringLiteral("millisecond"), t.time().msec());
    return rt::Value(o);
}

rt::Value makeTimeSpan(double ticks)
{
    auto o = rt::Object::make(kTimeSpanClass);
    o->setSealed(QStringLiteral("ticks"), rt::Value::number(ticks));
    return rt::Value(o);
}

namespace {
bool hasClass(const rt::Value& v, const QString& name)
{
    const auto o = v.asObject();
    if (!o)
        return false;
    // "DateTime" or a qualified name ending in it ("engine.DateTime")
    const QString c = o->className();
    // The separator is part of the comparison, so "engine.DateTime" matches but "MyDateTime" does
    // not.
    return c == name || c.endsWith(QLatin1Char('.') + name) || c.endsWith(QStringLiteral("::") + name);
}
} // namespace

bool isDateTime(const rt::Value& v) { return hasClass(v, kDateTimeClass); }
bool isTimeSpan(const rt::Value& v) { return hasClass(v, kTimeSpanClass); }

QDateTime dateTimeOf(const rt::Value& v)
{
    if (!isDateTime(v))
        return {};
    const auto f = [&](const char* n) { return v.get(QString::fromLatin1(n)).toInt(); };
    // Builds a local date-time, the counterpart of makeDateTime(); months count from 1 on both
    // sides.
    return QDateTime(QDate(f("year"), f("month"), f("day")),
                     QTime(f("hour"), f("minute"), f("second"), f("millisecond")));
}

double ticksOf(const rt::Value& v)
{
    // NaN marks a value that is not a time span.
    return isTimeSpan(v) ? v.get(QStringLiteral("ticks")).toNumber() : std::nan("");
}

QString sqlValueText(const rt::Value& v)
{
    if (v.isDate())
        return v.asDate().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
    if (isDateTime(v))
        return dateTimeOf(v).date().toString(QStringLiteral("yyyy-MM-dd"));
    if (isTimeSpan(v)) {
        const double ticks = ticksOf(v);
        // NaN or infinity cannot be converted to qint64, so it gives an empty text.
        if (!std::isfinite(ticks))
            return {};
        // Ticks count from the UTC epoch but the day is the local one: 0 ticks give "1969-12-31"
        // five hours west of UTC.
        return QDateTime::fromMSecsSinceEpoch(qint64(ticks), QTimeZone::utc())
            .toLocalTime()
            .toString(QStringLiteral("yyyy-MM-dd"));
    }
    // Only null becomes the word "null"; undefined falls through to toString().
    if (v.isNull())
        return QStringLiteral("null");
    return v.toString();
}

QString displayText(const rt::Value& v, int decimals, const QString& dateFormat)
{
    // Null and undefined print as blank, unlike in sqlValueText().
    if (v.isNullOrUndefined())
        return {};
    if (v.isDate())
        return v.asDate().toLocalTime().toString(dateFormat);
    if (isDateTime(v))
        return dateTimeOf(v).toString(dateFormat);
    if (isTimeSpan(v))
        return QDateTime::fromMSecsSinceEpoch(qint64(ticksOf(v)), QTimeZone::utc()).toLocalTime().toString(dateFormat);
    // Dates have returned by now, so `decimals` affects other values only; -1 skips the rounding.
    if (decimals >= 0) {
        // amounts arrive as texts ("38.00") or numbers; both go through Decimal
        const rt::Decimal d = rt::Decimal::fromValue(v);
        // With 2 decimals "38.5" becomes "38.50"; a value that is not a number keeps its own text.
        if (!d.isNaN())
            return d.round(decimals).toFixed(decimals);
        return v.toString();
    }
    return v.toString();
}

} // namespace reportviewer
