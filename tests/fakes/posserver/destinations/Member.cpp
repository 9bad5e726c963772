// Member cards: the Pyrn card search, the accounts of a card, the card's
// discount mode on a bill, and the stored-value postings, which the server
// takes from the card's balance (refusing what the card cannot cover) before
// it books the payment on the bill.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QDateTime>

namespace fake::destinations {

using namespace kit;

namespace {

const QString kMemberDto = QStringLiteral("com.zarvelle.member.dto.");

const QString kPyrnColumns = QStringLiteral(
    "card_no, card_descript, card_id, card_type, card_type_des, card_level, card_level_des, point_balance, amount, "
    "remark, sta, pos_mode, pos_mode_descript, saldid, salesdescript, guestid, passwd_needed, is_treat_accnt, "
    "charge_proportion, temp_card_no");

// The member card a posting names by its key: the card id, else the card
// number (the counters that keep no card id post the number).
std::shared_ptr<rt::Object> cardByKey(PosDatabase& db, const QString& key)
{
    if (key.isEmpty()) return nullptr;
    return db.record(QString(),
                     QStringLiteral("SELECT id, card_id, card_no, amount, sta, date_end FROM member_card "
                                    "WHERE card_id = ?1 OR card_no = ?1 ORDER BY IFNULL(card_id, '') = ?1 DESC, id LIMIT 1"),
                     {rt::Value(key)});
}

QString categoryOf(PosDatabase& db, const QString& taCode)
{
    return text(db.scalar(QStringLiteral("SELECT cat_posting FROM code_transaction WHERE code = ? ORDER BY id LIMIT 1"),
                          {rt::Value(taCode)}));
}

} // namespace

void installMemberHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    const QString plu = QStringLiteral("posPluFacade");

    // (key, password, isNeedPd): the valid cards of the key; with isNeedPd
    // "T" only when the password is the card's
    s.setHandler(master, QStringLiteral("getCardPyrnList"), [&s](const PosServer::Call& c) {
        const bool check = text(c.arg(2)) == QLatin1String("T");
        return list(s.db().records(
            QString(),
            QStringLiteral("SELECT %1 FROM member_card WHERE (INSTR(IFNULL(card_no, ''), ?1) > 0 OR "
                           "INSTR(IFNULL(card_descript, ''), ?1) > 0) AND IFNULL(sta, 'I') = 'I' AND "
                           "(IFNULL(date_end, '') = '' OR date_end >= date('now')) AND (?2 = 0 OR IFNULL(password, '') = ?3) "
                           "ORDER BY id")
                .arg(kPyrnColumns),
            {rt::Value(text(c.arg(0))), rt::Value(check ? 1 : 0), rt::Value(text(c.arg(1)))}));
    });

    // (card id): one row per account of the card
    s.setHandler(master, QStringLiteral("getCardAccountMasterInfoByCardId"), [&s](const PosServer::Call& c) {
        return list(s.db().records(kMemberDto + QStringLiteral("CardAccountMasterDto"),
                                   QStringLiteral("SELECT card_id, accnt, printf('%.2f', balance) AS balance, "
                                                  "printf('%.2f', balance_usable) AS balance_usable, "
                                                  "printf('%.2f', freeze) AS freeze, tag, sta FROM member_card_account "
                                                  "WHERE card_id = ? AND IFNULL(sta, 'I') = 'I' ORDER BY id"),
                                   {rt::Value(text(c.arg(0)))}));
    });

    // (PosMaster): keeps the header's discount mode and card; a new mode of
    // the member modes takes its share off every live line
    s.setHandler(master, QStringLiteral("updatePosMasterInfo"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const rt::Value pm = c.arg(0);
        const QString accnt = text(pm.get(QStringLiteral("accnt")));
        auto m = bills::master(db, accnt);
        if (!m) fail(QStringLiteral("账单[") + accnt + QStringLiteral("]不存在"));
        const QString mode = text(pm.get(QStringLiteral("mode")));
        const QString before = text(m->get(QStringLiteral("mode")));
        db.exec(QStringLiteral("UPDATE pos_master SET mode = ?, cardno = ?, cardinfo = ?, modify_user = ? WHERE accnt = ?"),
                {rt::Value(mode), rt::Value(text(pm.get(QStringLiteral("cardno")))),
                 rt::Value(text(pm.get(QStringLiteral("cardinfo")))), rt::Value(caller(s, c).userCode),
                 rt::Value(accnt)});
        const rt::Value rate = db.scalar(QStringLiteral("SELECT rate FROM member_pos_mode WHERE code = ?"), {rt::Value(mode)});
        if (mode != before && !rate.isNullOrUndefined()) {
            const rt::Decimal share = dec(rate);
            for (const QString& table : {QStringLiteral("pos_detail"), QStringLiteral("pos_order")}) {
                const auto lines = db.query(
                    QStringLiteral("SELECT id, amount FROM %1 WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'").arg(table),
                    {rt::Value(accnt)});
                for (const auto& row : lines.rows) {
                    const rt::Decimal amount = dec(row[1]);
                    db.exec(QStringLiteral("UPDATE %1 SET dsc = ? WHERE id = ?").arg(table),
                            {rt::Value((amount - (amount * share).round(2)).toFixed(2)), row[0]});
                }
            }
        }
        return str(QStringLiteral("1"));
    });

