// The line operations of the cooking-request, kitchen-message, write-off,
// transfer and copy forms, as the server answers them: cooking requests
// on unsent or placed lines (posPluFacade), kitchen messages kept with
// their bill (posMasterFacade, table pos_kitchen_msg), write-offs as a
// negative line, transfers moving a quantity of a line to another open
// bill, and copies of a bill's lines as unsent lines of another bill.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The line tables of the cooking and transfer kinds: "1" unsent lines.
QString tableOfKind(const QString& kind)
{
    return kind == QLatin1String("1") ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
}

// An open bill ("I", "C" or hung "S"); faults for any other.
std::shared_ptr<rt::Object> openBill(PosDatabase& db, const QString& accnt)
{
    auto m = bills::master(db, accnt);
    const QString sta = m ? text(m->get(QStringLiteral("sta"))) : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("C") && sta != QLatin1String("S"))
        fail(QStringLiteral("非有效状态，不能入账！"));
    return m;
}

// The cells of one line of the bill by column, faulting when the bill has no such line.
std::map<QString, rt::Value> lineOf(PosDatabase& db, const QString& table, const QString& accnt, const QString& id)
{
    const auto r = db.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE accnt = ? AND CAST(id AS TEXT) = ?"),
                            {rt::Value(accnt), rt::Value(id)});
    if (r.rows.empty()) fail(QStringLiteral("菜品不存在"));
    std::map<QString, rt::Value> cells;
    for (int i = 0; i < r.columns.size(); ++i) cells[r.columns[i]] = r.rows[0][size_t(i)];
    cells.erase(QStringLiteral("id"));
    return cells;
}

QStringList idsOf(const rt::Value& v)
{
    QStringList out;
    if (const auto a = v.asArray())
        for (const rt::Value& item : a->items()) out << text(item);
    return out;
}

// The cooking request on one line: codes, cooking text and remark, and the
// priced requirements' surcharges added to the line's amount.
void cook(PosDatabase& db, const QString& accnt, const QString& kind, const QString& id, const QString& codes,
          const QString& text_, const QString& remark, const rt::Value& cookList)
{
    const QString table = tableOfKind(kind);
    const auto line = lineOf(db, table, accnt, id);
    rt::Decimal surcharge = rt::Decimal::parse(QStringLiteral("0"));
    if (const auto a = cookList.asArray())
        for (const rt::Value& item : a->items()) surcharge = surcharge + dec(item.get(QStringLiteral("price")));
    const rt::Decimal number = dec(line.at(QStringLiteral("number")));
    const rt::Decimal amount = dec(line.at(QStringLiteral("price"))) * number + surcharge * number;
    if (table == QLatin1String("pos_order"))
        db.exec(QStringLiteral("UPDATE pos_order SET cond_code = ?, cook = ?, remark = ?, amount = ? WHERE CAST(id AS TEXT) = ?"),
                {rt::Value(codes), rt::Value(text_), rt::Value(remark), rt::Value(amount.toFixed(2)), rt::Value(id)});
    else
        db.exec(QStringLiteral("UPDATE pos_detail SET cond_code = ?, cook = ?, amount = ? WHERE CAST(id AS TEXT) = ?"),
                {rt::Value(codes), rt::Value(text_), rt::Value(amount.toFixed(2)), rt::Value(id)});
}

// A written-off placed line: a negative line of the same dish with the reason.
void writeOff(PosDatabase& db, const QString& accnt, const QString& id, const QString& reason)
{
    auto line = lineOf(db, QStringLiteral("pos_detail"), accnt, id);
    if (text(line[QStringLiteral("sta")]) == QLatin1String("X")) fail(QStringLiteral("菜品已取消"));
    const rt::Decimal number = dec(line[QStringLiteral("number")]);
    if (number.isNaN() || number.isZero() || number.isNegative()) fail(QStringLiteral("该菜品不能冲销"));
    line[QStringLiteral("number")] = rt::Value((rt::Decimal::parse(QStringLiteral("0")) - number).toString());
    // the written-off line takes back the line's money: amount, discount and service charge
    for (const char* money : {"amount", "dsc", "srv"}) {
        const rt::Decimal v = dec(line[QString::fromLatin1(money)]);
        if (!v.isNaN())
            line[QString::fromLatin1(money)] = rt::Value((rt::Decimal::parse(QStringLiteral("0")) - v).toFixed(2));
    }
    line[QStringLiteral("reason")] = rt::Value(reason);
    line[QStringLiteral("info")] = rt::Value(QStringLiteral("冲销:") + id);
    db.insertRow(QStringLiteral("pos_detail"), line);
}

