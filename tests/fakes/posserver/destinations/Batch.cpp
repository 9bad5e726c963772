// posPluFacade, the operations of the batch screen on several lines of one
// bill at once: quantity steps, deletion, ordering the same dishes again,
// discounts with the amount of each line, the service-charge rate and its
// waiver, and the kitchen tickets of several lines. Each acts on the lines in
// pos_order (kind "1") or pos_detail of the bill named by the first
// argument, which must be open or hung; an id not on that bill faults the
// whole call before anything is changed.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The flag string with 1-based position `pos` set to `c`; shorter strings are
// padded with "0" to ten characters (and to `pos`) first.
QString withFlag(QString flags, int pos, QChar c)
{
    while (flags.size() < std::max(10, pos)) flags += QLatin1Char('0');
    flags[pos - 1] = c;
    return flags;
}

QString accntOf(const PosServer::Call& c) { return text(c.arg(0).get(QStringLiteral("accnt"))); }

void openBill(PosServer& s, const QString& accnt)
{
    const auto m = bills::master(s.db(), accnt);
    const QString sta = m ? text(m->get(QStringLiteral("sta"))) : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("S")) fail(QStringLiteral("非有效状态，不能入账！"));
}

QStringList textsOf(const rt::Value& v)
{
    QStringList out;
    if (const auto a = v.asArray())
        for (const rt::Value& item : a->items()) out << text(item);
    return out;
}

struct Line {
    QString id;
    rt::Decimal number, price, amount;
    QString flag1;
};

// The lines of the ids on the bill, in the order given; faults for an id the
// bill does not hold.
std::vector<Line> linesOf(PosServer& s, const QString& table, const QString& accnt, const QStringList& ids)
{
    std::vector<Line> out;
    for (const QString& id : ids) {
        const auto r = s.db().query(
            QStringLiteral("SELECT number, price, amount, flag1 FROM %1 WHERE id = ? AND accnt = ?").arg(table),
            {rt::Value(id), rt::Value(accnt)});
        if (r.rows.empty()) fail(QStringLiteral("菜项不存在"));
        out.push_back({id, dec(r.rows[0][0]), dec(r.rows[0][1]), dec(r.rows[0][2]), text(r.rows[0][3])});
    }
    return out;
}

QString tableOf(const QString& kind)
{
    return kind == QLatin1String("1") ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
}

rt::Decimal rateOf(const rt::Value& v)
{
    const QString t = text(v).trimmed();
    const rt::Decimal d = rt::Decimal::parse(t);
    if (t.isEmpty() || d.isNaN() || d.isNegative() || d > rt::Decimal(1)) fail(QStringLiteral("比例不正确"));
    return d;
}

} // namespace

