// workStationStatusFacadeService: the workstation's description.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installWorkStationStatusFacade(PosServer& s)
{
    const QString ws = QStringLiteral("workStationStatusFacadeService");
    // (id, description, -, contact person, phone)
    s.setHandler(ws, QStringLiteral("updateWorkStationDescript"), [&s](const PosServer::Call& c) -> rt::Value {
        s.db().exec(QStringLiteral("UPDATE work_station SET descript = ? WHERE id = ?"),
                    {rt::Value(text(c.arg(1))), rt::Value(text(c.arg(0)))});
        return rt::Value();
    });
}

} // namespace fake::destinations
