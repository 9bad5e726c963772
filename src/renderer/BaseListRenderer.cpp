#include "renderer/BaseListRenderer.h"

#include "renderer/ListCellSupport.h"
#include "ruvo/component/Label.h"

namespace widgets {

void BaseListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_label = rt::make<ruvo::Label>();
    m_label->setFontSize(12);
    m_label->setMouseEnabled(false);
    addChild(m_label);
}

void BaseListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    QString t;
    if (hasField(m_data, m_labelField))
        t = m_data.get(m_labelField).toString();
    else if (m_data.toBool())
        t = m_data.toString();
    if (m_label)
        m_label->setText(t);
}

void BaseListRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillSelected(graphics(), width(), height(), m_selected);
    drawSeparator(graphics(), width(), height());
    if (m_label) {
        m_label->setWidth(width());
        m_label->setHeight(height());
    }
}

} // namespace widgets
