// posPluFacade: ordering (unsent lines in pos_order), sending (placed lines
// in pos_detail), quantities, cancelled lines and the print data of a bill.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Given.h"
#include "posserver/destinations/Kit.h"

#include <QJsonDocument>
#include <QJsonObject>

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

// The open bill of a call (open "I" or hung "S"); faults for any other.
std::shared_ptr<rt::Object> openBill(PosDatabase& db, const QString& accnt)
{
    auto m = bills::master(db, accnt);
    const QString sta = m ? text(m->get(QStringLiteral("sta"))) : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("S")) fail(QStringLiteral("非有效状态，不能入账！"));
    return m;
}

// flag1 position 7 "1": the line gets no kitchen ticket.
bool heldBack(const QString& flag1) { return flag1.size() >= 7 && flag1.at(6) == QLatin1Char('1'); }

// The workstation id of a call's identity ("" without one).
QString stationIdOf(const PosServer::Call& c)
{
    const rt::Value header = c.headers ? c.headers->get(QStringLiteral("userDto")) : rt::Value();
    const QJsonValue id = QJsonDocument::fromJson(text(header).toUtf8()).object().value(QStringLiteral("workStation")).toObject().value(QStringLiteral("id"));
    return id.isString() ? id.toString() : id.isDouble() ? QString::number(id.toDouble()) : QString();
}

