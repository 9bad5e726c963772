#include "renderer/HandListRenderer8.h"

#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"

namespace widgets {

HandListRenderer8::HandListRenderer8()
{
    setWidth(100);
    setHeight(40);
}

void HandListRenderer8::createChildren()
{
    HandListRenderer::createChildren();
    m_label->setFontSize(14);
    m_arrow->setVisible(false);
}

QString HandListRenderer8::labelText() const { return m_label ? m_label->text() : QString(); }

} // namespace widgets
