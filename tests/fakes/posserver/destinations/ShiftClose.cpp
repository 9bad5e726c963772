// The shift-close reports of getShiftCloseList ("0" to "5"): figures of one
// business date's bills, lines and payments that pass the outlet, user and
// shift filters, each row [outlet, shift or user, figure, value]. Every sum
// is taken from the rows the server holds: a bill's consumption from its
// live placed lines (amount and service charge less discount), its payments from
// its live payment lines, the payments of a user from the lines that user
// posted. Report "U" (one user's own shift figures) stays with the handler
// installed before.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <map>

namespace fake::destinations {

using namespace kit;

namespace {

struct Filter {
    QStringList outlets; // empty: all
    QString user;        // "" : all
    QString shift;       // "" : all
    QString date;        // YYYY-MM-DD
    bool outlet(const QString& code) const { return outlets.isEmpty() || outlets.contains(code); }
    bool byUser(const QString& code) const { return user.isEmpty() || user == code; }
    bool byShift(const QString& code) const { return shift.isEmpty() || shift == code; }
};

Filter filterOf(const PosServer::Call& c)
{
    Filter f;
    const QString outlets = text(c.arg(2)).trimmed();
    if (outlets != QLatin1String("all"))
        for (const QString& o : outlets.split(QLatin1Char(','), Qt::SkipEmptyParts))
            f.outlets << o.trimmed();
    const QString user = text(c.arg(3)).trimmed();
    if (user != QLatin1String("all"))
        f.user = user;
    const QString shift = text(c.arg(4)).trimmed();
    if (shift != QLatin1String("9"))
        f.shift = shift;
    f.date = text(c.arg(5)).trimmed().left(10);
    return f;
}

rt::Decimal zeroAmount() { return rt::Decimal::parse(QStringLiteral("0")); }
rt::Decimal zero() { return zeroAmount(); }

struct Bill {
    QString accnt, pccode, shift, user, sta, billno;
    rt::Decimal charge, credit, dsc;
};

// Sums of a bill's live placed lines and payments, each value in cents (lines
// not yet sent to the kitchen are no sale yet).
void sumRows(PosDatabase& db, Bill& b)
{
    const rt::Value a(b.accnt);
    const auto lines = db.query(QStringLiteral("SELECT IFNULL(amount, 0), IFNULL(srv, 0), IFNULL(dsc, 0) FROM pos_detail WHERE accnt = ? "
                                               "AND IFNULL(sta, 'I') <> 'X' ORDER BY id"),
                                {a});
    for (const auto& l : lines.rows) {
        b.charge += dec(l[0]).round(2) + dec(l[1]).round(2) - dec(l[2]).round(2);
        b.dsc += dec(l[2]).round(2);
    }
    const auto pays = db.query(QStringLiteral("SELECT IFNULL(credit, 0) FROM pos_account WHERE accnt = ? "
                                              "AND IFNULL(sta, 'I') <> 'X' ORDER BY id"),
                               {a});
    for (const auto& p : pays.rows)
        b.credit += dec(p[0]).round(2);
}

// The date's bills that pass the outlet and shift filters, and the user
// filter when `bySettler` (the settler is the bill's last user).
std::vector<Bill> billsOf(PosDatabase& db, const Filter& f, bool withVoided, bool bySettler = true)
{
    std::vector<Bill> out;
    const auto r = db.query(QStringLiteral("SELECT accnt, pccode, shift, modify_user, sta, billno "
                                           "FROM pos_master WHERE substr(biz_date, 1, 10) = ? ORDER BY id"),
                            {rt::Value(f.date)});
    for (const auto& row : r.rows) {
        Bill b{text(row[0]), text(row[1]), text(row[2]), text(row[3]), text(row[4]), text(row[5]),
               zeroAmount(), zeroAmount(), zeroAmount()};
        if (!withVoided && b.sta == QLatin1String("X"))
            continue;
        if (f.outlet(b.pccode) && (!bySettler || f.byUser(b.user)) && f.byShift(b.shift)) {
            sumRows(db, b);
            out.push_back(b);
        }
    }
    return out;
}


// Sums kept in the order their keys first came.
struct Sums {
    std::vector<QStringList> keys;
    std::map<QStringList, rt::Decimal> sums;
    void add(const QStringList& key, const rt::Decimal& v)
    {
        auto [it, fresh] = sums.try_emplace(key, zero());
        if (fresh)
            keys.push_back(key);
        it->second += v;
    }
    void rows(std::vector<rt::Value>& out) const
    {
        for (const auto& k : keys)
            out.push_back(rt::Value::array({str(k[0]), str(k[1]), str(k[2]), str(sums.at(k).toFixed(2))}));
    }
};

rt::Value report(PosDatabase& db, const QString& number, const Filter& f)
{
    std::vector<rt::Value> rows;
    if (number == QLatin1String("0") || number == QLatin1String("4")) {
        // by outlet and shift ("0") or by outlet and settler ("4")
        struct Acc {
            int bills = 0;
            rt::Decimal charge = zero(), credit = zero();
        };
        std::vector<QStringList> keys;
        std::map<QStringList, Acc> by;
        for (const Bill& b : billsOf(db, f, false)) {
            const QString who = number == QLatin1String("0") ? b.shift : b.user;
            const QStringList k{b.pccode, who};
            auto [it, fresh] = by.try_emplace(k);
            if (fresh)
                keys.push_back(k);
            it->second.bills += 1;
            it->second.charge += b.charge;
            it->second.credit += b.credit;
        }
        for (const auto& k : keys) {
            const auto& v = by.at(k);
            rows.push_back(rt::Value::array({str(k[0]), str(k[1]), str("账单数"), str(QString::number(v.bills))}));
            rows.push_back(rt::Value::array({str(k[0]), str(k[1]), str("消费金额"), str(v.charge.toFixed(2))}));
            rows.push_back(rt::Value::array({str(k[0]), str(k[1]), str("付款金额"), str(v.credit.toFixed(2))}));
        }
    } else if (number == QLatin1String("1")) {
        // the live payments by outlet, poster and payment name; a user's
        // report takes the payments that user posted, on whoever's bill, and
        // a shift's the payments posted in that shift, whichever opened the bill
        Sums sums;
        Filter anyShift = f;
        anyShift.shift.clear();
        for (const Bill& b : billsOf(db, anyShift, false, false)) {
            const auto pays = db.query(QStringLiteral("SELECT create_user, descript, IFNULL(credit, 0), IFNULL(shift, '') "
                                                      "FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X' ORDER BY id"),
                                       {rt::Value(b.accnt)});
            for (const auto& p : pays.rows)
                if (f.byUser(text(p[0])) && f.byShift(text(p[3])))
                    sums.add({b.pccode, text(p[0]), text(p[1])}, dec(p[2]).round(2));
        }
        sums.rows(rows);
    } else if (number == QLatin1String("2")) {
        // the discounts the lines carry (a bill discount is spread over them)
        Sums sums;
        for (const Bill& b : billsOf(db, f, false))
            if (b.dsc != zero())
                sums.add({b.pccode, b.shift, QStringLiteral("折扣金额")}, b.dsc);
        sums.rows(rows);
    } else if (number == QLatin1String("3")) {
        // the dishes sold, by outlet, shift and dish, at their amounts before
        // discount and service charge (the discounts are report "2")
        Sums sums;
        for (const Bill& b : billsOf(db, f, false)) {
            const auto lines = db.query(QStringLiteral("SELECT descript, IFNULL(amount, 0) FROM pos_detail WHERE accnt = ? "
                                                       "AND IFNULL(sta, 'I') <> 'X' ORDER BY id"),
                                        {rt::Value(b.accnt)});
            for (const auto& l : lines.rows)
                sums.add({b.pccode, b.shift, text(l[0])}, dec(l[1]).round(2));
        }
        sums.rows(rows);
    } else if (number == QLatin1String("5")) {
        // every bill of the date, voided ones too, with its number and amount
        for (const Bill& b : billsOf(db, f, true))
            rows.push_back(rt::Value::array({str(b.pccode), str(b.shift), str(b.accnt), str(b.charge.toFixed(2))}));
    } else {
        fail(QStringLiteral("unknown shift-close report ") + number);
    }
    return rt::Value::array(std::move(rows));
}

} // namespace

void installShiftCloseHandlers(PosServer& s)
{
    const QString res = QStringLiteral("posResFacade");
    PosServer::Handler own = s.handler(res, QStringLiteral("getShiftCloseList"));
    s.setHandler(res, QStringLiteral("getShiftCloseList"), [&s, own](const PosServer::Call& c) -> rt::Value {
        const QString number = text(c.arg(6));
        if (number == QLatin1String("U"))
            return own ? own(c) : rt::Value::array();
        return report(s.db(), number, filterOf(c));
    });
}

} // namespace fake::destinations
