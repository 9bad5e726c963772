/*
 * Sets the cell's size at construction and the label's font after the base class has built its
 * children.
 */
#include "shell/HandListRenderer3.h"

#include "ruvo/component/Label.h"

HandListRenderer3::HandListRenderer3()
{
    setWidth(288);
    setHeight(45);
}

void HandListRenderer3::createChildren()
{
    widgets::HandListRenderer::createChildren();
    // The label belongs to the base class and is set only if it exists after the base call above.
    if (m_label)
        m_label->setFontSize(14);
}
