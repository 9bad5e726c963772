#include "renderer/HandListRenderer.h"

#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Object.h"
#include "theme/Theme.h"

namespace widgets {

namespace {
bool hasField(const rt::Value& v, const QString& f)
{
    auto o = v.asObject();
    return o && !f.isEmpty() && o->has(f);
}

void drawSeparator(rt::Graphics& g, double w, double h)
{
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 0.5);
    g.moveTo(10, h - 1);
    g.lineTo(w - 10, h - 1);
    g.lineStyle();
}

void fillSelected(rt::Graphics& g, double w, double h, bool selected)
{
    g.clear();
    g.beginFill(selected ? Theme::THEME_COLOR_BLUE : 0xFFFFFF, selected ? 1 : 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
}
} // namespace

QString codeListText(const rt::Value& data, const QString& field)
{
    if (hasField(data, field))
        return data.get(field).toString();
    if (data.isString())
        return data.asString();
    return QString();
}

// ---------------------------------------------------------------- HandListRenderer

HandListRenderer::HandListRenderer()
{
    setWidth(120);
    setHeight(45);
}

void HandListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_label = rt::make<ruvo::Label>();
    m_label->setFontSize(12);
    m_label->setTextAlign(QStringLiteral("center"));
    m_label->setMouseEnabled(false);
    addChild(m_label);
    m_arrow = rt::make<ruvo::Image>();
    m_arrow->setSource(arrowPath);
    // owned by this cell: the listener goes with it even if the picture outlives it
    m_arrow->addEventListener(ruvo::UIEvent::RESIZE, [this](rt::Event&) { invalidateDisplayList(); }, false, 0,
                              this);
    addChild(m_arrow);
}

void HandListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    QString t;
    if (hasField(m_data, m_labelField))
        t = m_data.get(m_labelField).toString();
    else if (m_data.isString())
        t = m_data.asString();
    if (m_label)
        m_label->setText(t);
}

void HandListRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (m_selected) {
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    } else {
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
        g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    }
    g.drawRoundRect(1, 1, width() - 2, height() - 2, 6, 6);
    g.endFill();
    g.lineStyle();
    if (m_label) {
        m_label->setColor(m_selected ? 0xFFFFFF : 0x000000);
        m_label->setWidth(width());
        m_label->setHeight(height());
    }
    if (m_arrow) {
        m_arrow->setX(width() - m_arrow->width());
        m_arrow->setY(height() - m_arrow->height() - 1);
    }
}

// ---------------------------------------------------------------- BaseListRenderer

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

// ---------------------------------------------------------------- code lists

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

void CodeListOperationHeaderRenderer::updateDisplayList()
{
    CodeListHeaderRenderer::updateDisplayList();
    if (m_cols.size() == 4) {
        m_cols[2]->setWidth(width() - 150);
        m_cols[3]->setX(width() - 50);
        m_cols[3]->setWidth(50);
        m_cols[3]->setHeight(height());
    }
}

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
