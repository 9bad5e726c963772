// posPluFacade: ordering (unsent lines in pos_order), sending (placed lines
// in pos_detail), quantities, cancelled lines and payments (pos_account).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The bill a call names in its first argument's accnt; faults when unknown.
QString billOf(PosServer& s, const PosServer::Call& c)
{
    const QString accnt = text(c.arg(0).get(QStringLiteral("accnt")));
    if (!bills::master(s.db(), accnt)) fail(QStringLiteral("bill not found"));
    return accnt;
}

// The line table of a call: "1" unsent lines, otherwise placed ones.
QString lineTable(const PosServer::Call& c)
{
    return text(c.arg(2)) == QLatin1String("1") ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
}

} // namespace

void installPosPluFacade(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");
    s.setHandler(plu, QStringLiteral("savePosOrderNew"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = billOf(s, c);
        const rt::Value item = c.arg(2);
        const rt::Decimal number = rt::Decimal::parse(text(c.arg(3)).isEmpty() ? QStringLiteral("1") : text(c.arg(3)));
        const rt::Decimal price = dec(item.get(QStringLiteral("price")));
        const qint64 id = s.db().insertRow(
            QStringLiteral("pos_order"),
            {{QStringLiteral("hotel_group_id"), c.arg(0).get(QStringLiteral("hotelGroupId"))},
             {QStringLiteral("hotel_id"), c.arg(0).get(QStringLiteral("hotelId"))},
             {QStringLiteral("accnt"), rt::Value(accnt)},
             {QStringLiteral("plu_code"), rt::Value(text(item.get(QStringLiteral("code"))))},
             {QStringLiteral("descript"), rt::Value(text(item.get(QStringLiteral("descript"))))},
             {QStringLiteral("unit"), rt::Value(text(item.get(QStringLiteral("unit"))))},
             {QStringLiteral("price"), rt::Value(price.toFixed(2))},
             {QStringLiteral("number"), rt::Value(number.toString())},
             {QStringLiteral("amount"), rt::Value((price * number).toFixed(2))},
             {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))}});
        return rt::Value::array({rt::Value(s.db().record(kEntity + QStringLiteral("PosOrder"),
                                                         QStringLiteral("SELECT * FROM pos_order WHERE id = ?"),
                                                         {rt::Value(static_cast<long long>(id))}))});
    });
    // every unsent line of the bill becomes a placed line
    s.setHandler(plu, QStringLiteral("updateOrderToDetail"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = billOf(s, c);
        PosDatabase& db = s.db();
        for (const auto& order : db.records(kEntity + QStringLiteral("PosOrder"), QStringLiteral("SELECT * FROM pos_order WHERE accnt = ? ORDER BY id"),
                                            {rt::Value(accnt)})) {
            order->setSealed(QStringLiteral("code"), order->get(QStringLiteral("pluCode")));
            order->setSealed(QStringLiteral("id"), rt::Value::null());
            db.insertRecord(QStringLiteral("pos_detail"), rt::Value(order));
        }
        db.exec(QStringLiteral("DELETE FROM pos_order WHERE accnt = ?"), {rt::Value(accnt)});
        return QStringLiteral("1");
    });
    // a payment; with mode "0" a bill paid in full is settled (its bill number answered)
    s.setHandler(plu, QStringLiteral("updateCheckOut"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = text(c.arg(1).get(QStringLiteral("accnt")));
        PosDatabase& db = s.db();
        auto m = bills::master(db, accnt);
        if (!m) fail(QStringLiteral("bill not found"));
        db.insertRow(QStringLiteral("pos_account"),
                     {{QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
                      {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
                      {QStringLiteral("accnt"), rt::Value(accnt)},
                      {QStringLiteral("paycode"), rt::Value(text(c.arg(4)))},
                      {QStringLiteral("credit"), rt::Value(dec(c.arg(5)).toFixed(2))},
                      {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))}});
        const rt::Value bundle = bills::dto(db, accnt);
        if (text(c.arg(0)) == QLatin1String("0") &&
            dec(bundle.get(QStringLiteral("credit"))) >= dec(bundle.get(QStringLiteral("amount")))) {
            const QString billno = QStringLiteral("B") + accnt.mid(1);
            db.exec(QStringLiteral("UPDATE pos_master SET sta = 'O', billno = ? WHERE accnt = ?"),
                    {rt::Value(billno), rt::Value(accnt)});
            return billno;
        }
        return QString();
    });
    // the print data of a bill, with its table and outlet names
    s.setHandler(plu, QStringLiteral("getPosBillDtoByAccnt"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        auto m = bills::master(db, text(c.arg(0)));
        if (!m) return rt::Value::null();
        const QString table = text(c.arg(1)).isEmpty() ? text(m->get(QStringLiteral("tableno"))) : text(c.arg(1));
        const auto t = db.query(QStringLiteral("SELECT descript, descript_en FROM pos_pccode_table WHERE code = ?"),
                                {rt::Value(table)});
        const auto p = db.query(QStringLiteral("SELECT descript, descript_en FROM pos_pccode WHERE code = ?"),
                                {m->get(QStringLiteral("pccode"))});
        auto cell = [](const PosDatabase::Result& r, std::size_t i) { return str(r.rows.empty() ? QString() : text(r.rows[0][i])); };
        return anon({{"accnt", m->get(QStringLiteral("accnt"))},
                     {"tableNo", str(table)},
                     {"tableDesc", cell(t, 0)},
                     {"tableDescEn", cell(t, 1)},
                     {"pccode", m->get(QStringLiteral("pccode"))},
                     {"pcDesc", cell(p, 0)},
                     {"pcDescEn", cell(p, 1)},
                     {"billNo", m->get(QStringLiteral("billno"))},
                     {"couser", str(text(m->get(QStringLiteral("createUser"))))},
                     {"cashier", str(text(m->get(QStringLiteral("shift"))))},
                     {"bizDate", m->get(QStringLiteral("bizDate"))},
                     {"num", rt::Value(text(m->get(QStringLiteral("gsts"))).toDouble())},
                     {"market", str(text(m->get(QStringLiteral("market"))))},
                     {"marketDesc", str(QString())},
                     {"source", str(text(m->get(QStringLiteral("source"))))},
                     {"sourceDesc", str(QString())},
                     {"lastpnum", rt::Value(text(m->get(QStringLiteral("lastpnum"))).toInt())}});
    });

    // one more or one less of a line
    s.setHandler(plu, QStringLiteral("updateDealNum"), [&s](const PosServer::Call& c) -> rt::Value {
        billOf(s, c);
        const QString table = lineTable(c);
        PosDatabase& db = s.db();
        const auto r = db.query(QStringLiteral("SELECT number, price FROM %1 WHERE id = ?").arg(table), {c.arg(3)});
        if (r.rows.empty()) fail(QStringLiteral("line not found"));
        const rt::Decimal one = rt::Decimal::parse(QStringLiteral("1"));
        const rt::Decimal n = text(c.arg(4)) == QLatin1String("SUB") ? dec(r.rows[0][0]) - one : dec(r.rows[0][0]) + one;
        db.exec(QStringLiteral("UPDATE %1 SET number = ?, amount = ? WHERE id = ?").arg(table),
                {rt::Value(n.toString()), rt::Value((n * dec(r.rows[0][1])).toFixed(2)), c.arg(3)});
        return QStringLiteral("1");
    });
    // cancels a quantity of a line (an unsent line or what is left: the whole line)
    s.setHandler(plu, QStringLiteral("updateCanclePlu"), [&s](const PosServer::Call& c) -> rt::Value {
        billOf(s, c);
        const QString table = lineTable(c);
        PosDatabase& db = s.db();
        const auto r = db.query(QStringLiteral("SELECT number, price FROM %1 WHERE id = ?").arg(table), {c.arg(3)});
        if (r.rows.empty()) fail(QStringLiteral("line not found"));
        const rt::Decimal left = dec(r.rows[0][0]) - dec(c.arg(5));
        if (table == QLatin1String("pos_order") || left <= rt::Decimal::parse(QStringLiteral("0")))
            db.exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table), {c.arg(3)});
        else
            db.exec(QStringLiteral("UPDATE %1 SET number = ?, amount = ? WHERE id = ?").arg(table),
                    {rt::Value(left.toString()), rt::Value((left * dec(r.rows[0][1])).toFixed(2)), c.arg(3)});
        return QStringLiteral("1");
    });
    s.setHandler(plu, QStringLiteral("deletePosOrder"), [&s](const PosServer::Call& c) -> rt::Value {
        s.db().exec(QStringLiteral("DELETE FROM pos_order WHERE accnt = ?"),
                    {rt::Value(text(c.arg(0).get(QStringLiteral("accnt"))))});
        return QStringLiteral("1");
    });
    s.setHandler(plu, QStringLiteral("updateCancleAccount"), [&s](const PosServer::Call& c) -> rt::Value {
        const int n = s.db().exec(QStringLiteral("DELETE FROM pos_account WHERE id = ?"), {rt::Value(text(c.arg(0)))});
        return n > 0 ? QStringLiteral("1") : QStringLiteral("付款不存在");
    });
}

} // namespace fake::destinations
