/*
 * Shows one scan payment by making a cell for each entry of scan::columns() and filling it from
 * scan::rowTexts at the same index. The cells are made once, and commitProperties rewrites them
 * from m_data and m_index.
 */
#include "view/pmsview/ScanListRenderer.h"

#include "renderer/RendererItemForIndicate.h"
#include "view/pmsview/ScanColumns.h"

namespace views {

ScanListRenderer::ScanListRenderer()
{
    setWidth(760);
    setHeight(45);
}

void ScanListRenderer::createChildren()
{
    TabularRow::createChildren();
    for (std::size_t i = 0; i < scan::columns().size(); ++i) {
        std::shared_ptr<widgets::RendererItem> c;
        // The two status columns get indicator cells; their texts still come from statusLabel,
        // like "成功".
        if (i == scan::PAY_COLUMN || i == scan::ACCOUNT_COLUMN)
            c = rt::make<widgets::RendererItemForIndicate>();
        else
            c = rt::make<widgets::RendererItem>();
        c->setMouseChildren(false);
        c->setMouseEnabled(false);
        c->setFontSize(12);
        m_cells.push_back(c);
        addChild(c);
    }
}

void ScanListRenderer::commitProperties()
{
    TabularRow::commitProperties();
    const QStringList t = scan::rowTexts(m_data, m_index);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        QString shown = t.value(int(i));
        // the status cells of a row without a record show no picture
        if ((i == scan::PAY_COLUMN || i == scan::ACCOUNT_COLUMN) && !m_data.asObject())
            shown.clear();
        // Index 4 is the amount column, the only one whose colour depends on the record. It must
        // follow if the columns are reordered.
        showCell(i, shown, i == 4 ? scan::amountColour(m_data) : 0x000000);
    }
}

void ScanListRenderer::layoutCells(double width, double height) { scan::layout(cellPointers(), width, height); }

} // namespace views
