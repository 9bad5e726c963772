// posSycFacade: the audit flag of the POS server registration.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installPosSycFacade(PosServer& s)
{
    const QString syc = QStringLiteral("posSycFacade");
    // (url, server code, user, doType): the registration of that code and
    // address takes the flag ("1"); an unknown registration is refused in words.
    s.setHandler(syc, QStringLiteral("updatePosServerRegisterAuditFlag"), [&s](const PosServer::Call& c) -> rt::Value {
        const int changed = s.db().exec(QStringLiteral("UPDATE pos_ip SET audit_flag = ? WHERE code = ? AND server_ip = ?"),
                                        {rt::Value(text(c.arg(3))), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(0)))});
        return changed > 0 ? QStringLiteral("1") : QStringLiteral("服务注册不存在");
    });
}

} // namespace fake::destinations
