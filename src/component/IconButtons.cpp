/*
 * Implements four picture-based controls that share one pattern: setters store state and request
 * an update, createChildren() builds the images, and the layout pass positions and paints them.
 * Two of them also keep a pressed state that changes their color. Setters may run before the
 * children exist, so code that touches a child checks for null first.
 */
#include "component/IconButtons.h"

#include <algorithm>

#include "component/PressTracking.h"
#include "component/WidgetServices.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

// ---------------------------------------------------------------- IconButton

IconButton::IconButton()
{
    setDoubleClickEnabled(true);
}

void IconButton::setIcon(const QString& v)
{
    // Kept for createChildren(), which applies it if no image exists yet.
    m_icon = v;
    if (m_image)
        m_image->setSource(v);
}

void IconButton::createChildren()
{
    ruvo::Button::createChildren();
    m_image = rt::make<ruvo::Image>();
    m_image->setSource(m_icon);
    addChild(m_image);
}

void IconButton::measure()
{
    const double lw = caption() ? caption()->width() : 0;
    const double lh = caption() ? caption()->height() : 0;
    // The extra 30 leaves room for the icon: a caption 100 wide measures 130, while a short one
    // falls back to 105.
    setMeasuredWidth(std::max(105.0, lw + 30));
    setMeasuredHeight(std::max(25.0, lh));
}

void IconButton::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(m_bg, m_alpha);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    if (m_image) {
        m_image->setX(3);
        m_image->setY(3);
        // Both sides come from the height, so the icon stays square: at height 30 it is 24 by 24
        // and the caption starts at x 30.
        m_image->setWidth(height() - 6);
        m_image->setHeight(height() - 6);
    }
    if (auto* l = caption()) {
        l->setX(height());
        l->setY((height() - l->height()) / 2);
    }
}

// ---------------------------------------------------------------- IconClickButton

IconClickButton::IconClickButton()
{
    // Mouse events then target the button itself rather than its image.
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { setState(m_isDown, true); });
    // Leaving also drops the pressed state, so a press that ends outside does not leave the button
    // down.
    addEventListener(rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { setState(false, false); });
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { setState(true, true); });
    // Keeps the hover state, so the color falls back from blue to gray while the pointer is still
    // over the button.
    addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { setState(false, m_isOver); });
}

// All four mouse listeners change the flags through here, and a redraw is requested only when one
// of them differs.
void IconClickButton::setState(bool down, bool over)
{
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
    // Pressed wins over plain hover; with neither, the fill has zero opacity.
    if (m_isOver && m_isDown)
        g.beginFill(Theme::THEME_COLOR_BLUE, 1);
    else if (m_isOver)
        g.beginFill(Theme::DEFAULT_COLOR_GRAY, 1);
    else
        g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    if (m_image) {
        // The 10 matches the image size set in createChildren(); at width 30 the image sits at x
        // 10.
        m_image->setX((width() - 10) / 2);
        m_image->setY((height() - 10) / 2);
    }
}

// ---------------------------------------------------------------- CheckoutButton

CheckoutButton::CheckoutButton()
{
    setDoubleClickEnabled(true);
    setFontSize(18);
    setColor(0xFFFFFF);
    trackPress(this);
}

void CheckoutButton::setIsDown(bool v)
{
    // Repeated calls with the same state cause no redraw.
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

void CheckoutButton::createChildren()
{
    // Added before the base class creates its children, so that those are stacked above the
    // picture.
    m_bgImage = rt::make<ruvo::Image>();
    m_bgImage->setSource(WidgetServices::get().getFileUrl(QStringLiteral("checkoutbutton.png")));
    // measure() copies the picture's size, so a change in that size has to trigger a new
    // measurement and layout.
    m_bgImage->addEventListener(ruvo::UIEvent::RESIZE, [this](rt::Event&) {
        invalidateSize();
        invalidateDisplayList();
    }, false, 0, this);
    addChild(m_bgImage);
    ruvo::Button::createChildren();
}

void CheckoutButton::measure()
{
    // Zero until the picture exists; afterwards the button is as large as its picture, whatever
    // its caption.
    setMeasuredWidth(m_bgImage ? m_bgImage->width() : 0);
    setMeasuredHeight(m_bgImage ? m_bgImage->height() : 0);
}

void CheckoutButton::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    graphics().clear();
    // An empty optional takes the tint away again once the button is up.
    if (m_bgImage)
        m_bgImage->setTint(m_isDown ? std::optional<quint32>(Theme::THEME_COLOR_BLUE) : std::nullopt);
}

// ---------------------------------------------------------------- Arrow

Arrow::Arrow()
{
    setWidth(80);
    setHeight(25);
    setMouseChildren(false);
}

void Arrow::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_image = rt::make<ruvo::Image>();
    m_image->setSource(WidgetServices::get().getFileUrl(QStringLiteral("icon_detail.png")));
    m_image->setTint(Theme::THEME_COLOR_BLUE);
    addChild(m_image);
    m_text = rt::make<CusLabel>();
    m_text->setColor(0xFFFFFF);
    m_text->setX(10);
    addChild(m_text);
}

// Copies the stored label to the text child here rather than in setLabel(), so a label set before
// the child exists is not lost.
void Arrow::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // A null label is shown as an empty string.
    if (m_text)
        m_text->setText(m_label.isNull() ? QStringLiteral("") : m_label);
}

void Arrow::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (m_text) {
        // Subtracts the text's x offset of 10, so it ends at the right edge: 80 wide leaves 70.
        m_text->setWidth(width() - 10);
        m_text->setHeight(height() - 4);
    }
}

} // namespace widgets
