// The whole-bill discount, the supervisor checks and the treat posting:
// posMasterFacade updatePosMode / updatePosDec, posRoleDiscountsFacade
// updatePosMasterByPosRole, posSystemFacade saveLogAndAuthorization and
// posPluFacade updateCheckOut (a payment line as the server keeps it: code,
// amount, reason, remark and the posting user; a full payment settles).
//
// A supervisor is a user of the hotel identified by staff number and
// password or by card number; what he may grant is the role he holds
// (pos_role_discounts through pos_role_discounts_user).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Given.h"
#include "posserver/destinations/Kit.h"

#include <optional>

namespace fake::destinations {

using namespace kit;

namespace {

const QString kApproved = QStringLiteral("授权成功");
const rt::Decimal kOne = rt::Decimal(1);

QStringList accounts(const QString& list)
{
    QStringList out;
    for (const QString& a : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << a.trimmed();
    return out;
}

// The payable rate of a request; a fault for text that is no rate.
rt::Decimal rateOf(const QString& text)
{
    const rt::Decimal r = rt::Decimal::parse(text);
    if (text.trimmed().isEmpty() || r.isNaN() || r < rt::Decimal(0) || r > kOne)
        fail(QStringLiteral("折扣比例错误"));
    return r;
}

// The bill and its lines take the payable rate: each live line keeps 1 - rate
// in amount5 and the money off in dsc (what is given of it stays free, the
// rate works on the rest), the header 1 - rate in dsc and the sum of the
// lines' discounts in dscamount.
void applyBillRate(PosDatabase& db, const QString& accnt, const rt::Decimal& rate, const QString& reason,
                   const QString& mode, const QString& user)
{
    if (!bills::master(db, accnt))
        fail(QStringLiteral("bill not found"));
    const QString off = (kOne - rate).toFixed(2);
    rt::Decimal total(0);
    for (const QString& table : {QStringLiteral("pos_detail"), QStringLiteral("pos_order")}) {
        const auto lines = db.query(
            QStringLiteral("SELECT id, amount FROM %1 WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'").arg(table),
            {rt::Value(accnt)});
        for (const auto& row : lines.rows) {
            const rt::Decimal amount = dec(row[1]);
            const rt::Decimal free = given::part(db, table, row[0]);
            const rt::Decimal dsc = amount - ((amount - free) * rate).round(2);
            total += dsc;
            db.exec(QStringLiteral("UPDATE %1 SET amount5 = ?, dsc = ? WHERE id = ?").arg(table),
                    {rt::Value(off), rt::Value(dsc.toFixed(2)), row[0]});
        }
    }
    db.exec(QStringLiteral("UPDATE pos_master SET dsc = ?, dscamount = ?, reason = ?, mode = ?, modify_user = ? "
                           "WHERE accnt = ?"),
            {rt::Value(off), rt::Value(total.toFixed(2)), rt::Value(reason), rt::Value(mode), rt::Value(user),
             rt::Value(accnt)});
}

struct Supervisor {
    QString code;
    QString refusal;   // "" when identified
};

// The user of the identity: by card number when one is given, else by staff
// number and password.
Supervisor identify(PosDatabase& db, const rt::Value& user, bool byCard)
{
    const rt::Value group(text(user.get(QStringLiteral("hotelGroupId"))));
    const rt::Value hotel(text(user.get(QStringLiteral("hotelId"))));
    if (byCard) {
        const QString card = text(user.get(QStringLiteral("cardno")));
        const auto r = db.query(QStringLiteral("SELECT code FROM user WHERE hotel_group_id = ? AND hotel_id = ? AND "
                                               "cardno = ? AND cardno <> ''"),
                                {group, hotel, rt::Value(card)});
        if (card.isEmpty() || r.rows.empty())
            return {QString(), QStringLiteral("卡号无效,请重新刷卡")};
        return {text(r.rows[0][0]), QString()};
    }
    const QString code = text(user.get(QStringLiteral("code")));
    const auto r = db.query(QStringLiteral("SELECT code, password FROM user WHERE hotel_group_id = ? AND hotel_id = ? "
                                           "AND code = ?"),
                            {group, hotel, rt::Value(code)});
    if (code.isEmpty() || r.rows.empty() || text(r.rows[0][1]) != text(user.get(QStringLiteral("password"))))
        return {QString(), QStringLiteral("工号或密码错误")};
    return {text(r.rows[0][0]), QString()};
}

struct Role {
    rt::Decimal fullDsc, singleDsc, quotaEnt, quotaDsc;
    QString flag, mode;
};

std::optional<Role> roleOf(PosDatabase& db, const QString& userCode)
{
    const auto r = db.query(QStringLiteral("SELECT r.full_dsc, r.single_dsc, r.flag, r.quota_ent, r.quota_dsc, r.mode "
                                           "FROM pos_role_discounts r JOIN pos_role_discounts_user u ON "
                                           "u.hotel_group_id = r.hotel_group_id AND u.hotel_id = r.hotel_id AND "
                                           "u.role_code = r.code WHERE u.user_code = ?"),
                            {rt::Value(userCode)});
    if (r.rows.empty())
        return std::nullopt;
    const auto& row = r.rows[0];
    return Role{dec(row[0]), dec(row[1]), dec(row[3]), dec(row[4]), text(row[2]), text(row[5])};
}

// The line of that id, open or placed: its table, or "" when there is none.
QString lineTable(PosDatabase& db, const rt::Value& id)
{
    for (const QString& table : {QStringLiteral("pos_detail"), QStringLiteral("pos_order")})
        if (!db.query(QStringLiteral("SELECT id FROM %1 WHERE id = ?").arg(table), {id}).rows.empty())
            return table;
    return QString();
}

rt::Value decide(PosServer& s, const PosServer::Call& c)
{
    PosDatabase& db = s.db();
    const QString flag = text(c.arg(2));
    if (flag.size() != 2 || !QStringLiteral("1234").contains(flag[0]) || !QStringLiteral("01").contains(flag[1]))
        fail(QStringLiteral("check flag ") + flag);
    const Supervisor who = identify(db, c.arg(3), flag[1] == QLatin1Char('1'));
    if (!who.refusal.isEmpty())
        return str(who.refusal);
    const auto role = roleOf(db, who.code);
    if (!role)
        return str(QStringLiteral("该用户没有折扣权限"));
    const QString dsc = text(c.arg(4)), amount5 = text(c.arg(5));
    const QChar kind = flag[0];
    if (kind == QLatin1Char('3')) {
        const QString category = amount5;
        const rt::Decimal quota = category == QLatin1String("ENT")   ? role->quotaEnt
                                  : category == QLatin1String("DSC") ? role->quotaDsc
                                                                     : rt::Decimal::nan();
        if (quota.isNaN())
            return str(QStringLiteral("付款类别错误"));
        const rt::Decimal earlier = dec(c.arg(0).get(QStringLiteral("amount")));
        const rt::Decimal amount = dec(c.arg(4));
        if (amount.isNaN() || earlier.isNaN())
            fail(QStringLiteral("金额错误"));
        if (earlier + amount > quota)
            return str(QStringLiteral("授权人款待额度不足,剩余额度:") + (quota - earlier).toFixed(2));
        return str(kApproved + QLatin1Char(',') + who.code);
    }
    if (kind == QLatin1Char('2')) {
        const QString table = lineTable(db, c.arg(1));
        if (table.isEmpty())
            fail(QStringLiteral("line not found"));
        const rt::Decimal rate = rateOf(amount5);
        const rt::Decimal off = dec(c.arg(4));
        const bool within = role->flag == QLatin1String("0") ? off <= role->singleDsc : rate >= role->singleDsc;
        if (!within)
            return str(QStringLiteral("授权人折扣权限不足"));
        db.exec(QStringLiteral("UPDATE %1 SET amount5 = ?, dsc = ? WHERE id = ?").arg(table),
                {rt::Value((kOne - rate).toFixed(2)), rt::Value(off.toFixed(2)), c.arg(1)});
        return str(kApproved);
    }
    // kinds 1 (a bill header) and 4 (bills by account): a whole-bill rate
    const rt::Decimal rate = rateOf(dsc);
    if (rate < role->fullDsc)
        return str(QStringLiteral("授权人折扣权限不足,最低折扣:") + role->fullDsc.toFixed(2));
    const QStringList targets = kind == QLatin1Char('4') ? accounts(amount5)
                                                         : QStringList{text(c.arg(0).get(QStringLiteral("accnt")))};
    for (const QString& a : targets)
        applyBillRate(db, a, rate, who.code, role->mode, who.code);
    return str(kApproved);
}

} // namespace

void installDiscountHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    // (accounts, mode code): the mode of those bills; a mode with a rate of
    // its own gives each bill that rate as a whole-bill discount
    s.setHandler(master, QStringLiteral("updatePosMode"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString mode = text(c.arg(1));
        for (const QString& a : accounts(text(c.arg(0)))) {
            const auto m = bills::master(s.db(), a);
            if (!m)
                fail(QStringLiteral("bill not found"));
            s.db().exec(QStringLiteral("UPDATE pos_master SET mode = ? WHERE accnt = ?"), {rt::Value(mode), rt::Value(a)});
            const rt::Decimal rate = dec(s.db().scalar(
                QStringLiteral("SELECT rate FROM pos_mode_rate WHERE hotel_group_id = ? AND hotel_id = ? AND code = ?"),
                {m->get(QStringLiteral("hotelGroupId")), m->get(QStringLiteral("hotelId")), rt::Value(mode)}));
            if (!rate.isNaN())
                applyBillRate(s.db(), a, rate, text(m->get(QStringLiteral("reason"))), mode,
                              caller(s, c).userCode);
        }
        return str(QStringLiteral("1"));
    });
    // (accounts, payable rate, reason, mode code)
    s.setHandler(master, QStringLiteral("updatePosDec"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Decimal rate = rateOf(text(c.arg(1)));
        const QString user = caller(s, c).userCode;
        for (const QString& a : accounts(text(c.arg(0))))
            applyBillRate(s.db(), a, rate, text(c.arg(2)), text(c.arg(3)), user);
        return str(QStringLiteral("1"));
    });

