/*
 * Builds a tag from a tinted picture with a white caption added above it. The label text is only
 * stored when set; commitProperties passes it to the caption, and updateDisplayList fits the
 * caption to the tag's current size.
 */
#include "component/Arrow.h"

#include "component/WidgetServices.h"
#include "theme/Theme.h"

namespace widgets {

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

void Arrow::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_text)
        m_text->setText(m_label.isNull() ? QStringLiteral("") : m_label);
}

void Arrow::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (m_text) {
        // The caption starts at x 10, so taking 10 off ends it at the right edge: 70 wide in a tag
        // of 80.
        m_text->setWidth(width() - 10);
        m_text->setHeight(height() - 4);
    }
}

} // namespace widgets
