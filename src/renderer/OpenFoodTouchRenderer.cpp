/*
 * Turns the hand-list cell into a two-line tile by hiding its arrow and adding a price label. Data
 * changes reach the texts in commitProperties, while size and selection are applied in
 * updateDisplayList.
 */
#include "renderer/OpenFoodTouchRenderer.h"

#include "renderer/ListCellSupport.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

OpenFoodTouchRenderer::OpenFoodTouchRenderer() { setHeight(60); }

void OpenFoodTouchRenderer::createChildren()
{
    // The base goes first because the next lines change its m_label and m_arrow.
    HandListRenderer::createChildren();
    m_label->setFontSize(13);
    m_arrow->setVisible(false);
    m_price = rt::make<ruvo::Label>();
    m_price->setFontSize(10);
    m_price->setTextAlign(QStringLiteral("center"));
    m_price->setMouseEnabled(false);
    addChild(m_price);
}

void OpenFoodTouchRenderer::commitProperties()
{
    HandListRenderer::commitProperties();
    const auto field = [this](const char* f) {
        const rt::Value v = m_data.isObject() ? m_data.get(QString::fromLatin1(f)) : rt::Value();
        return v.isNullOrUndefined() ? QString() : v.toString();
    };
    // Price 12 and unit 份 give "12元/份"; a missing field adds nothing, and a datum that is not an
    // object clears the text.
    if (m_price)
        m_price->setText(m_data.isObject() ? field("price") + QStringLiteral("元/") + field("unit") : QString());
}

QString OpenFoodTouchRenderer::nameText() const { return m_label ? m_label->text() : QString(); }
QString OpenFoodTouchRenderer::priceText() const { return m_price ? m_price->text() : QString(); }

void OpenFoodTouchRenderer::updateDisplayList()
{
    // Calls UIComponent directly, so HandListRenderer's own layout is passed over.
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(m_selected ? 3 : 1, m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    // The inset of 1.5 is half the selected border's 3, which keeps the thick line within the
    // tile.
    g.drawRoundRect(1.5, 1.5, width() - 3, height() - 3, 8, 8);
    g.endFill();
    g.lineStyle();
    const double lines = 20 + 16;
    // At the height of 60, top is 12: the name takes 12 to 32 and the price 32 to 48.
    const double top = (height() - lines) / 2;
    m_label->setColor(Theme::THEME_FOOD_COLOR_BLUE);
    m_label->setX(0);
    m_label->setY(top);
    m_label->setWidth(width());
    m_label->setHeight(20);
    m_price->setX(0);
    m_price->setY(top + 20);
    m_price->setWidth(width());
    m_price->setHeight(16);
}

} // namespace widgets
