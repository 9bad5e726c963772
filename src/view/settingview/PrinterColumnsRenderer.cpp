/*
 * Creates one cell per column, then refills them from the row's data at every commitProperties.
 * Cell i belongs to column i, so the number and order of both must stay equal.
 */
#include "view/settingview/PrinterColumnsRenderer.h"

namespace views {

PrinterColumnsRenderer::PrinterColumnsRenderer(const PrinterColumns& columns) : m_columns(columns)
{
    setWidth(400);
    setHeight(40);
}

void PrinterColumnsRenderer::createChildren()
{
    TabularRow::createChildren();
    // the cells themselves take presses
    addCells(m_columns.size(), {.takesPointer = true});
}

void PrinterColumnsRenderer::commitProperties()
{
    TabularRow::commitProperties();
    // Bounded by the cells, so nothing is written while none exist.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        showCell(i, printerColumnText(m_columns[i], m_data, m_index));
}

void PrinterColumnsRenderer::layoutCells(double width, double height)
{
    layoutPrinterColumns(m_columns, cellPointers(), width, height);
}

} // namespace views
