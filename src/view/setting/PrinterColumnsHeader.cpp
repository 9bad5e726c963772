/*
 * Builds one title cell per column and spreads the cells over the header's width through
 * layoutPrinterColumns. createChildren adds the cells in column order, and the layout depends on
 * that order because it pairs cells with columns by index.
 */
#include "view/setting/PrinterColumnsHeader.h"

namespace views {

PrinterColumnsHeader::PrinterColumnsHeader(const PrinterColumns& columns) : m_columns(columns)
{
    setWidth(400);
    setHeight(40);
}

void PrinterColumnsHeader::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (const auto& col : m_columns) {
        auto c = rt::make<widgets::RendererItemHeader>();
        c->setLabel(col.title);
        c->setMouseChildren(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

QStringList PrinterColumnsHeader::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void PrinterColumnsHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    layoutPrinterColumns(m_columns, cells, width(), height());
}

} // namespace views
