/*
 * Browses the cached menu by category and by search key. A timer started in the constructor fills
 * the categories and then the dishes; choosing a category calls getPluAll, which sets m_base, and
 * doSearch filters that base without changing it. Both paths end in show, which puts the result in
 * the grid. A tap on a dish just raises FOOD_CHANGED, and the listener reads the dish from
 * foodList.
 */
#include "view/tableselectview/OrderViewSelectViewOfflineView.h"

#include "component/AppPageList.h"
#include "renderer/CookBookListOffLineRenderer.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "util/cache/PosIpUtil.h"

namespace views {

namespace {
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
} // namespace

OrderViewSelectViewOfflineView::OrderViewSelectViewOfflineView() : m_base(rt::Array::make())
{
    // The timer can outlive the view; the weak reference lets the callback notice this before it
    // touches a member.
    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (alive.expired())
            return;
        getSortAll();
        getPluAll(QString());
    }, kLoadDelayMs);
}

void OrderViewSelectViewOfflineView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // a tap on the chosen dish keeps it chosen, so it is staged again
    m_lists.build(*this, ruvo::ComponentClass::of<widgets::CookBookListOffLineRenderer>(), 4, 10,
                  [this] { getPluAll(text(categoryList->selectedItem().get(QStringLiteral("code")))); },
                  [this] { dispatchEvent(std::make_shared<rt::Event>(FOOD_CHANGED)); });
    // The public pointers share the lists owned by m_lists and are null until this point, which is
    // why getSortAll and show test them.
    categoryList = m_lists.column;
    foodList = m_lists.grid;
    foodList->setRequestSelection(true);
}

void OrderViewSelectViewOfflineView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    m_lists.layout(*this);
}

void OrderViewSelectViewOfflineView::getSortAll()
{
    auto column = rt::Array::make();
    auto all = rt::Object::make();
    all->set(QStringLiteral("code"), rt::Value(QString()));
    all->set(QStringLiteral("descript"), rt::Value(QStringLiteral("所有")));
    column->push(rt::Value(all));
    // Without cached categories the column still has its "所有" row.
    if (auto sorts = PosIpUtil::getPosSortAll())
        for (const rt::Value& s : sorts->items())
            column->push(s);
    if (!categoryList)
        return;
    categoryList->setDataProvider(column);
    categoryList->setSelectedIndex(0);
}

void OrderViewSelectViewOfflineView::getPluAll(const QString& sort)
{
    auto dishes = PosIpUtil::getPosPluAllByCode(sort);
    // m_base is never left null, because doSearch walks it without a test. Loading a category also
    // ends a running search.
    m_base = dishes ? dishes : rt::Array::make();
    show(m_base);
}

void OrderViewSelectViewOfflineView::doSearch(const QString& key)
{
    if (key.isEmpty()) {
        show(m_base);
        return;
    }
    const QString k = key.toLower();
    auto kept = rt::Array::make();
    for (const rt::Value& d : m_base->items())
        for (const char* field : {"helpcode", "code", "descript"})
            if (text(d.get(QString::fromLatin1(field))).toLower().contains(k)) {
                kept->push(d);
                // One matching field is enough; without the break a dish whose code and name both
                // hold the key would be listed twice.
                break;
            }
    show(kept);
}

void OrderViewSelectViewOfflineView::show(const std::shared_ptr<rt::Array>& dishes)
{
    if (!foodList)
        return;
    // The old index belongs to the previous dishes and would point at another one in the new list.
    foodList->setSelectedIndex(-1);
    foodList->setDataProvider(dishes);
}

} // namespace views
