// The special requests and preferences of a guest history profile, for one
// application ("POS" for the restaurant client), in the hotel's own order.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/value/Object.h"

namespace fake::destinations {

using namespace kit;

void installGuestSpecialsHandlers(PosServer& s)
{
    // (profile account, application type): code, descript, remark (absent when none)
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("getGuestSpecials"), [&s](const PosServer::Call& c) {
        const PosDatabase::Result r = s.db().query(
            QStringLiteral("SELECT code, descript, remark FROM guest_special WHERE profile_accnt = ? AND app_type = ? "
                           "ORDER BY list_order, id"),
            {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))});
        std::vector<std::shared_ptr<rt::Object>> out;
        for (const auto& row : r.rows) {
            auto o = rt::Object::make();
            for (int i = 0; i < r.columns.size(); ++i)
                if (!row[std::size_t(i)].isNullOrUndefined())
                    o->set(r.columns[i], rt::Value(text(row[std::size_t(i)])));
            out.push_back(o);
        }
        return list(out);
    });
}

} // namespace fake::destinations
