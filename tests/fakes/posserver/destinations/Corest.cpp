// The order screen's linked-bills list (posMasterFacade.getPosLinkDtot):
// every line of the bill and of the bills linked with it, each row naming
// the bill and the table it belongs to.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The columns of a line as the order screen's line cell reads them, plus
// the bill's account and main table.
const QString kLineColumns = QStringLiteral(
    "l.id, l.accnt, m.tableno AS table_no, %1, l.descript, l.unit, l.number, l.price, l.amount, l.srv, l.dsc, "
    "l.orderno, l.flag, l.flag1, l.inumber, l.tnumber, l.anumber, l.cook");

} // namespace

void installCorestHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");

    // (accnt, table, business date): the lines of the bill's link group
    // (the bill alone when it is in none), bill by bill in account order,
    // sent lines first; cancelled lines are left out.
    s.setHandler(master, QStringLiteral("getPosLinkDtot"), [&s](const PosServer::Call& c) -> rt::Value {
        auto bill = bills::master(s.db(), text(c.arg(0)));
        if (!bill) fail(QStringLiteral("账单不存在"));
        const QString group = text(bill->get(QStringLiteral("pcrec")));
        const QString which = group.isEmpty() ? QStringLiteral("m.accnt = ?") : QStringLiteral("m.pcrec = ?");
        const rt::Value key(group.isEmpty() ? text(c.arg(0)) : group);
        const auto sent = s.db().records(
            QString(),
            QStringLiteral("SELECT %1 FROM pos_detail l JOIN pos_master m ON m.accnt = l.accnt WHERE %2 AND "
                           "IFNULL(l.sta, 'I') <> 'X' ORDER BY m.accnt, l.id")
                .arg(kLineColumns.arg(QStringLiteral("l.code")), which),
            {key});
        const auto unsent = s.db().records(
            QString(),
            QStringLiteral("SELECT %1 FROM pos_order l JOIN pos_master m ON m.accnt = l.accnt WHERE %2 "
                           "ORDER BY m.accnt, l.id")
                .arg(kLineColumns.arg(QStringLiteral("l.plu_code")), which),
            {key});
        std::vector<std::shared_ptr<rt::Object>> rows = sent;
        rows.insert(rows.end(), unsent.begin(), unsent.end());
        return list(rows);
    });
}

} // namespace fake::destinations
