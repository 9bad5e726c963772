// posMasterFacade: opening, reading, cancelling and reopening bills; kitchen
// messages; the payments view.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installPosMasterFacade(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    s.setHandler(master, QStringLiteral("savePosMaster"), [&s](const PosServer::Call& c) {
        const QString accnt = bills::nextAccnt(s);
        s.db().insertRecord(QStringLiteral("pos_master"), c.arg(0),
                            {{QStringLiteral("id"), rt::Value::null()},
                             {QStringLiteral("accnt"), rt::Value(accnt)},
                             {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))}});
        return rt::Value(accnt + QStringLiteral(",开台成功"));
    });
    auto dto = [&s](const PosServer::Call& c) { return bills::dto(s.db(), text(c.arg(0))); };
    s.setHandler(master, QStringLiteral("getPosMasterDtoByAccnt"), dto);
    s.setHandler(master, QStringLiteral("getPosMasterDto"), dto);
    s.setHandler(master, QStringLiteral("updateGetPosMasterDtoForCo"), dto);
    s.setHandler(master, QStringLiteral("getPosMaterByAccnt"), [&s](const PosServer::Call& c) {
        auto m = bills::master(s.db(), text(c.arg(0)));
        return m ? rt::Value(m) : rt::Value::null();
    });
    // confirm false: the number of placed lines; true: the bill is cancelled
    s.setHandler(master, QStringLiteral("updateMasterRevoke"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = text(c.arg(1));
        if (!bills::master(s.db(), accnt)) return QStringLiteral("账单不存在");
        if (!c.arg(0).toBool())
            return text(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pos_detail WHERE accnt = ?"), {rt::Value(accnt)}));
        s.db().exec(QStringLiteral("UPDATE pos_master SET sta = 'X' WHERE accnt = ?"), {rt::Value(accnt)});
        return QStringLiteral("1");
    });
    // flag "C": back to checking out ("1"); "T": hung ("S"), else open ("I") ("2")
    s.setHandler(master, QStringLiteral("updateCheckoutRevoke"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value key = c.arg(1);
        const QString flag = text(c.arg(3));
        const rt::Value accnt = s.db().scalar(
            QStringLiteral("SELECT accnt FROM pos_master WHERE accnt = ?1 OR billno = ?1 ORDER BY id LIMIT 1"), {rt::Value(text(key))});
        if (accnt.isNull()) return QStringLiteral("账单不存在");
        const QString sta = flag == QLatin1String("C")   ? QStringLiteral("C")
                            : flag == QLatin1String("T") ? QStringLiteral("S")
                                                         : QStringLiteral("I");
        s.db().exec(QStringLiteral("UPDATE pos_master SET sta = ? WHERE accnt = ?"), {rt::Value(sta), accnt});
        return flag == QLatin1String("C") ? QStringLiteral("1") : QStringLiteral("2");
    });
    // the mobile orders of the hotel waiting to be taken over
    s.setHandler(master, QStringLiteral("countPosWechatMaster"), [&s](const PosServer::Call& c) {
        return s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM wechat_pos_master WHERE hotel_id = ? AND hotel_group_id = ? "
                                            "AND IFNULL(state_flag, '') <> 'T'"),
                             {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))});
    });
    s.setHandler(master, QStringLiteral("checkPosReceiptNo"), [](const PosServer::Call&) { return rt::Value(QStringLiteral("1")); });
    s.setHandler(master, QStringLiteral("updateKitchenMsg"),
                 [](const PosServer::Call&) { return rt::Value(QStringLiteral("1发送成功")); });
    s.setHandler(master, QStringLiteral("updateKitchenMsgBatch"),
                 [](const PosServer::Call&) { return rt::Value(QStringLiteral("1发送成功")); });
    s.setHandler(master, QStringLiteral("getPosAccountPayView"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = text(c.arg(1)).section(QLatin1Char(','), 0, 0);
        return list(s.db().records(kEntity + QStringLiteral("PosAccount"),
                                   QStringLiteral("SELECT * FROM pos_account WHERE accnt = ? ORDER BY id"),
                                   {rt::Value(accnt)}));
    });
}

} // namespace fake::destinations
