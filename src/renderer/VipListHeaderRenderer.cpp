/*
 * Builds one header cell per entry of kVipListColumns and lays them out from the same table.
 * createChildren fills m_cells in table order, and updateDisplayList relies on that when it uses
 * one index for both.
 */
#include "renderer/VipListHeaderRenderer.h"

#include "renderer/RendererItemHeader.h"
#include "renderer/VipListColumns.h"

namespace widgets {

VipListHeaderRenderer::VipListHeaderRenderer()
{
    setWidth(400);
    setHeight(35);
}

VipListHeaderRenderer::~VipListHeaderRenderer() = default;

void VipListHeaderRenderer::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (const auto& c : kVipListColumns) {
        auto cell = rt::make<RendererItemHeader>();
        // Leaves mouse events to the header instead of the single cell.
        cell->setMouseEnabled(false);
        cell->setLabel(QString::fromUtf8(c.title));
        addChild(cell);
        m_cells.push_back(cell);
    }
}

QStringList VipListHeaderRenderer::shownTitles() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void VipListHeaderRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setX(kVipListColumns[i].left);
        m_cells[i]->setY(0);
        // The last column has width 0 in the table and takes the rest: 400 - 280 = 120 at the
        // default width.
        m_cells[i]->setWidth(vipColumnWidth(kVipListColumns[i], width()));
        m_cells[i]->setHeight(height());
    }
}

} // namespace widgets
