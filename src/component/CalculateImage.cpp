/*
 * Draws a key with a centred picture on a cell whose colour shows whether it is pressed. Setting
 * the picture or the pressed state only stores it and asks for a later pass, which applies it.
 */
#include "component/CalculateImage.h"

#include "component/KeypadCell.h"
#include "component/PressTracking.h"
#include "theme/Theme.h"

namespace widgets {

CalculateImage::CalculateImage()
{
    setMouseChildren(false);
    trackPress(this);
}

void CalculateImage::setIsDown(bool v)
{
    // An unchanged state asks for no redraw.
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

void CalculateImage::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_image = rt::make<ruvo::Image>();
    m_image->setWidth(40);
    m_image->setHeight(40);
    addChild(m_image);
}

void CalculateImage::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_image)
        m_image->setSource(m_source);
}

void CalculateImage::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (m_image) {
        // The 40 matches the picture size set in createChildren; a key 80 wide puts the picture at
        // x 20.
        m_image->setX((width() - 40) / 2);
        m_image->setY((height() - 40) / 2);
    }
    drawCell(graphics(), width(), height(), m_isDown ? Theme::THEME_COLOR_BLUE : 0xECECEC);
}

} // namespace widgets
