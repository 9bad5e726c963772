// The fast-food counter's and the mall's bills: a bill opened without a
// table takes the last four characters of its account number as table
// number, a quantity taken back from a line leaves it what is left, never
// less than nothing, and the mall list reads the open bills of a menu
// type as positional rows.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Given.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// (hotel group, hotel, business date "YYYY-MM-DD", shift, outlet or "all",
// status "" / "2" / "3", type, menu type): one row per open bill of that
// menu type on that date, in account order. Positions: 0 id, 1 hotel,
// 2 outlet, 3 outlet name, 4 business date, 5 shift, 6 table, 7 caption,
// 8 state ("2" open or hung, "3" reopened), 9 amount of the lines,
// 10 account, 11 guests, 12 operator, 13 opening time, 14 "1" with unsent
// lines, "2" with all lines sent, "0" without lines. The shift and the type
// are taken and not filtered on. The menu type "WM" also answers the quick
// cashier's counter bills ("KC").
rt::Value takeAwayRows(PosServer& s, const PosServer::Call& c)
{
    PosDatabase& db = s.db();
    QString sql = QStringLiteral(
        "SELECT m.id, m.hotel_id, m.pccode, IFNULL(p.descript, ''), substr(m.biz_date, 1, 10), IFNULL(m.shift, ''), "
        "IFNULL(m.tableno, ''), IFNULL(p.descript, '') || '-' || IFNULL(m.tableno, ''), "
        "CASE WHEN m.sta = 'C' THEN '3' ELSE '2' END, "
        "IFNULL((SELECT SUM(amount) FROM pos_detail d WHERE d.accnt = m.accnt AND IFNULL(d.sta, 'I') <> 'X'), 0) + "
        "IFNULL((SELECT SUM(amount) FROM pos_order o WHERE o.accnt = m.accnt), 0), "
        "m.accnt, IFNULL(m.gsts, ''), IFNULL(m.create_user, ''), IFNULL(m.create_datetime, ''), "
        "CASE WHEN EXISTS (SELECT 1 FROM pos_order o WHERE o.accnt = m.accnt) THEN '1' "
        "WHEN EXISTS (SELECT 1 FROM pos_detail d WHERE d.accnt = m.accnt) THEN '2' ELSE '0' END "
        "FROM pos_master m LEFT JOIN pos_pccode p ON p.code = m.pccode AND p.hotel_id = m.hotel_id "
        "WHERE m.hotel_group_id = ? AND m.hotel_id = ? AND substr(m.biz_date, 1, 10) = ? "
        "AND (m.type1 = ? OR (? = 'WM' AND m.type1 = 'KC')) "
        "AND m.sta IN ('I', 'S', 'C')");
    std::vector<rt::Value> params{rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(2))),
                                  rt::Value(text(c.arg(7))), rt::Value(text(c.arg(7)))};
    const QString outlet = text(c.arg(4));
    if (!outlet.isEmpty() && outlet != QLatin1String("all")) {
        sql += QStringLiteral(" AND m.pccode = ?");
        params.emplace_back(outlet);
    }
    const QString status = text(c.arg(5));
    if (status == QLatin1String("2"))
        sql += QStringLiteral(" AND m.sta IN ('I', 'S')");
    else if (status == QLatin1String("3"))
        sql += QStringLiteral(" AND m.sta = 'C'");
    sql += QStringLiteral(" ORDER BY m.accnt");
    const auto r = db.query(sql, params);
    std::vector<rt::Value> rows;
    for (const auto& row : r.rows) {
        std::vector<rt::Value> cells;
        for (std::size_t i = 0; i < row.size(); ++i)
            cells.emplace_back(i == 9 ? rt::Value(dec(row[i]).toFixed(2)) : rt::Value(text(row[i])));
        rows.push_back(rt::Value::array(std::move(cells)));
    }
    return rt::Value::array(std::move(rows));
}

} // namespace

