/*
 * Expands and collapses child rows inside a flat list. Choosing a row with a "child" entry
 * rebuilds the shown rows from oldData, so at most one row is expanded by a rebuild; other rows
 * pass their change event on.
 */
#include "component/ListSupportLevel.h"

#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/value/Object.h"

namespace widgets {

ListSupportLevel::ListSupportLevel()
{
    setItemRendererClass(ruvo::ComponentClass::of<ruvo::DefaultItemRenderer>());
    setLabelField(QStringLiteral("descript"));
    // The high priority lets onChange() run early enough to stop the event before ordinary
    // listeners see it.
    addEventListener(ruvo::UIEvent::CHANGE, this, &ListSupportLevel::onChange, false, 1000000);
}

void ListSupportLevel::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    oldData = v;
    // onChange() calls this base setter directly, so oldData keeps the unexpanded rows.
    ruvo::PageList::setDataProvider(v);
}

void ListSupportLevel::onChange(rt::Event& e)
{
    const rt::Value row = selectedItem();
    auto o = row.asObject();
    if (!o || !o->has(QStringLiteral("child")))
        return;
    e.stopImmediatePropagation();
    if (!oldData)
        return;
    if (currentOpenItem == row) {
        currentOpenItem = rt::Value();
        ruvo::PageList::setDataProvider(rt::Array::make(oldData->items()));
        return;
    }
    auto shown = rt::Array::make();
    for (const auto& item : oldData->items()) {
        shown->push(item);
        // Rows A, B, C with B chosen, holding x and y, become A, B, x, y, C.
        if (item == row) {
            if (auto kids = o->get(QStringLiteral("child")).asArray())
                for (const auto& k : kids->items())
                    shown->push(k.deepCopy());
        }
    }
    currentOpenItem = row;
    ruvo::PageList::setDataProvider(shown);
}

} // namespace widgets
