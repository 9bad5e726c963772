// posResFacade: the table map and the shift figures.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// Whether `code` is one of the codes of a filter: "all", or codes joined by ",".
bool inFilter(const QString& filter, const QString& code)
{
    // Whole codes are compared, so "10,20" accepts "10" but not "1". An empty filter accepts every
    // code, while an empty code never matches a list, because empty parts are dropped.
    return filter.isEmpty() || filter == QLatin1String("all") ||
           filter.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(code);
}

// The bill flag string: 1 head chef arranges the dishes (first character of
// the header's extra flags), 2 a hung bill, 3 printed, 4 timed dishes.
QString billFlags(PosDatabase& db, const QString& accnt, const QString& sta, const QString& extra,
                  const QString& lastpnum)
{
    const rt::Value a(accnt);
    // SUBSTR counts from 1, so this tests the fifth character of each line's flag. Cancelled lines
    // ('X') do not count, and a null sta is read as not cancelled.
    const bool timed = db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_detail WHERE accnt = ? AND "
                                                "SUBSTR(IFNULL(flag, ''), 5, 1) = '1' AND IFNULL(sta, '') <> 'X'"),
                                 {a})
                           .toInt() > 0;
    auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    // Four flags and six fixed zeros give ten characters. Extra "1", state "I", lastpnum "2" and
    // no timed dish give "1010000000". The leading QString makes + join text, and a lastpnum that
    // is no number counts as 0.
    return QString() + bit(extra.left(1) == QLatin1String("1")) + bit(sta == QLatin1String("S")) +
           bit(lastpnum.toInt() > 0) + bit(timed) + QStringLiteral("000000");
}

// "1" unsent lines wait, "2" partly paid, "0" neither.
QString orderMark(PosDatabase& db, const QString& accnt)
{
    const rt::Value a(accnt);
    // Asked before the payments, so a bill with both unsent lines and a payment gives "1".
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_order WHERE accnt = ?"), {a}).toInt() > 0)
        return QStringLiteral("1");
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_account WHERE accnt = ?"), {a}).toInt() > 0)
        return QStringLiteral("2");
    return QStringLiteral("0");
}

