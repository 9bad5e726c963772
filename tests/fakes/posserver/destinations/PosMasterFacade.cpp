// posMasterFacade: opening, reading and cancelling bills, moving and linking
// them, time warnings and the print count.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// Why a table cannot take a new or moved bill: "" when it is free, else the
// reason (a bill is open, checking out or hung on it, or a reservation of the
// day not yet registered holds it).
QString tableTaken(PosDatabase& db, const QString& table)
{
    if (table.isEmpty()) return QString();
    const rt::Value t(table);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE tableno = ? AND sta IN ('I','C','S')"), {t}).toInt() > 0)
        return QStringLiteral("桌号[") + table + QStringLiteral("]已占用");
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_res WHERE tableno = ? AND sta IN ('R','G')"), {t}).toInt() > 0)
        return QStringLiteral("桌号[") + table + QStringLiteral("]已预订");
    return QString();
}

} // namespace

void installPosMasterFacade(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    // A refusal answers "0," and the reason, so that its first piece is no bill number.
    s.setHandler(master, QStringLiteral("savePosMaster"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString taken = tableTaken(s.db(), text(c.arg(0).get(QStringLiteral("tableno"))));
        if (!taken.isEmpty()) return QStringLiteral("0,") + taken;
        const QString accnt = bills::nextAccnt(s);
        s.db().insertRecord(QStringLiteral("pos_master"), c.arg(0),
                            {{QStringLiteral("id"), rt::Value::null()},
                             {QStringLiteral("accnt"), rt::Value(accnt)},
                             {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                             // the server keeps when it opened the bill
                             {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
        return rt::Value(accnt + QStringLiteral(",开台成功"));
    });
    auto dto = [&s](const PosServer::Call& c) { return bills::dto(s.db(), text(c.arg(0))); };
    s.setHandler(master, QStringLiteral("getPosMasterDtoByAccnt"), dto);
    s.setHandler(master, QStringLiteral("getPosMasterDto"), dto);
    s.setHandler(master, QStringLiteral("getPosMaterByAccnt"), [&s](const PosServer::Call& c) {
        auto m = bills::master(s.db(), text(c.arg(0)));
        return m ? rt::Value(m) : rt::Value::null();
    });
    // (isSure, accnt, shift, user, workstation id, reason, "0"). Not sure:
    // nothing changes, the answer is the number of dishes already sent.
    // Sure: an open bill is voided with the reason and its unsent lines
    // dropped ("1"); any other bill is refused in words.
    s.setHandler(master, QStringLiteral("updateMasterRevoke"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value accnt(text(c.arg(1)));
        auto m = bills::master(db, text(accnt));
        if (!m) return QStringLiteral("账单不存在");
        if (!c.arg(0).toBool())
            return text(db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_detail WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"),
                                  {accnt}));
        if (text(m->get(QStringLiteral("sta"))) != QLatin1String("I")) return QStringLiteral("账单不是未结状态,不能消单");
        db.exec(QStringLiteral("UPDATE pos_master SET sta = 'X', reason = ?, shift = ?, modify_user = ?, "
                               "modify_datetime = ? WHERE accnt = ?"),
                {rt::Value(text(c.arg(5))), rt::Value(text(c.arg(2))), rt::Value(text(c.arg(3))),
                 rt::Value(PosDatabase::wallTime(QDateTime::currentDateTimeUtc())), accnt});
        db.exec(QStringLiteral("UPDATE pos_detail SET sta = 'X' WHERE accnt = ?"), {accnt});
        db.exec(QStringLiteral("DELETE FROM pos_order WHERE accnt = ?"), {accnt});
        db.exec(QStringLiteral("DELETE FROM pos_selected_object WHERE accnt = ?"), {accnt});
        return QStringLiteral("1");
    });
    // (bizDate, accnt, shift, old table, new table): the bill and its lines
    // move to a free table of the same outlet.
    s.setHandler(master, QStringLiteral("updateTableNoByAccnt"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value accnt(text(c.arg(1)));
        const QString from = text(c.arg(3)), to = text(c.arg(4));
        auto m = bills::master(db, text(accnt));
        if (!m || text(m->get(QStringLiteral("sta"))) != QLatin1String("I")) return QStringLiteral("账单不存在或已结账");
        if (text(m->get(QStringLiteral("tableno"))) != from) return QStringLiteral("原桌号不对,请刷新后重试");
        const auto target = db.query(QStringLiteral("SELECT pccode FROM pos_pccode_table WHERE code = ?"), {rt::Value(to)});
        if (target.rows.empty()) return QStringLiteral("桌号[") + to + QStringLiteral("]不存在");
        if (text(target.rows[0][0]) != text(m->get(QStringLiteral("pccode"))))
            return QStringLiteral("不能换到其它营业点的桌号");
        if (const QString taken = tableTaken(db, to); !taken.isEmpty()) return taken;
        db.exec(QStringLiteral("UPDATE pos_master SET tableno = ? WHERE accnt = ?"), {rt::Value(to), accnt});
        db.exec(QStringLiteral("UPDATE pos_detail SET tableno = ? WHERE accnt = ? AND IFNULL(tableno, ?) = ?"),
                {rt::Value(to), accnt, rt::Value(from), rt::Value(from)});
        db.exec(QStringLiteral("UPDATE pos_order SET tableno = ? WHERE accnt = ? AND IFNULL(tableno, ?) = ?"),
                {rt::Value(to), accnt, rt::Value(from), rt::Value(from)});
        return QStringLiteral("换桌成功: ") + from + QStringLiteral(" -> ") + to;
    });
    // (hotelGroupId, hotelId, accnt): the bill's payment lines take the
    // header's table and outlet again.
    s.setHandler(master, QStringLiteral("updatePosAccntSyncByPosMasterChanged"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value accnt(text(c.arg(2)));
        auto m = bills::master(db, text(accnt));
        if (!m) return rt::Value();
        db.exec(QStringLiteral("UPDATE pos_account SET tableno = ?, pccode = ? WHERE accnt = ?"),
                {m->get(QStringLiteral("tableno")), m->get(QStringLiteral("pccode")), accnt});
        return rt::Value();
    });
    // (old accounts, new accounts, accnt, pcrec), the lists each account
    // followed by ",": the group of accnt becomes accnt with the new
    // accounts; old ones not among them leave it. A group of one is no group.
    s.setHandler(master, QStringLiteral("updateMasterByLink"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString accnt = text(c.arg(2));
        const QStringList before = text(c.arg(0)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList now = text(c.arg(1)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        auto m = bills::master(db, accnt);
        if (!m || text(m->get(QStringLiteral("sta"))) != QLatin1String("I")) return QStringLiteral("主单不存在或已结账");
        for (const QString& a : now) {
            auto other = bills::master(db, a);
            if (!other || (text(other->get(QStringLiteral("sta"))) != QLatin1String("I") &&
                           text(other->get(QStringLiteral("sta"))) != QLatin1String("C")))
                return QStringLiteral("账单[") + a + QStringLiteral("]不能联单");
        }
        QString group = text(c.arg(3));
        if (group.isEmpty()) group = accnt;
        for (const QString& a : before)
            if (!now.contains(a))
                db.exec(QStringLiteral("UPDATE pos_master SET pcrec = NULL WHERE accnt = ? AND pcrec = ?"),
                        {rt::Value(a), rt::Value(group)});
        for (const QString& a : now) {
            // a bill of another group brings its whole group along
            const rt::Value old = db.scalar(QStringLiteral("SELECT pcrec FROM pos_master WHERE accnt = ?"), {rt::Value(a)});
            if (!old.isNull() && !text(old).isEmpty() && text(old) != group)
                db.exec(QStringLiteral("UPDATE pos_master SET pcrec = ? WHERE pcrec = ?"), {rt::Value(group), old});
            db.exec(QStringLiteral("UPDATE pos_master SET pcrec = ? WHERE accnt = ?"), {rt::Value(group), rt::Value(a)});
        }
        const int members =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE pcrec = ? AND accnt <> ?"), {rt::Value(group), rt::Value(accnt)})
                .toInt();
        if (members == 0) {
            db.exec(QStringLiteral("UPDATE pos_master SET pcrec = NULL WHERE pcrec = ?"), {rt::Value(group)});
            return QStringLiteral("撤联成功");
        }
        db.exec(QStringLiteral("UPDATE pos_master SET pcrec = ? WHERE accnt = ?"), {rt::Value(group), rt::Value(accnt)});
        return QStringLiteral("联单成功");
    });
    // the bill's time warning no longer shows
    s.setHandler(master, QStringLiteral("updateCancelWarning"), [&s](const PosServer::Call& c) -> rt::Value {
        s.db().exec(QStringLiteral("UPDATE pos_warning SET sta = 'X' WHERE accnt = ?"), {rt::Value(text(c.arg(0)))});
        return QStringLiteral("1");
    });
    // the mobile orders of the hotel waiting to be taken over
    s.setHandler(master, QStringLiteral("countPosWechatMaster"), [&s](const PosServer::Call& c) {
        return s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM wechat_pos_master WHERE hotel_id = ? AND hotel_group_id = ? "
                                            "AND IFNULL(state_flag, '') <> 'T'"),
                             {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))});
    });
    // (accnt) the notice after a bill print: counts the print on the bill
    // (lastpnum); an unknown bill changes nothing. No answer.
    s.setHandler(master, QStringLiteral("updatePosMasterByAccnt"), [&s](const PosServer::Call& c) -> rt::Value {
        s.db().exec(QStringLiteral("UPDATE pos_master SET lastpnum = CAST(COALESCE(NULLIF(lastpnum, ''), '0') AS "
                                   "INTEGER) + 1, modify_user = ?, modify_datetime = ? WHERE accnt = ?"),
                    {rt::Value(caller(s, c).userCode), rt::Value(QDateTime::currentDateTimeUtc()),
                     rt::Value(text(c.arg(0)))});
        return rt::Value::null();
    });
}

} // namespace fake::destinations
