// The quick cashier's bills: a header saved with its member card keeps the
// card's salesman (code and name) as well.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

void installQuickCashierHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");
    const PosServer::Handler save = s.handler(master, QStringLiteral("updatePosMasterInfo"));
    s.setHandler(master, QStringLiteral("updatePosMasterInfo"), [&s, save](const PosServer::Call& c) -> rt::Value {
        const rt::Value answer = save(c);
        const rt::Value pm = c.arg(0);
        s.db().exec(QStringLiteral("UPDATE pos_master SET saleid = ?, saleinfo = ? WHERE accnt = ?"),
                    {rt::Value(text(pm.get(QStringLiteral("saleid")))), rt::Value(text(pm.get(QStringLiteral("saleinfo")))),
                     rt::Value(text(pm.get(QStringLiteral("accnt"))))});
        return answer;
    });
}

} // namespace fake::destinations
