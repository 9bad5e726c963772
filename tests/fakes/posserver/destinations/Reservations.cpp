// The reservations of the day: the list a client's query selects, one
// reservation by id, and registration as an open bill.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installReservationHandlers(PosServer& s)
{
    const QString res = QStringLiteral("posResFacade");
    const QString sys = QStringLiteral("posSystemFacade");
    const QString master = QStringLiteral("posMasterFacade");

    // (SQL text): run as getDataBySql runs it; each row a PosRes whose
    // fields are the columns of the same names
    s.setHandler(res, QStringLiteral("getResList"), [&s](const PosServer::Call& c) {
        const PosDatabase::Result r = s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Query);
        std::vector<std::shared_ptr<rt::Object>> out;
        for (std::size_t i = 0; i < r.rows.size(); ++i)
            out.push_back(PosDatabase::toRecord(kEntity + QStringLiteral("PosRes"), r, i));
        return list(out);
    });

    // (a PosRes carrying id): the stored reservation, or nothing
    s.setHandler(sys, QStringLiteral("getCodeDetail"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString id = text(c.arg(0).get(QStringLiteral("id"))).trimmed();
        if (id.isEmpty()) return rt::Value::null();
        auto r = s.db().record(kEntity + QStringLiteral("PosRes"), QStringLiteral("SELECT * FROM pos_res WHERE id = ?"),
                               {rt::Value(id)});
        return r ? rt::Value(r) : rt::Value::null();
    });

    // (posRes, posMaster, pcid): the reservation of that number (of the
    // PosRes's hotel) becomes an open bill "I" at the header's table and
    // outlet, date and shift, for its creator; the reservation is marked
    // "I" and its number kept as the bill's resno. Answers "<accnt>,<table>";
    // a refusal answers "0," and the reason.
    s.setHandler(master, QStringLiteral("updateResNewMaster"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value posRes = c.arg(0), head = c.arg(1);
        const QString number = text(posRes.get(QStringLiteral("accnt")));
        const auto found = db.query(QStringLiteral("SELECT id, sta, gsts FROM pos_res WHERE accnt = ? AND hotel_group_id = ? "
                                                   "AND hotel_id = ?"),
                                    {rt::Value(number), rt::Value(text(posRes.get(QStringLiteral("hotelGroupId")))),
                                     rt::Value(text(posRes.get(QStringLiteral("hotelId"))))});
        if (found.rows.empty()) return QStringLiteral("0,预订单不存在");
        if (text(found.rows[0][1]) == QLatin1String("I")) return QStringLiteral("0,该预订已登记");
        const QString table = text(head.get(QStringLiteral("tableno")));
        if (table.isEmpty()) return QStringLiteral("0,没有桌号");
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE tableno = ? AND sta IN ('I','C','S')"),
                      {rt::Value(table)})
                .toInt() > 0)
            return QStringLiteral("0,桌号[") + table + QStringLiteral("]已占用");
        const QString accnt = bills::nextAccnt(s);
        // the bill seats the reservation's guests unless the head names a count
        const rt::Value typed = head.get(QStringLiteral("gsts"));
        const rt::Value guests = typed.isNullOrUndefined() || typed.toNumber() <= 0 ? found.rows[0][2] : typed;
        db.insertRecord(QStringLiteral("pos_master"), head,
                        {{QStringLiteral("id"), rt::Value::null()},
                         {QStringLiteral("gsts"), guests},
                         {QStringLiteral("accnt"), rt::Value(accnt)},
                         {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                         {QStringLiteral("resno"), rt::Value(number)},
                         // the server keeps when it opened the bill
                         {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
        db.exec(QStringLiteral("UPDATE pos_res SET sta = 'I' WHERE id = ?"), {found.rows[0][0]});
        return rt::Value(accnt + QStringLiteral(",") + table);
    });
}

} // namespace fake::destinations
