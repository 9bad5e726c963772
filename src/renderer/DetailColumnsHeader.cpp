/*
 * Makes one title cell per column and lays them out with the same layoutDetailColumns the rows
 * use, so titles stand over their values.
 */
#include "renderer/DetailColumnsHeader.h"

namespace widgets {

DetailColumnsHeader::DetailColumnsHeader(const DetailColumns& columns) : m_columns(columns)
{
    setWidth(740);
    setHeight(35);
}

void DetailColumnsHeader::createChildren()
{
    TabularHeader::createChildren();
    for (const auto& col : m_columns)
        addTitleCell(col.title);
}

void DetailColumnsHeader::layoutCells(double width, double height)
{
    layoutDetailColumns(m_columns, cellPointers(), width, height);
}

} // namespace widgets
