#pragma once
// The seed's rows moved to another business day: a demo plays "today"
// whatever day the seed was written for.

#include <QDate>
#include <QJsonObject>

namespace fake {

// Every date of `tables` ("YYYY-MM-DD", or with " HH:MM:SS") within 90 days
// of the seed's day `from` moves by whole days so that `from` becomes `to`;
// the wall times keep their hour. The closed days of the history tables
// (*_history) move so that the latest closed day is the day before `to`.
// Dates further off (expiries, birthdays) stay.
QJsonObject moveSeedDays(const QJsonObject& tables, const QDate& from, const QDate& to);

} // namespace fake
