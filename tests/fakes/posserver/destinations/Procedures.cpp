// The server procedures clients CALL, carried out on the test database.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Given.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

void needArgs(const std::vector<rt::Value>& args, std::size_t n, const char* name)
{
    if (args.size() != n)
        fail(QStringLiteral("Incorrect number of arguments for PROCEDURE %1; expected %2, got %3")
                 .arg(QLatin1String(name))
                 .arg(n)
                 .arg(args.size()));
}

} // namespace

void installProcedures(PosDatabase& db)
{
    // up_pos_order_mode_calc(group id, hotel id, bill number, discount mode,
    // dsc, srv): the bill takes the discount mode with its discount and
    // service values; each open line of the bill (pos_detail and pos_order,
    // state not "X") takes discount and service as that share of its amount
    // (dsc and srv are rates: 0.10 is ten per cent), and the header their
    // sums. What is given of a line stays free and bears no service charge:
    // the rates work on the rest.
    db.setProcedure(QStringLiteral("up_pos_order_mode_calc"), [](PosDatabase& d, const std::vector<rt::Value>& a) {
        needArgs(a, 6, "up_pos_order_mode_calc");
        const std::vector<rt::Value> bill{a[0], a[1], rt::Value(text(a[2]))};
        if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE hotel_group_id = ? AND hotel_id = ? AND accnt = ?"),
                     bill)
                .toInt() == 0)
            fail(QStringLiteral("up_pos_order_mode_calc: bill %1 not found").arg(text(a[2])));
        const rt::Decimal dsc = dec(a[4]);
        const rt::Decimal srv = dec(a[5]);
        if (dsc.isNaN() || srv.isNaN()) fail(QStringLiteral("up_pos_order_mode_calc: dsc and srv must be numbers"));
        rt::Decimal dscSum, srvSum;
        for (const char* table : {"pos_detail", "pos_order"}) {
            const auto lines = d.query(QStringLiteral("SELECT id, amount FROM %1 WHERE hotel_group_id = ? AND hotel_id = ? "
                                                      "AND accnt = ? AND IFNULL(sta,'') <> 'X'")
                                           .arg(QLatin1String(table)),
                                       bill);
            for (const auto& l : lines.rows) {
                const rt::Decimal amount = dec(l[1]).isNaN() ? rt::Decimal() : dec(l[1]);
                const rt::Decimal free = given::part(d, QLatin1String(table), l[0]);
                const rt::Decimal ld = given::discount(amount, free, dsc), ls = ((amount - free) * srv).round(2);
                dscSum += ld;
                srvSum += ls;
                d.exec(QStringLiteral("UPDATE %1 SET dsc = ?, srv = ? WHERE id = ?").arg(QLatin1String(table)),
                       {rt::Value(ld.toFixed(2)), rt::Value(ls.toFixed(2)), l[0]});
            }
        }
        d.exec(QStringLiteral("UPDATE pos_master SET mode = ?, dsc = ?, srv = ?, dscamount = ?, srvamount = ? "
                              "WHERE hotel_group_id = ? AND hotel_id = ? AND accnt = ?"),
               {rt::Value(text(a[3])), rt::Value(dsc.toFixed(2)), rt::Value(srv.toFixed(2)),
                rt::Value(dscSum.toFixed(2)), rt::Value(srvSum.toFixed(2)), a[0], a[1], rt::Value(text(a[2]))});
    });
}

} // namespace fake::destinations
