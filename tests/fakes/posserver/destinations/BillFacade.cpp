// billFacadeService: the printers of the bill codes per workstation
// (bill_printer) and bills rendered as PDF.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/value/ByteArray.h"

namespace fake::destinations {

using namespace kit;

namespace {

// A one-page PDF naming the bill code and the bill's account.
QByteArray renderedBill(const QString& billCode, const QString& accnt)
{
    const QByteArray text = "(" + billCode.toLatin1() + " " + accnt.toLatin1() + ")";
    return "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
           "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
           "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 227 300]/Contents 4 0 R>>endobj\n"
           "4 0 obj<</Length " + QByteArray::number(text.size() + 20) + ">>stream\nBT 10 280 Td " + text +
           " Tj ET\nendstream endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
}

} // namespace

void installBillFacade(PosServer& s)
{
    const QString bill = QStringLiteral("billFacadeService");
    // (station code, bill code) -> {printer1, printer2}, or nothing.
    s.setHandler(bill, QStringLiteral("getBillPrinterByBillCode"), [&s](const PosServer::Call& c) -> rt::Value {
        const auto r = s.db().query(QStringLiteral("SELECT printer1, printer2 FROM bill_printer WHERE station_code = ? "
                                                   "AND bill_code = ? ORDER BY id LIMIT 1"),
                                    {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))});
        if (r.rows.empty())
            return rt::Value::null();
        return anon({{"printer1", r.rows[0][0]}, {"printer2", r.rows[0][1]}});
    });
    // (billDataId, billCode, listMetaCode, filterSql, params, laguage) ->
    // ROResult with the PDF's bytes.
    s.setHandler(bill, QStringLiteral("getPdfFormat"), [](const PosServer::Call& c) -> rt::Value {
        const rt::Value params = c.arg(4);
        const QString accnt = params.isObject() ? text(params.get(QStringLiteral("accnt"))) : QString();
        auto ro = rt::Object::make(QStringLiteral("com.zarvelle.util.ROResult"));
        ro->set(QStringLiteral("result"), rt::Value(rt::ByteArray::make(renderedBill(text(c.arg(1)), accnt))));
        return rt::Value(ro);
    });
}

} // namespace fake::destinations
