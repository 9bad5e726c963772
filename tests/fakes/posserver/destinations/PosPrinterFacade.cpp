// posPrinterFacade: kitchen tickets (pos_dishcard).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

// Registers two handlers that share the pos_dishcard table through s.db(): one turns a filter
// record into a query, the other writes to the tickets it is given by id. As the update sets
// isprint to 'T', a later query that filters on another isprint value leaves those tickets out.
void installPosPrinterFacade(PosServer& s)
{
    const QString printer = QStringLiteral("posPrinterFacade");
    // the tickets matching the filter's non-empty scope, print flag, printer and bill
    s.setHandler(printer, QStringLiteral("getPosDishcardList"), [&s](const PosServer::Call& c) {
        static const char* const keys[] = {"hotelGroupId", "hotelId", "isprint", "printer", "accnt"};
        // The constant condition lets each filled field append its own " AND", and an empty filter
        // still gives a valid clause that selects every ticket.
        QString where = QStringLiteral("1 = 1");
        std::vector<rt::Value> params;
        for (const char* k : keys) {
            const QString want = text(c.arg(0).get(QString::fromLatin1(k)));
            if (want.isEmpty()) continue;
            where += QStringLiteral(" AND %1 = ?").arg(PosDatabase::columnOf(QString::fromLatin1(k)));
            params.emplace_back(want);
        }
        return list(s.db().records(kEntity + QStringLiteral("PosDishcard"),
                                   QStringLiteral("SELECT * FROM pos_dishcard WHERE %1 ORDER BY id").arg(where), params));
    });
    // the tickets sent (by id) are marked done: printed "T", cancelled "X"
    s.setHandler(printer, QStringLiteral("updatePosDishCardList"), [&s](const PosServer::Call& c) {
        // An argument that is not an array changes no ticket but is still answered with "1".
        if (auto items = c.arg(0).asArray())
            for (const rt::Value& v : items->items())
                s.db().exec(QStringLiteral("UPDATE pos_dishcard SET isprint = 'T', class1 = 'X' WHERE id = ?"),
                            {rt::Value(text(v.get(QStringLiteral("id"))))});
        return rt::Value(QStringLiteral("1"));
    });
}

} // namespace fake::destinations
