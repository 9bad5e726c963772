/*
 * Offers the free tables for one reservation and writes the picked one into it. The opener's data
 * supplies the shift and outlet for the query and the id for the update, so it has to be set
 * before load() and confirm() run. showTables keeps the full rows in m_base, and search() filters
 * those without a new query.
 */
#include "view/tableselectview/pages/TableSelectViewResTableView.h"

#include "component/AppPageList.h"
#include "entity/TableMapRow.h"
#include "renderer/TableListRenderer.h"
#include "runtime/core/Trace.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosSystemFacade.h"
#include "service/TableMapQuery.h"
#include "view/tableselectview/TableSession.h"
#include "view/tableselectview/pages/ReserveListData.h"

namespace views {

// m_base starts as an empty array and not as null, so a search before the first answer runs over
// no rows.
TableSelectViewResTableView::TableSelectViewResTableView()
    : TablePickerPanel(ruvo::ComponentClass::of<TableListRenderer>())
    , m_base(rt::Array::make())
{
}

namespace {

TableMapQuery freeTablesQuery(const std::shared_ptr<rt::Object>& data)
{
    const rt::Value row(data);
    return TableMapQuery::forReservationTables(tableSession(), reservelist::text(row, QStringLiteral("shift")),
                                               reservelist::text(row, QStringLiteral("pccode")));
}

} // namespace

void TableSelectViewResTableView::load()
{
    std::weak_ptr<int> alive = aliveToken();
    TableMapQuery::load(freeTablesQuery(data), [this, alive](std::vector<model::TableMapRow> rows) {
        if (!alive.expired())
            showTables(rows);
    });
}

void TableSelectViewResTableView::loadResult(const rt::Value& answer)
{
    // The rows pass through kept() of the same query that load() sends. An answer that cannot be
    // read leaves the present tiles alone.
    if (auto read = model::readTableMapRows(answer))
        showTables(freeTablesQuery(data).kept(std::move(*read)));
}

void TableSelectViewResTableView::showTables(const std::vector<model::TableMapRow>& rows)
{
    // A new array is made, so one already handed out by freeTables() keeps its rows.
    m_base = rt::Array::make();
    for (const auto& r : rows)
        m_base->push(rt::Value(r.cells()));
    tableList()->setSelectedIndex(-1);
    tableList()->setDataProvider(m_base);
}

void TableSelectViewResTableView::search(const QString& key)
{
    auto kept = rt::Array::make();
    const QString k = key.toLower();
    for (const rt::Value& item : m_base->items()) {
        const model::TableMapRow r(item);
        // Code or description may match: "a1" finds the table "A12".
        if (k.isEmpty() || r.tableCode().toLower().contains(k) || r.tableDescript().toLower().contains(k))
            kept->push(item);
    }
    tableList()->setSelectedIndex(-1);
    tableList()->setDataProvider(key.isEmpty() ? m_base : kept);
}

void TableSelectViewResTableView::confirm()
{
    const rt::Value chosen = tableList()->selectedItem();
    // Each tile's item is an array of cells, so anything else means that no table is chosen.
    if (!chosen.asArray())
        return;
    const QString sql =
        reservelist::assignTableSql(model::TableMapRow(chosen).tableCode(), reservelist::text(rt::Value(data), QStringLiteral("id")));
    // an id that is no number: nothing is written and the picker stays
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("reservation table: the reservation id is no number; nothing is sent"));
        return;
    }
    PosSystemFacade::updateDataBySql(sql);
    dispatchEvent(std::make_shared<rt::Event>(RES_TABLE_EVENT));
    close();
}

} // namespace views
