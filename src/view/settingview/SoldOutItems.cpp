/*
 * Works on plain item arrays: applyLimits writes the marks itemClear and itemNum into the items,
 * and filter reads those marks, so it has to run after applyLimits. The search is independent of
 * the marks and scans one joined text instead of visiting the fields item by item. Results hold
 * the same item values as the input, in the input's order.
 */
#include "view/settingview/SoldOutItems.h"

#include "runtime/value/Object.h"

#include <QHash>

#include <algorithm>

namespace views::soldout {

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

void applyLimits(const std::shared_ptr<rt::Array>& items, const std::shared_ptr<rt::Array>& rows)
{
    if (!items || !rows || rows->length() == 0)
        return;
    QHash<QString, QString> limits;
    for (const rt::Value& r : rows->items()) {
        const auto cells = r.asArray();
        // A row without both columns is skipped, so the cell reads below stay in range.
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
        // The item itself is changed, so whoever shares it sees the mark. Items without a limit
        // row are left as they are, including marks from an earlier call.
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
        // The quantity is kept as text, so it is turned into a number here. For status 2 a
        // quantity of "2" is shown, "0" and "3" are not.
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

namespace {
// between the fields of an item and between items: a key holding either matches nothing
constexpr char16_t kField = u'\x1f';
constexpr char16_t kItem = u'\x1e';
} // namespace

SearchIndex searchIndex(const std::shared_ptr<rt::Array>& items)
{
    SearchIndex index;
    if (!items)
        return index;
    index.starts.reserve(items->length() + 1);
    for (const rt::Value& v : items->items()) {
        index.starts.push_back(index.text.size());
        index.text += text(v.get(QStringLiteral("helpcode"))).toLower();
        index.text += QChar(kField);
        index.text += text(v.get(QStringLiteral("code"))).toLower();
        index.text += QChar(kField);
        index.text += text(v.get(QStringLiteral("descript"))).toLower();
        index.text += QChar(kItem);
    }
    // One entry past the last item marks the end of the text, so starts[i + 1] exists for every
    // item i. An item "ab", "1", "X" gives 7 characters with its separators, hence starts 0 and 7.
    index.starts.push_back(index.text.size());
    return index;
}

std::shared_ptr<rt::Array> search(const std::shared_ptr<rt::Array>& items, const QString& key,
                                  const SearchIndex* index)
{
    // An empty key returns the caller's own array, not a copy.
    if (!items || key.isEmpty())
        return items ? items : rt::Array::make();
    SearchIndex made;
    // Only the length is compared, so a caller passing an index has to rebuild it whenever the
    // items' texts or order change.
    if (!index || index->starts.size() != items->length() + 1) {
        made = searchIndex(items);
        index = &made;
    }
    auto out = rt::Array::make();
    // Without this test a key containing a separator could match across two fields or two items.
    if (key.contains(QChar(kField)) || key.contains(QChar(kItem)))
        return out;
    const QString k = key.toLower();
    // matches come in text order, so the item holding one is found by walking
    // on from the last: the whole search stays linear in the items
    const auto& starts = index->starts;
    const auto& all = items->items();
    std::vector<rt::Value> found;
    std::size_t item = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = index->text.indexOf(k, from);
        if (at < 0)
            break;
        while (starts[item + 1] <= at)
            ++item;
        found.push_back(all[item]);
        // Going on at the next item's start adds an item once, however often the key occurs in it.
        // After the last item this is the end of the text, where a non-empty key finds nothing and
        // the loop stops.
        from = starts[item + 1];
        ++item;
    }
    out->items() = std::move(found);
    return out;
}

} // namespace views::soldout
