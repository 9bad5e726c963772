// posTableFacade: shifts, outlets, table types and workstations.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// Code-base entries of one parent as plain {code, descript} rows.
rt::Value codeRows(PosDatabase& db, const QString& parent)
{
    // The cast sorts list_order by number: as text "10" would come before "9". Entries with equal
    // numbers follow their code.
    std::vector<rt::Value> out;
    for (const auto& r : db.query(QStringLiteral("SELECT code, descript FROM code_base WHERE parent_code = ? "
                                                 "ORDER BY CAST(list_order AS INTEGER), code"),
                                  {rt::Value(parent)})
                             .rows)
        out.push_back(anon({{"code", r[0]}, {"descript", r[1]}}));
    return rt::Value::array(std::move(out));
}

} // namespace

// The handlers reach the database, the session and the business date through the captured s, which
// therefore has to outlive them.
void installPosTableFacade(PosServer& s)
{
    const QString table = QStringLiteral("posTableFacade");
    s.setHandler(table, QStringLiteral("getCashierData"),
                 [&s](const PosServer::Call&) { return codeRows(s.db(), QStringLiteral("pos_shift")); });
    s.setHandler(table, QStringLiteral("setCashier"), [&s](const PosServer::Call& c) {
        // The shift is kept in the server's session, where it replaces the one chosen before. The
        // text is taken as sent, without a check against the pos_shift codes that getCashierData
        // offers.
        s.session().shift = text(c.arg(0));
        return rt::Value(s.bizDate());
    });
    // One handler serves both outlet operations, so they answer the same full list ordered by
    // code, and a change here alters both. The call's arguments are ignored.
    auto outlets = [&s](const PosServer::Call&) {
        return list(s.db().records(kEntity + QStringLiteral("PosPccode"),
                                   QStringLiteral("SELECT * FROM pos_pccode ORDER BY code")));
    };
    s.setHandler(table, QStringLiteral("getPosPccode"), outlets);
    s.setHandler(table, QStringLiteral("getPosPccodeAll"), outlets);
    s.setHandler(table, QStringLiteral("getTableType"),
                 [&s](const PosServer::Call&) { return codeRows(s.db(), QStringLiteral("pos_table_type")); });
    // The whole table is answered, without a filter by hotel or caller.
    s.setHandler(table, QStringLiteral("getWorkStation"), [&s](const PosServer::Call&) {
        return list(s.db().records(kEntity + QStringLiteral("WorkStation"),
                                   QStringLiteral("SELECT * FROM work_station ORDER BY id")));
    });
}

} // namespace fake::destinations
