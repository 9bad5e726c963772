#include "renderer/BaseListHeaderRenderer.h"

namespace widgets {

BaseListHeaderRenderer::BaseListHeaderRenderer()
{
    setWidth(100);
    setHeight(50);
}

void BaseListHeaderRenderer::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_title = rt::make<RendererItemHeader>();
    m_title->setLabel(QStringLiteral("描述"));
    addChild(m_title);
}

void BaseListHeaderRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    m_title->setWidth(width());
    m_title->setHeight(height());
}

} // namespace widgets
