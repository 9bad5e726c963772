/*
 * Shifts dates in copies of the seed's tables, going by the text of each string value and not by
 * column names. The entry function chooses an anchor day and a shift for each table, and the row
 * mover applies them, so the caller's tables stay as they were.
 */
#include "posserver/SeedDays.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace fake {

namespace {

constexpr qint64 kReach = 90;

// The date a seed text holds, or none.
QDate dayOf(const QString& text)
{
    static const QRegularExpression date(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})( \\d{2}:\\d{2}:\\d{2})?$"));
    const auto m = date.match(text);
    return m.hasMatch() ? QDate::fromString(m.captured(1), Qt::ISODate) : QDate();
}

QJsonArray moveRows(const QJsonArray& rows, const QDate& from, qint64 days)
{
    QJsonArray out;
    for (const auto& r : rows) {
        QJsonObject row = r.toObject();
        for (auto c = row.begin(); c != row.end(); ++c) {
            if (!c.value().isString()) continue;
            const QString text = c.value().toString();
            const QDate day = dayOf(text);
            // The distance counts in both directions from the date before it moves, and a date
            // exactly 90 days off still moves.
            if (!day.isValid() || qAbs(from.daysTo(day)) > kReach) continue;
            *c = day.addDays(days).toString(Qt::ISODate) + text.mid(10);
        }
        out.append(row);
    }
    return out;
}

// The latest closed day of the history tables' bills.
QDate latestClosedDay(const QJsonObject& tables)
{
    QDate latest;
    for (const auto& r : tables.value(QStringLiteral("pos_master_history")).toArray()) {
        const QDate d = dayOf(r.toObject().value(QStringLiteral("biz_date")).toString());
        if (d.isValid() && (!latest.isValid() || d > latest)) latest = d;
    }
    return latest;
}

} // namespace

QJsonObject moveSeedDays(const QJsonObject& tables, const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid()) return tables;
    const qint64 days = from.daysTo(to);
    const QDate closed = latestClosedDay(tables);
    // With a latest closed day of 2024-05-09 and a new day of 2024-06-01, history moves by 22
    // days, to 2024-05-31. Without a closed day the history tables shift like the others.
    const qint64 historyDays = closed.isValid() ? closed.daysTo(to.addDays(-1)) : days;
    QJsonObject out;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        const bool history = it.key().endsWith(QLatin1String("_history"));
        out.insert(it.key(), moveRows(it.value().toArray(), history && closed.isValid() ? closed : from,
                                      history ? historyDays : days));
    }
    return out;
}

} // namespace fake
