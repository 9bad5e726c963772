// What the server does with the things a payment uses up: a reservation's
// deposit posted on a bill (reason "CDJ", reason text "reservation,deposit
// number,amount") is used and no longer listed as open; a customer-firm
// coupon written off (its code in the reason text, its secret code in the
// remark) is used, a second write-off is refused, and the write-off settles
// the bill when it covers what is left (the coupon form always sends a part
// payment's flag: the server decides by the sums, as it keeps the flag).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QDateTime>

namespace fake::destinations {

using namespace kit;

namespace {

// The amount still due on the bill: its lines' total less its live payments.
rt::Decimal stillDue(PosDatabase& db, const QString& accnt)
{
    const rt::Value a(accnt);
    const auto sums = db.query(QStringLiteral("SELECT IFNULL(SUM(amount), 0) + IFNULL(SUM(srv), 0) - IFNULL(SUM(dsc), 0) "
                                              "FROM pos_detail WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"),
                               {a});
    const rt::Value unsent = db.scalar(QStringLiteral("SELECT IFNULL(SUM(amount), 0) FROM pos_order WHERE accnt = ?"), {a});
    const rt::Value credit =
        db.scalar(QStringLiteral("SELECT IFNULL(SUM(credit), 0) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"), {a});
    return dec(sums.rows.at(0).at(0)).round(2) + dec(unsent).round(2) - dec(credit).round(2);
}

// "[code]note": the coupon code between the brackets.
QString couponCode(const QString& info1)
{
    if (!info1.startsWith(QLatin1Char('['))) return QString();
    const int close = info1.indexOf(QLatin1Char(']'));
    return close < 0 ? QString() : info1.mid(1, close - 1);
}

} // namespace

void installPostingRules(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");

    // (coi, pm, tableNo, accnts, taCode, pay, reason, reasonDesc, ...)
    auto posting = s.handler(plu, QStringLiteral("updateCheckOut"));
    s.setHandler(plu, QStringLiteral("updateCheckOut"), [&s, posting](const PosServer::Call& c) -> rt::Value {
        if (text(c.arg(6)) != QLatin1String("CDJ")) return posting(c);
        PosDatabase& db = s.db();
        const QStringList deposit = text(c.arg(7)).split(QLatin1Char(','));
        const QString resno = deposit.value(0), foliono = deposit.value(1);
        const auto held = db.query(QStringLiteral("SELECT id, sta FROM pos_pay WHERE accnt = ? AND IFNULL(foliono, '') = ? "
                                                  "ORDER BY (sta = 'I') DESC, id LIMIT 1"),
                                   {rt::Value(resno), rt::Value(foliono)});
        // a deposit the server holds is taken once; one it does not hold is the hotel system's
        if (!held.rows.empty() && text(held.rows[0][1]) != QLatin1String("I"))
            fail(QStringLiteral("定金[") + foliono + QStringLiteral("]已使用"));
        const rt::Value id = held.rows.empty() ? rt::Value() : held.rows[0][0];
        const rt::Value answer = posting(c);
        if (!id.isNullOrUndefined()) db.exec(QStringLiteral("UPDATE pos_pay SET sta = 'O' WHERE id = ?"), {id});
        return answer;
    });

    // (coi, pm, tableNo, accnts, PosCheckOutInfoDto)
    auto writeOff = s.handler(plu, QStringLiteral("updateCheckOutForBreloxCouPon"));
    s.setHandler(plu, QStringLiteral("updateCheckOutForBreloxCouPon"), [&s, writeOff](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value info = c.arg(4);
        const QString code = couponCode(text(info.get(QStringLiteral("info1"))));
        const QString secret = text(info.get(QStringLiteral("info2")));
        const auto found = db.query(QStringLiteral("SELECT id, status FROM brelox_coupon WHERE code = ? AND secret_code = ? "
                                                   "ORDER BY id LIMIT 1"),
                                    {rt::Value(code), rt::Value(secret)});
        if (found.rows.empty()) fail(QStringLiteral("券[") + code + QStringLiteral("]不存在"));
        if (text(found.rows[0][1]) != QStringLiteral("未使用")) fail(QStringLiteral("券[") + code + QStringLiteral("]已使用"));
        const rt::Value answer = writeOff(c);
        db.exec(QStringLiteral("UPDATE brelox_coupon SET status = '已使用' WHERE id = ?"), {found.rows[0][0]});
        const QString accnt = text(c.arg(1).get(QStringLiteral("accnt")));
        const QString sta = text(db.scalar(QStringLiteral("SELECT sta FROM pos_master WHERE accnt = ?"), {rt::Value(accnt)}));
        if (!text(answer).isEmpty() || sta == QLatin1String("O") || stillDue(db, accnt) > rt::Decimal(0)) return answer;
        const QString billno = QStringLiteral("B") + accnt.mid(1);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        db.exec(QStringLiteral("UPDATE pos_master SET sta = 'O', billno = ?, modify_user = ?, modify_datetime = ? WHERE accnt = ?"),
                {rt::Value(billno), rt::Value(caller(s, c).userCode), rt::Value(now), rt::Value(accnt)});
        db.exec(QStringLiteral("UPDATE pos_account SET billno = ?, sta = 'O' WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'"),
                {rt::Value(billno), rt::Value(accnt)});
        return rt::Value(billno);
    });
}

} // namespace fake::destinations