// Moves `num` of a line to the target bill: the whole line changes bill, a
// part stays with the rest of the quantity.
void transfer(PosDatabase& db, const QString& accnt, const QString& kind, const QString& id, const QString& num,
              const QString& toAccnt, const QString& toTable)
{
    const QString table = tableOfKind(kind);
    auto line = lineOf(db, table, accnt, id);
    openBill(db, toAccnt);
    if (toAccnt == accnt) fail(QStringLiteral("不能转到本单"));
    const rt::Decimal have = dec(line[QStringLiteral("number")]);
    const rt::Decimal move = rt::Decimal::parse(num.trimmed());
    if (move.isNaN() || move.isZero() || move.isNegative() || move > have) fail(QStringLiteral("转菜数量不正确"));
    const rt::Decimal price = dec(line[QStringLiteral("price")]);
    if (move == have) {
        db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET accnt = ?, tableno = ? WHERE CAST(id AS TEXT) = ?"),
                {rt::Value(toAccnt), rt::Value(toTable), rt::Value(id)});
        return;
    }
    db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET number = ?, amount = ? WHERE CAST(id AS TEXT) = ?"),
            {rt::Value((have - move).toString()), rt::Value((price * (have - move)).toFixed(2)), rt::Value(id)});
    line[QStringLiteral("accnt")] = rt::Value(toAccnt);
    line[QStringLiteral("tableno")] = rt::Value(toTable);
    line[QStringLiteral("number")] = rt::Value(move.toString());
    line[QStringLiteral("amount")] = rt::Value((price * move).toFixed(2));
    db.insertRow(table, line);
}

// A kitchen message: kept with its bill; an empty text or a bill that is
// not open is refused with the reason.
rt::Value kitchenMessage(PosServer& s, const PosServer::Call& c, const QStringList& ids)
{
    PosDatabase& db = s.db();
    const QString accnt = text(c.arg(0)), message = text(c.arg(6));
    auto m = bills::master(db, accnt);
    const QString sta = m ? text(m->get(QStringLiteral("sta"))) : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("C") && sta != QLatin1String("S"))
        return str(QStringLiteral("0账单不存在或已结账"));
    if (message.trimmed().isEmpty()) return str(QStringLiteral("0消息内容不能为空"));
    const QString user = caller(s, c).userCode;
    for (const QString& id : ids)
        db.insertRow(QStringLiteral("pos_kitchen_msg"),
                     {{QStringLiteral("accnt"), rt::Value(accnt)},
                      {QStringLiteral("kind"), rt::Value(text(c.arg(1)))},
                      {QStringLiteral("scope"), rt::Value(text(c.arg(2)))},
                      {QStringLiteral("detail_id"), rt::Value(id)},
                      {QStringLiteral("tableno"), rt::Value(text(c.arg(4)))},
                      {QStringLiteral("message"), rt::Value(message)},
                      {QStringLiteral("create_user"), rt::Value(user)}});
    return str(QStringLiteral("1厨房消息发送成功"));
}

// Copies of the source bill's lines ("1" unsent, "2" placed) as unsent
// lines of the target bill, `copies` times.
void copyLines(PosDatabase& db, const QString& toAccnt, const QString& accnt, const QString& kind, const QString& copies)
{
    const auto target = openBill(db, toAccnt);
    openBill(db, accnt);
    bool whole = false;
    const int n = copies.trimmed().toInt(&whole);
    if (!whole || n < 1) fail(QStringLiteral("复制数量不正确"));
    const bool placed = kind == QLatin1String("2");
    const auto lines = db.query(placed ? QStringLiteral("SELECT code, descript, unit, price, number, sort_code, flag FROM pos_detail "
                                                        "WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X' AND CAST(number AS REAL) > 0 ORDER BY id")
                                       : QStringLiteral("SELECT plu_code, descript, unit, price, number, sort_code, flag FROM pos_order "
                                                        "WHERE accnt = ? ORDER BY id"),
                                {rt::Value(accnt)});
    const QString toTable = text(target->get(QStringLiteral("tableno")));
    for (int i = 0; i < n; ++i)
        for (const auto& l : lines.rows) {
            const rt::Decimal price = dec(l[3]), number = dec(l[4]);
            db.insertRow(QStringLiteral("pos_order"),
                         {{QStringLiteral("hotel_group_id"), target->get(QStringLiteral("hotelGroupId"))},
                          {QStringLiteral("hotel_id"), target->get(QStringLiteral("hotelId"))},
                          {QStringLiteral("accnt"), rt::Value(toAccnt)},
                          {QStringLiteral("plu_code"), l[0]},
                          {QStringLiteral("descript"), l[1]},
                          {QStringLiteral("unit"), l[2]},
                          {QStringLiteral("price"), rt::Value(price.toFixed(2))},
                          {QStringLiteral("number"), rt::Value(number.toString())},
                          {QStringLiteral("amount"), rt::Value((price * number).toFixed(2))},
                          {QStringLiteral("sort_code"), l[5]},
                          {QStringLiteral("flag"), l[6]},
                          {QStringLiteral("flag1"), rt::Value(QStringLiteral("0000000000"))},
                          {QStringLiteral("orderno"), rt::Value(QStringLiteral("0"))},
                          {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                          {QStringLiteral("tableno"), rt::Value(toTable)}});
        }
}

} // namespace

