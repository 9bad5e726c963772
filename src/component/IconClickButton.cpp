/*
 * Shows a 10 by 10 image over a background that follows the mouse: transparent at rest, gray on
 * hover and blue while pressed. The mouse listeners feed setState(), which requests a redraw, and
 * updateDisplayList() picks the color from the two flags.
 */
#include "component/IconClickButton.h"

#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

IconClickButton::IconClickButton()
{
    setMouseChildren(false);
    // Rolling over passes the pressed flag through unchanged.
    addEventListener(rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { setState(m_isDown, true); });
    // Clears both flags, so a button pressed and then left is not still down when the pointer
    // returns.
    addEventListener(rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { setState(false, false); });
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { setState(true, true); });
    addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { setState(false, m_isOver); });
}

void IconClickButton::setState(bool down, bool over)
{
    // Avoids a redraw when nothing changed.
    if (down == m_isDown && over == m_isOver)
        return;
    m_isDown = down;
    m_isOver = over;
    invalidateDisplayList();
}

void IconClickButton::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_image = rt::make<ruvo::Image>();
    m_image->setWidth(10);
    m_image->setHeight(10);
    addChild(m_image);
}

void IconClickButton::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_image)
        m_image->setSource(m_disabled);
}

void IconClickButton::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (m_isOver && m_isDown)
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    else if (m_isOver)
        g.beginFill(Theme::DEFAULT_COLOR_GRAY, 1);
    else
        g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    if (m_image) {
        // Centers the image: at width 40 it sits at x 15.
        m_image->setX((width() - 10) / 2);
        m_image->setY((height() - 10) / 2);
    }
}

} // namespace widgets
