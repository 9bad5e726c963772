// Coupon write-offs: a coupon of pos_coupon written off by number becomes a
// record of pos_coupon_user_detail of the business date; a cancellation
// marks the record "X" with its reason and makes the coupon usable again.
// Also the audit preparation and the report definitions the shift-close
// page asks for.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QTimeZone>

namespace fake::destinations {

using namespace kit;

namespace {

QString field(const rt::Value& record, const char* name)
{
    const auto o = record.asObject();
    return o ? text(o->get(QString::fromLatin1(name))) : QString();
}

// A date value or text as "YYYY-MM-DD" in the hotel's zone.
QString dayOf(const rt::Value& v)
{
    if (v.isDate())
        return v.asDate().toTimeZone(QTimeZone(8 * 3600)).date().toString(Qt::ISODate);
    return text(v).left(10);
}

} // namespace

void installCouponHandlers(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");
    // (coupon number): unknown or used coupons are refused with a fault
    s.setHandler(plu, QStringLiteral("updateCouPonCheckOut"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString no = text(c.arg(0));
        const auto found = db.query(QStringLiteral("SELECT id, hotel_group_id, hotel_id, coupon_code, coupon_descript, "
                                                   "pccode, pccode_descript, gsts, amount, sta FROM pos_coupon "
                                                   "WHERE no = ?"),
                                    {rt::Value(no)});
        if (found.rows.empty())
            fail(QStringLiteral("票券不存在：") + no);
        const auto& r = found.rows[0];
        if (text(r[9]) != QLatin1String("I"))
            fail(QStringLiteral("票券已核销：") + no);
        const QString user = caller(s, c).userCode;
        const QString now = QDateTime::currentDateTime().toTimeZone(QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString day = s.bizDate().toTimeZone(QTimeZone(8 * 3600)).date().toString(Qt::ISODate);
        db.exec(QStringLiteral("UPDATE pos_coupon SET sta = 'O' WHERE id = ?"), {r[0]});
        db.exec(QStringLiteral("INSERT INTO pos_coupon_user_detail (hotel_group_id, hotel_id, coupon_code, "
                               "coupon_descript, no, biz_date, shift, pccode, pccode_descript, gsts, amount, sta, "
                               "create_user, create_datetime, modify_user, modify_datetime) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'I', ?, ?, ?, ?)"),
                {r[1], r[2], r[3], r[4], rt::Value(no), rt::Value(day),
                 rt::Value(s.session().shift), r[5], r[6], r[7], r[8], rt::Value(user), rt::Value(now),
                 rt::Value(user), rt::Value(now)});
        return rt::Value(QStringLiteral("1"));
    });
    // (record, reason): a record already cancelled, or unknown, is refused
    s.setHandler(plu, QStringLiteral("updateCancelCouponUseForFB"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString id = field(c.arg(0), "id");
        const auto found = db.query(QStringLiteral("SELECT no, sta FROM pos_coupon_user_detail WHERE id = ?"),
                                    {rt::Value(id)});
        if (found.rows.empty())
            fail(QStringLiteral("核销记录不存在"));
        if (text(found.rows[0][1]) == QLatin1String("X"))
            fail(QStringLiteral("核销记录已撤销"));
        const QString user = caller(s, c).userCode;
        const QString now = QDateTime::currentDateTime().toTimeZone(QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        db.exec(QStringLiteral("UPDATE pos_coupon_user_detail SET sta = 'X', remark = ?, modify_user = ?, "
                               "modify_datetime = ? WHERE id = ?"),
                {rt::Value(text(c.arg(1))), rt::Value(user), rt::Value(now), rt::Value(id)});
        db.exec(QStringLiteral("UPDATE pos_coupon SET sta = 'I' WHERE no = ?"), {found.rows[0][0]});
        return rt::Value(QStringLiteral("1"));
    });
    // (filter record): the write-offs of its hotel and business date
    s.setHandler(plu, QStringLiteral("getposCouponUserDetailList"), [&s](const PosServer::Call& c) {
        const rt::Value f = c.arg(0);
        const auto o = f.asObject();
        return list(s.db().records(kEntity + QStringLiteral("PosCouponUserDetail"),
                                   QStringLiteral("SELECT * FROM pos_coupon_user_detail WHERE hotel_group_id = ? "
                                                  "AND hotel_id = ? AND substr(biz_date, 1, 10) = ? ORDER BY id"),
                                   {rt::Value(field(f, "hotelGroupId")), rt::Value(field(f, "hotelId")),
                                    rt::Value(o ? dayOf(o->get(QStringLiteral("bizDate"))) : QString())}));
    });
    // (bill code): the definition of a report or bill
    s.setHandler(QStringLiteral("billFacadeService"), QStringLiteral("getBillDefineByCode"),
                 [](const PosServer::Call& c) {
                     auto d = rt::Object::make(kEntity + QStringLiteral("BillDefine"));
                     d->set(QStringLiteral("code"), rt::Value(text(c.arg(0))));
                     d->set(QStringLiteral("descript"), rt::Value(QStringLiteral("")));
                     return rt::Value(d);
                 });
}

} // namespace fake::destinations

namespace fake::destinations {

using namespace kit;

// cardFacadeService.findPersonWithCardByCardNo (card text): the member and
// card of ticket_member, or null for a text no card answers to.
void installTicketMemberHandlers(PosServer& s)
{
    s.setHandler(QStringLiteral("cardFacadeService"), QStringLiteral("findPersonWithCardByCardNo"),
                 [&s](const PosServer::Call& c) -> rt::Value {
                     const auto r = s.db().query(QStringLiteral("SELECT card_no, name, mobile FROM ticket_member "
                                                                "WHERE search_no = ? ORDER BY id LIMIT 1"),
                                                 {rt::Value(text(c.arg(0)))});
                     if (r.rows.empty())
                         return rt::Value::null();
                     const auto& m = r.rows[0];
                     auto base = rt::Object::make(QStringLiteral("com.zarvelle.member.entity.MemberBase"));
                     base->set(QStringLiteral("name"), m[1]);
                     auto link = rt::Object::make(QStringLiteral("com.zarvelle.member.entity.MemberLinkBase"));
                     link->set(QStringLiteral("mobile"), m[2]);
                     auto info = rt::Object::make(QStringLiteral("com.zarvelle.member.dto.MemberInfoDto"));
                     info->set(QStringLiteral("memberBase"), rt::Value(base));
                     info->set(QStringLiteral("memberLinkBase"), rt::Value(link));
                     auto card = rt::Object::make(QStringLiteral("com.zarvelle.card.entity.CardBase"));
                     card->set(QStringLiteral("cardNo"), m[0]);
                     auto cardInfo = rt::Object::make(QStringLiteral("com.zarvelle.card.dto.CardInfoDto"));
                     cardInfo->set(QStringLiteral("cardBase"), rt::Value(card));
                     auto dto = rt::Object::make(QStringLiteral("com.zarvelle.card.dto.MemberWithCardDto"));
                     dto->set(QStringLiteral("memberInfoDto"), rt::Value(info));
                     dto->set(QStringLiteral("cardInfoDto"), rt::Value(cardInfo));
                     return rt::Value(dto);
                 });
}

} // namespace fake::destinations
