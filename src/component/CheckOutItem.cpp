/*
 * Shows a note and a price in a framed tile that toggles its selection on a click. Setters only
 * store values and invalidate; commitProperties then fills the children, while updateDisplayList
 * draws the background and frame. The icon does not remove anything itself but dispatches
 * COUT_ITEM_EVENT for a listener to act on.
 */
#include "component/CheckOutItem.h"

#include "component/TileIcons.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Value.h"
#include "theme/Theme.h"

namespace widgets {

CheckOutItem::CheckOutItem()
{
    setWidth(170);
    setHeight(66);
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setSelected(!m_selected); });
}

void CheckOutItem::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_flag = rt::make<ruvo::Image>();
    m_flag->setX(5);
    m_flag->setY(1);
    addChild(m_flag);
    m_noteLabel = rt::make<CusLabel>();
    m_noteLabel->setColor(0x999999);
    m_noteLabel->setX(30);
    m_noteLabel->setY(5);
    addChild(m_noteLabel);
    m_priceLabel = rt::make<CusLabel>();
    m_priceLabel->setFontSize(15);
    m_priceLabel->setBold(true);
    m_priceLabel->setX(30);
    m_priceLabel->setY(30);
    addChild(m_priceLabel);
    m_close = rt::make<ruvo::Image>();
    m_close->setX(130);
    m_close->setY(20);
    m_close->addEventListener(rt::MouseEvent::CLICK,
                              [this](rt::Event&) { dispatchEvent(std::make_shared<rt::Event>(COUT_ITEM_EVENT)); });
    pressTint(m_close.get());
    addChild(m_close);
}

void CheckOutItem::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // The note label stands for all the children, since createChildren makes them together.
    if (!m_noteLabel)
        return;
    m_noteLabel->setText(m_note.isNull() ? QStringLiteral("") : m_note);
    m_priceLabel->setText(QStringLiteral("￥") + rt::Value::numberToString(m_price));
    m_close->setSource(asset("checkoutitem_close.png"));
    // Both parts must match: price 0 with the placeholder note is grey and has no close icon,
    // while price 0 with another note is red and can be closed.
    const bool placeholder = m_price == 0 && m_note == PLACEHOLDER;
    m_close->setVisible(!placeholder);
    m_priceLabel->setColor(placeholder ? 0x999999 : 0xFF0000);
    m_flag->setSource(asset(placeholder ? "checkoutitem_flag0.png" : "checkoutitem_flag1.png"));
}

void CheckOutItem::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillArea(0xFFFFFF);
    auto& g = graphics();
    g.lineStyle(2, m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_GRAY, 1);
    // At 170 by 66 the frame is 166 by 62, which leaves room for the thick line inside the tile.
    g.drawRect(2, 2, width() - 4, height() - 4);
    g.lineStyle();
}

} // namespace widgets
