// sysOptionFacadeService: one option by catalog and item.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installSysOptionFacade(PosServer& s)
{
    const QString opt = QStringLiteral("sysOptionFacadeService");
    auto option = [&s](const PosServer::Call& c) -> rt::Value {
        // Several rows can carry the same catalog and item; ordering by id with LIMIT 1 makes the
        // lowest id win on each call, where the order would otherwise be up to the database.
        auto o = s.db().record(kEntity + QStringLiteral("SysOption"),
                               QStringLiteral("SELECT * FROM sys_option WHERE catalog = ? AND item = ? ORDER BY id LIMIT 1"),
                               {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))});
        return o ? rt::Value(o) : rt::Value::null();
    };
    // Both operation names answer through the same lambda, so a change to the query reaches both.
    s.setHandler(opt, QStringLiteral("findSysOptionByCatalogItem"), option);
    s.setHandler(opt, QStringLiteral("findSysOptionByCatalogItem1"), option);
}

} // namespace fake::destinations
