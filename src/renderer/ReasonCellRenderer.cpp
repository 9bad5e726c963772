/*
 * Gives the standard picker cell a fixed size and label font.
 */
#include "renderer/ReasonCellRenderer.h"

#include "ruvo/component/Label.h"

namespace widgets {

ReasonCellRenderer::ReasonCellRenderer()
{
    setWidth(100);
    setHeight(45);
}

void ReasonCellRenderer::createChildren()
{
    // Runs first because m_label belongs to the base.
    HandListRenderer::createChildren();
    m_label->setFontSize(14);
}

} // namespace widgets
