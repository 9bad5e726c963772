/*
 * Draws a category entry as a dot and a left-aligned label on a rounded background. The datum may
 * be a plain string or an object; commitProperties turns either into the label's text, and
 * updateDisplayList picks the colours from the selection state.
 */
#include "renderer/OrderViewButtonBarButton.h"

#include "renderer/ListCellSupport.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

OrderViewButtonBarButton::OrderViewButtonBarButton()
{
    setWidth(140);
    setHeight(40);
}

QString OrderViewButtonBarButton::text() const { return m_label ? m_label->text() : QString(); }

void OrderViewButtonBarButton::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_label = rt::make<ruvo::Label>();
    m_label->setFontSize(12);
    m_label->setTextAlign(QStringLiteral("left"));
    m_label->setMouseEnabled(false);
    addChild(m_label);
}

void OrderViewButtonBarButton::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    // A string is shown as it is; anything else goes through fieldText, so a null datum gives an
    // empty label.
    m_label->setText(m_data.isString() ? m_data.asString() : fieldText(m_data, QStringLiteral("descript")));
}

void OrderViewButtonBarButton::updateDisplayList()
{
    // Calls UIComponent directly, so ThemedItemRenderer's own drawing is passed over.
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // the whole cell takes the pointer
    g.beginFill(m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_WHITE, m_selected ? 1 : 0);
    g.drawRoundRect(0, 0, width(), height(), 6, 6);
    g.endFill();
    // Dot and text turn white on the blue fill to stay visible.
    g.beginFill(m_selected ? Theme::DEFAULT_COLOR_WHITE : Theme::THEME_FOOD_COLOR_BLUE, 1);
    g.drawCircle(14, height() / 2, 4);
    g.endFill();
    m_label->setColor(m_selected ? Theme::DEFAULT_COLOR_WHITE : Theme::DEFAULT_COLOR_BLACK);
    m_label->setX(26);
    // Leaves 26 on the left and 4 on the right: 110 at the width of 140. The lower bound keeps a
    // very narrow cell from getting a negative width.
    m_label->setWidth(std::max(0.0, width() - 30));
    m_label->setHeight(20);
    m_label->setY((height() - 20) / 2);
}

} // namespace widgets
