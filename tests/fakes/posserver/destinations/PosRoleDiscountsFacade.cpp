// posRoleDiscountsFacade: role discounts (none granted by the seed).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

// Answers every role discount query, whatever its arguments, with a newly made PosRoleDiscounts
// record on which no field is set, without using the database or the session.
void installPosRoleDiscountsFacade(PosServer& s)
{
    const QString role = QStringLiteral("posRoleDiscountsFacade");
    s.setHandler(role, QStringLiteral("getPosRoleDiscountsFromRpos"), [](const PosServer::Call&) {
        auto r = rt::Object::make(kEntity + QStringLiteral("PosRoleDiscounts"));
        r->setDynamic(false);
        return rt::Value(r);
    });
}

} // namespace fake::destinations
