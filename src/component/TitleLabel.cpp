/*
 * Shows a title beside a read-only value that wraps and stays centred in height. setText stores
 * the value, the commit passes it to the value label, and the layout gives that label the width
 * the title leaves. A new width can change the label's height, so its resize event asks for
 * another layout.
 */
#include "component/TitleLabel.h"

#include "ruvo/core/Internal.h"
#include "ruvo/event/UIEvent.h"

namespace widgets {

TitleLabel::TitleLabel()
{
    setWidth(300);
    setHeight(40);
}

QString TitleLabel::text() const
{
    // Once the label exists, a text just set reads back only after the commit.
    return contentLabel ? contentLabel->text() : m_text;
}

void TitleLabel::createChildren()
{
    ruvo::UIComponent::createChildren();
    // A label a derived class has already made is kept.
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    addChild(labelDisplay);
    if (!contentLabel)
        contentLabel = rt::make<CusLabel>();
    contentLabel->setWordWrap(true);
    contentLabel->addEventListener(ruvo::UIEvent::RESIZE, this, &TitleLabel::contentLabel_resizeHandler);
    addChild(contentLabel);
}

void TitleLabel::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (labelDisplay)
        applyTitle(*labelDisplay);
    if (contentLabel) {
        contentLabel->setText(m_text.isNull() ? QStringLiteral("") : m_text);
        contentLabel->setFontSize(m_contentFontSize);
        contentLabel->setColor(m_contentColor);
        contentLabel->setBold(m_contentBlod);
        contentLabel->setTextAlign(m_contentTextAlign);
    }
}

void TitleLabel::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (labelDisplay) {
        labelDisplay->setWidth(m_titleWidth);
        labelDisplay->setHeight(height());
    }
    if (contentLabel) {
        // a wrapping value measures its height again at its new width
        const double w = width() - m_titleWidth;
        // Measuring is asked for only when the width has changed, not at each layout.
        if (ruvo::internal::_width(*contentLabel) != w) {
            ruvo::internal::_width(*contentLabel) = w;
            contentLabel->invalidateSize();
            contentLabel->invalidateDisplayList();
        }
        contentLabel->setX(m_titleWidth);
        // In a row of 40, a value 16 high sits at 12; one 60 high starts at -10 and overhangs
        // equally at both ends.
        contentLabel->setY((height() - contentLabel->height()) / 2);
    }
}

} // namespace widgets