void installLineops2Handlers(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");
    const QString master = QStringLiteral("posMasterFacade");
    auto accntOf = [](const PosServer::Call& c) { return text(c.arg(0).get(QStringLiteral("accnt"))); };

    // (posMaster, table, kind, id, codes, cook, remark, cookList)
    s.setHandler(plu, QStringLiteral("updatePluCookPrice"), [&s, accntOf](const PosServer::Call& c) -> rt::Value {
        cook(s.db(), accntOf(c), text(c.arg(2)), text(c.arg(3)), text(c.arg(4)), text(c.arg(5)), text(c.arg(6)), c.arg(7));
        return rt::Value::null();
    });
    // (posMaster, table, kind, ids, codes, cook, remark, cookList, addFlag)
    s.setHandler(plu, QStringLiteral("updatePluCookPriceBatch"), [&s, accntOf](const PosServer::Call& c) -> rt::Value {
        for (const QString& id : idsOf(c.arg(3)))
            cook(s.db(), accntOf(c), text(c.arg(2)), id, text(c.arg(4)), text(c.arg(5)), text(c.arg(6)), c.arg(7));
        return rt::Value::null();
    });
    // (accnt, id, reason)
    s.setHandler(plu, QStringLiteral("updateRevokePlu"), [&s](const PosServer::Call& c) -> rt::Value {
        openBill(s.db(), text(c.arg(0)));
        writeOff(s.db(), text(c.arg(0)), text(c.arg(1)), text(c.arg(2)));
        return rt::Value::null();
    });
    // (accnt, ids joined by ",", reason)
    s.setHandler(plu, QStringLiteral("updateRevokePluBatch"), [&s](const PosServer::Call& c) -> rt::Value {
        openBill(s.db(), text(c.arg(0)));
        for (const QString& id : text(c.arg(1)).split(QLatin1Char(','), Qt::SkipEmptyParts))
            writeOff(s.db(), text(c.arg(0)), id, text(c.arg(2)));
        return rt::Value::null();
    });
    // (posMaster, table, kind, id, num, target accnt, target table)
    s.setHandler(plu, QStringLiteral("updateZhuanSetail"), [&s, accntOf](const PosServer::Call& c) -> rt::Value {
        transfer(s.db(), accntOf(c), text(c.arg(2)), text(c.arg(3)), text(c.arg(4)), text(c.arg(5)), text(c.arg(6)));
        return rt::Value::null();
    });
    // (posMaster, table, kind, ids, quantities, target accnt, target table)
    s.setHandler(plu, QStringLiteral("updateZhuanSetailBatch"), [&s, accntOf](const PosServer::Call& c) -> rt::Value {
        const QStringList ids = idsOf(c.arg(3)), nums = idsOf(c.arg(4));
        if (ids.size() != nums.size()) fail(QStringLiteral("转菜数量不正确"));
        for (int i = 0; i < ids.size(); ++i)
            transfer(s.db(), accntOf(c), text(c.arg(2)), ids[i], nums[i], text(c.arg(5)), text(c.arg(6)));
        return rt::Value::null();
    });
    // (target posMaster, source accnt, source table, kind, copies)
    s.setHandler(plu, QStringLiteral("savePosOrderCopyPlu2"), [&s, accntOf](const PosServer::Call& c) -> rt::Value {
        copyLines(s.db(), accntOf(c), text(c.arg(1)), text(c.arg(3)), text(c.arg(4)));
        return rt::Value::null();
    });
    // (accnt, kind, scope, id, old table, new table, message)
    s.setHandler(master, QStringLiteral("updateKitchenMsg"),
                 [&s](const PosServer::Call& c) { return kitchenMessage(s, c, {text(c.arg(3))}); });
    s.setHandler(master, QStringLiteral("updateKitchenMsgBatch"),
                 [&s](const PosServer::Call& c) { return kitchenMessage(s, c, idsOf(c.arg(3))); });
}

} // namespace fake::destinations
