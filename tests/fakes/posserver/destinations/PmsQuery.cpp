// The property-management query's own lookups (posMasterFacade): the folios
// linked to a folio (sharers, the room's other guests, a group's master)
// with their relation, the hotel's own member cards without an outlet
// filter, and a card's catering sales of one year.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

const QString kCardColumns = QStringLiteral(
    "member_id, card_id, card_no, card_descript, sta, point_balance, amount, pos_mode, pos_mode_descript, saldid, "
    "salesdescript, card_type, card_type_des, card_level, card_level_des, remark");

} // namespace

void installPmsQueryHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");

    // (folio account): the folios linked to it, in the order the front desk
    // linked them; a folio without links, or an unknown one, has none
    s.setHandler(master, QStringLiteral("getPosFoFkLinkByGuestIdDto"), [&s](const PosServer::Call& c) {
        return list(s.db().records(
            QString(),
            QStringLiteral("SELECT l.relation, f.accnt, f.rmno, f.name, f.amount, f.credit, f.sta, f.remark, f.co_msg "
                           "FROM pms_folio_link l JOIN pms_folio m ON m.accnt = l.master_accnt "
                           "JOIN pms_folio f ON f.accnt = l.accnt AND f.hotel_id = m.hotel_id "
                           "WHERE l.master_accnt = ? ORDER BY l.list_order, l.id"),
            {rt::Value(text(c.arg(0)))}));
    });
    // (key): the hotel's own cards whose number, description or member id
    // holds the key, of any state and outlet
    s.setHandler(master, QStringLiteral("getCardFkList"), [&s](const PosServer::Call& c) {
        const QString key = text(c.arg(0));
        return list(s.db().records(
            QString(),
            QStringLiteral("SELECT %1 FROM member_card WHERE INSTR(IFNULL(card_no, ''), ?1) > 0 OR "
                           "INSTR(IFNULL(card_descript, ''), ?1) > 0 OR INSTR(IFNULL(member_id, ''), ?1) > 0 ORDER BY id")
                .arg(kCardColumns),
            {rt::Value(key)}));
    });
    // (card id, year): the card's catering sales of that year; nothing for a
    // year without sales
    s.setHandler(master, QStringLiteral("getCardYearSaleInfo"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString year = text(c.arg(1)).trimmed();
        bool number = false;
        year.toInt(&number);
        if (!number)
            fail(QStringLiteral("年份不合法"));
        auto r = s.db().record(QString(),
                               QStringLiteral("SELECT fb_charge_ttl AS fbChargeTtl, fb_charge AS fbCharge, "
                                              "fb_charge_surplus AS fbChargesurplus FROM pms_card_year_sale "
                                              "WHERE card_id = ? AND year = ? ORDER BY id LIMIT 1"),
                               {rt::Value(text(c.arg(0))), rt::Value(year)});
        return r ? rt::Value(r) : rt::Value::null();
    });
}

} // namespace fake::destinations