    // A stored-value payment (a code of category RCV naming a member card)
    // is taken from the card first: a card that is not valid or whose
    // balance does not cover the amount is refused and nothing is booked.
    // The bill's posting follows; the card's movement is kept once it is booked.
    auto posting = s.handler(plu, QStringLiteral("updateCheckOut"));
    s.setHandler(plu, QStringLiteral("updateCheckOut"), [&s, posting](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString taCode = text(c.arg(4));
        const QString key = text(c.arg(8));
        std::shared_ptr<rt::Object> card;
        rt::Decimal pay;
        if (categoryOf(db, taCode) == QLatin1String("RCV") && (card = cardByKey(db, key))) {
            pay = dec(c.arg(5));
            if (pay.isNaN()) fail(QStringLiteral("金额不合法"));
            const QString cardNo = text(card->get(QStringLiteral("cardNo")));
            const QString end = text(card->get(QStringLiteral("dateEnd")));
            if (text(card->get(QStringLiteral("sta"))) != QLatin1String("I") ||
                (!end.isEmpty() && end < QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd"))))
                fail(QStringLiteral("会员卡[") + cardNo + QStringLiteral("]不是有效卡"));
            if (pay > dec(card->get(QStringLiteral("amount"))))
                fail(QStringLiteral("会员卡[") + cardNo + QStringLiteral("]余额不足"));
        }
        const rt::Value answer = posting ? posting(c) : rt::Value();
        if (card) {
            const rt::Decimal left = dec(card->get(QStringLiteral("amount"))) - pay;
            db.exec(QStringLiteral("UPDATE member_card SET amount = ? WHERE id = ?"),
                    {rt::Value(left.toFixed(2)), card->get(QStringLiteral("id"))});
            db.insertRow(QStringLiteral("member_card_charge"),
                         {{QStringLiteral("hotel_group_id"), rt::Value(1)},
                          {QStringLiteral("hotel_id"), rt::Value(11)},
                          {QStringLiteral("card_id"), card->get(QStringLiteral("cardId"))},
                          {QStringLiteral("card_no"), card->get(QStringLiteral("cardNo"))},
                          {QStringLiteral("accnt"), rt::Value(text(c.arg(1).get(QStringLiteral("accnt"))))},
                          {QStringLiteral("paycode"), rt::Value(taCode)},
                          {QStringLiteral("kind"), rt::Value(QStringLiteral("RCV"))},
                          {QStringLiteral("amount"), rt::Value(pay.toFixed(2))},
                          {QStringLiteral("balance"), rt::Value(left.toFixed(2))},
                          {QStringLiteral("create_user"), rt::Value(caller(s, c).userCode)},
                          {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
        }
        return answer;
    });

    // A cancelled stored-value line gives its card movement back: the card
    // gets the line's credit again, kept as a movement of its own.
    auto cancelling = s.handler(plu, QStringLiteral("updateCancleAccount"));
    s.setHandler(plu, QStringLiteral("updateCancleAccount"), [&s, cancelling](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const auto line = db.query(QStringLiteral("SELECT paycode, credit, cardno, accnt FROM pos_account WHERE id = ? AND sta = 'I'"),
                                   {rt::Value(text(c.arg(0)))});
        const rt::Value answer = cancelling ? cancelling(c) : rt::Value();
        if (line.rows.empty()) return answer;
        const auto& row = line.rows[0];
        const QString taCode = text(row[0]);
        const auto card = categoryOf(db, taCode) == QLatin1String("RCV") ? cardByKey(db, text(row[2])) : nullptr;
        if (!card) return answer;
        const rt::Decimal back = dec(row[1]).round(2);
        const rt::Decimal left = dec(card->get(QStringLiteral("amount"))) + back;
        db.exec(QStringLiteral("UPDATE member_card SET amount = ? WHERE id = ?"),
                {rt::Value(left.toFixed(2)), card->get(QStringLiteral("id"))});
        db.insertRow(QStringLiteral("member_card_charge"),
                     {{QStringLiteral("hotel_group_id"), rt::Value(1)},
                      {QStringLiteral("hotel_id"), rt::Value(11)},
                      {QStringLiteral("card_id"), card->get(QStringLiteral("cardId"))},
                      {QStringLiteral("card_no"), card->get(QStringLiteral("cardNo"))},
                      {QStringLiteral("accnt"), row[3]},
                      {QStringLiteral("paycode"), rt::Value(taCode)},
                      {QStringLiteral("kind"), rt::Value(QStringLiteral("RCV"))},
                      {QStringLiteral("amount"), rt::Value((-back).toFixed(2))},
                      {QStringLiteral("balance"), rt::Value(left.toFixed(2))},
                      {QStringLiteral("create_user"), rt::Value(caller(s, c).userCode)},
                      {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
        return answer;
    });
}

} // namespace fake::destinations
