// posResFacade: the table map and the shift figures.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installPosResFacade(PosServer& s)
{
    const QString res = QStringLiteral("posResFacade");
    // One row per table of the outlet (or of all outlets): type, -, outlet,
    // -, -, -, code, description, state ("0" free, "2" in use), amount, bill.
    s.setHandler(res, QStringLiteral("getTableMap"), [&s](const PosServer::Call& c) {
        const QString pccode = text(c.arg(4));
        const QString status = text(c.arg(5));
        PosDatabase& db = s.db();
        std::vector<rt::Value> rows;
        const auto tables = db.query(QStringLiteral("SELECT type, pccode, code, descript FROM pos_pccode_table "
                                                    "WHERE ? = 'all' OR pccode = ? ORDER BY id"),
                                     {rt::Value(pccode), rt::Value(pccode)});
        for (const auto& t : tables.rows) {
            QString accnt, amount = QStringLiteral("0.00"), sta = QStringLiteral("0");
            const rt::Value open = db.scalar(QStringLiteral("SELECT accnt FROM pos_master WHERE tableno = ? "
                                                            "AND sta IN ('I','C') ORDER BY id DESC LIMIT 1"),
                                             {t[2]});
            if (!open.isNull()) {
                accnt = text(open);
                sta = QStringLiteral("2");
                amount = text(bills::dto(db, accnt).get(QStringLiteral("amount")));
            }
            if (!status.isEmpty() && status != sta) continue;
            rows.push_back(rt::Value::array({str(text(t[0])), str(QString()), str(text(t[1])), str(QString()),
                                             str(QString()), str(QString()), str(text(t[2])), str(text(t[3])), str(sta),
                                             str(amount), str(accnt)}));
        }
        return rt::Value::array(std::move(rows));
    });
    // Shift figures from the bills held: "A1" bills opened and their amount,
    // "A2" settled, "A3" still open, then one row per payment code.
    s.setHandler(res, QStringLiteral("getShiftCloseList"), [&s](const PosServer::Call&) -> rt::Value {
        PosDatabase& db = s.db();
        const auto bills = db.query(QStringLiteral("SELECT accnt, sta FROM pos_master ORDER BY id"));
        if (bills.rows.empty()) return rt::Value::array();
        int settled = 0, open = 0;
        rt::Decimal spent = rt::Decimal::parse(QStringLiteral("0"));
        for (const auto& b : bills.rows) {
            const QString sta = text(b[1]);
            if (sta == QLatin1String("X")) continue;
            spent += dec(bills::dto(db, text(b[0])).get(QStringLiteral("amount")));
            (sta == QLatin1String("O") ? settled : open) += 1;
        }
        std::vector<rt::Value> rows;
        rows.push_back(rt::Value::array({str("A1"), str("开单"), str(QString::number(settled + open)),
                                         str(spent.toFixed(2))}));
        rows.push_back(rt::Value::array({str("A2"), str("已结"), str(QString::number(settled)), str("")}));
        rows.push_back(rt::Value::array({str("A3"), str("未结"), str(QString::number(open)), str("")}));
        const auto paid = db.query(QStringLiteral("SELECT a.paycode, a.credit FROM pos_account a JOIN pos_master m "
                                                  "ON m.accnt = a.accnt WHERE m.sta <> 'X' ORDER BY a.paycode, a.id"));
        std::map<QString, rt::Decimal> sums;
        for (const auto& p : paid.rows) {
            auto it = sums.try_emplace(text(p[0]), rt::Decimal::parse(QStringLiteral("0"))).first;
            it->second += dec(p[1]);
        }
        for (const auto& [code, amount] : sums)
            rows.push_back(rt::Value::array({str(code), str(code), str(""), str(amount.toFixed(2))}));
        return rt::Value::array(std::move(rows));
    });
}

} // namespace fake::destinations
