#include "renderer/TabularHeader.h"

namespace widgets {

RendererItemHeader& TabularHeader::addTitleCell(const QString& title)
{
    auto c = rt::make<RendererItemHeader>();
    c->setLabel(title);
    c->setMouseChildren(false);
    m_cells.push_back(c);
    addChild(c);
    return *c;
}

QStringList TabularHeader::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

std::vector<ruvo::UIComponent*> TabularHeader::cellPointers() const
{
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    return cells;
}

void TabularHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    layoutCells(width(), height());
}

} // namespace widgets
