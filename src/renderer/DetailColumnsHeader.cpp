#include "renderer/DetailColumnsHeader.h"

namespace widgets {

DetailColumnsHeader::DetailColumnsHeader(const DetailColumns& columns) : m_columns(columns)
{
    setWidth(740);
    setHeight(35);
}

void DetailColumnsHeader::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (const auto& col : m_columns) {
        auto c = rt::make<RendererItemHeader>();
        c->setLabel(col.title);
        c->setMouseChildren(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

QStringList DetailColumnsHeader::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void DetailColumnsHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    layoutDetailColumns(m_columns, cells, width(), height());
}

} // namespace widgets