// One unplaced line for the dish of the call's third argument.
rt::Value orderDish(PosServer& s, const PosServer::Call& c, const QString& quantity)
{
    const QString accnt = billOf(s, c);
    PosDatabase& db = s.db();
    const auto m = openBill(db, accnt);
    const rt::Value item = c.arg(2);
    if (text(item.get(QStringLiteral("code"))).isEmpty()) fail(QStringLiteral("菜品不存在"));
    const rt::Decimal number = rt::Decimal::parse(quantity);
    if (number.isNaN()) fail(QStringLiteral("数量不正确"));
    const rt::Decimal price = dec(item.get(QStringLiteral("price")));
    const rt::Value a(accnt);
    const int tnumber =
        db.scalar(QStringLiteral("SELECT MAX(n) FROM (SELECT IFNULL(MAX(CAST(tnumber AS INTEGER)), 0) AS n FROM pos_order "
                                 "WHERE accnt = ?1 AND IFNULL(inumber, '0') IN ('', '0') UNION ALL "
                                 "SELECT IFNULL(MAX(CAST(tnumber AS INTEGER)), 0) FROM pos_detail "
                                 "WHERE accnt = ?1 AND IFNULL(inumber, '0') IN ('', '0'))"),
                  {a})
            .toInt() + 1;
    const QString table = text(c.arg(1)).isEmpty() ? text(m->get(QStringLiteral("tableno"))) : text(c.arg(1));
    const QString now = PosDatabase::wallTime(QDateTime::currentDateTimeUtc());
    const QString user = caller(s, c).userCode;
    const QString zero = QStringLiteral("0");
    const qint64 id = db.insertRow(
        QStringLiteral("pos_order"),
        {{QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
         {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
         {QStringLiteral("pcid"), rt::Value(stationIdOf(c))},
         {QStringLiteral("accnt"), a},
         {QStringLiteral("inumber"), rt::Value(zero)},
         {QStringLiteral("tnumber"), rt::Value(QString::number(tnumber))},
         {QStringLiteral("anumber"), rt::Value(zero)},
         {QStringLiteral("mnumber"), rt::Value(zero)},
         {QStringLiteral("type"), rt::Value(QStringLiteral("1"))},
         {QStringLiteral("orderno"), rt::Value(zero)},
         {QStringLiteral("plu_code"), rt::Value(text(item.get(QStringLiteral("code"))))},
         {QStringLiteral("sort_code"), rt::Value(text(item.get(QStringLiteral("sortCode"))))},
         {QStringLiteral("tocode"), rt::Value(text(item.get(QStringLiteral("tocode"))))},
         {QStringLiteral("descript"), rt::Value(text(item.get(QStringLiteral("descript"))))},
         {QStringLiteral("descript_en"), rt::Value(text(item.get(QStringLiteral("descriptEn"))))},
         {QStringLiteral("unit"), rt::Value(text(item.get(QStringLiteral("unit"))))},
         {QStringLiteral("price"), rt::Value(price.toFixed(2))},
         {QStringLiteral("number"), rt::Value(number.toString())},
         {QStringLiteral("amount"), rt::Value((price * number).toFixed(2))},
         {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
         {QStringLiteral("flag"), rt::Value(text(item.get(QStringLiteral("flag"))))},
         {QStringLiteral("flag1"), rt::Value(QStringLiteral("0000000000"))},
         {QStringLiteral("tableno"), rt::Value(table)},
         {QStringLiteral("empid"), rt::Value(user)},
         {QStringLiteral("logdate"), rt::Value(now)},
         {QStringLiteral("create_user"), rt::Value(user)},
         {QStringLiteral("create_datetime"), rt::Value(now)}});
    return rt::Value::array({rt::Value(db.record(kEntity + QStringLiteral("PosOrder"),
                                                 QStringLiteral("SELECT * FROM pos_order WHERE id = ?"),
                                                 {rt::Value(static_cast<long long>(id))}))});
}

} // namespace

void installPosPluFacade(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");
    // (posMaster, table, menu item, quantity): the dish as one unplaced line
    // of the bill: order number "0", the item's flags, a new flag1 and the
    // next ordering number among the bill's plain lines.
    s.setHandler(plu, QStringLiteral("savePosOrderNew"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString number = text(c.arg(3)).isEmpty() ? QStringLiteral("1") : text(c.arg(3));
        return orderDish(s, c, number);
    });
    // (posMaster, table, menu item): the same with one of the dish
    s.setHandler(plu, QStringLiteral("savePosOrder"), [&s](const PosServer::Call& c) -> rt::Value {
        return orderDish(s, c, QStringLiteral("1"));
    });
    // (posMaster, table, remark): every unplaced line of the bill becomes a
    // placed line under the bill's next kitchen order number; each line not
    // held back (flag1 position 7 "1") gets its kitchen ticket.
    s.setHandler(plu, QStringLiteral("updateOrderToDetail"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = billOf(s, c);
        PosDatabase& db = s.db();
        const auto m = openBill(db, accnt);
        const rt::Value a(accnt);
        const int orderno =
            db.scalar(QStringLiteral("SELECT IFNULL(MAX(CAST(orderno AS INTEGER)), 0) FROM pos_detail WHERE accnt = ?"), {a})
                .toInt() + 1;
        const QString now = PosDatabase::wallTime(QDateTime::currentDateTimeUtc());
        const QString user = caller(s, c).userCode;
        const auto pccode = db.query(QStringLiteral("SELECT descript FROM pos_pccode WHERE code = ?"), {m->get(QStringLiteral("pccode"))});
        for (const auto& order : db.records(kEntity + QStringLiteral("PosOrder"),
                                            QStringLiteral("SELECT * FROM pos_order WHERE accnt = ? ORDER BY id"), {a})) {
            const rt::Value line(order);
            const QString table = text(order->get(QStringLiteral("tableno"))).isEmpty()
                                      ? text(m->get(QStringLiteral("tableno")))
                                      : text(order->get(QStringLiteral("tableno")));
            db.insertRow(QStringLiteral("pos_detail"),
                         {{QStringLiteral("hotel_group_id"), order->get(QStringLiteral("hotelGroupId"))},
                          {QStringLiteral("hotel_id"), order->get(QStringLiteral("hotelId"))},
                          {QStringLiteral("accnt"), a},
                          {QStringLiteral("inumber"), order->get(QStringLiteral("inumber"))},
                          {QStringLiteral("tnumber"), order->get(QStringLiteral("tnumber"))},
                          {QStringLiteral("anumber"), order->get(QStringLiteral("anumber"))},
                          {QStringLiteral("mnumber"), order->get(QStringLiteral("mnumber"))},
                          {QStringLiteral("type"), order->get(QStringLiteral("type"))},
                          {QStringLiteral("orderno"), rt::Value(QString::number(orderno))},
                          {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                          {QStringLiteral("shift"), m->get(QStringLiteral("shift"))},
                          {QStringLiteral("biz_date"), m->get(QStringLiteral("bizDate"))},
                          {QStringLiteral("sort_code"), order->get(QStringLiteral("sortCode"))},
                          {QStringLiteral("note_code"), order->get(QStringLiteral("noteCode"))},
                          {QStringLiteral("code"), order->get(QStringLiteral("pluCode"))},
                          {QStringLiteral("tocode"), order->get(QStringLiteral("tocode"))},
                          {QStringLiteral("cond_code"), order->get(QStringLiteral("condCode"))},
                          {QStringLiteral("cook"), order->get(QStringLiteral("cook"))},
                          {QStringLiteral("descript"), order->get(QStringLiteral("descript"))},
                          {QStringLiteral("descript_en"), order->get(QStringLiteral("descriptEn"))},
                          {QStringLiteral("unit"), order->get(QStringLiteral("unit"))},
                          {QStringLiteral("number"), order->get(QStringLiteral("number"))},
                          {QStringLiteral("price"), order->get(QStringLiteral("price"))},
                          {QStringLiteral("amount"), order->get(QStringLiteral("amount"))},
                          {QStringLiteral("flag"), order->get(QStringLiteral("flag"))},
                          {QStringLiteral("flag1"), order->get(QStringLiteral("flag1"))},
                          {QStringLiteral("dsc"), rt::Value(QStringLiteral("0.00"))},
                          {QStringLiteral("srv"), rt::Value(QStringLiteral("0.00"))},
                          {QStringLiteral("tableno"), rt::Value(table)},
                          {QStringLiteral("info"), rt::Value(text(c.arg(2)))},
                          {QStringLiteral("pcid"), order->get(QStringLiteral("pcid"))},
                          {QStringLiteral("empid"), order->get(QStringLiteral("empid"))},
                          {QStringLiteral("order_date"), rt::Value(now)},
                          {QStringLiteral("create_user"), rt::Value(user)},
                          {QStringLiteral("create_datetime"), rt::Value(now)}});
            if (heldBack(text(order->get(QStringLiteral("flag1")))))
                continue;
            const auto tableRow = db.query(QStringLiteral("SELECT descript FROM pos_pccode_table WHERE code = ?"), {rt::Value(table)});
            db.insertRow(QStringLiteral("pos_dishcard"),
                         {{QStringLiteral("hotel_group_id"), order->get(QStringLiteral("hotelGroupId"))},
                          {QStringLiteral("hotel_id"), order->get(QStringLiteral("hotelId"))},
                          {QStringLiteral("accnt"), a},
                          {QStringLiteral("inumber"), order->get(QStringLiteral("inumber"))},
                          {QStringLiteral("tnumber"), order->get(QStringLiteral("tnumber"))},
                          {QStringLiteral("biz_date"), m->get(QStringLiteral("bizDate"))},
                          {QStringLiteral("pccode"), m->get(QStringLiteral("pccode"))},
                          {QStringLiteral("pccode_name"), pccode.rows.empty() ? rt::Value() : pccode.rows[0][0]},
                          {QStringLiteral("table_code"), rt::Value(table)},
                          {QStringLiteral("table_name"), tableRow.rows.empty() ? rt::Value() : tableRow.rows[0][0]},
                          {QStringLiteral("gsts"), rt::Value(text(m->get(QStringLiteral("gsts"))))},
                          {QStringLiteral("type"), rt::Value(QStringLiteral("1"))},
                          {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                          {QStringLiteral("code"), order->get(QStringLiteral("pluCode"))},
                          {QStringLiteral("descript"), order->get(QStringLiteral("descript"))},
                          {QStringLiteral("descript_en"), order->get(QStringLiteral("descriptEn"))},
                          {QStringLiteral("unit"), order->get(QStringLiteral("unit"))},
                          {QStringLiteral("price"), order->get(QStringLiteral("price"))},
                          {QStringLiteral("number"), rt::Value(text(order->get(QStringLiteral("number"))))},
                          {QStringLiteral("amount"), order->get(QStringLiteral("amount"))},
                          {QStringLiteral("cook"), order->get(QStringLiteral("cook"))},
                          {QStringLiteral("cook_all"), rt::Value(text(c.arg(2)))},
                          {QStringLiteral("printer"), order->get(QStringLiteral("printer"))},
                          {QStringLiteral("isprint"), rt::Value(QStringLiteral("F"))},
                          {QStringLiteral("create_user"), rt::Value(user)},
                          {QStringLiteral("create_datetime"), rt::Value(now)}});
        }
        db.exec(QStringLiteral("DELETE FROM pos_order WHERE accnt = ?"), {a});
        return QStringLiteral("1");
    });
    // the print data of a bill, today's or a closed day's, with its table and outlet names
    s.setHandler(plu, QStringLiteral("getPosBillDtoByAccnt"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        auto m = bills::master(db, text(c.arg(0)));
        if (!m)
            m = db.record(kEntity + QStringLiteral("PosMaster"), QStringLiteral("SELECT * FROM pos_master_history WHERE accnt = ?"),
                          {rt::Value(text(c.arg(0)))});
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
        const auto r = db.query(QStringLiteral("SELECT number, price, dsc, srv FROM %1 WHERE id = ?").arg(table), {c.arg(3)});
        if (r.rows.empty()) fail(QStringLiteral("line not found"));
        const rt::Decimal number = dec(r.rows[0][0]);
        const rt::Decimal left = number - dec(c.arg(5));
        if (table == QLatin1String("pos_order") || left <= rt::Decimal::parse(QStringLiteral("0")))
            db.exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table), {c.arg(3)});
        else {
            // what is left keeps the given part, and its share of the
            // discount and service charge on the rest
            const rt::Decimal amount = left * dec(r.rows[0][1]);
            const rt::Decimal free = given::part(db, table, c.arg(3));
            auto share = [&](const rt::Value& v, const rt::Decimal& kept) {
                const rt::Decimal was = dec(v).isNaN() ? rt::Decimal() : dec(v);
                const rt::Decimal rest = number * dec(r.rows[0][1]) - kept;
                return rest.isZero() ? kept : kept + ((was - kept) * (amount - kept)).div(rest, 2);
            };
            const rt::Decimal keptFree = free > amount ? amount : free;
            given::record(db, table, c.arg(3), keptFree);
            db.exec(QStringLiteral("UPDATE %1 SET number = ?, amount = ?, dsc = ?, srv = ? WHERE id = ?").arg(table),
                    {rt::Value(left.toString()), rt::Value(amount.toFixed(2)), rt::Value(share(r.rows[0][2], keptFree).toFixed(2)),
                     rt::Value(share(r.rows[0][3], rt::Decimal()).toFixed(2)), c.arg(3)});
        }
        return QStringLiteral("1");
    });
    // (posMaster, table): the open bill's unplaced lines are dropped
    s.setHandler(plu, QStringLiteral("deletePosOrder"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = billOf(s, c);
        openBill(s.db(), accnt);
        s.db().exec(QStringLiteral("DELETE FROM pos_order WHERE accnt = ?"), {rt::Value(accnt)});
        return QStringLiteral("1");
    });
}

} // namespace fake::destinations
