/*
 * Makes one cell per column, refills the cells on each commit and lays them out through
 * columnCells, which a subclass can override.
 */
#include "renderer/DetailColumnsRenderer.h"

namespace widgets {

DetailColumnsRenderer::DetailColumnsRenderer(const DetailColumns& columns) : m_columns(columns)
{
    setWidth(740);
    setHeight(35);
}

void DetailColumnsRenderer::createChildren()
{
    TabularRow::createChildren();
    addCells(m_columns.size(), {.takesPointer = false});
}

void DetailColumnsRenderer::commitProperties()
{
    TabularRow::commitProperties();
    // The index serves both lists, so m_cells must not grow longer than m_columns.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        showCell(i, detailColumnText(m_columns[i], m_data));
}

std::vector<ruvo::UIComponent*> DetailColumnsRenderer::columnCells() const { return cellPointers(); }

void DetailColumnsRenderer::layoutCells(double width, double height)
{
    layoutDetailColumns(m_columns, columnCells(), width, height);
}

} // namespace widgets