    s.setHandler(QStringLiteral("posRoleDiscountsFacade"), QStringLiteral("updatePosMasterByPosRole"),
                 [&s](const PosServer::Call& c) { return decide(s, c); });

    // (user, right): the user holds the right (or "*") and the right may be
    // lent; the authorisation is logged
    s.setHandler(QStringLiteral("posSystemFacade"), QStringLiteral("saveLogAndAuthorization"),
                 [&s](const PosServer::Call& c) -> rt::Value {
                     PosDatabase& db = s.db();
                     const rt::Value user = c.arg(0);
                     const bool byCard = !text(user.get(QStringLiteral("cardno"))).isEmpty();
                     const Supervisor who = identify(db, user, byCard);
                     if (!who.refusal.isEmpty())
                         return str(who.refusal);
                     const QString right = text(c.arg(1));
                     const auto def = db.query(QStringLiteral("SELECT auth_flag FROM user_pos_auth WHERE code = ?"),
                                               {rt::Value(right)});
                     if (def.rows.empty() || !text(def.rows[0][0]).startsWith(QLatin1Char('1')))
                         return str(QStringLiteral("该权限不允许授权"));
                     const auto held = db.query(QStringLiteral("SELECT id FROM user_pos_auth_user_auth WHERE "
                                                               "user_code = ? AND auth_code IN (?, '*')"),
                                                {rt::Value(who.code), rt::Value(right)});
                     if (held.rows.empty())
                         return str(QStringLiteral("授权人没有此权限"));
                     db.insertRow(QStringLiteral("pos_authorization_log"),
                                  {{QStringLiteral("hotel_group_id"), rt::Value(text(user.get(QStringLiteral("hotelGroupId"))))},
                                   {QStringLiteral("hotel_id"), rt::Value(text(user.get(QStringLiteral("hotelId"))))},
                                   {QStringLiteral("user_code"), rt::Value(who.code)},
                                   {QStringLiteral("operator_code"), rt::Value(caller(s, c).userCode)},
                                   {QStringLiteral("auth_code"), rt::Value(right)}});
                     return str(kApproved);
                 });
}

} // namespace fake::destinations
