/*
 * Extends the picker cell with a second label for the price and paints its own face in place of
 * the base tile. The base still supplies the name; commitProperties adds the price text, and
 * updateDisplayList uses one or two lines depending on whether that text is empty.
 */
#include "renderer/HandListRenderer9.h"

#include "renderer/ListCellSupport.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "theme/Theme.h"

#include <algorithm>

namespace widgets {

namespace {
constexpr double kNameHeight = 19, kPriceHeight = 15;
// Gives a null QString for a missing or null field, which commitProperties uses to tell an unset
// price.
QString field(const rt::Value& data, const QString& name)
{
    if (!hasField(data, name))
        return QString();
    const rt::Value v = data.get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

HandListRenderer9::HandListRenderer9()
{
    setWidth(82);
    setHeight(45);
}

void HandListRenderer9::createChildren()
{
    HandListRenderer::createChildren();
    m_label->setFontSize(13);
    m_label->setColor(Theme::THEME_FOOD_COLOR_BLUE);
    // the cell draws its own face: no corner arrow
    m_arrow->setVisible(false);
    m_price = rt::make<ruvo::Label>();
    m_price->setFontSize(10);
    m_price->setTextAlign(QStringLiteral("center"));
    m_price->setMouseEnabled(false);
    m_price->addEventListener(ruvo::UIEvent::RESIZE, [this](rt::Event&) { invalidateDisplayList(); }, false, 0, this);
    addChild(m_price);
}

void HandListRenderer9::commitProperties()
{
    HandListRenderer::commitProperties();
    const QString price = field(m_data, QStringLiteral("price"));
    // The test is on the text, so only "0" itself counts as zero. A price of 8 with unit "份" reads
    // "8元/份".
    const bool shown = hasField(m_data, QStringLiteral("price")) && !price.isNull() && price != QLatin1String("0");
    if (m_price)
        m_price->setText(shown ? price + QStringLiteral("元/") + field(m_data, QStringLiteral("unit")) : QString());
    invalidateDisplayList();
}

void HandListRenderer9::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (m_selected)
        g.lineStyle(2, Theme::THEME_COLOR_BLUE, 1);
    else
        g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    // The inset of 1 leaves room for the outer half of the 2-pixel selection border.
    g.drawRoundRect(1, 1, width() - 2, height() - 2, 6, 6);
    g.endFill();
    g.lineStyle();
    if (!m_label || !m_price)
        return;
    m_label->setColor(Theme::THEME_FOOD_COLOR_BLUE);
    m_label->setWidth(width());
    m_label->setHeight(kNameHeight);
    m_price->setWidth(width());
    const bool two = !m_price->text().isEmpty();
    m_price->setVisible(two);
    const double priceH = two ? kPriceHeight : 0;
    m_price->setHeight(two ? priceH : 0);
    // At height 45 both lines take 19 + 15 = 34, so the name starts at 5.5 and the price at 24.5.
    // Without a price the name alone starts at 13.
    const double total = m_label->height() + priceH;
    m_label->setY((height() - total) / 2);
    m_price->setY(m_label->y() + m_label->height());
}

} // namespace widgets