// The rows of getTableMap. Flag "2": one full row per table of the outlets
// and table type asked for, in the state asked for ("" every state); a table
// with an open, checking-out or hung bill is in use ("2"), one held by a
// reservation of the business date that is not yet registered is reserved
// ("1"), the others are free. Flag "4": one row per open bill (the chosen
// one, `type`, included), whatever the outlet filter says; none when the
// chosen bill is not open.
rt::Value tableMap(PosDatabase& db, const QString& pccode, const QString& status, const QString& type,
                   const QString& flag, const QString& bizDate)
{
    std::vector<rt::Value> rows;
    if (flag == QLatin1String("4")) {
        // With this flag, type carries a bill number instead of table types. Only 'I' and 'C'
        // count as open here; a hung bill ('S') gives the empty answer.
        const rt::Value chosen = db.scalar(QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = ? AND sta IN ('I','C')"),
                                           {rt::Value(type)});
        if (chosen.isNull()) return rt::Value::array();
        // The left join keeps a bill whose table is not in pos_pccode_table; only its description
        // is then missing.
        for (const auto& b : db.query(QStringLiteral("SELECT m.tableno, t.descript, m.accnt, m.pcrec, m.pccode "
                                                     "FROM pos_master m LEFT JOIN pos_pccode_table t ON t.code = m.tableno "
                                                     "WHERE m.sta IN ('I','C') ORDER BY t.id, m.id"))
                                .rows) {
            std::vector<rt::Value> row;
            for (const auto& cell : b) row.push_back(str(text(cell)));
            rows.push_back(rt::Value::array(std::move(row)));
        }
        return rt::Value::array(std::move(rows));
    }
    if (flag != QLatin1String("2")) fail(QStringLiteral("getTableMap: unknown flag ") + flag);
    // The left joins keep tables without a type description or a matching outlet, and a null
    // is_halt counts as in service. The loop reads these columns by index, so a change in their
    // order must be followed there.
    const auto tables = db.query(QStringLiteral(
        "SELECT t.hotel_group_id, t.hotel_id, t.pccode, t.type, IFNULL(c.descript, ''), IFNULL(t.gsts, ''), t.code, "
        "t.descript, IFNULL(p.exp3, '') FROM pos_pccode_table t "
        "LEFT JOIN code_base c ON c.parent_code = 'pos_table_type' AND c.code = t.type "
        "LEFT JOIN pos_pccode p ON p.code = t.pccode WHERE IFNULL(t.is_halt, 'F') <> 'T' ORDER BY t.id"));
    for (const auto& t : tables.rows) {
        const QString outlet = text(t[2]), tableType = text(t[3]), code = text(t[6]);
        if (!inFilter(pccode, outlet) || !inFilter(type, tableType)) continue;
        // These defaults describe a free table. The branches below overwrite what differs, and
        // whatever they leave alone goes out as an empty cell.
        QString sta = QStringLiteral("0"), staName = QStringLiteral("空闲"), accnt, flags, pcrec, note;
        QString linkMark = QStringLiteral("1"), mark = QStringLiteral("0"), warning = QStringLiteral("0");
        // If a table has several such bills, the one with the highest id stands for it.
        const auto bill = db.query(QStringLiteral("SELECT accnt, sta, IFNULL(extra, ''), IFNULL(lastpnum, ''), "
                                                  "IFNULL(pcrec, ''), IFNULL(gsts, '') FROM pos_master WHERE tableno = ? "
                                                  "AND sta IN ('I','C','S') ORDER BY id DESC LIMIT 1"),
                                   {rt::Value(code)});
        if (!bill.rows.empty()) {
            const auto& b = bill.rows[0];
            accnt = text(b[0]);
            sta = QStringLiteral("2");
            // A hung bill differs only in the state's name; the code stays "2", so asking for
            // state "2" returns hung bills too.
            staName = text(b[1]) == QLatin1String("S") ? QStringLiteral("挂账") : QStringLiteral("占用");
            flags = billFlags(db, accnt, text(b[1]), text(b[2]), text(b[3]));
            pcrec = text(b[4]);
            // "1" means the bill has no pcrec, the same value a table without a bill keeps.
            linkMark = pcrec.isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
            mark = orderMark(db, accnt);
            note = QStringLiteral("%1人").arg(rt::Decimal::parse(text(b[5])).toFixed(0));
            if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_warning WHERE accnt = ? AND sta = 'W'"), {rt::Value(accnt)})
                    .toInt() > 0)
                warning = QStringLiteral("1");
        } else {
            // Reached only when no bill was found, so a bill hides a reservation on the same
            // table. DATE() drops the time of day from the column, and of several matches the
            // lowest id is taken.
            const auto reserved = db.query(QStringLiteral("SELECT accnt, IFNULL(res_name, '') FROM pos_res WHERE tableno = ? "
                                                          "AND sta IN ('R','G') AND DATE(biz_date) = ? ORDER BY id LIMIT 1"),
                                           {rt::Value(code), rt::Value(bizDate)});
            if (!reserved.rows.empty()) {
                sta = QStringLiteral("1");
                staName = QStringLiteral("预订");
                accnt = text(reserved.rows[0][0]);
                // The reservation's name takes the place that holds the guest count for a table in
                // use.
                note = text(reserved.rows[0][1]);
            }
        }
        // Has to follow both lookups, since sta is final only here. With status "1", a table that
        // has a bill and a reservation is left out, because its sta is "2".
        if (!status.isEmpty() && status != sta) continue;
        // Looked up by table code and not by bill, so a free or reserved table can carry this mark
        // too.
        const bool weChat = db.scalar(QStringLiteral("SELECT COUNT(*) FROM wechat_pos_master WHERE tableno = ? "
                                                     "AND IFNULL(state_flag, '') <> 'T'"),
                                      {rt::Value(code)})
                                .toInt() > 0;
        // The nineteen cells have no names, so their order is the format: a new cell in the middle
        // would shift all that follow.
        rows.push_back(rt::Value::array({str(text(t[0])), str(text(t[1])), str(outlet), str(tableType), str(text(t[4])),
                                         str(text(t[5])), str(code), str(text(t[7])), str(sta), str(staName), str(accnt),
                                         str(flags), str(pcrec), str(linkMark), str(mark), str(text(t[8])), str(note),
                                         str(warning), str(weChat ? QStringLiteral("1") : QStringLiteral("0"))}));
    }
    return rt::Value::array(std::move(rows));
}

} // namespace

