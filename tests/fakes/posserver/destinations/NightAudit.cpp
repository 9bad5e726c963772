// The night audit and the local server's data: the records not yet
// uploaded and their upload, the audit check list of a date, the audit steps
// (preparation, the local begin-check, the close that moves the day's closed
// bills into the history and the business date on), and the downloads of reservations and bill formats and the
// tablets' picture package.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QTimeZone>

namespace fake::destinations {

using namespace kit;

namespace {

// The server's business day as "YYYY-MM-DD" (the hotel's zone).
QString dayOf(const QDateTime& instant) { return instant.toTimeZone(QTimeZone(8 * 3600)).date().toString(Qt::ISODate); }

// The hotel the calls act for: the identity's, else the first hotel.
struct Scope {
    rt::Value group, hotel;
};
Scope scopeOf(PosServer& s)
{
    const auto r = s.db().query(QStringLiteral("SELECT hotel_group_id, id FROM hotel WHERE code <> 'ZVZV' ORDER BY id LIMIT 1"));
    if (r.rows.empty()) return {rt::Value(1), rt::Value(11)};
    return {r.rows[0][0], r.rows[0][1]};
}

int count(PosDatabase& db, const QString& sql, const std::vector<rt::Value>& params)
{
    return db.scalar(sql, params).toInt();
}

bool prepared(PosDatabase& db)
{
    // a preparation made since the last close
    return count(db,
                 QStringLiteral("SELECT COUNT(*) FROM pos_audit_step WHERE step = 'prepare' AND id > "
                                "IFNULL((SELECT MAX(id) FROM pos_audit_step WHERE step = 'close'), 0)"),
                 {}) > 0;
}

void record(PosDatabase& db, const QString& day, const QString& step)
{
    db.exec(QStringLiteral("INSERT INTO pos_audit_step (biz_date, step) VALUES (?, ?)"), {rt::Value(day), rt::Value(step)});
}

// The closed day's settled and cancelled bills (with their lines and
// payments) leave the day's tables for the history's, as the day closes.
void closeIntoHistory(PosDatabase& db, const QString& day, const Scope& scope)
{
    const QString bills = QStringLiteral("SELECT accnt FROM pos_master WHERE sta IN ('O', 'X') AND "
                                         "substr(biz_date, 1, 10) <= ? AND hotel_group_id = ? AND hotel_id = ?");
    const std::vector<rt::Value> params{rt::Value(day), scope.group, scope.hotel};
    // the lines and payments first: the bills still name them
    for (const QString table : {QStringLiteral("pos_detail"), QStringLiteral("pos_account"), QStringLiteral("pos_master")}) {
        const QString history = table + QStringLiteral("_history");
        const QStringList kept = db.columns(history);
        QStringList common, values;
        for (const QString& c : db.columns(table))
            if (c != QLatin1String("id") && kept.contains(c)) {
                common << c;
                // the history keeps the business day as its date, as its own rows hold it
                values << (c == QLatin1String("biz_date") ? QStringLiteral("substr(biz_date, 1, 10)") : c);
            }
        db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE accnt IN (%5)")
                    .arg(history, common.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), table, bills),
                params);
        if (table != QLatin1String("pos_master"))
            db.exec(QStringLiteral("DELETE FROM %1 WHERE accnt IN (%2)").arg(table, bills), params);
    }
    db.exec(QStringLiteral("DELETE FROM pos_master WHERE accnt IN (%1)").arg(bills), params);
}

// A row of the audit check list.
rt::Value checkRow(int order, const QString& descript, const QString& value)
{
    return anon({{"execOrder", str(QString::number(order))}, {"execDescript", str(descript)}, {"execValue", str(value)}});
}

// Copies the upstream rows into `to` that it does not hold yet (by hotel and `key`).
int copyUpstream(PosDatabase& db, const QString& from, const QString& to, const QString& key, const QStringList& columns)
{
    QStringList upstream;
    for (const QString& c : columns) upstream << QStringLiteral("u.") + c;
    return db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 u WHERE NOT EXISTS (SELECT 1 FROM %1 t "
                                  "WHERE t.%5 = u.%5 AND t.hotel_id = u.hotel_id)")
                       .arg(to, columns.join(QStringLiteral(", ")), upstream.join(QStringLiteral(", ")), from, key));
}

} // namespace

void installNightAuditHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    const QString sys = QStringLiteral("posSystemFacade");
    const QString syc = QStringLiteral("posSycFacade");

    // ---- the records the cloud has not got yet
    s.setHandler(master, QStringLiteral("getPosAccntSyncList"), [&s](const PosServer::Call&) {
        std::vector<rt::Value> out;
        for (const auto& r : s.db()
                                 .query(QStringLiteral("SELECT entity_name, accnt, res_accnt, type, is_sync, is_halt, code, "
                                                       "descript FROM pos_sync_record WHERE IFNULL(is_sync, 'F') <> 'T' "
                                                       "ORDER BY id"))
                                 .rows)
            out.push_back(anon({{"entityName", str(text(r[0]))}, {"accnt", str(text(r[1]))}, {"resAccnt", str(text(r[2]))},
                                {"type", str(text(r[3]))}, {"isSync", str(text(r[4]))}, {"isHalt", str(text(r[5]))},
                                {"code", str(text(r[6]))}, {"descript", str(text(r[7]))}}));
        return rt::Value::array(std::move(out));
    });
    // uploads them: each record the cloud takes is marked synchronised
    s.setHandler(syc, QStringLiteral("saveSyncMaster"), [&s](const PosServer::Call&) {
        const int sent = s.db().exec(QStringLiteral("UPDATE pos_sync_record SET is_sync = 'T' WHERE IFNULL(is_sync, 'F') <> 'T' "
                                                    "AND IFNULL(upload_refused, 'F') <> 'T'"));
        return rt::Value(QString::number(sent));
    });

    // ---- (date "YYYY-MM-DD"): the check list of that day, from the tables
    s.setHandler(master, QStringLiteral("updatePosAuditProcessCkeck"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value day(text(c.arg(0)));
        const auto bills = [&](const char* sta) {
            return QString::number(count(db, QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE sta = ? AND "
                                                            "substr(biz_date, 1, 10) = ?"),
                                         {rt::Value(QString::fromLatin1(sta)), day}));
        };
        // what the day's settled bills came to, from their live lines
        // (amount and service charge less discount)
        const QString settled = text(db.scalar(
            QStringLiteral("SELECT printf('%.2f', IFNULL(SUM(IFNULL(d.amount, 0) + IFNULL(d.srv, 0) - IFNULL(d.dsc, 0)), 0)) "
                           "FROM pos_detail d JOIN pos_master m ON m.accnt = d.accnt WHERE m.sta = 'O' "
                           "AND substr(m.biz_date, 1, 10) = ? AND IFNULL(d.sta, 'I') <> 'X'"),
            {day}));
        const QString reservations = QString::number(
            count(db, QStringLiteral("SELECT COUNT(*) FROM pos_res WHERE substr(biz_date, 1, 10) = ?"), {day}));
        const QString unsynced = QString::number(
            count(db, QStringLiteral("SELECT COUNT(*) FROM pos_sync_record WHERE IFNULL(is_sync, 'F') <> 'T'"), {}));
        const bool ready = count(db, QStringLiteral("SELECT COUNT(*) FROM pos_audit_step WHERE step = 'prepare' AND biz_date = ?"),
                                 {day}) > 0;
        const bool closed = count(db, QStringLiteral("SELECT COUNT(*) FROM pos_audit_step WHERE step = 'close' AND biz_date = ?"),
                                  {day}) > 0;
        return rt::Value::array({
            checkRow(1, QStringLiteral("未结账主单"), bills("I")),
            checkRow(2, QStringLiteral("重新结账主单"), bills("C")),
            checkRow(3, QStringLiteral("临时挂账主单"), bills("S")),
            checkRow(4, QStringLiteral("已结账主单"), bills("O")),
            checkRow(5, QStringLiteral("作废主单"), bills("X")),
            checkRow(6, QStringLiteral("已结账金额"), settled),
            checkRow(7, QStringLiteral("当日预订"), reservations),
            checkRow(8, QStringLiteral("未同步记录"), unsynced),
            checkRow(9, QStringLiteral("稽核准备"), ready ? QStringLiteral("已完成") : QStringLiteral("未完成")),
            checkRow(10, QStringLiteral("关账"), closed ? QStringLiteral("已完成") : QStringLiteral("未完成")),
        });
    });
    // (date): the preparation of that day
    s.setHandler(master, QStringLiteral("updatePrepareBeginAudit"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value d = c.arg(0);
        if (!d.isDate()) fail(QStringLiteral("稽核日期不正确"));
        record(s.db(), dayOf(d.asDate()), QStringLiteral("prepare"));
        return rt::Value();
    });
    // (group id, hotel id, date "YYYY-MM-DD"): the local server's begin-check
    s.setHandler(master, QStringLiteral("updatePosAuditBeginCheck"), [&s](const PosServer::Call& c) -> rt::Value {
        record(s.db(), text(c.arg(2)), QStringLiteral("begin_check"));
        return rt::Value(QStringLiteral("1"));
    });
    // closes the server's business day and moves it on: "1," + the new day;
    // refused as "0," + the reason while a bill is open or reopened, while a
    // record is not uploaded, or while no preparation was made since the last close
    s.setHandler(sys, QStringLiteral("updatePosAuditProcess"), [&s](const PosServer::Call&) -> rt::Value {
        PosDatabase& db = s.db();
        const Scope scope = scopeOf(s);
        const int open = count(db, QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE sta IN ('I', 'C') AND "
                                                  "hotel_group_id = ? AND hotel_id = ?"),
                               {scope.group, scope.hotel});
        if (open > 0) return rt::Value(QStringLiteral("0,还有%1张未结账的主单,不能关账").arg(open));
        // the day's records must be with the cloud before the day is closed
        const int unsynced =
            count(db, QStringLiteral("SELECT COUNT(*) FROM pos_sync_record WHERE IFNULL(is_sync, 'F') <> 'T'"), {});
        if (unsynced > 0) return rt::Value(QStringLiteral("0,还有%1条记录未上传,不能关账").arg(unsynced));
        if (!prepared(db)) return rt::Value(QStringLiteral("0,稽核准备未完成,不能关账"));
        const QDateTime today = s.bizDate();
        const QDateTime next = today.addDays(1);
        db.exec(QStringLiteral("SAVEPOINT audit_close"));
        try {
            record(db, dayOf(today), QStringLiteral("close"));
            closeIntoHistory(db, dayOf(today), scope);
            db.exec(QStringLiteral("INSERT INTO pos_biz_date (biz_date) VALUES (?)"), {rt::Value(PosDatabase::wallTime(next))});
            db.exec(QStringLiteral("RELEASE SAVEPOINT audit_close"));
        } catch (...) {
            db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT audit_close"));
            db.exec(QStringLiteral("RELEASE SAVEPOINT audit_close"));
            throw;
        }
        return rt::Value(QStringLiteral("1,") + dayOf(next));
    });

    // ---- downloads from upstream into this server's tables
    const PosServer::Handler users = s.handler(syc, QStringLiteral("getPmsCodeByFlag"));
    s.setHandler(syc, QStringLiteral("getPmsCodeByFlag"), [&s, users](const PosServer::Call& c) -> rt::Value {
        if (text(c.arg(0)) != QLatin1String("Bill"))
            return users ? users(c) : rt::Value(QStringLiteral("1"));
        copyUpstream(s.db(), QStringLiteral("upstream_mrt_report"), QStringLiteral("mrt_report"), QStringLiteral("code"),
                     {QStringLiteral("hotel_group_id"), QStringLiteral("hotel_id"), QStringLiteral("code"),
                      QStringLiteral("report_string")});
        return rt::Value(QStringLiteral("1"));
    });
    s.setHandler(syc, QStringLiteral("getRes"), [&s](const PosServer::Call&) {
        copyUpstream(s.db(), QStringLiteral("upstream_pos_res"), QStringLiteral("pos_res"), QStringLiteral("accnt"),
                     {QStringLiteral("hotel_group_id"), QStringLiteral("hotel_id"), QStringLiteral("accnt"),
                      QStringLiteral("res_name"), QStringLiteral("phone"), QStringLiteral("pccode"), QStringLiteral("shift"),
                      QStringLiteral("sta"), QStringLiteral("tableno"), QStringLiteral("gsts")});
        return rt::Value(QStringLiteral("1"));
    });
    // packs the pictures of the menu's items for the tablets
    s.setHandler(QStringLiteral("posPluFacade"), QStringLiteral("getPluAllPhotoZip"), [&s](const PosServer::Call&) {
        PosDatabase& db = s.db();
        const int photos = count(db, QStringLiteral("SELECT COUNT(*) FROM pos_plu_photo f JOIN pos_plu_all p ON p.code = f.plu_code "
                                                    "WHERE IFNULL(p.is_halt, 'F') <> 'T'"),
                                 {});
        db.exec(QStringLiteral("INSERT INTO pos_photo_zip (photos) VALUES (?)"), {rt::Value(photos)});
        return rt::Value(QStringLiteral("图片打包完成,共%1张").arg(photos));
    });
}

} // namespace fake::destinations
