/*
 * Resizes the picker cell and enlarges its label after the base createChildren makes it.
 */
#include "renderer/HandListRenderer80.h"

#include "ruvo/component/Label.h"

namespace widgets {

HandListRenderer80::HandListRenderer80()
{
    setWidth(80);
    setHeight(45);
}

void HandListRenderer80::createChildren()
{
    HandListRenderer::createChildren();
    m_label->setFontSize(14);
}

} // namespace widgets
