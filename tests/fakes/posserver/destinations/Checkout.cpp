// The checkout of a bill: its totals recomputed from the lines and the bill
// discount, payments posted (settling the bill once they cover the amount
// due), and a settlement revoked, hung or brought back.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QDateTime>

namespace fake::destinations {

using namespace kit;

namespace {

// The bill's totals from its live lines: amount (placed and unplaced), the
// lines' service charges, their discounts (a bill discount is already spread
// over the lines, each taking its share), the tax, and the credit of its live
// payments. Stored on the header; the amount due answered.
rt::Decimal recompute(PosDatabase& db, const QString& accnt)
{
    const rt::Value a(accnt);
    const auto sums = db.query(QStringLiteral("SELECT IFNULL(SUM(amount), 0), IFNULL(SUM(srv), 0), IFNULL(SUM(dsc), 0), "
                                              "IFNULL(SUM(tax), 0) FROM pos_detail WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"),
                               {a});
    const rt::Value unsent = db.scalar(QStringLiteral("SELECT IFNULL(SUM(amount), 0) FROM pos_order WHERE accnt = ?"), {a});
    const rt::Value credit =
        db.scalar(QStringLiteral("SELECT IFNULL(SUM(credit), 0) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"), {a});
    const auto& r = sums.rows.at(0);
    // the sums come back as floating numbers: cents again
    const rt::Decimal placed = dec(r[0]).round(2);
    const rt::Decimal amount = placed + dec(unsent).round(2);
    const rt::Decimal srv = dec(r[1]).round(2);
    const rt::Decimal dsc = dec(r[2]).round(2);
    // charge: the bill's consumption, what the guest owes for its lines
    db.exec(QStringLiteral("UPDATE pos_master SET amount = ?, srvamount = ?, dscamount = ?, taxamount = ?, credit = ?, "
                           "charge = ? WHERE accnt = ?"),
            {rt::Value(amount.toFixed(2)), rt::Value(srv.toFixed(2)), rt::Value(dsc.toFixed(2)),
             rt::Value(dec(r[3]).round(2).toFixed(2)), rt::Value(dec(credit).round(2).toFixed(2)),
             rt::Value((amount + srv - dsc).toFixed(2)), a});
    return amount + srv - dsc;
}

// The voucher number a bank-terminal payment line carries in foliono, by
// which its cancellation finds the voucher again: the voucher of the bill and
// code that the posting's reference names (the terminal's voucher number, or
// its batch number), else the reference itself. "" for any other code.
QString terminalVoucher(PosDatabase& db, const QString& accnt, const QString& taCode, const QString& extra,
                        const QString& reference)
{
    const QStringList pieces = extra.split(QLatin1Char(','));
    if (pieces.size() != 2 || pieces.at(0) != QLatin1String("VYT2") || reference.isEmpty()) return QString();
    const auto found = db.query(QStringLiteral("SELECT voucher_no FROM pos_sign_requisitions WHERE accnt = ? AND accnt_type = 'P' "
                                               "AND IFNULL(ta_code, ?) = ? AND (voucher_no = ? OR batch_no = ?) "
                                               "ORDER BY (voucher_no = ?) DESC, id DESC LIMIT 1"),
                                {rt::Value(accnt), rt::Value(taCode), rt::Value(taCode), rt::Value(reference),
                                 rt::Value(reference), rt::Value(reference)});
    return found.rows.empty() ? reference : text(found.rows[0][0]);
}

// One payment as the server takes it: the bill must be open, the amount a
// number. Every argument is kept on the payment row (a terminal payment's
// reason text, its voucher number, in foliono); the bill is settled
// (new settlement number, state "O", the settling user) when its live
// payments cover the amount due and the payment is not a part payment
// (coi "0"), its live payment lines with it ("O"), and the number
// answered; else "".
struct Payment {
    QString coi, taCode, pay, reason, reasonDesc, cardno, remark, balance, accnts, tableNo;
    QString ticketSn, hotelTransfer, foliono, orderno, sign;
};

rt::Value post(PosServer& s, const PosServer::Call& c, const rt::Value& posMaster, const Payment& p)
{
    PosDatabase& db = s.db();
    const QString accnt = text(posMaster.get(QStringLiteral("accnt")));
    auto m = bills::master(db, accnt);
    if (!m) fail(QStringLiteral("账单[") + accnt + QStringLiteral("]不存在"));
    const QString sta = text(m->get(QStringLiteral("sta")));
    if (sta != QLatin1String("I") && sta != QLatin1String("C") && sta != QLatin1String("S"))
        fail(QStringLiteral("账单[") + accnt + QStringLiteral("]不是未结状态,不能付款"));
    const rt::Decimal pay = rt::Decimal::parse(p.pay);
    if (pay.isNaN()) fail(QStringLiteral("金额不合法"));
    const rt::Decimal balance = rt::Decimal::parse(p.balance);
    const auto code = db.query(QStringLiteral("SELECT descript, descript_en, IFNULL(extra_categroy2, '') FROM code_transaction "
                                              "WHERE code = ? AND hotel_id = ?"),
                               {rt::Value(p.taCode), m->get(QStringLiteral("hotelId"))});
    if (code.rows.empty()) fail(QStringLiteral("付款码[") + p.taCode + QStringLiteral("]不存在"));
    // a bank-terminal payment keeps its voucher's number in foliono, where a
    // void looks for it; that number is its reason text, so the reason-text
    // column stays empty on such a line
    const QString voucher = terminalVoucher(db, accnt, p.taCode, text(code.rows[0][2]), p.reasonDesc);
    const QString foliono = p.foliono.isEmpty() ? voucher : p.foliono;
    const QString reasonText = voucher.isEmpty() ? p.reasonDesc : QString();
    const QString user = caller(s, c).userCode;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    db.insertRow(QStringLiteral("pos_account"),
                 {{QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
                  {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
                  {QStringLiteral("accnt"), rt::Value(accnt)},
                  // the kind of account row: payments are 2
                  {QStringLiteral("number"), rt::Value(QStringLiteral("2"))},
                  // money taken belongs to the shift the cashier posted it in
                  // (the session's, set at login), not the one that opened the bill
                  {QStringLiteral("shift"), rt::Value(s.session().shift)},
                  {QStringLiteral("pccode"), m->get(QStringLiteral("pccode"))},
                  {QStringLiteral("tableno"), rt::Value(p.tableNo.isEmpty() ? text(m->get(QStringLiteral("tableno"))) : p.tableNo)},
                  {QStringLiteral("biz_date"), m->get(QStringLiteral("bizDate"))},
                  {QStringLiteral("paycode"), rt::Value(p.taCode)},
                  {QStringLiteral("descript"), code.rows[0][0]},
                  {QStringLiteral("descript_en"), code.rows[0][1]},
                  {QStringLiteral("credit"), rt::Value(pay.toFixed(2))},
                  // reason text in info1, remark in info2, balance in bal, coi in flag
                  {QStringLiteral("reason"), rt::Value(p.reason)},
                  {QStringLiteral("info1"), rt::Value(reasonText)},
                  {QStringLiteral("cardno"), rt::Value(p.cardno)},
                  {QStringLiteral("info2"), rt::Value(p.remark)},
                  {QStringLiteral("bal"), balance.isNaN() ? rt::Value::null() : rt::Value(balance.toFixed(2))},
                  {QStringLiteral("flag"), rt::Value(p.coi)},
                  {QStringLiteral("accnts"), rt::Value(p.accnts)},
                  {QStringLiteral("ticket_sn"), rt::Value(p.ticketSn)},
                  {QStringLiteral("hotel_transfer"), rt::Value(p.hotelTransfer)},
                  {QStringLiteral("foliono"), rt::Value(foliono)},
                  {QStringLiteral("orderno"), rt::Value(p.orderno)},
                  {QStringLiteral("sign"), rt::Value(p.sign.isEmpty() ? QStringLiteral("00000000000000000000") : p.sign)},
                  {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
                  {QStringLiteral("create_user"), rt::Value(user)},
                  {QStringLiteral("create_datetime"), rt::Value(now)}});
    const rt::Decimal due = recompute(db, accnt);
    const rt::Decimal credit = dec(db.scalar(QStringLiteral("SELECT credit FROM pos_master WHERE accnt = ?"), {rt::Value(accnt)}));
    // a part payment (coi "1") leaves the bill open
    if (credit < due || p.coi != QLatin1String("0")) return QString();
    const QString billno = QStringLiteral("B") + accnt.mid(1);
    db.exec(QStringLiteral("UPDATE pos_master SET sta = 'O', billno = ?, modify_user = ?, modify_datetime = ? WHERE accnt = ?"),
            {rt::Value(billno), rt::Value(user), rt::Value(now), rt::Value(accnt)});
    // the settled bill's live payments are settled with it ("O")
    db.exec(QStringLiteral("UPDATE pos_account SET billno = ?, sta = 'O' WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"),
            {rt::Value(billno), rt::Value(accnt)});
    return billno;
}

// The single values of updateCheckOut from `first` on: coi, pm, tableNo,
// accnts, taCode, pay, reason, reasonDesc, cardno, remark, balance.
Payment single(const PosServer::Call& c, std::size_t first)
{
    Payment p;
    p.coi = text(c.arg(first));
    p.tableNo = text(c.arg(first + 2));
    p.accnts = text(c.arg(first + 3));
    p.taCode = text(c.arg(first + 4));
    p.pay = text(c.arg(first + 5));
    p.reason = text(c.arg(first + 6));
    p.reasonDesc = text(c.arg(first + 7));
    p.cardno = text(c.arg(first + 8));
    p.remark = text(c.arg(first + 9));
    p.balance = text(c.arg(first + 10));
    return p;
}

} // namespace

void installCheckoutHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    const QString plu = QStringLiteral("posPluFacade");

    // (accnt, table, business date): the totals recomputed, then the bundle.
    s.setHandler(master, QStringLiteral("updateGetPosMasterDtoForCo"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = text(c.arg(0));
        if (!bills::master(s.db(), accnt)) return rt::Value::null();
        recompute(s.db(), accnt);
        return bills::dto(s.db(), accnt);
    });

    s.setHandler(plu, QStringLiteral("updateCheckOut"), [&s](const PosServer::Call& c) {
        return post(s, c, c.arg(1), single(c, 0));
    });
    // (ticket number, then as updateCheckOut)
    s.setHandler(plu, QStringLiteral("updateCheckOutTolvarTicket"), [&s](const PosServer::Call& c) {
        Payment p = single(c, 1);
        p.ticketSn = text(c.arg(0));
        return post(s, c, c.arg(2), p);
    });
    // (target hotel, then as updateCheckOut)
    s.setHandler(plu, QStringLiteral("updateCheckOutHotelTransfer"), [&s](const PosServer::Call& c) {
        Payment p = single(c, 1);
        p.hotelTransfer = text(c.arg(0).get(QStringLiteral("transferHotelCode")));
        return post(s, c, c.arg(2), p);
    });
    // (coi, pm, tableNo, accnts, PosCheckOutInfoDto)
    s.setHandler(plu, QStringLiteral("updateCheckOutForBreloxCouPon"), [&s](const PosServer::Call& c) {
        const rt::Value info = c.arg(4);
        Payment p;
        p.coi = text(c.arg(0));
        p.tableNo = text(c.arg(2));
        p.accnts = text(c.arg(3));
        p.taCode = text(info.get(QStringLiteral("payCode")));
        p.pay = text(info.get(QStringLiteral("credit")));
        p.reason = text(info.get(QStringLiteral("reason")));
        p.reasonDesc = text(info.get(QStringLiteral("info1")));
        p.remark = text(info.get(QStringLiteral("info2")));
        p.cardno = text(info.get(QStringLiteral("cardNo")));
        p.balance = text(info.get(QStringLiteral("balance")));
        p.foliono = text(info.get(QStringLiteral("foliono")));
        p.orderno = text(info.get(QStringLiteral("orderno")));
        p.sign = text(info.get(QStringLiteral("sign")));
        return post(s, c, c.arg(1), p);
    });

    // (business date, settlement number or account, shift, flag, user).
    // "C" revokes a settled bill by its settlement number ("1"; the number
    // stays, its payment lines are open again) and "I" re-registers a revoked
    // bill by that number ("2"); "T" hangs an open bill by its account ("S")
    // and "S" brings a hung bill back ("I"), each answering "2". A bill in
    // another state is refused in words.
    s.setHandler(master, QStringLiteral("updateCheckoutRevoke"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString key = text(c.arg(1));
        const QString flag = text(c.arg(3));
        const bool bySettlement = flag == QLatin1String("C") || flag == QLatin1String("I");
        const auto found = db.query(bySettlement ? QStringLiteral("SELECT accnt, sta FROM pos_master WHERE billno = ?1 AND ?1 <> '' "
                                                                  "ORDER BY id LIMIT 1")
                                                 : QStringLiteral("SELECT accnt, sta FROM pos_master WHERE accnt = ?1 "
                                                                  "ORDER BY id LIMIT 1"),
                                    {rt::Value(key)});
        if (found.rows.empty()) return QStringLiteral("账单不存在");
        const rt::Value accnt = found.rows[0][0];
        const QString sta = text(found.rows[0][1]);
        const QString user = text(c.arg(4));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (flag == QLatin1String("C")) {
            if (sta != QLatin1String("O")) return QStringLiteral("账单不是已结状态,不能撤销结账");
            db.exec(QStringLiteral("UPDATE pos_master SET sta = 'C', modify_user = ?, modify_datetime = ? WHERE accnt = ?"),
                    {rt::Value(user), rt::Value(now), accnt});
            db.exec(QStringLiteral("UPDATE pos_account SET sta = 'I' WHERE accnt = ? AND sta = 'O'"), {accnt});
            return QStringLiteral("1");
        }
        if (flag == QLatin1String("I")) {
            if (sta != QLatin1String("C")) return QStringLiteral("账单不是撤销状态,不能重登");
            db.exec(QStringLiteral("UPDATE pos_master SET sta = 'I', modify_user = ?, modify_datetime = ? WHERE accnt = ?"),
                    {rt::Value(user), rt::Value(now), accnt});
            return QStringLiteral("2");
        }
        if (flag == QLatin1String("T")) {
            if (sta != QLatin1String("I") && sta != QLatin1String("C")) return QStringLiteral("账单不是未结状态,不能挂S");
            db.exec(QStringLiteral("UPDATE pos_master SET sta = 'S' WHERE accnt = ?"), {accnt});
            return QStringLiteral("2");
        }
        if (flag == QLatin1String("S")) {
            if (sta != QLatin1String("S")) return QStringLiteral("账单不是S状态,不能追回");
            db.exec(QStringLiteral("UPDATE pos_master SET sta = 'I' WHERE accnt = ?"), {accnt});
            return QStringLiteral("2");
        }
        return QStringLiteral("未知的操作: ") + flag;
    });
}

} // namespace fake::destinations
