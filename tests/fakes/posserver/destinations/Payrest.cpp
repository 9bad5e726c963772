// The deposits of a reservation and the customer firm's coupons as the
// checkout meets them: the open deposits a reservation holds (asked on a
// cloud deployment directly, otherwise through the hotel system, which
// answers the same list), and the coupon a number names.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// (PosPay filter): the deposits of the reservation `accnt` in the hotel of
// the filter, in the state asked for (every state when none is), in the
// order they were taken.
rt::Value deposits(PosServer& s, const PosServer::Call& c)
{
    const rt::Value f = c.arg(0);
    if (!f.isObject()) fail(QStringLiteral("查询条件为空"));
    const QString sta = text(f.get(QStringLiteral("sta")));
    return list(s.db().records(kEntity + QStringLiteral("PosPay"),
                               QStringLiteral("SELECT * FROM pos_pay WHERE hotel_group_id = ? AND hotel_id = ? AND accnt = ? "
                                              "AND (? = '' OR sta = ?) ORDER BY id"),
                               {rt::Value(text(f.get(QStringLiteral("hotelGroupId")))),
                                rt::Value(text(f.get(QStringLiteral("hotelId")))),
                                rt::Value(text(f.get(QStringLiteral("accnt")))), rt::Value(sta), rt::Value(sta)}));
}

} // namespace

void installPayrestHandlers(PosServer& s)
{
    const QString res = QStringLiteral("posResFacade");
    const QString master = QStringLiteral("posMasterFacade");

    s.setHandler(res, QStringLiteral("getResPayList"), [&s](const PosServer::Call& c) { return deposits(s, c); });
    s.setHandler(res, QStringLiteral("getResPayRemoteList"), [&s](const PosServer::Call& c) { return deposits(s, c); });

    // (coupon number): the coupon rows of that number, as the coupon system
    // answers them; none for a number it does not know.
    s.setHandler(master, QStringLiteral("getBreloxCouPonInfo"), [&s](const PosServer::Call& c) -> rt::Value {
        const auto found = s.db().query(QStringLiteral("SELECT status, code, coupon_name, cycle_type, price, start_time, "
                                                       "end_time, secret_code FROM brelox_coupon WHERE coupon_no = ? ORDER BY id"),
                                        {rt::Value(text(c.arg(0)).trimmed())});
        std::vector<rt::Value> rows;
        for (const auto& r : found.rows)
            rows.push_back(anon({{"status", r[0]}, {"code", r[1]}, {"couponName", r[2]}, {"cycleType", r[3]},
                                 {"price", r[4]}, {"start", r[5]}, {"end", r[6]}, {"secretCode", r[7]}}));
        return rt::Value::array(std::move(rows));
    });
}

} // namespace fake::destinations
