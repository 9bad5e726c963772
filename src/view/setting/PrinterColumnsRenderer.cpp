/*
 * Shows one list row as a line of cells, one per column. createChildren makes the cells in column
 * order, commitProperties fills in their texts and text colour, and updateDisplayList paints the
 * background and places them. All three pair cells with columns by index.
 */
#include "view/setting/PrinterColumnsRenderer.h"

#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace views {

PrinterColumnsRenderer::PrinterColumnsRenderer(const PrinterColumns& columns) : m_columns(columns)
{
    setWidth(400);
    setHeight(40);
}

void PrinterColumnsRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        auto c = rt::make<widgets::RendererItem>();
        c->setMouseChildren(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

void PrinterColumnsRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setLabel(printerColumnText(m_columns[i], m_data, m_index));
        m_cells[i]->setColor(m_selected ? 0xFFFFFF : 0x000000);
    }
}

void PrinterColumnsRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    ThemedItemRenderer::setSelected(v);
    // The text colour is set in commitProperties, so a change of selection has to schedule that
    // step again.
    invalidateProperties();
}

QStringList PrinterColumnsRenderer::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void PrinterColumnsRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(m_selected ? widgets::Theme::THEME_COLOR_BLUE : widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    // Half a pixel up, the one pixel wide line covers exactly the bottom pixel row of the cell.
    g.moveTo(0, height() - 0.5);
    g.lineTo(width(), height() - 0.5);
    g.lineStyle();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    // One pixel less in height keeps the cells off the separator line.
    layoutPrinterColumns(m_columns, cells, width(), height() - 1);
}

} // namespace views
