// Member-card payments by points, by member coupon, by the member's pay code
// and split over a card's two accounts (posMasterFacade, posPluFacade).
//
// The postings check what the card can cover before the payment is kept:
// the points a money amount is worth (option member/point_money_rate), the
// coupon's value and state, the stored value behind a pay code, the balance
// of each account charged. A posting the card cannot cover is a fault and
// changes nothing; a kept one is taken off the card.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QDateTime>

namespace fake::destinations {

using namespace kit;

namespace {

const QString kMaster = QStringLiteral("posMasterFacade");
const QString kPlu = QStringLiteral("posPluFacade");

rt::Value hotelOf(const rt::Value& pm) { return rt::Value(text(pm.get(QStringLiteral("hotelId")))); }

// The posting category of a payment code of the bill's hotel ("" when unknown).
QString category(PosDatabase& db, const QString& code, const rt::Value& pm)
{
    const auto r = db.query(QStringLiteral("SELECT cat_posting FROM code_transaction WHERE code = ? AND hotel_id = ?"),
                            {rt::Value(code), hotelOf(pm)});
    return r.rows.empty() ? QString() : text(r.rows[0][0]);
}

// The card a posting names: its card id, or its number when it has none.
std::shared_ptr<rt::Object> card(PosDatabase& db, const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    return db.record(QString(), QStringLiteral("SELECT * FROM member_card WHERE (card_id = ?1 OR card_no = ?1) "
                                               "AND IFNULL(sta, 'I') = 'I' ORDER BY id LIMIT 1"),
                     {rt::Value(key)});
}

// An amount as a member payment takes it: a number, not below 0.
rt::Decimal amountOf(const QString& t)
{
    const rt::Decimal d = rt::Decimal::parse(t);
    if (d.isNaN() || d.isNegative())
        fail(QStringLiteral("金额不合法"));
    return d;
}

QString option(PosDatabase& db, const rt::Value& hotel, const QString& catalog, const QString& item)
{
    const auto r = db.query(QStringLiteral("SELECT set_value FROM sys_option WHERE catalog = ? AND item = ? "
                                           "AND hotel_id = ? AND IFNULL(is_halt, 'F') <> 'T' ORDER BY id DESC LIMIT 1"),
                            {rt::Value(catalog), rt::Value(item), hotel});
    return r.rows.empty() ? QString() : text(r.rows[0][0]).trimmed();
}

// The payment row a posting has just added to the bill.
rt::Value lastPayment(PosDatabase& db, const rt::Value& pm)
{
    return db.scalar(QStringLiteral("SELECT MAX(id) FROM pos_account WHERE accnt = ?"),
                     {rt::Value(text(pm.get(QStringLiteral("accnt"))))});
}

// One movement of a card that a bill posted.
void charge(PosServer& s, const PosServer::Call& c, const std::shared_ptr<rt::Object>& card,
            const QString& account, const QString& kind, const rt::Decimal& amount, const rt::Decimal& balance)
{
    const rt::Value pm = c.arg(1);
    s.db().insertRow(QStringLiteral("member_card_charge"),
                     {{QStringLiteral("hotel_group_id"), pm.get(QStringLiteral("hotelGroupId"))},
                      {QStringLiteral("hotel_id"), pm.get(QStringLiteral("hotelId"))},
                      {QStringLiteral("card_id"), rt::Value(text(card->get(QStringLiteral("cardId"))))},
                      {QStringLiteral("card_no"), rt::Value(text(card->get(QStringLiteral("cardNo"))))},
                      {QStringLiteral("card_account_id"), rt::Value(account)},
                      {QStringLiteral("accnt"), rt::Value(text(pm.get(QStringLiteral("accnt"))))},
                      {QStringLiteral("paycode"), rt::Value(text(c.arg(4).isObject() ? c.arg(4).get(QStringLiteral("payCode")) : c.arg(4)))},
                      {QStringLiteral("kind"), rt::Value(kind)},
                      {QStringLiteral("amount"), rt::Value(amount.toFixed(2))},
                      {QStringLiteral("balance"), rt::Value(balance.toFixed(2))},
                      {QStringLiteral("create_user"), rt::Value(caller(s, c).userCode)},
                      {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
}

// updateCheckOut by points: the card pays amount × rate of its points.
rt::Value payByPoints(PosServer& s, const PosServer::Call& c, const PosServer::Handler& post)
{
    PosDatabase& db = s.db();
    const rt::Value pm = c.arg(1);
    const rt::Decimal pay = amountOf(text(c.arg(5)));
    auto found = card(db, text(c.arg(8)));
    if (!found)
        fail(QStringLiteral("会员卡不存在或不是有效卡"));
    const rt::Decimal rate = rt::Decimal::parse(option(db, hotelOf(pm), QStringLiteral("member"),
                                                       QStringLiteral("point_money_rate")));
    if (rate.isNaN() || rate.isNegative() || rate.isZero())
        fail(QStringLiteral("积分兑换率未设置"));
    const rt::Decimal points = (pay * rate).round(2);
    rt::Decimal held = dec(found->get(QStringLiteral("pointBalance")));
    if (held.isNaN())
        held = rt::Decimal(0);
    if (points > held)
        fail(QStringLiteral("会员卡积分余额不足"));
    const rt::Value answer = post(c);
    db.exec(QStringLiteral("UPDATE member_card SET point_balance = ? WHERE id = ?"),
            {rt::Value((held - points).toFixed(2)), found->get(QStringLiteral("id"))});
    charge(s, c, found, QString(), QStringLiteral("POINT"), points, held - points);
    return answer;
}

// updateCheckOut by member coupon: the coupon (reason text) of the card
// (card number) pays at most its value, once.
rt::Value payByCoupon(PosServer& s, const PosServer::Call& c, const PosServer::Handler& post)
{
    PosDatabase& db = s.db();
    const rt::Value pm = c.arg(1);
    const rt::Decimal pay = amountOf(text(c.arg(5)));
    const auto r = db.query(QStringLiteral("SELECT id, present_value, sta FROM member_coupon WHERE coupon_no = ? "
                                           "AND card_no = ? AND hotel_id = ?"),
                            {rt::Value(text(c.arg(7))), rt::Value(text(c.arg(8))), hotelOf(pm)});
    if (r.rows.empty())
        fail(QStringLiteral("抵价券不存在"));
    if (text(r.rows[0][2]) != QLatin1String("I"))
        fail(QStringLiteral("抵价券已使用或已失效"));
    if (pay > dec(r.rows[0][1]))
        fail(QStringLiteral("抵用金额大于抵价券面值"));
    const rt::Value answer = post(c);
    db.exec(QStringLiteral("UPDATE member_coupon SET sta = 'X', used_accnt = ? WHERE id = ?"),
            {rt::Value(text(pm.get(QStringLiteral("accnt")))), r.rows[0][0]});
    return answer;
}

// updateCheckOutWithDto by the member's pay code: the scanned code
// (foliono) must be the card's (cardNo: card id) and the card's stored
// value must cover the amount.
rt::Value payByPayCode(PosServer& s, const PosServer::Call& c, const PosServer::Handler& post)
{
    PosDatabase& db = s.db();
    const rt::Value line = c.arg(4);
    const rt::Decimal pay = amountOf(text(line.get(QStringLiteral("credit"))));
    auto found = card(db, text(line.get(QStringLiteral("cardNo"))));
    if (!found)
        fail(QStringLiteral("会员卡不存在或不是有效卡"));
    const QString scanned = text(line.get(QStringLiteral("foliono")));
    if (scanned.isEmpty() || scanned != text(found->get(QStringLiteral("cardPayCode"))))
        fail(QStringLiteral("会员码无效"));
    const rt::Decimal held = dec(found->get(QStringLiteral("amount")));
    if (held.isNaN() || pay > held)
        fail(QStringLiteral("会员卡余额不足"));
    const rt::Value answer = post(c);
    db.exec(QStringLiteral("UPDATE member_card SET amount = ? WHERE id = ?"),
            {rt::Value((held - pay).toFixed(2)), found->get(QStringLiteral("id"))});
    charge(s, c, found, QString(), QStringLiteral("PAY"), pay, held - pay);
    return answer;
}

// updateCheckOutForVipTreat: every line charges one account of the card
// (cardAccntMasterId) of its tag; all lines are checked before any is kept.
rt::Value payByTwoAccounts(PosServer& s, const PosServer::Call& c, const PosServer::Handler& post)
{
    PosDatabase& db = s.db();
    const rt::Value pm = c.arg(1);
    const auto lines = c.arg(4).asArray();
    if (!lines || lines->length() == 0)
        fail(QStringLiteral("没有付款明细"));
    struct Charge {
        rt::Value line;
        std::shared_ptr<rt::Object> card;
        rt::Value accountId;
        QString account;
        rt::Decimal pay, left;
    };
    std::vector<Charge> charges;
    for (const rt::Value& line : lines->items()) {
        Charge ch{line, card(db, text(line.get(QStringLiteral("cardNo")))), rt::Value(), QString(), rt::Decimal(0),
                  rt::Decimal(0)};
        if (!ch.card)
            fail(QStringLiteral("会员卡不存在或不是有效卡"));
        ch.pay = amountOf(text(line.get(QStringLiteral("credit"))));
        ch.account = text(line.get(QStringLiteral("cardAccntMasterId")));
        const auto a = db.query(QStringLiteral("SELECT id, balance FROM member_card_account WHERE accnt = ? AND card_id = ? "
                                               "AND tag = ? AND IFNULL(sta, 'I') = 'I'"),
                                {rt::Value(ch.account), rt::Value(text(ch.card->get(QStringLiteral("cardId")))),
                                 rt::Value(text(line.get(QStringLiteral("tag"))))});
        if (a.rows.empty())
            fail(QStringLiteral("会员卡账户不存在"));
        ch.accountId = a.rows[0][0];
        rt::Decimal spent(0);
        for (const Charge& before : charges)
            if (before.account == ch.account)
                spent += before.pay;
        ch.left = dec(a.rows[0][1]) - spent - ch.pay;
        if (ch.left.isNegative())
            fail(QStringLiteral("会员卡账户余额不足"));
        charges.push_back(ch);
    }
    rt::Value answer;
    for (const Charge& ch : charges) {
        PosServer::Call one = c;
        one.args[4] = ch.line;
        answer = post(one);
        db.exec(QStringLiteral("UPDATE pos_account SET card_accnt_master_id = ?, card_master_id = ?, card_tag = ? WHERE id = ?"),
                {rt::Value(ch.account), rt::Value(text(ch.line.get(QStringLiteral("masterId")))),
                 rt::Value(text(ch.line.get(QStringLiteral("tag")))), lastPayment(db, pm)});
        db.exec(QStringLiteral("UPDATE member_card_account SET balance = ?, balance_usable = ? WHERE id = ?"),
                {rt::Value(ch.left.toFixed(2)), rt::Value(ch.left.toFixed(2)), ch.accountId});
        charge(s, one, ch.card, ch.account, text(ch.line.get(QStringLiteral("tag"))), ch.pay, ch.left);
    }
    return answer;
}

// A coupon row as the server sends it: its validity as dates.
rt::Value couponRows(std::vector<std::shared_ptr<rt::Object>> rows)
{
    for (auto& r : rows)
        for (const QString& f : {QStringLiteral("validFromDate"), QStringLiteral("validToDate")}) {
            QString t = text(r->get(f));
            if (t.size() == 10)
                t += QStringLiteral(" 00:00:00");
            const QDateTime d = PosDatabase::fromWallTime(t);
            if (d.isValid())
                r->set(f, rt::Value(d));
        }
    return list(rows);
}

} // namespace

void installMember2Handlers(PosServer& s)
{
    // (key, outlet): the coupons of the member card whose number is the key
    // (as typed), valid in the outlet (no outlets listed: every outlet)
    s.setHandler(kMaster, QStringLiteral("getCahFkList"), [&s](const PosServer::Call& c) {
        return couponRows(s.db().records(
            QString(),
            QStringLiteral("SELECT coupon_name, coupon_no, sta, present_value, valid_from_date, valid_to_date, card_no, "
                           "card_name, mobile FROM member_coupon WHERE card_no = ? "
                           "AND (IFNULL(pccodes, '') = '' OR INSTR(pccodes, ?) > 0) ORDER BY id"),
            {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))}));
    });

    // (pay code, outlet): the cards the scanned pay code belongs to
    s.setHandler(kMaster, QStringLiteral("findCardInfoByCardPayCode"), [&s](const PosServer::Call& c) {
        return list(s.db().records(
            QString(),
            QStringLiteral("SELECT card_id, card_no, card_descript, is_treat_accnt, amount, card_level, card_level_des, "
                           "card_type, card_type_des, guestid FROM member_card WHERE card_pay_code = ? AND card_pay_code <> '' "
                           "AND IFNULL(sta, 'I') = 'I' AND (IFNULL(pccodes, '') = '' OR INSTR(pccodes, ?) > 0) ORDER BY id"),
            {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))}));
    });

