/*
 * Builds a fixed-size tile that flips its selected flag on a click and can show an icon that
 * dispatches CANCEL_ITEM_EVENT.
 */
#include "component/CancelItem.h"

#include "component/TileIcons.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

CancelItem::CancelItem()
{
    setWidth(170);
    setHeight(66);
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { selected = !selected; });
}

void CancelItem::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_close = rt::make<ruvo::Image>();
    m_close->setWidth(25);
    m_close->setHeight(25);
    m_close->setX(10);
    m_close->setY(10);
    m_close->addEventListener(rt::MouseEvent::CLICK,
                              [this](rt::Event&) { dispatchEvent(std::make_shared<rt::Event>(CANCEL_ITEM_EVENT)); });
    pressTint(m_close.get());
    addChild(m_close);
    apply();
}

void CancelItem::setShowPic(bool v)
{
    m_showPic = v;
    apply();
}

void CancelItem::apply()
{
    // setShowPic may run before the children exist; the flag is kept, and the call at the end of
    // createChildren applies it.
    if (!m_close)
        return;
    if (m_showPic) {
        m_close->setSource(asset("checkoutitem_close.png"));
        // Both offsets use the height, so the left margin equals the top one: (66 - 25) / 2 =
        // 20.5.
        m_close->setX((height() - 25) / 2);
        m_close->setY((height() - 25) / 2);
        m_close->setVisible(true);
    } else {
        m_close->setSource(ruvo::ImageSource());
        m_close->setVisible(false);
    }
}

} // namespace widgets