void installBatchHandlers(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");

    // (posMaster, table, kind, ids, "ADD" | "SUB"): one more or one less of each line
    s.setHandler(plu, QStringLiteral("updateDealNumBatch"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = accntOf(c);
        openBill(s, accnt);
        const QString table = tableOf(text(c.arg(2)));
        const bool sub = text(c.arg(4)) == QLatin1String("SUB");
        if (!sub && text(c.arg(4)) != QLatin1String("ADD")) fail(QStringLiteral("dealType不正确"));
        for (const Line& l : linesOf(s, table, accnt, textsOf(c.arg(3)))) {
            const rt::Decimal n = sub ? l.number - rt::Decimal(1) : l.number + rt::Decimal(1);
            s.db().exec(QStringLiteral("UPDATE %1 SET number = ?, amount = ? WHERE id = ?").arg(table),
                        {rt::Value(n.toString()), rt::Value((n * l.price).toFixed(2)), rt::Value(l.id)});
        }
        return QStringLiteral("1");
    });
    // (accnt, ids, kind): the kitchen tickets of the lines
    s.setHandler(plu, QStringLiteral("updateKitchenInputDishcardBatch"), [&s](const PosServer::Call& c) -> rt::Value {
        if (!bills::master(s.db(), text(c.arg(0)))) fail(QStringLiteral("bill not found"));
        return QStringLiteral("1");
    });
    // (posMaster, table, kind, ids, reason, quantity): unplaced lines are dropped
    s.setHandler(plu, QStringLiteral("updateCanclePluBatch"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = accntOf(c);
        openBill(s, accnt);
        const QString table = tableOf(text(c.arg(2)));
        if (table != QLatin1String("pos_order")) fail(QStringLiteral("已下单菜项请使用退菜"));
        for (const Line& l : linesOf(s, table, accnt, textsOf(c.arg(3))))
            s.db().exec(QStringLiteral("DELETE FROM pos_order WHERE id = ?"), {rt::Value(l.id)});
        return QStringLiteral("1");
    });
    // (posMaster, table, dish codes): one unplaced line of each code, a code
    // named twice ordered twice
    s.setHandler(plu, QStringLiteral("savePosOrderBatch"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = accntOf(c);
        openBill(s, accnt);
        const auto m = bills::master(s.db(), accnt);
        PosDatabase& db = s.db();
        for (const QString& code : textsOf(c.arg(2))) {
            const auto item = db.query(QStringLiteral("SELECT descript, unit, price, sort_code, flag FROM pos_plu_all "
                                                      "WHERE code = ? ORDER BY id LIMIT 1"),
                                       {rt::Value(code)});
            if (item.rows.empty()) fail(QStringLiteral("菜品不存在"));
            const auto& r = item.rows[0];
            const int tnumber =
                db.scalar(QStringLiteral("SELECT MAX(n) FROM (SELECT IFNULL(MAX(CAST(tnumber AS INTEGER)), 0) AS n "
                                         "FROM pos_order WHERE accnt = ?1 UNION ALL SELECT "
                                         "IFNULL(MAX(CAST(tnumber AS INTEGER)), 0) FROM pos_detail WHERE accnt = ?1)"),
                          {rt::Value(accnt)})
                    .toInt() + 1;
            const rt::Decimal price = dec(r[2]);
            const QString table = text(c.arg(1)).isEmpty() ? text(m->get(QStringLiteral("tableno"))) : text(c.arg(1));
            db.insertRow(QStringLiteral("pos_order"),
                         {{QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
                          {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
                          {QStringLiteral("accnt"), rt::Value(accnt)},
                          {QStringLiteral("inumber"), rt::Value(QStringLiteral("0"))},
                          {QStringLiteral("tnumber"), rt::Value(QString::number(tnumber))},
                          {QStringLiteral("orderno"), rt::Value(QStringLiteral("0"))},
                          {QStringLiteral("plu_code"), rt::Value(code)},
                          {QStringLiteral("descript"), r[0]},
                          {QStringLiteral("unit"), r[1]},
                          {QStringLiteral("price"), rt::Value(price.toFixed(2))},
                          {QStringLiteral("number"), rt::Value(QStringLiteral("1"))},
                          {QStringLiteral("amount"), rt::Value(price.toFixed(2))},
                          {QStringLiteral("sort_code"), r[3]},
                          {QStringLiteral("flag"), r[4]},
                          {QStringLiteral("flag1"), rt::Value(QStringLiteral("0000000000"))},
                          {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                          {QStringLiteral("tableno"), rt::Value(table)}});
        }
        return QStringLiteral("1");
    });
    // (posMaster, table, kind, line records, reason): each placed line takes
    // the discount amount and rate its record carries
    s.setHandler(plu, QStringLiteral("updateDecPluBatch2"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = accntOf(c);
        openBill(s, accnt);
        const auto records = c.arg(3).asArray();
        if (!records) fail(QStringLiteral("菜项不存在"));
        QStringList ids;
        for (const rt::Value& r : records->items()) ids << text(r.get(QStringLiteral("id")));
        const std::vector<Line> lines = linesOf(s, QStringLiteral("pos_detail"), accnt, ids);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const rt::Value r = records->at(i);
            const rt::Decimal rate = rateOf(r.get(QStringLiteral("amount5")));
            const rt::Decimal amount = dec(r.get(QStringLiteral("dsc")));
            if (amount.isNaN() || amount > lines[i].amount) fail(QStringLiteral("折扣金额不正确"));
            s.db().exec(QStringLiteral("UPDATE pos_detail SET dsc = ?, amount5 = ?, reason = ?, flag1 = ? WHERE id = ?"),
                        {rt::Value(amount.toFixed(2)), rt::Value(rate.toFixed(2)), rt::Value(text(c.arg(4))),
                         rt::Value(withFlag(lines[i].flag1, 1, rate.isZero() ? QLatin1Char('0') : QLatin1Char('1'))),
                         rt::Value(lines[i].id)});
        }
        return QStringLiteral("1");
    });
    // (posMaster, table, "srv0", ids, reason, rate, amount): each placed
    // line's own service-charge rate and the charge it makes of the amount
    s.setHandler(plu, QStringLiteral("updateDecPluBatch"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = accntOf(c);
        openBill(s, accnt);
        if (text(c.arg(2)) != QLatin1String("srv0")) fail(QStringLiteral("type不正确"));
        const rt::Decimal rate = rateOf(c.arg(5));
        for (const Line& l : linesOf(s, QStringLiteral("pos_detail"), accnt, textsOf(c.arg(3))))
            s.db().exec(QStringLiteral("UPDATE pos_detail SET srv0 = ?, srv = ?, flag1 = ? WHERE id = ?"),
                        {rt::Value(rate.toFixed(2)), rt::Value((l.amount * rate).round(2).toFixed(2)),
                         rt::Value(withFlag(l.flag1, 6, QLatin1Char('1'))), rt::Value(l.id)});
        return QStringLiteral("1");
    });
    // (posMaster, table, "srv", ids, "FreeSrv" | "revokeFreeSrv", rate, amount):
    // the lines' service charge waived, or the waiver taken back
    s.setHandler(plu, QStringLiteral("updateDecPluArray"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = accntOf(c);
        openBill(s, accnt);
        const QString reason = text(c.arg(4));
        const bool waive = reason == QLatin1String("FreeSrv");
        if (text(c.arg(2)) != QLatin1String("srv") || (!waive && reason != QLatin1String("revokeFreeSrv")))
            fail(QStringLiteral("reason不正确"));
        for (const Line& l : linesOf(s, QStringLiteral("pos_detail"), accnt, textsOf(c.arg(3))))
            s.db().exec(QStringLiteral("UPDATE pos_detail SET srv0 = ?, srv = ?, flag1 = ? WHERE id = ?"),
                        {rt::Value(QStringLiteral("0.00")), rt::Value(QStringLiteral("0.00")),
                         rt::Value(withFlag(l.flag1, 6, waive ? QLatin1Char('1') : QLatin1Char('0'))),
                         rt::Value(l.id)});
        return QStringLiteral("1");
    });
}

} // namespace fake::destinations
