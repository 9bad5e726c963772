#pragma once
// What the reservation lists compute apart from their screens: the list
// query of the day (and its narrowing by outlet and shift), the table
// assignment statement, and the search over the loaded rows.

#include "runtime/value/Value.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace views::reservelist {

// The session values the list query is built of.
struct Session {
    QString hotelGroupId, hotelId, workStation;
    QDate bizDate;
};
Session currentSession();

// The list query of the day: the station's reservations in "R", "G" or "I".
// With an outlet or shift code (either may be "") the query is narrowed to
// it. "" when a value cannot be written (ids no numbers, a text holding
// NUL): nothing is to be sent.
// `withDeposits` brings the numbers of the standing deposits as `email` (the
// list searches them; the chooser does not ask for them).
QString defaultSql(const Session& s, bool withDeposits = true);
QString narrowedSql(const Session& s, const QString& pccode, const QString& shift, bool withDeposits = true);

// The statement giving the reservation `id` the table; "" when the id is no
// number or the code cannot be written.
QString assignTableSql(const QString& tableCode, const QString& id);

// The loaded rows in whose table, phone, name, remark or deposit numbers the
// key occurs, compared without regard to letter case, in the loaded order.
std::vector<rt::Value> matching(const std::vector<rt::Value>& rows, const QString& key);

// A business date as the hotel's day "YYYY-MM-DD": the server's dates are
// wall times of UTC+8, whatever the workstation's zone ("" for no date).
QString businessDay(const rt::Value& date);
// The same day as a local midnight, as the session holds its business date.
QDateTime businessDayAsLocal(const QDateTime& date);

// The text of a row's field ("" when absent).
QString text(const rt::Value& row, const QString& field);

} // namespace views::reservelist
