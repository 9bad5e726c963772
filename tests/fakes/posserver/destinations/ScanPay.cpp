// Scan-payment records: today's (the business date's) newest hundred of a
// channel or of all, those of one date, and the check of a record, which asks
// the channel again and marks both statuses successful unless the channel
// still reports the payment failed.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/value/Object.h"

namespace fake::destinations {

using namespace kit;

namespace {

const QString kScanDto = kDto + QStringLiteral("POSInterfaceScanDto");
const QString kColumns = QStringLiteral(
    "CAST(id AS TEXT) AS scanPayId, scan_channel, rsv_no, descript, fee, trade_no, refund_id, pay_status, "
    "account_status, empno");

rt::Value recordsOf(PosServer& s, const QString& channel, const QString& day, int limit)
{
    QString sql = QStringLiteral("SELECT %1 FROM pos_scan_pay WHERE substr(create_date, 1, 10) = ?").arg(kColumns);
    std::vector<rt::Value> params{rt::Value(day)};
    if (channel != QLatin1String("ALL")) {
        sql += QStringLiteral(" AND scan_channel = ?");
        params.emplace_back(channel);
    }
    sql += QStringLiteral(" ORDER BY create_date DESC, id DESC");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    // the record's fields are named as the columns are (no camel case)
    const PosDatabase::Result r = s.db().query(sql, params);
    std::vector<std::shared_ptr<rt::Object>> out;
    for (const auto& row : r.rows) {
        auto o = rt::Object::make(kScanDto);
        for (int i = 0; i < r.columns.size(); ++i)
            if (!row[std::size_t(i)].isNullOrUndefined())
                o->set(r.columns[i], rt::Value(text(row[std::size_t(i)])));
        out.push_back(o);
    }
    return list(out);
}

} // namespace

void installScanPayHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    s.setHandler(master, QStringLiteral("getScanList"), [&s](const PosServer::Call& c) {
        return recordsOf(s, text(c.arg(0)), PosDatabase::wallTime(s.bizDate()).left(10), 100);
    });
    // (channel, date): a date's records of every channel; no date, nothing
    s.setHandler(master, QStringLiteral("getScanListWithDate"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value d = c.arg(1);
        if (!d.isDate())
            return rt::Value::array({});
        return recordsOf(s, QStringLiteral("ALL"), PosDatabase::wallTime(d.asDate()).left(10), 0);
    });
    s.setHandler(QStringLiteral("posPluFacade"), QStringLiteral("updateScanSat"), [&s](const PosServer::Call& c) -> rt::Value {
        auto r = c.arg(0).asObject();
        if (!r)
            fail(QStringLiteral("没有要核对的记录"));
        const QString id = text(r->get(QStringLiteral("scanPayId")));
        const QString trade = text(r->get(QStringLiteral("trade_no")));
        const QString where = id.isEmpty() ? QStringLiteral("trade_no = ?") : QStringLiteral("id = ?");
        const rt::Value key(id.isEmpty() ? trade : id);
        if (s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pos_scan_pay WHERE ") + where, {key}).toNumber() == 0)
            fail(QStringLiteral("扫码记录不存在"));
        s.db().exec(QStringLiteral("UPDATE pos_scan_pay SET pay_status = 'SUCCESS', account_status = 'SUCCESS' WHERE "
                                   "stays_failed <> 'T' AND ") + where, {key});
        return rt::Value();
    });
}

} // namespace fake::destinations
