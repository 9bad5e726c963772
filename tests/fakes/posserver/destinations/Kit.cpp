/*
 * Turns query results and stored bill rows into the answers of the test POS server, and keeps the
 * totals on a bill's header in step with its lines. The kit half shapes raw result rows and works
 * out who sent a call. The bills half works on pos_master and the three line tables keyed by
 * accnt: pos_detail, pos_order and pos_account. Both dto and storeTotals recompute from those rows
 * and write the header, so handlers change lines first and call these afterwards. The database
 * holds the bill state, while the session lends a fallback user and the running bill number.
 */
#include "posserver/destinations/Kit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>

namespace fake::kit {

rt::Value sqlRows(const PosServer& server, const PosDatabase::Result& r)
{
    std::vector<rt::Value> rows;
    rows.reserve(r.rows.size());
    // The column count decides, not the row count: rows (5) and (7) of one column become [5, 7],
    // or [[5], [7]] when the server wraps them.
    const bool bare = r.columns.size() == 1 && !server.singleColumnRowsWrapped();
    for (const auto& row : r.rows) rows.push_back(bare ? row[0] : rt::Value::array(row));
    return rt::Value::array(std::move(rows));
}

// A missing or unparsable header gives an empty JSON object, so both codes come out empty and the
// fallbacks below apply, each on its own.
Caller caller(PosServer& server, const PosServer::Call& call)
{
    Caller who;
    const rt::Value header = call.headers ? call.headers->get(QStringLiteral("userDto")) : rt::Value();
    const QJsonObject dto = QJsonDocument::fromJson(text(header).toUtf8()).object();
    who.userCode = dto.value(QStringLiteral("user")).toObject().value(QStringLiteral("code")).toString();
    who.stationCode = dto.value(QStringLiteral("workStation")).toObject().value(QStringLiteral("code")).toString();
    if (who.userCode.isEmpty()) who.userCode = server.session().userCode;
    const auto station =
        who.stationCode.isEmpty()
            ? server.db().query(QStringLiteral("SELECT code, descript FROM work_station ORDER BY id LIMIT 1"))
            : server.db().query(QStringLiteral("SELECT code, descript FROM work_station WHERE code = ?"),
                                {rt::Value(who.stationCode)});
    // A station code from the header that matches no row is kept, with an empty description.
    if (!station.rows.empty()) {
        who.stationCode = text(station.rows[0][0]);
        who.stationDes = text(station.rows[0][1]);
    }
    return who;
}

} // namespace fake::kit