    // updateCheckOut: points and coupon payments are checked against the
    // card first; every other payment goes on as before.
    const PosServer::Handler single = s.handler(kPlu, QStringLiteral("updateCheckOut"));
    s.setHandler(kPlu, QStringLiteral("updateCheckOut"), [&s, single](const PosServer::Call& c) -> rt::Value {
        const QString cat = category(s.db(), text(c.arg(4)), c.arg(1));
        if (cat == QLatin1String("RCP"))
            return payByPoints(s, c, single);
        if (cat == QLatin1String("CAH"))
            return payByCoupon(s, c, single);
        return single(c);
    });

    // (coi, pm, tableNo, accnts, PosCheckOutInfoDto): one payment line,
    // kept field by field as the coupon-system posting keeps it
    const PosServer::Handler line = s.handler(kPlu, QStringLiteral("updateCheckOutForBreloxCouPon"));
    s.setHandler(kPlu, QStringLiteral("updateCheckOutWithDto"), [&s, line](const PosServer::Call& c) -> rt::Value {
        const QString cat = category(s.db(), text(c.arg(4).get(QStringLiteral("payCode"))), c.arg(1));
        if (cat == QLatin1String("RCV"))
            return payByPayCode(s, c, line);
        return line(c);
    });
    // (coi, pm, tableNo, accnts, list of PosCheckOutInfoDto): the lines of
    // a two-account card, one per account charged
    s.setHandler(kPlu, QStringLiteral("updateCheckOutForVipTreat"), [&s, line](const PosServer::Call& c) {
        return payByTwoAccounts(s, c, line);
    });
}

} // namespace fake::destinations
