/*
 * Looks up, stores and applies the given amount of a bill line. record() replaces the line's row
 * in pos_line_given, part() reads it back against the line's current flag and amount, and
 * discount() is plain arithmetic on what callers pass in. Both database functions bring the id to
 * one text form first, so a row written under 12.0 is found under 12.
 */
#include "posserver/destinations/Given.h"

#include "posserver/destinations/Kit.h"

namespace fake::given {

using kit::dec;
using kit::text;

namespace {

rt::Decimal orZero(const rt::Decimal& d) { return d.isNaN() ? rt::Decimal() : d; }

rt::Value lineId(const rt::Value& id)
{
    return rt::Value(id.isNumeric() ? QString::number(qint64(id.toNumber())) : text(id));
}

} // namespace

rt::Decimal part(PosDatabase& db, const QString& table, const rt::Value& id)
{
    const auto line = db.query(QStringLiteral("SELECT flag1, amount FROM %1 WHERE id = ?").arg(table), {lineId(id)});
    if (line.rows.empty()) return {};
    const QString flag1 = text(line.rows[0][0]);
    // The mark is the fifth character of flag1: "00001" counts, a shorter text never does.
    if (flag1.size() < 5 || flag1.at(4) != QLatin1Char('1')) return {};
    const rt::Decimal amount = orZero(dec(line.rows[0][1]));
    const auto given = db.query(QStringLiteral("SELECT amount FROM pos_line_given WHERE line_table = ? AND line_id = ?"),
                                {rt::Value(table), lineId(id)});
    if (given.rows.empty()) return amount;
    const rt::Decimal g = orZero(dec(given.rows[0][0]));
    // A recorded 80 on a line now worth 50 counts as 50.
    return g > amount ? amount : g;
}

void record(PosDatabase& db, const QString& table, const rt::Value& id, const rt::Decimal& amount)
{
    db.exec(QStringLiteral("DELETE FROM pos_line_given WHERE line_table = ? AND line_id = ?"), {rt::Value(table), lineId(id)});
    if (!amount.isZero())
        db.exec(QStringLiteral("INSERT INTO pos_line_given (line_table, line_id, amount) VALUES (?, ?, ?)"),
                {rt::Value(table), lineId(id), rt::Value(amount.toFixed(2))});
}

rt::Decimal discount(const rt::Decimal& amount, const rt::Decimal& given, const rt::Decimal& off)
{
    const rt::Decimal rest = orZero(amount) - orZero(given);
    // Amount 100, given 20, off 0.10: 20.00 + 80 * 0.10 = 28.00.
    return orZero(given).round(2) + (rest * orZero(off)).round(2);
}

} // namespace fake::given
