/*
 * Reduces the different shapes of an answer to plain lists of rows and cells; firstValue chains
 * the two steps.
 */
#include "runtime/value/QueryRows.h"

#include "runtime/value/Collections.h"
#include "runtime/value/Object.h"

namespace rt {

std::shared_ptr<Array> QueryRows::rows(const Value& answer)
{
    // An array is returned itself, not copied, so changing the result changes the answer.
    auto list = answer.asArray();
    return list ? list : Array::make();
}

std::shared_ptr<Array> QueryRows::cells(const Value& row)
{
    if (auto list = row.asArray())
        return list;
    auto o = row.asObject();
    if (!o)
        return Array::make({row});
    // The proxy is opened first, so the columns come from the object it wraps.
    if (auto proxy = std::dynamic_pointer_cast<ObjectProxy>(o))
        o = proxy->object();
    auto out = Array::make();
    for (const QString& name : o->sealedMembers())
        out->push(o->get(name));
    for (const auto& [name, value] : o->dynamicMembers())
        out->push(value);
    return out;
}

Value QueryRows::firstValue(const Value& answer)
{
    const auto list = rows(answer);
    if (list->length() == 0)
        return Value();
    return cells(list->at(0))->at(0);
}

} // namespace rt
