// The bill list's operations: the bill headers a client's list query
// selects, answered as bill records by column name.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installBillListHandlers(PosServer& s)
{
    // (SQL text): run as getDataBySql runs it; each row a PosMaster whose
    // fields are the columns of the same names
    s.setHandler(QStringLiteral("posResFacade"), QStringLiteral("getMasterList"), [&s](const PosServer::Call& c) {
        const PosDatabase::Result r = s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Query);
        std::vector<std::shared_ptr<rt::Object>> out;
        for (std::size_t i = 0; i < r.rows.size(); ++i)
            out.push_back(PosDatabase::toRecord(kEntity + QStringLiteral("PosMaster"), r, i));
        return list(out);
    });
}

} // namespace fake::destinations
