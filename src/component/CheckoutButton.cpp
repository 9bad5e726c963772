/*
 * Shows a button as a picture that sets its size and is tinted while pressed. createChildren loads
 * the picture, its resize event leads to a new measure, and the press flag reaches the tint
 * through updateDisplayList.
 */
#include "component/CheckoutButton.h"

#include <optional>

#include "component/PressTracking.h"
#include "component/WidgetServices.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

CheckoutButton::CheckoutButton()
{
    setDoubleClickEnabled(true);
    setFontSize(18);
    setColor(0xFFFFFF);
    trackPress(this);
}

void CheckoutButton::setIsDown(bool v)
{
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

void CheckoutButton::createChildren()
{
    m_bgImage = rt::make<ruvo::Image>();
    m_bgImage->setSource(WidgetServices::get().getFileUrl(QStringLiteral("checkoutbutton.png")));
    // The picture's size can change after this method ends, so each resize asks for a new measure
    // and redraw.
    m_bgImage->addEventListener(ruvo::UIEvent::RESIZE, [this](rt::Event&) {
        invalidateSize();
        invalidateDisplayList();
    }, false, 0, this);
    addChild(m_bgImage);
    // Runs after the background is added, so that children added by the base lie above it.
    ruvo::Button::createChildren();
}

void CheckoutButton::measure()
{
    setMeasuredWidth(m_bgImage ? m_bgImage->width() : 0);
    setMeasuredHeight(m_bgImage ? m_bgImage->height() : 0);
}

void CheckoutButton::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    // Wipes what the base class has just drawn, leaving the picture as the background.
    graphics().clear();
    if (m_bgImage)
        m_bgImage->setTint(m_isDown ? std::optional<quint32>(Theme::THEME_COLOR_BLUE) : std::nullopt);
}

} // namespace widgets
