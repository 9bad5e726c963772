// posPluFacade, the operations on one line of a bill: quantity, price,
// renaming an open dish, free and cancel-free, discount, service charge and
// its waiver, kitchen tickets of a line and the set menu's components. Each
// acts on the line in pos_order (type "1") or pos_detail and recomputes the
// line's amount.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Given.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The flag string with 1-based position `pos` set to `c`; padded with "0" to
// ten characters (and to `pos`) first.
QString withFlag(QString flags, int pos, QChar c)
{
    while (flags.size() < std::max(10, pos)) flags += QLatin1Char('0');
    flags[pos - 1] = c;
    return flags;
}

rt::Decimal number(const rt::Value& v, const QString& what)
{
    const QString t = text(v).trimmed();
    const rt::Decimal d = rt::Decimal::parse(t);
    if (t.isEmpty() || d.isNaN()) fail(what + QStringLiteral("不正确"));
    return d;
}

struct Line {
    QString table;
    QString id;
    rt::Decimal number, price;
    QString flag1;
};

// The line of the call: the table by its kind ("1" unsent, "0" sent; the
// service-charge kinds name no table: a sent line first), the id as text or
// number. The bill of the first argument must be open or hung.
Line lineOf(PosServer& s, const PosServer::Call& c)
{
    const QString accnt = text(c.arg(0).get(QStringLiteral("accnt")));
    const auto m = bills::master(s.db(), accnt);
    const QString sta = m ? text(m->get(QStringLiteral("sta"))) : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("S")) fail(QStringLiteral("非有效状态，不能入账！"));
    const QString type = text(c.arg(2));
    QString id = text(c.arg(3));
    if (c.arg(3).isNumeric()) id = QString::number(qint64(c.arg(3).toNumber()));
    QStringList tables;
    if (type == QLatin1String("1")) tables << QStringLiteral("pos_order");
    else if (type == QLatin1String("0")) tables << QStringLiteral("pos_detail");
    else tables << QStringLiteral("pos_detail") << QStringLiteral("pos_order");
    for (const QString& t : tables) {
        const auto r = s.db().query(QStringLiteral("SELECT number, price, flag1 FROM %1 WHERE id = ? AND accnt = ?").arg(t),
                                    {rt::Value(id), rt::Value(accnt)});
        if (!r.rows.empty()) return {t, id, dec(r.rows[0][0]), dec(r.rows[0][1]), text(r.rows[0][2])};
    }
    fail(QStringLiteral("line not found"));
}

void setColumns(PosServer& s, const Line& l, const std::vector<std::pair<QString, rt::Value>>& columns)
{
    QStringList sets;
    std::vector<rt::Value> params;
    for (const auto& [column, value] : columns) {
        sets << column + QStringLiteral(" = ?");
        params.push_back(value);
    }
    params.emplace_back(l.id);
    s.db().exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(l.table, sets.join(QStringLiteral(", "))), params);
}

rt::Value amountOf(const rt::Decimal& n, const rt::Decimal& p) { return rt::Value((n * p).toFixed(2)); }

// The line's amount as stored.
rt::Decimal amountOfLine(PosServer& s, const Line& l)
{
    return dec(s.db().scalar(QStringLiteral("SELECT amount FROM %1 WHERE id = ?").arg(l.table), {rt::Value(l.id)}));
}

// The share the bill's discount takes off its lines (its header's dsc), 0 without one.
rt::Decimal billOff(PosServer& s, const PosServer::Call& c)
{
    const rt::Decimal off = dec(s.db().scalar(QStringLiteral("SELECT dsc FROM pos_master WHERE accnt = ?"),
                                              {rt::Value(text(c.arg(0).get(QStringLiteral("accnt"))))}));
    return off.isNaN() ? rt::Decimal() : off;
}

} // namespace

