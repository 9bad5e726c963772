/*
 * Keeps a row's text cells in column order and paints the ground behind them. Selection affects
 * both: the ground in updateDisplayList() and the text colour in showCell(), which the subclass
 * calls to fill the cells. addCells() must run first, since showCell() needs an existing column.
 */
#include "renderer/TabularRow.h"

#include "renderer/CellLists.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

void TabularRow::addCells(std::size_t count, const CellStyle& style)
{
    for (std::size_t i = 0; i < count; ++i) {
        auto c = rt::make<RendererItem>();
        c->setMouseChildren(false);
        if (!style.takesPointer)
            c->setMouseEnabled(false);
        if (style.fontSize > 0)
            c->setFontSize(style.fontSize);
        m_cells.push_back(c);
        addChild(c);
    }
}

void TabularRow::showCell(std::size_t column, const QString& text, unsigned color)
{
    m_cells[column]->setLabel(text);
    m_cells[column]->setColor(m_selected ? 0xFFFFFF : color);
}

void TabularRow::setSelected(bool v)
{
    if (v == m_selected)
        return;
    ThemedItemRenderer::setSelected(v);
    // The text colour is set in showCell(), so the subclass has to fill its cells again, not
    // merely repaint, for the texts to change colour.
    invalidateProperties();
}

QStringList TabularRow::texts() const { return cellLabels(m_cells); }

std::vector<ruvo::UIComponent*> TabularRow::cellPointers() const { return cellComponents(m_cells); }

void TabularRow::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillArea(m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_WHITE);
    // the foot line is the row's last pixel row, filled: the same pixels as
    // a one-pixel stroke along it, without the stroker's per-pixel blending
    auto& g = graphics();
    g.beginFill(Theme::DEFAULT_COLOR_GRAY, 1);
    g.drawRect(0, height() - 1, width(), 1);
    g.endFill();
    // The cells get one pixel less, so a height of 36 leaves them 35 and the foot line stays
    // uncovered.
    layoutCells(width(), height() - 1);
}

} // namespace widgets
