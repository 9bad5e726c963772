/*
 * Turns a query answer, whose values are known only by position, into records with named fields
 * that the printer columns can look up.
 */
#include "view/settingview/PrinterRow.h"

#include "runtime/value/QueryRows.h"

namespace views {

std::shared_ptr<PrinterRow> PrinterRow::fromColumns(const rt::Value& row)
{
    auto r = std::make_shared<PrinterRow>();
    const auto cols = rt::QueryRows::cells(row);
    auto col = [&](std::size_t i) {
        // A row that is too short and an undefined value both end as null, so readers meet one
        // form of missing.
        const rt::Value v = i < cols->length() ? cols->at(i) : rt::Value::null();
        return v.isUndefined() ? rt::Value::null() : v;
    };
    // The positions follow the query, not the screen: printServer is 5 and sta is 6, while the
    // printer tab shows them the other way round.
    r->setCode(col(0));
    r->setDescript(col(1));
    r->setIpAddr(col(2));
    r->setPrintMode(col(3));
    r->setPrinterType(col(4));
    r->setPrintServer(col(5));
    r->setSta(col(6));
    r->setModifyUser(col(7));
    r->setModifyDatetime(col(8));
    return r;
}

std::shared_ptr<rt::Array> PrinterRow::fromAnswer(const rt::Value& answer)
{
    auto out = rt::Array::make();
    for (const rt::Value& row : rt::QueryRows::rows(answer)->items())
        out->push(rt::Value(fromColumns(row)));
    return out;
}

} // namespace views
