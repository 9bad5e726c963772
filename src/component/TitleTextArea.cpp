/*
 * Puts a title beside a text area and passes the stored settings to both at each commit. The text
 * is written at the commit, not in setText, so it reaches the area a little later than it was set.
 * The layout gives the area all the width right of the title.
 */
#include "component/TitleTextArea.h"

namespace widgets {

TitleTextArea::TitleTextArea()
{
    setWidth(300);
    setHeight(120);
}

QString TitleTextArea::text() const
{
    // Typing changes the area and not m_text, so the area is asked once it exists.
    return textinput ? textinput->text() : m_text;
}

void TitleTextArea::setText(const QString& v)
{
    // Looks at the stored text, not the new one. With "abc" stored, "abc" again is dropped; with
    // blanks, a null string or the word "null" stored, the same value still leads to a commit.
    const bool notEmpty = !m_text.isNull() && m_text != QLatin1String("null") && !m_text.trimmed().isEmpty();
    if (v == m_text && notEmpty)
        return;
    m_text = v;
    invalidateProperties();
}

void TitleTextArea::createChildren()
{
    ruvo::UIComponent::createChildren();
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    addChild(labelDisplay);
    if (!textinput)
        textinput = rt::make<CusTextArea>();
    addChild(textinput);
}

void TitleTextArea::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (labelDisplay)
        applyTitle(*labelDisplay);
    if (textinput) {
        textinput->setText(m_text.isNull() ? QStringLiteral("") : m_text);
        textinput->setFontSize(m_contentFontSize);
        textinput->setColor(m_contentColor);
        textinput->setBold(m_contentBlod);
        textinput->setTextAlign(m_contentTextAlign);
        textinput->setEditable(m_editable);
        textinput->setDisplayAsPassword(m_displayAsPassword);
    }
}

void TitleTextArea::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (labelDisplay) {
        labelDisplay->setX(0);
        labelDisplay->setY(0);
        // The title gets no height here, unlike the area, and stays at the row's top.
        labelDisplay->setWidth(m_titleWidth);
    }
    if (textinput) {
        textinput->setX(m_titleWidth);
        textinput->setWidth(width() - m_titleWidth);
        textinput->setHeight(height());
    }
}

} // namespace widgets
