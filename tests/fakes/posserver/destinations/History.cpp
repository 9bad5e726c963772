// The electronic-invoice gateway (ferrowInvoiceFacade) and the generic list
// service (superFCommonFacadeService); the closed-day bills, the split of a
// bill, the kitchen tickets and the invoices by item of a bill.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// Rows as objects keyed by column name (NULL cells as null).
rt::Value keyedRows(const PosDatabase::Result& r)
{
    std::vector<rt::Value> out;
    out.reserve(r.rows.size());
    for (const auto& row : r.rows) {
        auto o = rt::Object::make();
        for (int i = 0; i < r.columns.size(); ++i) o->set(r.columns.at(i), row[std::size_t(i)]);
        out.emplace_back(o);
    }
    return rt::Value::array(std::move(out));
}

rt::Value titleRow(const PosDatabase::Row& r)
{
    return anon({{"customerName", r[0]},
                 {"customerTaxpayerId", r[1]},
                 {"customerAddress", r[2]},
                 {"customerPhone", r[3]},
                 {"customerBank", r[4]},
                 {"customerBankAccount", r[5]}});
}

} // namespace

void installHistoryHandlers(PosServer& s)
{
    const QString ferrow = QStringLiteral("ferrowInvoiceFacade");
    const QString common = QStringLiteral("superFCommonFacadeService");

    // (type, condition): the invoice titles whose taxpayer id ("tax") or
    // company name ("companyName") contains the condition
    s.setHandler(ferrow, QStringLiteral("postInvoiceDataByCondition"), [&s](const PosServer::Call& c) {
        const QString type = text(c.arg(0));
        QString column;
        if (type == QLatin1String("tax")) column = QStringLiteral("customer_taxpayer_id");
        else if (type == QLatin1String("companyName")) column = QStringLiteral("customer_name");
        else fail(QStringLiteral("未知的查询类型 ") + type);
        const QString key = text(c.arg(1));
        std::vector<rt::Value> out;
        if (key.isEmpty()) return rt::Value::array(std::move(out));
        for (const auto& r : s.db()
                                 .query(QStringLiteral("SELECT customer_name, customer_taxpayer_id, customer_address, "
                                                       "customer_phone, customer_bank, customer_bank_account FROM "
                                                       "ferrow_invoice_title WHERE INSTR(IFNULL(%1, ''), ?) > 0 ORDER BY id")
                                            .arg(column),
                                        {rt::Value(key)})
                                 .rows)
            out.push_back(titleRow(r));
        return rt::Value::array(std::move(out));
    });

    // (sql): the rows of the statement, each an object keyed by column
    s.setHandler(common, QStringLiteral("listBySql"), [&s](const PosServer::Call& c) {
        return keyedRows(s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Query));
    });
}

} // namespace fake::destinations
