// The bill header's peers: the guest, company and member lookups, the
// invoice records of a bill, the removal of auxiliary tables and the link
// of a reservation (posMasterFacade, posResFacade).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The rows whose columns contain the key, as plain records.
rt::Value lookup(PosServer& s, const QString& table, const QString& columns, const QStringList& searched,
                 const QString& key, const QString& extra = QString(), const std::vector<rt::Value>& extraValues = {})
{
    QStringList likes;
    std::vector<rt::Value> values;
    for (const QString& c : searched) {
        likes << QStringLiteral("INSTR(IFNULL(%1, ''), ?) > 0").arg(c);
        values.emplace_back(key);
    }
    for (const auto& v : extraValues)
        values.push_back(v);
    return list(s.db().records(QString(),
                               QStringLiteral("SELECT %1 FROM %2 WHERE (%3)%4 ORDER BY id")
                                   .arg(columns, table, likes.join(QStringLiteral(" OR ")), extra),
                               values));
}

const QString kGuestColumns = QStringLiteral(
    "accnt, name, title, sta, birth, mobil, city, company_name, prefer, pos_mode, pos_mode_descript, saldid, "
    "salesdescript, sex, cardno, occupation");
const QString kCompanyColumns =
    QStringLiteral("accnt, name, title, sta, remark, pos_mode, pos_mode_descript, saldid, salesdescript");
const QString kCardColumns = QStringLiteral(
    "card_no, card_descript, card_id, card_type_des, card_level_des, point_balance, amount, remark, sta, pos_mode, "
    "pos_mode_descript, saldid, salesdescript, food_discount, beve_discount, misc_discount, discount1, discount2, "
    "card_type, card_level, guestid, passwd_needed, password, is_treat_accnt, charge_proportion, temp_card_no, member_id");

// A key that ends in "##" is the text a card reader read: its third
// comma-separated field is the card number when it has one.
QString cardKey(const QString& key)
{
    if (!key.endsWith(QLatin1String("##")))
        return key;
    const QString read = key.left(key.size() - 2);
    const QStringList fields = read.split(QLatin1Char(','));
    return fields.size() >= 3 && !fields.at(2).isEmpty() ? fields.at(2) : read;
}

// Only valid cards that have not run out can pay.
const QString kValidCard =
    QStringLiteral(" AND IFNULL(sta, 'I') = 'I' AND (IFNULL(date_end, '') = '' OR date_end >= date('now'))");

} // namespace

void installHeaderHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");

    // (key): guest profiles whose account, name or mobile contains the key
    s.setHandler(master, QStringLiteral("getGuestFkList"), [&s](const PosServer::Call& c) {
        return lookup(s, QStringLiteral("guest_profile"), kGuestColumns,
                      {QStringLiteral("accnt"), QStringLiteral("name"), QStringLiteral("mobil")}, text(c.arg(0)));
    });
    // (key): contract companies whose account or name contains the key
    s.setHandler(master, QStringLiteral("getCompanyFkList"), [&s](const PosServer::Call& c) {
        return lookup(s, QStringLiteral("company_profile"), kCompanyColumns,
                      {QStringLiteral("accnt"), QStringLiteral("name")}, text(c.arg(0)));
    });
    // (key, outlet): valid member cards by number or description, valid in
    // the outlet (no outlets listed: every outlet); a read card by its number
    auto cards = [&s](const PosServer::Call& c) {
        return lookup(s, QStringLiteral("member_card"), kCardColumns,
                      {QStringLiteral("card_no"), QStringLiteral("card_descript")}, cardKey(text(c.arg(0))),
                      QStringLiteral(" AND (IFNULL(pccodes, '') = '' OR INSTR(pccodes, ?) > 0)") + kValidCard,
                      {rt::Value(text(c.arg(1)))});
    };
    s.setHandler(master, QStringLiteral("getCardFkWithPccodeList"), cards);
    s.setHandler(master, QStringLiteral("getVeskoraCardFkList"), cards);
    // (accnt, outlet, menu type, key): the outside member system by bill
    s.setHandler(master, QStringLiteral("getVeskoraCardFkListByPos"), [&s](const PosServer::Call& c) {
        return lookup(s, QStringLiteral("member_card"), kCardColumns,
                      {QStringLiteral("card_no"), QStringLiteral("card_descript")}, text(c.arg(3)));
    });
    s.setHandler(master, QStringLiteral("updateVeskoraVipInfo"), [](const PosServer::Call&) { return rt::Value(); });

    // (accnt, pcrec, showX, showLink): the invoice records of the bill, or
    // of its link group; voided ones only with showX "T"
    s.setHandler(master, QStringLiteral("getPosReceiptDto"), [&s](const PosServer::Call& c) {
        const bool link = text(c.arg(3)) == QLatin1String("T") && !text(c.arg(1)).isEmpty();
        const bool voided = text(c.arg(2)) == QLatin1String("T");
        return list(s.db().records(
            kDto + QStringLiteral("PosReceiptListDto"),
            QStringLiteral("SELECT * FROM pos_receipt WHERE %1 = ?%2 ORDER BY id")
                .arg(link ? QStringLiteral("pcrec") : QStringLiteral("accnt"),
                     voided ? QString() : QStringLiteral(" AND IFNULL(sta, 'I') <> 'X'")),
            {rt::Value(text(link ? c.arg(1) : c.arg(0)))}));
    });
    // (number): "1" when no valid invoice carries it, else "0"
    s.setHandler(master, QStringLiteral("checkPosReceiptNo"), [&s](const PosServer::Call& c) {
        const int taken = s.db()
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM pos_receipt WHERE receipt_no = ? AND "
                                                     "IFNULL(sta, 'I') <> 'X'"),
                                      {rt::Value(text(c.arg(0)))})
                              .toInt();
        return rt::Value(taken == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // (type, isHistory, record): "N" stores a new record, "M" replaces the
    // stored record of the same receipt id
    s.setHandler(master, QStringLiteral("updatePosReceiptCashier"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString type = text(c.arg(0));
        const rt::Value r = c.arg(2);
        if (!r.asObject()) fail(QStringLiteral("没有发票记录"));
        const Caller who = caller(s, c);
        const std::vector<rt::Value> fields = {rt::Value(text(r.get(QStringLiteral("accnt")))),
                                               rt::Value(text(r.get(QStringLiteral("pcrec")))),
                                               rt::Value(text(r.get(QStringLiteral("tableno")))),
                                               rt::Value(text(r.get(QStringLiteral("sta")))),
                                               rt::Value(text(r.get(QStringLiteral("companyName")))),
                                               rt::Value(text(r.get(QStringLiteral("receiptNo")))),
                                               rt::Value(text(r.get(QStringLiteral("amount")))),
                                               rt::Value(text(r.get(QStringLiteral("remark"))))};
        if (type == QLatin1String("N")) {
            const qint64 next =
                s.db().scalar(QStringLiteral("SELECT IFNULL(MAX(CAST(receipt_id AS INTEGER)), 0) + 1 FROM pos_receipt"))
                    .toInt();
            std::vector<rt::Value> v = fields;
            v.emplace_back(QString::number(next));
            v.emplace_back(who.userCode);
            s.db().exec(QStringLiteral("INSERT INTO pos_receipt (hotel_group_id, hotel_id, accnt, pcrec, tableno, sta, "
                                       "company_name, receipt_no, amount, remark, receipt_id, create_user) VALUES (1, "
                                       "11, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        v);
            return rt::Value();
        }
        if (type != QLatin1String("M")) fail(QStringLiteral("未知的操作类型 ") + type);
        std::vector<rt::Value> v = fields;
        v.emplace_back(who.userCode);
        v.emplace_back(text(r.get(QStringLiteral("receiptId"))));
        if (s.db().exec(QStringLiteral("UPDATE pos_receipt SET accnt = ?, pcrec = ?, tableno = ?, sta = ?, "
                                       "company_name = ?, receipt_no = ?, amount = ?, remark = ?, modify_user = ? "
                                       "WHERE receipt_id = ?"),
                        v) == 0)
            fail(QStringLiteral("发票记录不存在"));
        return rt::Value();
    });

    // (accnt, codes each followed by ","): those auxiliary tables leave the bill
    s.setHandler(master, QStringLiteral("updateExtTableno"), [&s](const PosServer::Call& c) -> rt::Value {
        auto m = bills::master(s.db(), text(c.arg(0)));
        if (!m) fail(QStringLiteral("账单不存在"));
        const QStringList gone = text(c.arg(1)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList kept;
        for (const QString& t : text(m->get(QStringLiteral("exttableno"))).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!gone.contains(t)) kept << t;
        s.db().exec(QStringLiteral("UPDATE pos_master SET exttableno = ? WHERE accnt = ?"),
                    {rt::Value(kept.join(QLatin1Char(','))), rt::Value(text(c.arg(0)))});
        return rt::Value(QStringLiteral("1"));
    });

    // (reservation, bill): the bill takes the reservation's number
    s.setHandler(QStringLiteral("posResFacade"), QStringLiteral("updateMasterChooseRes"),
                 [&s](const PosServer::Call& c) -> rt::Value {
                     s.db().exec(QStringLiteral("UPDATE pos_master SET resno = ? WHERE accnt = ?"),
                                 {rt::Value(text(c.arg(0).get(QStringLiteral("accnt")))),
                                  rt::Value(text(c.arg(1).get(QStringLiteral("accnt"))))});
                     return rt::Value();
                 });
}

} // namespace fake::destinations
