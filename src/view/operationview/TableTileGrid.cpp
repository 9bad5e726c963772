/*
 * Shows a paged list of table tiles above a pager strip and fills it from a table-map query or
 * from rows the caller passes in. load() stores what it receives in m_kept, so a caller can narrow
 * those rows and hand a subset to show() without a new query. The list and the pager exist once
 * createChildren() has run, and show(), chosen() and clearChoice() rely on that.
 */
#include "view/operationview/TableTileGrid.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "renderer/TableListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"

#include <algorithm>

namespace views {

TableTileGrid::TableTileGrid(int columns, int rows) : m_columns(columns), m_rows(rows), m_kept(rt::Array::make()) {}

TableTileGrid::~TableTileGrid() = default;

void TableTileGrid::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<TableListRenderer>());
    m_list->setColumns(m_columns);
    m_list->setRows(m_rows);
    m_list->setGap(6);
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);
}

void TableTileGrid::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (m_list) {
        m_list->setWidth(width());
        m_list->setHeight(std::max(0.0, height() - kPagerHeight));
    }
    if (m_pager) {
        m_pager->setX(std::max(0.0, width() - m_pager->width()));
        // Centres the pager in its strip: at height 300 with a pager 30 high, y is 260 + 5 = 265.
        m_pager->setY(height() - kPagerHeight + (kPagerHeight - m_pager->height()) / 2);
    }
}

void TableTileGrid::load(const TableMapQuery& q, std::function<void()> loaded)
{
    std::weak_ptr<int> alive = m_alive;
    TableMapQuery::load(q, [this, alive, loaded = std::move(loaded)](std::vector<model::TableMapRow> rows) {
        // The callback holds a plain this, so a reply that arrives after the grid is destroyed
        // must stop here, before it touches a member.
        if (alive.expired())
            return;
        // A new array is filled instead of emptying the old one, which the list or a caller of
        // keptRows() may still hold.
        m_kept = rt::Array::make();
        for (const auto& row : rows)
            m_kept->push(rt::Value(row.cells()));
        m_list->setDataProvider(m_kept);
        if (loaded)
            loaded();
    });
}

void TableTileGrid::show(const std::shared_ptr<rt::Array>& rows)
{
    // Cleared before the rows change, so that an index chosen in the old rows cannot pick a
    // different table in the new ones.
    clearChoice();
    m_list->setDataProvider(rows);
}

rt::Value TableTileGrid::chosen() const
{
    return m_list->selectedItem();
}

void TableTileGrid::clearChoice()
{
    m_list->setSelectedIndex(-1);
    m_list->setSelectedIndices(std::make_shared<std::vector<int>>());
}

} // namespace views
