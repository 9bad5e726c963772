/*
 * Resizes the picker cell and enlarges its label after the base createChildren makes it.
 */
#include "renderer/HandListRenderer6.h"

#include "ruvo/component/Label.h"

namespace widgets {

HandListRenderer6::HandListRenderer6()
{
    setWidth(145);
    setHeight(45);
}

void HandListRenderer6::createChildren()
{
    HandListRenderer::createChildren();
    m_label->setFontSize(14);
}

} // namespace widgets
