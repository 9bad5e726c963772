// The fast-food counter's and the mall's bills: a bill opened without a
// table takes the last four characters of its account number as table
// number, and a quantity taken back from a line is booked exactly, never
// more than the line holds.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installFastFoodHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    const QString plu = QStringLiteral("posPluFacade");

    const PosServer::Handler open = s.handler(master, QStringLiteral("savePosMaster"));
    s.setHandler(master, QStringLiteral("savePosMaster"), [&s, open](const PosServer::Call& c) -> rt::Value {
        const rt::Value answer = open(c);
        const QString accnt = text(answer).section(QLatin1Char(','), 0, 0);
        if (accnt.size() > 2 && text(c.arg(0).get(QStringLiteral("tableno"))).isEmpty())
            s.db().exec(QStringLiteral("UPDATE pos_master SET tableno = ? WHERE accnt = ? AND IFNULL(tableno, '') = ''"),
                        {rt::Value(accnt.right(4)), rt::Value(accnt)});
        return answer;
    });

    // (bill, table, type, id, flag, quantity): a negative quantity books
    // the line as taken back by exactly that much, and never by more than it
    // holds; any other quantity as before.
    const PosServer::Handler change = s.handler(plu, QStringLiteral("updateCahngeNum"));
    s.setHandler(plu, QStringLiteral("updateCahngeNum"), [&s, change](const PosServer::Call& c) -> rt::Value {
        const rt::Decimal n = dec(c.arg(5));
        if (!n.isNaN() && n.isNegative()) {
            const QString table =
                text(c.arg(2)) == QLatin1String("1") ? QStringLiteral("pos_order") : QStringLiteral("pos_detail");
            const auto rows = s.db().query(QStringLiteral("SELECT number FROM ") + table + QStringLiteral(" WHERE id = ?"),
                                           {rt::Value(text(c.arg(3)))});
            if (!rows.rows.empty() && (rt::Decimal::parse(QStringLiteral("0")) - n) > dec(rows.rows[0][0]).abs())
                fail(QStringLiteral("退单数量不能超过点菜数量"));
        }
        return change(c);
    });
}

} // namespace fake::destinations
