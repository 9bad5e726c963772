/*
 * Shows one card record as a row of text cells. createChildren makes a cell per kVipListColumns
 * entry, commitProperties writes the labels, and updateDisplayList paints the row and places the
 * cells; the shared index ties each cell to its table entry.
 */
#include "renderer/VipListRenderer.h"

#include "renderer/ListCellSupport.h"
#include "renderer/RendererItem.h"
#include "renderer/VipListColumns.h"
#include "runtime/value/Object.h"

namespace widgets {

VipListRenderer::VipListRenderer()
{
    setWidth(400);
    setHeight(35);
}

VipListRenderer::~VipListRenderer() = default;

void VipListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    for (std::size_t i = 0; i < kVipListColumns.size(); ++i) {
        auto cell = rt::make<RendererItem>();
        cell->setMouseEnabled(false);
        cell->setFontSize(12);
        addChild(cell);
        m_cells.push_back(cell);
    }
}

QStringList VipListRenderer::shownTexts() const
{
    // Reads the labels, so a new record appears here after the next commitProperties.
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void VipListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const QString field = QString::fromLatin1(kVipListColumns[i].field);
        QString shown;
        // A record that lacks the field fits neither case and gives an empty text, which also
        // clears what the cell showed before.
        if (hasField(m_data, field))
            shown = fieldText(m_data, field);
        else if (m_data.isString())
            shown = m_data.toString();
        m_cells[i]->setLabel(shown);
    }
    // setData asks for the properties phase alone, so the redraw is requested here.
    invalidateDisplayList();
}

void VipListRenderer::updateDisplayList()
{
    ThemedItemRenderer::updateDisplayList();
    fillSelected(graphics(), width(), height(), m_selected);
    // Drawn after the fill, so the line stays visible on a selected row.
    drawSeparator(graphics(), width(), height());
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setX(kVipListColumns[i].left);
        m_cells[i]->setY(0);
        m_cells[i]->setWidth(vipColumnWidth(kVipListColumns[i], width()));
        m_cells[i]->setHeight(height());
    }
}

} // namespace widgets