void installPosResFacade(PosServer& s)
{
    const QString res = QStringLiteral("posResFacade");
    s.setHandler(res, QStringLiteral("getTableMap"), [&s](const PosServer::Call& c) {
        // The outlet filter, state, type (or bill number) and flag are arguments 4 to 7; the
        // business date is argument 2.
        return tableMap(s.db(), text(c.arg(4)), text(c.arg(5)), text(c.arg(6)), text(c.arg(7)), text(c.arg(2)));
    });
    // Shift figures from the bills held: "A1" bills opened and their amount,
    // "A2" settled, "A3" still open, then one row per payment code.
    s.setHandler(res, QStringLiteral("getShiftCloseList"), [&s](const PosServer::Call&) -> rt::Value {
        PosDatabase& db = s.db();
        const auto bills = db.query(QStringLiteral("SELECT accnt, sta FROM pos_master ORDER BY id"));
        // Only a table with no bills at all gives an empty list. If every bill is cancelled, the
        // three "A" rows still go out with zero counts.
        if (bills.rows.empty()) return rt::Value::array();
        int settled = 0, open = 0;
        rt::Decimal spent = rt::Decimal::parse(QStringLiteral("0"));
        for (const auto& b : bills.rows) {
            const QString sta = text(b[1]);
            // Skipped before both the sum and the counts, so a cancelled bill appears in none of
            // the figures.
            if (sta == QLatin1String("X")) continue;
            // The amount comes from the bill record built by bills::dto, once per bill. Every
            // state but "O" then counts as open, hung bills included.
            spent += dec(bills::dto(db, text(b[0])).get(QStringLiteral("amount")));
            (sta == QLatin1String("O") ? settled : open) += 1;
        }
        std::vector<rt::Value> rows;
        // Opened is the sum of the two counters, so A1 always equals A2 plus A3: bills in states
        // O, I, S and X give 3, 1 and 2.
        rows.push_back(rt::Value::array({str("A1"), str("开单"), str(QString::number(settled + open)),
                                         str(spent.toFixed(2))}));
        rows.push_back(rt::Value::array({str("A2"), str("已结"), str(QString::number(settled)), str("")}));
        rows.push_back(rt::Value::array({str("A3"), str("未结"), str(QString::number(open)), str("")}));
        // The join repeats the exclusion of cancelled bills, so their payments stay out of the
        // sums as well.
        const auto paid = db.query(QStringLiteral("SELECT a.paycode, a.credit FROM pos_account a JOIN pos_master m "
                                                  "ON m.accnt = a.accnt WHERE m.sta <> 'X' ORDER BY a.paycode, a.id"));
        std::map<QString, rt::Decimal> sums;
        for (const auto& p : paid.rows) {
            // try_emplace leaves an existing sum alone, so zero is stored only for a code's first
            // payment: 10 and then 5 under one code end as 15.
            auto it = sums.try_emplace(text(p[0]), rt::Decimal::parse(QStringLiteral("0"))).first;
            it->second += dec(p[1]);
        }
        // The map yields one row per code, sorted by code. The code also fills the name cell, and
        // the count cell stays empty.
        for (const auto& [code, amount] : sums)
            rows.push_back(rt::Value::array({str(code), str(code), str(""), str(amount.toFixed(2))}));
        return rt::Value::array(std::move(rows));
    });
}

} // namespace fake::destinations
