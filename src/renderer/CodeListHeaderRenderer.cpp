#include "renderer/CodeListHeaderRenderer.h"

namespace widgets {

CodeListHeaderRenderer::CodeListHeaderRenderer()
{
    setWidth(100);
    setHeight(50);
}

void CodeListHeaderRenderer::createChildren()
{
    ruvo::UIComponent::createChildren();
    static const char* const titles[] = {"序号", "代码", "描述", "状态"};
    for (int i = 0; i < columnCount(); ++i) {
        auto c = rt::make<RendererItemHeader>();
        c->setLabel(QString::fromUtf8(titles[i]));
        m_cols.push_back(c);
        addChild(c);
    }
}

void CodeListHeaderRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double xs[3] = {0, 50, 100};
    const double ws[3] = {50, 50, width() - 100};
    for (std::size_t i = 0; i < 3 && i < m_cols.size(); ++i) {
        m_cols[i]->setX(xs[i]);
        m_cols[i]->setWidth(ws[i]);
        m_cols[i]->setHeight(height());
    }
}

} // namespace widgets
