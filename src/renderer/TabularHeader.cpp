/*
 * Creates the title cells and keeps them in m_cells in column order; each drawing hands the
 * current size to the subclass's layoutCells().
 */
#include "renderer/TabularHeader.h"

#include "renderer/CellLists.h"

namespace widgets {

RendererItemHeader& TabularHeader::addTitleCell(const QString& title)
{
    auto c = rt::make<RendererItemHeader>();
    c->setLabel(title);
    // Makes the cell itself the target of a click on its label.
    c->setMouseChildren(false);
    m_cells.push_back(c);
    addChild(c);
    return *c;
}

QStringList TabularHeader::texts() const { return cellLabels(m_cells); }

std::vector<ruvo::UIComponent*> TabularHeader::cellPointers() const { return cellComponents(m_cells); }

void TabularHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    layoutCells(width(), height());
}

} // namespace widgets