void installFastFoodHandlers(PosServer& s)
{
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("getTableMapTakeAway"),
                 [&s](const PosServer::Call& c) { return takeAwayRows(s, c); });

    const QString master = QStringLiteral("posMasterFacade");
    const QString plu = QStringLiteral("posPluFacade");

    const PosServer::Handler open = s.handler(master, QStringLiteral("savePosMaster"));
    s.setHandler(master, QStringLiteral("savePosMaster"), [&s, open](const PosServer::Call& c) -> rt::Value {
        const rt::Value answer = open(c);
        const QString accnt = text(answer).section(QLatin1Char(','), 0, 0);
        if (accnt.size() > 2 && text(c.arg(0).get(QStringLiteral("tableno"))).isEmpty())
            s.db().exec(QStringLiteral("UPDATE pos_master SET tableno = ? WHERE accnt = ? AND IFNULL(tableno, '') = ''"),
                        {rt::Value(accnt.right(4)), rt::Value(accnt)});
        return answer;
    });

    // (bill, table, type, id, flag, quantity): on a counter bill a negative
    // quantity is a return: it takes that much back off the line, never more than the line
    // holds, so the line keeps what is left at its price. A line taken back
    // whole before it was sent is gone; a sent one stays, voided. Any other
    // quantity is the line's new quantity, as before.
    const PosServer::Handler change = s.handler(plu, QStringLiteral("updateCahngeNum"));
    s.setHandler(plu, QStringLiteral("updateCahngeNum"), [&s, change](const PosServer::Call& c) -> rt::Value {
        const rt::Decimal n = dec(c.arg(5));
        if (n.isNaN() || !n.isNegative())
            return change(c);
        const rt::Value billAccnt(text(c.arg(0).get(QStringLiteral("accnt"))));
        // a counter bill's return; any other bill's quantity is set as sent
        const QString kind = text(s.db().scalar(QStringLiteral("SELECT type1 FROM pos_master WHERE accnt = ?"), {billAccnt}));
        if (kind != QLatin1String("KC") && kind != QLatin1String("WM"))
            return change(c);
        const QString sta = text(s.db().scalar(QStringLiteral("SELECT sta FROM pos_master WHERE accnt = ?"), {billAccnt}));
        if (sta != QLatin1String("I") && sta != QLatin1String("S"))
            fail(QStringLiteral("非有效状态，不能入账！"));
        const bool unsent = text(c.arg(2)) == QLatin1String("1");
        const QString table = unsent ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
        const rt::Value id(text(c.arg(3)));
        const auto rows = s.db().query(
            QStringLiteral("SELECT number, price FROM %1 WHERE id = ? AND accnt = ? AND IFNULL(sta, 'I') <> 'X'").arg(table),
            {id, billAccnt});
        if (rows.rows.empty())
            fail(QStringLiteral("明细不存在"));
        const rt::Decimal held = dec(rows.rows[0][0]);
        const rt::Decimal back = rt::Decimal() - n;
        if (back > held)
            fail(QStringLiteral("退单数量不能超过点菜数量"));
        const rt::Decimal left = held - back;
        if (left.isZero() && unsent)
            s.db().exec(QStringLiteral("DELETE FROM pos_order WHERE id = ?"), {id});
        else
            s.db().exec(QStringLiteral("UPDATE %1 SET number = ?, amount = ?%2 WHERE id = ?")
                            .arg(table, left.isZero() ? QStringLiteral(", sta = 'X'") : QString()),
                        {rt::Value(left.toString()), rt::Value((left * dec(rows.rows[0][1])).toFixed(2)), id});
        return QStringLiteral("1");
    });

    // (accnt, table, business date): a counter bill is priced for its
    // discount mode when its totals are computed: a mode with a rate of its
    // own keeps the money off each live line in dsc; without a mode, or with
    // one that has no rate, no line keeps a discount a mode gave it (a line's
    // own discount, kept with its rate in amount5, stays, and what is given
    // of a line stays free). Then it is
    // computed as any bill.
    const PosServer::Handler compute = s.handler(master, QStringLiteral("updateGetPosMasterDtoForCo"));
    s.setHandler(master, QStringLiteral("updateGetPosMasterDtoForCo"), [&s, compute](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value accnt(text(c.arg(0)));
        const auto bill = db.query(QStringLiteral("SELECT IFNULL(r.rate, '') FROM pos_master m LEFT JOIN pos_mode_rate r "
                                                  "ON r.code = m.mode AND r.hotel_group_id = m.hotel_group_id AND "
                                                  "r.hotel_id = m.hotel_id WHERE m.accnt = ? AND m.type1 IN ('KC', 'WM')"),
                                   {accnt});
        if (!bill.rows.empty()) {
            const bool rated = !text(bill.rows[0][0]).isEmpty();
            const rt::Decimal rate = dec(bill.rows[0][0]);
            for (const QString& table : {QStringLiteral("pos_detail"), QStringLiteral("pos_order")}) {
                const auto lines = db.query(
                    QStringLiteral("SELECT id, amount, IFNULL(amount5, 0) FROM %1 WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'")
                        .arg(table),
                    {accnt});
                for (const auto& row : lines.rows) {
                    const rt::Decimal amount = dec(row[1]);
                    if (rated)
                        db.exec(QStringLiteral("UPDATE %1 SET dsc = ? WHERE id = ?").arg(table),
                                {rt::Value((amount - (amount * rate).round(2)).toFixed(2)), row[0]});
                    else if (dec(row[2]).isNaN() || dec(row[2]).isZero())
                        db.exec(QStringLiteral("UPDATE %1 SET dsc = ? WHERE id = ?").arg(table),
                                {rt::Value(given::part(db, table, row[0]).toFixed(2)), row[0]});
                }
            }
        }
        return compute(c);
    });
}

} // namespace fake::destinations
