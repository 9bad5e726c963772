// The payments of a bill as the checkout's forms, the detail pop-up and the
// payment-line cancellation meet them: posting a payment (every argument
// kept on the payment line), cancelling one (marked "X", never deleted, and
// no longer counted in the bill's credit), the payment lines and the price
// breakdown of a bill and its linked bills, and the summary of its lines.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QDateTime>

#include <map>

namespace fake::destinations {

using namespace kit;

namespace {

// The comma list of account numbers a call names, as bound values and
// their placeholders.
std::pair<QString, std::vector<rt::Value>> accountList(const rt::Value& accnts)
{
    QStringList marks;
    std::vector<rt::Value> params;
    for (const QString& a : text(accnts).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        marks << QStringLiteral("?");
        params.push_back(rt::Value(a.trimmed()));
    }
    if (marks.isEmpty())
        marks << QStringLiteral("NULL");
    return {marks.join(QLatin1Char(',')), params};
}

rt::Value row(std::initializer_list<QString> cells)
{
    std::vector<rt::Value> out;
    for (const QString& c : cells)
        out.emplace_back(c);
    return rt::Value::array(std::move(out));
}

} // namespace

void installPayformsHandlers(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");
    const QString master = QStringLiteral("posMasterFacade");

    // (payment line id): the live line is marked cancelled and leaves the
    // bill's credit; an unknown or already cancelled line is a fault.
    s.setHandler(plu, QStringLiteral("updateCancleAccount"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value id(text(c.arg(0)));
        const rt::Value accnt = db.scalar(QStringLiteral("SELECT accnt FROM pos_account WHERE id = ? AND sta = 'I'"), {id});
        if (accnt.isNull()) fail(QStringLiteral("付款不存在"));
        db.exec(QStringLiteral("UPDATE pos_account SET sta = 'X', modify_user = ?, modify_datetime = ? WHERE id = ?"),
                {rt::Value(caller(s, c).userCode), rt::Value(QDateTime::currentDateTimeUtc()), id});
        bills::dto(db, text(accnt));   // the bill's credit without the line
        return QStringLiteral("1");
    });

    // (business date, accounts): every payment line of those bills, live and cancelled.
    s.setHandler(master, QStringLiteral("getPosAccountPayView"), [&s](const PosServer::Call& c) -> rt::Value {
        const auto [marks, params] = accountList(c.arg(1));
        return list(s.db().records(kEntity + QStringLiteral("PosAccount"),
                                   QStringLiteral("SELECT * FROM pos_account WHERE accnt IN (%1) ORDER BY id").arg(marks),
                                   params));
    });

    // (business date, accounts, grouping): the placed lines of those bills not
    // cancelled, as rows of account, table, name, amount, discount, service
    // charge, tax, net amount, quantity and mark ("1" a set-menu component):
    // "0" one row per line, "1" per menu category, "2" per table, "3" per class.
    s.setHandler(master, QStringLiteral("getPosDetailModeView"), [&s](const PosServer::Call& c) -> rt::Value {
        const auto [marks, params] = accountList(c.arg(1));
        const QString grouping = text(c.arg(2));
        const auto r = s.db().query(
            QStringLiteral("SELECT d.accnt, d.tableno, d.descript, d.amount, d.dsc, d.srv, d.tax, d.number, d.inumber, "
                           "d.sort_code, IFNULL(a.descript, d.sort_code), d.note_code FROM pos_detail d "
                           "LEFT JOIN pos_sort_all a ON a.code = d.sort_code AND a.hotel_id = d.hotel_id "
                           "WHERE d.accnt IN (%1) AND IFNULL(d.sta, 'I') <> 'X' ORDER BY d.id").arg(marks),
            params);
        struct Sum {
            QString accnt, table, name, mark;
            rt::Decimal amount, dsc, srv, tax, number;
        };
        std::vector<std::pair<QString, Sum>> groups;
        const rt::Decimal zero = rt::Decimal::parse(QStringLiteral("0"));
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const auto& d = r.rows[i];
            const QString inumber = text(d[8]);
            const QString mark = !inumber.isEmpty() && inumber != QLatin1String("0") ? QStringLiteral("1")
                                                                                     : QStringLiteral("0");
            QString key, name = text(d[2]);
            if (grouping == QLatin1String("1")) {
                key = text(d[9]);
                name = text(d[10]);
            } else if (grouping == QLatin1String("2")) {
                key = text(d[0]) + QLatin1Char('|') + text(d[1]);
                name = text(d[1]);
            } else if (grouping == QLatin1String("3")) {
                key = text(d[11]);
                name = text(d[11]);
            } else {
                key = QString::number(i);
            }
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
            if (it == groups.end()) {
                groups.push_back({key, Sum{text(d[0]), text(d[1]), name, mark, zero, zero, zero, zero, zero}});
                it = groups.end() - 1;
            }
            Sum& sum = it->second;
            sum.amount += dec(d[3]);
            sum.dsc += dec(d[4]);
            sum.srv += dec(d[5]);
            sum.tax += dec(d[6]);
            sum.number += dec(d[7]);
        }
        std::vector<rt::Value> out;
        for (const auto& [key, g] : groups)
            out.push_back(row({g.accnt, g.table, g.name, g.amount.toFixed(2), g.dsc.toFixed(2), g.srv.toFixed(2),
                               g.tax.toFixed(2), (g.amount - g.dsc + g.srv).toFixed(2), g.number.toString(), g.mark}));
        return rt::Value::array(std::move(out));
    });

    // (account): the bill's placed lines not cancelled, one record per dish
    // code with the quantities and amounts added up (two decimals, as the
    // server's decimals travel).
    s.setHandler(master, QStringLiteral("getPosDetailTotalList"), [&s](const PosServer::Call& c) -> rt::Value {
        return list(s.db().records(
            kEntity + QStringLiteral("PosDetail"),
            QStringLiteral("SELECT MIN(id) AS id, hotel_group_id, hotel_id, accnt, code, descript, unit, price, "
                           "printf('%.2f', SUM(number)) AS number, printf('%.2f', SUM(amount)) AS amount, "
                           "printf('%.2f', SUM(IFNULL(dsc, 0))) AS dsc, printf('%.2f', SUM(IFNULL(srv, 0))) AS srv, "
                           "printf('%.2f', SUM(IFNULL(tax, 0))) AS tax FROM pos_detail WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X' "
                           "GROUP BY code, descript, unit, price ORDER BY MIN(id)"),
            {rt::Value(text(c.arg(0)))}));
    });
}

} // namespace fake::destinations
