/*
 * Puts a cancel icon into the last column of a payment row and turns a press on it into an event
 * that carries the row's line.
 */
#include "renderer/PayDetailInfoListRenderer.h"

#include "component/CancelItem.h"

namespace widgets {

void PayDetailInfoListRenderer::createChildren()
{
    DetailColumnsRenderer::createChildren();
    m_cancel = rt::make<CancelItem>();
    m_cancel->addEventListener(CANCEL_ITEM_EVENT, [this](rt::Event&) {
        // A place without a line sends nothing.
        if (m_data.isObject())
            dispatchEvent(std::make_shared<PayDetailCancelEvent>(m_data));
    });
    addChild(m_cancel);
    // The last text cell stays in m_cells but is hidden, as columnCells gives its place to the
    // icon.
    if (!m_cells.empty())
        m_cells.back()->setVisible(false);
}

void PayDetailInfoListRenderer::commitProperties()
{
    DetailColumnsRenderer::commitProperties();
    m_cancel->setShowPic(m_data.isObject());
}

std::vector<ruvo::UIComponent*> PayDetailInfoListRenderer::columnCells() const
{
    // The list holds plain pointers; m_cancel keeps ownership of the icon.
    auto cells = DetailColumnsRenderer::columnCells();
    // the icon takes the place of the last, untitled column
    if (!cells.empty())
        cells.back() = m_cancel.get();
    return cells;
}

} // namespace widgets
