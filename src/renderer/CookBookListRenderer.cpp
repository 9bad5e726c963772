#include "renderer/CookBookListRenderer.h"

#include "renderer/ListCellSupport.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Decimal.h"
#include "theme/Theme.h"

namespace widgets {

CookBookListRenderer::CookBookListRenderer()
{
    setWidth(120);
    setHeight(50);
}

QString CookBookListRenderer::nameText() const { return m_name ? m_name->text() : QString(); }
QString CookBookListRenderer::priceText() const { return m_price ? m_price->text() : QString(); }

QString CookBookListRenderer::priceLine(const rt::Value& dish)
{
    if (!dish.isObject())
        return QString();
    rt::Decimal price = rt::Decimal::fromValue(dish.get(QStringLiteral("price")));
    if (price.isNaN())
        price = rt::Decimal(0);
    return price.toFixed(2) + QLatin1Char('/') + fieldText(dish, QStringLiteral("unit"));
}

void CookBookListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_name = rt::make<ruvo::Label>();
    m_name->setFontSize(13);
    m_name->setColor(Theme::THEME_FOOD_COLOR_BLUE);
    m_name->setTextAlign(QStringLiteral("center"));
    m_name->setMouseEnabled(false);
    addChild(m_name);
    m_price = rt::make<ruvo::Label>();
    m_price->setFontSize(11);
    m_price->setColor(0x666666);
    m_price->setTextAlign(QStringLiteral("center"));
    m_price->setMouseEnabled(false);
    addChild(m_price);
}

void CookBookListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    const bool dish = m_data.isObject();
    m_name->setText(dish ? fieldText(m_data, QStringLiteral("descript")) : QString());
    m_price->setText(dish ? priceLine(m_data) : QString());
}

void CookBookListRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (!m_data.isObject())
        return;
    if (m_selected)
        g.lineStyle(3, Theme::THEME_COLOR_BLUE, 1);
    else
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRoundRect(1, 1, width() - 2, height() - 2, 8, 8);
    g.endFill();
    g.lineStyle();
    const double half = height() / 2;
    m_name->setWidth(width() - 6);
    m_name->setX(3);
    m_name->setHeight(19);
    m_name->setY(std::max(3.0, half - 18));
    m_price->setWidth(width() - 6);
    m_price->setX(3);
    m_price->setHeight(18);
    m_price->setY(half + 2);
}

} // namespace widgets
