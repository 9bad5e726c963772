/*
 * Restyles the picker cell once the base createChildren has made its label and arrow; the flag
 * button inherits this and changes only the size.
 */
#include "renderer/HandListRenderer2.h"

#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"

namespace widgets {

HandListRenderer2::HandListRenderer2()
{
    setWidth(100);
    setHeight(45);
}

void HandListRenderer2::createChildren()
{
    HandListRenderer::createChildren();
    m_label->setFontSize(14);
    m_arrow->setVisible(false);
}

QString HandListRenderer2::labelText() const { return m_label ? m_label->text() : QString(); }

ButtonGroupButtonForFlag::ButtonGroupButtonForFlag()
{
    setWidth(72);
    setHeight(35);
}

} // namespace widgets
