#include "renderer/CodeListOperationRenderer.h"

#include "component/WidgetServices.h"
#include "renderer/ListCellSupport.h"
#include "ruvo/component/Image.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

CodeListOperationRenderer::CodeListOperationRenderer()
{
    addEventListener(ruvo::UIEvent::SELECTED, [this](rt::Event& e) {
        if (hasField(m_data, QStringLiteral("choose")) &&
            m_data.get(QStringLiteral("choose")).toString() == QLatin1String("0"))
            e.preventDefault();
    });
}

void CodeListOperationRenderer::createChildren()
{
    CodeListRenderer::createChildren();
    m_state = rt::make<ruvo::Image>();
    m_state->setWidth(30);
    m_state->setHeight(30);
    m_state->setMouseEnabled(false);
    addChild(m_state);
}

void CodeListOperationRenderer::commitProperties()
{
    CodeListRenderer::commitProperties();
    const QString choose =
        hasField(m_data, QStringLiteral("choose")) ? m_data.get(QStringLiteral("choose")).toString() : QString();
    const unsigned colour = choose == QLatin1String("0") ? 0xFF0000 : 0x000000;
    for (auto& c : m_cols)
        c->setColor(colour);
    const QString file = choose == QLatin1String("0")   ? QStringLiteral("orderview_operation_status0.png")
                         : choose == QLatin1String("1") ? QStringLiteral("orderview_operation_status1.png")
                                                        : QStringLiteral("orderview_operation_status2.png");
    if (m_state)
        m_state->setSource(WidgetServices::get().getFileUrl(file));
}

void CodeListOperationRenderer::updateDisplayList()
{
    CodeListRenderer::updateDisplayList();
    auto& g = graphics();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(0xF9F9F9, 0.5);
    g.drawRect(width() - 50, 0, 50, height());
    g.endFill();
    g.lineStyle();
    if (m_state) {
        m_state->setX(width() - 40);
        m_state->setY((height() - 30) / 2);
    }
}

} // namespace widgets
