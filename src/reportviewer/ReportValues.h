#pragma once
// The engine's typed values: a date-time (local calendar fields, class
// "DateTime") and a time span (milliseconds, class "TimeSpan"). They are
// plain typed objects recognised by their class name, so values made by
// another copy of the engine count as well.
#include "runtime/value/Value.h"

#include <QDateTime>
#include <QString>

namespace reportviewer {

inline const QString kDateTimeClass = QStringLiteral("DateTime");
inline const QString kTimeSpanClass = QStringLiteral("TimeSpan");

// Members: year, month, day, hour, minute, second, millisecond.
rt::Value makeDateTime(const QDateTime& local);
// Member: ticks (milliseconds since 1970-01-01 00:00 UTC).
rt::Value makeTimeSpan(double ticks);

bool isDateTime(const rt::Value& v);
bool isTimeSpan(const rt::Value& v);
// The local date and time a date-time value holds (invalid for another value).
QDateTime dateTimeOf(const rt::Value& v);
double ticksOf(const rt::Value& v);

// The text a value gives in SQL and in links: dates as "yyyy-MM-dd", null as
// null, numbers in decimal.
QString sqlValueText(const rt::Value& v);
// The text a value shows in a report component.
QString displayText(const rt::Value& v, int decimals, const QString& dateFormat);

} // namespace reportviewer
