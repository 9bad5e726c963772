#include "renderer/DetailColumnsRenderer.h"

#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

DetailColumnsRenderer::DetailColumnsRenderer(const DetailColumns& columns) : m_columns(columns)
{
    setWidth(740);
    setHeight(35);
}

void DetailColumnsRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        auto c = rt::make<RendererItem>();
        c->setMouseChildren(false);
        c->setMouseEnabled(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

void DetailColumnsRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setLabel(detailColumnText(m_columns[i], m_data));
        m_cells[i]->setColor(m_selected ? 0xFFFFFF : 0x000000);
    }
}

void DetailColumnsRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    ThemedItemRenderer::setSelected(v);
    invalidateProperties();
}

QStringList DetailColumnsRenderer::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

std::vector<ruvo::UIComponent*> DetailColumnsRenderer::columnCells() const
{
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    return cells;
}

void DetailColumnsRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.moveTo(0, height() - 0.5);
    g.lineTo(width(), height() - 0.5);
    g.lineStyle();
    layoutDetailColumns(m_columns, columnCells(), width(), height() - 1);
}

} // namespace widgets
