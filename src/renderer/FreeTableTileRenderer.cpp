/*
 * Reads m_data as a table-map row on each commit and passes its texts and the two free-table
 * colours to TableTileCell.
 */
#include "renderer/FreeTableTileRenderer.h"

#include "entity/TableMapRow.h"
#include "theme/Theme.h"

namespace widgets {

void FreeTableTileRenderer::commitProperties()
{
    TableTileCell::commitProperties();
    const model::TableMapRow row(m_data);
    setTexts(row.tableCode(), row.tableDescript());
    setColours(Theme::TABLE_STATUS_TABLE_FREE_BLUE, Theme::TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE);
}

} // namespace widgets
