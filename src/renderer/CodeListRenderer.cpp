#include "renderer/CodeListRenderer.h"

#include "renderer/ListCellSupport.h"
#include "runtime/value/Value.h"

namespace widgets {

QString codeListText(const rt::Value& data, const QString& field)
{
    if (hasField(data, field))
        return data.get(field).toString();
    if (data.isString())
        return data.asString();
    return QString();
}

CodeListRenderer::CodeListRenderer()
{
    setWidth(100);
    setHeight(50);
}

void CodeListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    for (int i = 0; i < 3; ++i) {
        auto c = rt::make<RendererItem>();
        c->setMouseChildren(false);
        m_cols.push_back(c);
        addChild(c);
    }
}

void CodeListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    if (m_cols.size() < 3)
        return;
    m_cols[0]->setLabel(QString::number(m_index));
    m_cols[1]->setLabel(codeListText(m_data, QStringLiteral("code")));
    m_cols[2]->setLabel(codeListText(m_data, QStringLiteral("descript")));
}

void CodeListRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillSelected(graphics(), width(), height(), m_selected);
    if (separator())
        drawSeparator(graphics(), width(), height());
    const double xs[3] = {0, 50, 100};
    const double ws[3] = {50, 50, width() - (separator() ? 100 : 150)};
    for (std::size_t i = 0; i < 3 && i < m_cols.size(); ++i) {
        m_cols[i]->setX(xs[i]);
        m_cols[i]->setY(0);
        m_cols[i]->setWidth(ws[i]);
        m_cols[i]->setHeight(height());
    }
}

} // namespace widgets
