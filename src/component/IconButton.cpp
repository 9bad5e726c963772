/*
 * Lays out a button as a square icon at the left with its caption beside it, over a filled
 * background.
 */
#include "component/IconButton.h"

#include <algorithm>

#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"

namespace widgets {

IconButton::IconButton()
{
    setDoubleClickEnabled(true);
}

void IconButton::setIcon(const QString& v)
{
    // Stored even without an image, so that createChildren() can apply an icon set earlier.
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
    // A caption 90 wide gives 120; one of 75 or less gives the minimum of 105.
    setMeasuredWidth(std::max(105.0, lw + 30));
    setMeasuredHeight(std::max(25.0, lh));
}

void IconButton::updateDisplayList()
{
    ruvo::Button::updateDisplayList();
    fillArea(m_bg, m_alpha);
    if (m_image) {
        m_image->setX(3);
        m_image->setY(3);
        m_image->setWidth(height() - 6);
        m_image->setHeight(height() - 6);
    }
    // The caption starts at x = height, just past the square icon and its margins of 3.
    if (auto* l = caption()) {
        l->setX(height());
        l->setY((height() - l->height()) / 2);
    }
}

} // namespace widgets
