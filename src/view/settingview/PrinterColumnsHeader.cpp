/*
 * Adds one title cell per column and lays the cells out with the same function as the rows, which
 * keeps each title above its values.
 */
#include "view/settingview/PrinterColumnsHeader.h"

namespace views {

PrinterColumnsHeader::PrinterColumnsHeader(const PrinterColumns& columns) : m_columns(columns)
{
    setWidth(400);
    setHeight(40);
}

void PrinterColumnsHeader::createChildren()
{
    TabularHeader::createChildren();
    for (const auto& col : m_columns)
        addTitleCell(col.title);
}

void PrinterColumnsHeader::layoutCells(double width, double height)
{
    layoutPrinterColumns(m_columns, cellPointers(), width, height);
}

} // namespace views