namespace fake::bills {

using namespace kit;

// Reads the row anew on each call and gives a null pointer when no bill has this number, which
// callers use as an existence test.
std::shared_ptr<rt::Object> master(PosDatabase& db, const QString& accnt)
{
    return db.record(kEntity + QStringLiteral("PosMaster"), QStringLiteral("SELECT * FROM pos_master WHERE accnt = ?"),
                     {rt::Value(accnt)});
}

// Reading a bill this way also writes to it: amount and credit are stored on the header, while
// charge is left to storeTotals.
rt::Value dto(PosDatabase& db, const QString& accnt)
{
    if (!master(db, accnt)) return rt::Value::null();
    const rt::Value a(accnt);
    const auto details = db.records(kEntity + QStringLiteral("PosDetail"),
                                    QStringLiteral("SELECT * FROM pos_detail WHERE accnt = ? ORDER BY id"), {a});
    const auto orders = db.records(kEntity + QStringLiteral("PosOrder"),
                                   QStringLiteral("SELECT * FROM pos_order WHERE accnt = ? ORDER BY id"), {a});
    // the live payment lines: a cancelled line ("X") is kept and no longer paid
    const auto accounts = db.records(kEntity + QStringLiteral("PosAccount"),
                                     QStringLiteral("SELECT * FROM pos_account WHERE accnt = ? AND "
                                                    "IFNULL(sta, 'I') <> 'X' ORDER BY id"),
                                     {a});
    rt::Decimal amount = rt::Decimal::parse(QStringLiteral("0")), credit = amount;
    // Cancelled lines stay in list1 but add nothing: 30.00, a cancelled 12.00 and an unsent 8.00
    // give 38.00.
    for (const auto& d : details)
        if (text(d->get(QStringLiteral("sta"))) != QLatin1String("X")) amount += dec(d->get(QStringLiteral("amount")));
    for (const auto& o : orders) amount += dec(o->get(QStringLiteral("amount")));
    for (const auto& x : accounts) credit += dec(x->get(QStringLiteral("credit")));
    db.exec(QStringLiteral("UPDATE pos_master SET amount = ?, credit = ? WHERE accnt = ?"),
            {rt::Value(amount.toFixed(2)), rt::Value(credit.toFixed(2)), a});
    // Read again after the update, so the posMaster sent along carries the totals just stored.
    const auto m = master(db, accnt);
    auto dto = rt::Object::make(kDto + QStringLiteral("PosMasterDto"));
    dto->setDynamic(false);
    dto->setSealed(QStringLiteral("posMaster"), rt::Value(m));
    dto->setSealed(QStringLiteral("list1"), list(details));
    dto->setSealed(QStringLiteral("list2"), list(orders));
    dto->setSealed(QStringLiteral("list3"), list(accounts));
    dto->setSealed(QStringLiteral("accnts"), accnt);
    // the tables of the bill's link group (its own table when it is in none)
    QString tablenos = text(m->get(QStringLiteral("tableno")));
    // The group's query also finds this bill, so two linked bills at A1 and A2 both show "A1,A2",
    // ordered by bill number rather than by table.
    if (const QString group = text(m->get(QStringLiteral("pcrec"))); !group.isEmpty()) {
        QStringList tables;
        for (const auto& row : db.query(QStringLiteral("SELECT tableno FROM pos_master WHERE pcrec = ? ORDER BY accnt"),
                                        {rt::Value(group)})
                 .rows)
            tables << text(row[0]);
        if (!tables.isEmpty()) tablenos = tables.join(QLatin1Char(','));
    }
    dto->setSealed(QStringLiteral("tablenos"), tablenos);
    dto->setSealed(QStringLiteral("amount"), amount.toFixed(2));
    // service charge, tax and discount as the last recompute left them
    dto->setSealed(QStringLiteral("srvamount"), dec(m->get(QStringLiteral("srvamount"))).toFixed(2));
    dto->setSealed(QStringLiteral("taxamount"), dec(m->get(QStringLiteral("taxamount"))).toFixed(2));
    dto->setSealed(QStringLiteral("dscamount"), dec(m->get(QStringLiteral("dscamount"))).toFixed(2));
    dto->setSealed(QStringLiteral("credit"), credit.toFixed(2));
    return rt::Value(dto);
}

void storeTotals(PosDatabase& db, const QString& accnt)
{
    const rt::Value a(accnt);
    // An aggregate without GROUP BY returns one row even for a bill with no lines, and IFNULL
    // turns its NULL sums into 0; the at(0) below relies on this.
    const auto lines = db.query(QStringLiteral("SELECT IFNULL(SUM(amount), 0), IFNULL(SUM(srv), 0), IFNULL(SUM(dsc), 0), "
                                               "IFNULL(SUM(tax), 0) FROM pos_detail WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"),
                                {a});
    const rt::Value unsent = db.scalar(QStringLiteral("SELECT IFNULL(SUM(amount), 0) FROM pos_order WHERE accnt = ?"), {a});
    const rt::Value paid =
        db.scalar(QStringLiteral("SELECT IFNULL(SUM(credit), 0) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"), {a});
    // sums of the database are floating numbers: cents again
    auto cents = [](const rt::Value& v) { return rt::Value(dec(v).round(2).toFixed(2)); };
    const auto& r = lines.rows.at(0);
    // Each sum is rounded before adding, so a floating 30.099999 counts as 30.10.
    const rt::Decimal amount = dec(r[0]).round(2) + dec(unsent).round(2);
    // charge: the bill's consumption, what the guest owes for its own lines
    const rt::Decimal charge = amount + dec(r[1]).round(2) - dec(r[2]).round(2);
    // Tax is stored but not part of charge: amount 100.00, service 10.00, discount 5.00 and tax
    // 6.00 give a charge of 105.00.
    db.exec(QStringLiteral("UPDATE pos_master SET amount = ?, srvamount = ?, dscamount = ?, taxamount = ?, credit = ?, "
                           "charge = ? WHERE accnt = ?"),
            {rt::Value(amount.toFixed(2)), cents(r[1]), cents(r[2]), cents(r[3]), cents(paid),
             rt::Value(charge.toFixed(2)), a});
}

QString nextAccnt(PosServer& server)
{
    // The day is taken at UTC+8, whatever zone the machine runs in.
    const QString day = server.bizDate().toTimeZone(QTimeZone(8 * 3600)).toString(QStringLiteral("yyMMdd"));
    // The session's counter moves on even when a number is taken, so seq 6 tries 0007, then 0008,
    // until no bill has it. Four digits is a minimum width: 10000 is written in full.
    for (;;) {
        const QString accnt = QStringLiteral("P%1%2").arg(day).arg(++server.session().seq, 4, 10, QLatin1Char('0'));
        if (!master(server.db(), accnt)) return accnt;
    }
}

} // namespace fake::bills
