/*
 * Fills a tile picker with full table rows and moves one bill to the row chosen. The loaded rows
 * stay whole in m_base, and a search only hands the list a narrower array, so each new key
 * searches everything again. The opener's three public fields must be set before load and confirm
 * read them.
 */
#include "view/tableselectview/TableSelectViewChangeTableView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "entity/TableMapRow.h"
#include "renderer/FreeTableTileRenderer.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "service/TableMapQuery.h"
#include "view/tableselectview/TableSession.h"

namespace views {

// Starts with an empty array so that a search made before the rows arrive has something to walk.
TableSelectViewChangeTableView::TableSelectViewChangeTableView()
    : TablePickerPanel(ruvo::ComponentClass::of<widgets::FreeTableTileRenderer>())
    , m_base(rt::Array::make())
{
}

void TableSelectViewChangeTableView::load()
{
    // The answer can come after the panel is gone; the expired token is then the sign not to touch
    // this.
    std::weak_ptr<int> alive = aliveToken();
    TableMapQuery::load(TableMapQuery::forChangeTable(tableSession(), currentPcocde),
                        [this, alive](std::vector<model::TableMapRow> rows) {
                            if (alive.expired())
                                return;
                            m_base = rt::Array::make();
                            for (const auto& row : rows)
                                m_base->push(rt::Value(row.cells()));
                            // An index kept from the previous rows would point at a different
                            // table in the new ones.
                            tableList()->setSelectedIndex(-1);
                            tableList()->setDataProvider(m_base);
                        });
}

void TableSelectViewChangeTableView::search(const QString& key)
{
    auto kept = rt::Array::make();
    const QString k = key.toLower();
    for (const rt::Value& item : m_base->items()) {
        const model::TableMapRow row(item);
        // Case is ignored and either text may match: key "a1" keeps a table with code "A12".
        if (k.isEmpty() || row.tableCode().toLower().contains(k) || row.tableDescript().toLower().contains(k))
            kept->push(item);
    }
    tableList()->setSelectedIndex(-1);
    tableList()->setSelectedIndices(std::make_shared<std::vector<int>>());
    tableList()->setDataProvider(key.isEmpty() ? m_base : kept);
}

void TableSelectViewChangeTableView::confirm()
{
    const rt::Value chosen = tableList()->selectedItem();
    // Rows are arrays, so anything else means that no tile is selected and nothing is sent.
    if (!chosen.asArray())
        return;
    const QString to = model::TableMapRow(chosen).tableCode();
    // Copied because the answer needs the bill even when the panel, and with it accnt, no longer
    // exists.
    const QString bill = accnt;
    std::weak_ptr<int> alive = aliveToken();
    PosMasterFacade::updateTableNoByAccnt(
        bizDateText(), bill, UserManager::getCashier(), oldTableNo, to, [this, alive, bill](rt::ResultEvent& e) {
            const rt::Value& answer = e.result();
            widgets::CusAlert::show(answer.isNullOrUndefined() ? QString() : answer.toString(),
                                    QStringLiteral("提示信息"));
            // Stands before the token check on purpose of order: it uses the captured bill and no
            // member, so the follow-up request goes out even if the panel was closed while
            // waiting.
            PosMasterFacade::updatePosAccntSyncByPosMasterChanged(UserManager::getHotelGroupId(),
                                                                  UserManager::getHotelId(), bill);
            if (alive.expired())
                return;
            dispatchEvent(std::make_shared<rt::Event>(CHANGE_TABLE));
            close();
        });
}

} // namespace views
