/*
 * Shows a dish as two lines of text in a framed box on top of HandListRenderer. commitProperties
 * fills both labels from m_data, and updateDisplayList paints the frame and places them; each
 * override runs the base step first and then corrects its result.
 */
#include "renderer/TurnDishRenderer.h"

#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"

namespace widgets {

namespace {
QString textOf(const rt::Value& data, const QString& name)
{
    const rt::Value v = data.get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

TurnDishRenderer::TurnDishRenderer()
{
    setWidth(100);
    setHeight(50);
    setLabelField(QStringLiteral("descript"));
}

void TurnDishRenderer::createChildren()
{
    HandListRenderer::createChildren();
    m_label->setFontSize(13);
    m_detail = rt::make<ruvo::Label>();
    m_detail->setFontSize(11);
    addChild(m_detail);
}

QString TurnDishRenderer::detailText() const
{
    // Number 2 and price 38 read "2份   38元"; a null field leaves its unit standing alone.
    return textOf(m_data, QStringLiteral("number")) + QStringLiteral("份   ") + textOf(m_data, QStringLiteral("price")) +
           QStringLiteral("元");
}

void TurnDishRenderer::commitProperties()
{
    HandListRenderer::commitProperties();
    if (m_label)
        m_label->setText(textOf(m_data, QStringLiteral("descript")));
    // Without a record the line is emptied here, since detailText would still append the two
    // units.
    if (m_detail)
        m_detail->setText(m_data.isNullOrUndefined() ? QString() : detailText());
}

void TurnDishRenderer::updateDisplayList()
{
    HandListRenderer::updateDisplayList();
    auto& g = graphics();
    // Wipes what the base drew into the same graphics, so this has to follow the base call and
    // precede the frame.
    g.clear();
    const bool chosen = selected();
    g.lineStyle(chosen ? 3 : 1, chosen ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
    if (m_arrow)
        m_arrow->setVisible(false);
    if (m_label) {
        m_label->setColor(Theme::DEFAULT_COLOR_BLACK);
        m_label->setX(4);
        m_label->setY(4);
        // Leaves 4 pixels on both sides, so a width of 100 gives 92.
        m_label->setWidth(width() - 8);
        m_label->setHeight(22);
    }
    if (m_detail) {
        m_detail->setX(4);
        m_detail->setY(28);
        m_detail->setWidth(width() - 8);
        m_detail->setHeight(18);
    }
}

} // namespace widgets
