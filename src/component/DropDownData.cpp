#include "component/DropDownData.h"

#include "component/WidgetServices.h"
#include "runtime/value/Object.h"
#include "runtime/value/QueryRows.h"

namespace widgets {

std::shared_ptr<rt::Array> codeRowsFromResult(const rt::Value& rows)
{
    auto out = rt::Array::make();
    for (const auto& row : rt::QueryRows::rows(rows)->items()) {
        const auto cells = rt::QueryRows::cells(row);
        auto o = rt::Object::make();
        o->set(QStringLiteral("code"), cells->at(0));
        o->set(QStringLiteral("descript"), cells->at(1));
        out->push(rt::Value(o));
    }
    return out;
}

QString entryLabel(const rt::Value& entry, const QString& labelField)
{
    if (auto o = entry.asObject(); o && o->has(labelField))
        return o->get(labelField).toString();
    if (entry.isNumeric())
        return rt::Value::numberToString(entry.asNumber());
    return entry.toString();
}

void fetchRows(const QString& sql, const std::shared_ptr<bool>& alive,
               std::function<void(const rt::Value&)> onRows)
{
    std::weak_ptr<bool> weak = alive;
    WidgetServices::get().getDataBySql(
        sql,
        [weak, onRows = std::move(onRows)](const rt::Value& rows) {
            if (auto a = weak.lock(); a && *a)
                onRows(rows);
        },
        {});
}

rt::Value entryAt(const std::shared_ptr<rt::Array>& data, int i)
{
    if (!data || i < 0 || i >= int(data->length()))
        return rt::Value();
    return data->at(std::size_t(i));
}

std::vector<rt::Value> entriesAt(const std::shared_ptr<rt::Array>& data, const ruvo::IndexVector& indices)
{
    std::vector<rt::Value> out;
    if (!data || !indices)
        return out;
    for (int i : *indices)
        if (i >= 0 && i < int(data->length()))
            out.push_back(data->at(std::size_t(i)));
    return out;
}

} // namespace widgets
