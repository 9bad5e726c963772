#include "view/settingview/SoldOutItems.h"

#include "runtime/value/Object.h"

#include <QHash>

namespace views::soldout {

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

void applyLimits(const std::shared_ptr<rt::Array>& items, const std::shared_ptr<rt::Array>& rows)
{
    if (!items || !rows || rows->length() == 0)
        return;
    QHash<QString, QString> limits;
    for (const rt::Value& r : rows->items()) {
        const auto cells = r.asArray();
        if (!cells || cells->length() < 2)
            continue;
        limits.insert(text(cells->at(0)), text(cells->at(1)));
    }
    for (const rt::Value& v : items->items()) {
        auto item = v.asObject();
        if (!item)
            continue;
        const auto it = limits.constFind(text(item->get(QStringLiteral("code"))));
        if (it == limits.constEnd())
            continue;
        item->set(QStringLiteral("itemNum"), rt::Value(*it));
        item->set(QStringLiteral("itemClear"), rt::Value(true));
    }
}

std::shared_ptr<rt::Array> filter(const std::shared_ptr<rt::Array>& items, int status)
{
    auto out = rt::Array::make();
    if (!items)
        return out;
    for (const rt::Value& v : items->items()) {
        const bool limited = v.get(QStringLiteral("itemClear")).toBool();
        const double left = rt::Value(text(v.get(QStringLiteral("itemNum")))).toNumber();
        bool shown = true;
        if (status == 0)
            shown = limited;
        else if (status == 1)
            shown = limited && left == 0;
        else if (status == 2)
            shown = limited && left < 3 && left != 0;
        if (shown)
            out->push(v);
    }
    return out;
}

std::shared_ptr<rt::Array> search(const std::shared_ptr<rt::Array>& items, const QString& key)
{
    if (!items || key.isEmpty())
        return items ? items : rt::Array::make();
    auto out = rt::Array::make();
    const QString k = key.toLower();
    for (const rt::Value& v : items->items()) {
        for (const char* field : {"helpcode", "code", "descript"})
            if (text(v.get(QString::fromLatin1(field))).toLower().contains(k)) {
                out->push(v);
                break;
            }
    }
    return out;
}

} // namespace views::soldout