void installLineopsHandlers(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");

    // (bill, table, type, id, flag, quantity)
    s.setHandler(plu, QStringLiteral("updateCahngeNum"), [&s](const PosServer::Call& c) -> rt::Value {
        const Line l = lineOf(s, c);
        const rt::Decimal n = number(c.arg(5), QStringLiteral("数量"));
        if (n.isZero()) fail(QStringLiteral("数量不允许为0！"));
        setColumns(s, l, {{QStringLiteral("number"), rt::Value(n.toString())}, {QStringLiteral("amount"), amountOf(n, l.price)}});
        return QStringLiteral("1");
    });
    // (bill, table, type, id, price)
    s.setHandler(plu, QStringLiteral("updateCahngePrice"), [&s](const PosServer::Call& c) -> rt::Value {
        const Line l = lineOf(s, c);
        const rt::Decimal p = number(c.arg(4), QStringLiteral("价格"));
        if (p.isNegative()) fail(QStringLiteral("价格不正确"));
        setColumns(s, l, {{QStringLiteral("price"), rt::Value(p.toFixed(2))}, {QStringLiteral("amount"), amountOf(l.number, p)}});
        return QStringLiteral("1");
    });
    // (bill, table, type, id, name, quantity, price, unit)
    s.setHandler(plu, QStringLiteral("updateCahngeDescriptOr"), [&s](const PosServer::Call& c) -> rt::Value {
        const Line l = lineOf(s, c);
        const rt::Decimal n = number(c.arg(5), QStringLiteral("数量"));
        const rt::Decimal p = number(c.arg(6), QStringLiteral("价格"));
        setColumns(s, l, {{QStringLiteral("descript"), rt::Value(text(c.arg(4)))},
                          {QStringLiteral("number"), rt::Value(n.toString())},
                          {QStringLiteral("price"), rt::Value(p.toFixed(2))},
                          {QStringLiteral("unit"), rt::Value(text(c.arg(7)))},
                          {QStringLiteral("amount"), amountOf(n, p)}});
        return QStringLiteral("1");
    });
    // (bill, table, type, id as a number, reason text, quantity): that
    // quantity free, the line marked complimentary (flag1 position 5)
    s.setHandler(plu, QStringLiteral("updateFreePlu"), [&s](const PosServer::Call& c) -> rt::Value {
        if (!c.arg(3).isNumeric()) fail(QStringLiteral("id不正确"));
        const Line l = lineOf(s, c);
        const rt::Decimal n = number(c.arg(5), QStringLiteral("数量"));
        if (n.sign() <= 0 || n > l.number) fail(QStringLiteral("赠送数量不正确"));
        // that quantity is free; the rest of the line keeps the bill's rate
        const rt::Decimal given = rt::Decimal::parse(text(amountOf(n, l.price)));
        given::record(s.db(), l.table, rt::Value(l.id), given);
        setColumns(s, l, {{QStringLiteral("flag1"), rt::Value(withFlag(l.flag1, 5, QLatin1Char('1')))},
                          {QStringLiteral("dsc"), rt::Value(given::discount(amountOfLine(s, l), given, billOff(s, c)).toFixed(2))},
                          {QStringLiteral("reason"), rt::Value(text(c.arg(4)))}});
        return QStringLiteral("1");
    });
    s.setHandler(plu, QStringLiteral("updateCancleFreePlu"), [&s](const PosServer::Call& c) -> rt::Value {
        const Line l = lineOf(s, c);
        given::record(s.db(), l.table, rt::Value(l.id), rt::Decimal());
        setColumns(s, l, {{QStringLiteral("flag1"), rt::Value(withFlag(l.flag1, 5, QLatin1Char('0')))},
                          {QStringLiteral("dsc"), rt::Value(given::discount(amountOfLine(s, l), rt::Decimal(), billOff(s, c)).toFixed(2))},
                          {QStringLiteral("reason"), rt::Value(QString())}});
        return QStringLiteral("1");
    });
    // (bill, table, type, id, reason, amount5, dec): a line discount (type
    // "1"/"0"), the line's own service rate ("srv0") or its waiver ("srv")
    s.setHandler(plu, QStringLiteral("updateDecPlu"), [&s](const PosServer::Call& c) -> rt::Value {
        const Line l = lineOf(s, c);
        const QString type = text(c.arg(2));
        const QString reason = text(c.arg(4));
        if (type == QLatin1String("srv")) {
            const bool waive = reason == QLatin1String("FreeSrv");
            if (!waive && reason != QLatin1String("revokeFreeSrv")) fail(QStringLiteral("reason不正确"));
            setColumns(s, l, {{QStringLiteral("srv0"), rt::Value(QStringLiteral("0.00"))},
                              {QStringLiteral("srv"), rt::Value(QStringLiteral("0.00"))},
                              {QStringLiteral("flag1"), rt::Value(withFlag(l.flag1, 6, waive ? QLatin1Char('1') : QLatin1Char('0')))}});
            return QStringLiteral("1");
        }
        const rt::Decimal rate = number(c.arg(5), QStringLiteral("比例"));
        if (rate.isNegative() || rate > rt::Decimal(1)) fail(QStringLiteral("比例不正确"));
        const rt::Decimal amount = number(c.arg(6), QStringLiteral("金额"));
        if (type == QLatin1String("srv0")) {
            setColumns(s, l, {{QStringLiteral("srv0"), rt::Value(rate.toFixed(2))},
                              {QStringLiteral("srv"), rt::Value(amount.toFixed(2))},
                              {QStringLiteral("flag1"), rt::Value(withFlag(l.flag1, 6, QLatin1Char('1')))}});
            return QStringLiteral("1");
        }
        setColumns(s, l, {{QStringLiteral("amount5"), rt::Value(rate.toFixed(2))},
                          {QStringLiteral("dsc"), rt::Value(amount.toFixed(2))},
                          {QStringLiteral("reason"), rt::Value(reason)},
                          {QStringLiteral("flag1"), rt::Value(withFlag(l.flag1, 1, rate.isZero() ? QLatin1Char('0') : QLatin1Char('1')))}});
        return QStringLiteral("1");
    });
    // (account, id, kind): a kitchen ticket of the line
    s.setHandler(plu, QStringLiteral("updateKitchenInputDishcard"), [&s](const PosServer::Call& c) -> rt::Value {
        if (!bills::master(s.db(), text(c.arg(0)))) fail(QStringLiteral("bill not found"));
        return QStringLiteral("1");
    });
    // (account, table, type, id of the set line): its components
    s.setHandler(plu, QStringLiteral("getStdList"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString table = text(c.arg(2)) == QLatin1String("1") ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
        const QString alias = kEntity + (table == QLatin1String("pos_order") ? QStringLiteral("PosOrder") : QStringLiteral("PosDetail"));
        const auto set = s.db().query(QStringLiteral("SELECT tnumber FROM %1 WHERE id = ? AND accnt = ?").arg(table),
                                      {rt::Value(text(c.arg(3))), rt::Value(text(c.arg(0)))});
        if (set.rows.empty()) fail(QStringLiteral("line not found"));
        return list(s.db().records(alias, QStringLiteral("SELECT * FROM %1 WHERE accnt = ? AND inumber = ? AND id <> ? ORDER BY id").arg(table),
                                   {rt::Value(text(c.arg(0))), rt::Value(text(set.rows[0][0])), rt::Value(text(c.arg(3)))}));
    });
    // (account, table, type, "id,id,", id of the set line)
    for (const bool in : {true, false}) {
        s.setHandler(plu, in ? QStringLiteral("updateIn") : QStringLiteral("updateOut"), [&s, in](const PosServer::Call& c) -> rt::Value {
            const QString table = text(c.arg(2)) == QLatin1String("1") ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
            const QString accnt = text(c.arg(0));
            const auto set = s.db().query(QStringLiteral("SELECT tnumber FROM %1 WHERE id = ? AND accnt = ?").arg(table),
                                          {rt::Value(text(c.arg(4))), rt::Value(accnt)});
            if (set.rows.empty()) fail(QStringLiteral("line not found"));
            for (const QString& id : text(c.arg(3)).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const auto r = s.db().query(QStringLiteral("SELECT flag1 FROM %1 WHERE id = ? AND accnt = ?").arg(table),
                                            {rt::Value(id), rt::Value(accnt)});
                if (r.rows.empty()) fail(QStringLiteral("line not found"));
                s.db().exec(QStringLiteral("UPDATE %1 SET inumber = ?, flag1 = ? WHERE id = ?").arg(table),
                            {in ? rt::Value(text(set.rows[0][0])) : rt::Value(QStringLiteral("0")),
                             rt::Value(withFlag(text(r.rows[0][0]), 10, in ? QLatin1Char('1') : QLatin1Char('0'))), rt::Value(id)});
            }
            return QStringLiteral("1");
        });
    }
}

} // namespace fake::destinations
