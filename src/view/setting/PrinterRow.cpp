/*
 * Turns an answer holding rows as plain lists of values into PrinterRow objects. fromAnswer walks
 * the rows and fromColumns assigns the values by position; both unwrap lists through answerList.
 */
#include "view/setting/PrinterRow.h"

#include "runtime/value/Collections.h"

namespace views {

// Accepts a bare array or a collection, whose source array is returned; anything else gives null,
// which callers must check.
std::shared_ptr<rt::Array> answerList(const rt::Value& answer)
{
    if (auto a = answer.asArray())
        return a;
    if (auto c = answer.as<rt::ArrayCollection>())
        return c->source();
    return nullptr;
}

std::shared_ptr<PrinterRow> PrinterRow::fromColumns(const rt::Value& row)
{
    auto r = std::make_shared<PrinterRow>();
    auto cols = answerList(row);
    if (!cols)
        return r;
    // A short row is allowed: a missing or undefined column is set as null.
    auto col = [&](std::size_t i) {
        const rt::Value v = i < cols->length() ? cols->at(i) : rt::Value::null();
        return v.isUndefined() ? rt::Value::null() : v;
    };
    r->setCode(col(0));
    r->setDescript(col(1));
    r->setIpAddr(col(2));
    r->setPrintMode(col(3));
    r->setPrinterType(col(4));
    // The positions follow the answer, not the screen: printServer comes before sta here.
    r->setPrintServer(col(5));
    r->setSta(col(6));
    r->setModifyUser(col(7));
    r->setModifyDatetime(col(8));
    return r;
}

std::shared_ptr<rt::Array> PrinterRow::fromAnswer(const rt::Value& answer)
{
    auto out = rt::Array::make();
    // An answer that is no list gives an empty array. A row that is no list still adds a
    // PrinterRow with nothing set.
    if (auto rows = answerList(answer))
        for (const rt::Value& row : rows->items())
            out->push(rt::Value(fromColumns(row)));
    return out;
}

} // namespace views
