#include "view/operationview/OpenerFieldTable.h"

#include "runtime/value/Array.h"

namespace views {

bool OpenerFieldTable::set(const QString& name, const rt::Value& value) const
{
    const auto it = m_fields.find(name);
    if (it == m_fields.end())
        return false;
    it->second(value);
    return true;
}

bool OpenerFieldTable::run(const QString& name) const
{
    const auto it = m_operations.find(name);
    if (it == m_operations.end())
        return false;
    it->second();
    return true;
}

QString OpenerFieldTable::textOf(const rt::Value& v)
{
    return v.isNullOrUndefined() ? QString() : v.toString();
}

QStringList OpenerFieldTable::textsOf(const rt::Value& v)
{
    QStringList out;
    if (const auto a = v.asArray())
        for (const rt::Value& item : a->items())
            out << textOf(item);
    return out;
}

} // namespace views
