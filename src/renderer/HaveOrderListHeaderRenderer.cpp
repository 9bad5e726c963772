/*
 * Builds four title cells and sets them on the column widths of HaveOrderListRenderer, so header
 * and rows stay aligned. Clicks on the first two cells are sent on as sort events from the header
 * itself, so a list listens to the header and not to its cells.
 */
#include "renderer/HaveOrderListHeaderRenderer.h"

#include "renderer/CellLists.h"
#include "renderer/HaveOrderListRenderer.h"
#include "renderer/RendererItemHeader.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

HaveOrderListHeaderRenderer::HaveOrderListHeaderRenderer()
{
    setWidth(100);
    setHeight(35);
}

void HaveOrderListHeaderRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    const QStringList labels{QStringLiteral("序号"), QStringLiteral("描述"), QStringLiteral("数量/单价"),
                             QStringLiteral("总额")};
    for (int i = 0; i < labels.size(); ++i) {
        auto c = rt::make<RendererItemHeader>();
        c->setLabel(labels[i]);
        c->setFontSize(12);
        // Only the first two titles sort; the others get no click listener.
        if (i < 2) {
            const QString type = i == 0 ? SORT_PLU_ID : SORT_PLU_DESCRIPT;
            // The type is captured by value because the local is gone by the time a click arrives.
            c->addEventListener(rt::MouseEvent::CLICK,
                                [this, type](rt::Event&) { dispatchEvent(std::make_shared<rt::Event>(type)); });
        }
        m_cells.push_back(c);
        addChild(c);
    }
}

QStringList HaveOrderListHeaderRenderer::labels() const { return cellLabels(m_cells); }

void HaveOrderListHeaderRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double h = height();
    // Left edges of the columns: 0, 40, 190 and 240. There is one entry per label, so a new label
    // needs a new edge here.
    const double x[] = {0, HaveOrderListRenderer::NUMBER_WIDTH,
                        HaveOrderListRenderer::NUMBER_WIDTH + HaveOrderListRenderer::NAME_WIDTH,
                        HaveOrderListRenderer::NUMBER_WIDTH + HaveOrderListRenderer::NAME_WIDTH +
                            HaveOrderListRenderer::QUANTITY_WIDTH};
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // The last column takes the rest of the width, 60 at width 300; below 240 the rest is
        // negative and is held at 0.
        const double right = i + 1 < m_cells.size() ? x[i + 1] : width();
        m_cells[i]->setX(x[i]);
        m_cells[i]->setY(0);
        m_cells[i]->setWidth(std::max(0.0, right - x[i]));
        m_cells[i]->setHeight(h);
    }
}

} // namespace widgets
