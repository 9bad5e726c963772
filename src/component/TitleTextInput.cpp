#include "component/TitleTextInput.h"

#include "ruvo/core/Internal.h"
#include "ruvo/event/UIEvent.h"

namespace widgets {

void TitleRowBase::applyTitle(ruvo::Label& l)
{
    l.setFontSize(m_titleFontSize);
    l.setText(m_label.isNull() ? QStringLiteral("") : m_label);
    l.setColor(m_titleColor);
    l.setBold(m_titleBlod);
    l.setTextAlign(m_titleTextAlign);
}

TitleTextInput::TitleTextInput()
{
    setWidth(300);
    setHeight(40);
}

QString TitleTextInput::text() const
{
    return textinput ? textinput->text() : m_text;
}

void TitleTextInput::insert(const QString& t)
{
    if (textinput)
        textinput->insert(t);
}

int TitleTextInput::selectionEndIndex() const
{
    return textinput ? textinput->selectionEndIndex() : 0;
}

int TitleTextInput::selectionBeginIndex() const
{
    return textinput ? textinput->ruvo::Label::selectionBeginIndex() : 0;
}

void TitleTextInput::selectAll()
{
    m_selectAllPending = true;
    invalidateProperties();
}

void TitleTextInput::setSelection(int begin, int end)
{
    if (textinput)
        textinput->setSelection(begin, end);
}

void TitleTextInput::setFocus()
{
    if (textinput)
        textinput->setFocus();
}

void TitleTextInput::createChildren()
{
    ruvo::UIComponent::createChildren();
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    addChild(labelDisplay);
    if (!textinput)
        textinput = rt::make<CusTextInput>();
    addChild(textinput);
}

void TitleTextInput::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (labelDisplay)
        applyTitle(*labelDisplay);
    if (textinput) {
        auto& in = *textinput;
        in.setText(m_text.isNull() ? QStringLiteral("") : m_text);
        in.setFontSize(m_contentFontSize);
        in.setColor(m_contentColor);
        in.setBold(m_contentBlod);
        in.setTextAlign(m_contentTextAlign);
        in.setEditable(m_editable);
        in.setDisplayAsPassword(m_displayAsPassword);
        in.setUseSoftKeyBoard(m_useSoftKeyBoard);
        in.setBorderRadius(m_borderRadius);
        in.setBackgroundAlpah(m_backgroundAlpah);
        in.setBorderAlpha(m_borderAlpha);
        in.setRestrict(m_restrict);
        if (m_selectAllPending) {
            m_selectAllPending = false;
            in.selectAll();
            in.setFocus();
        }
    }
}

void TitleTextInput::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    if (labelDisplay) {
        labelDisplay->setX(0);
        labelDisplay->setWidth(m_titleWidth);
        labelDisplay->setHeight(height());
    }
    if (textinput) {
        textinput->setX(m_titleWidth);
        textinput->setWidth(width() - m_titleWidth);
        textinput->setHeight(height());
    }
}

TitleTextArea::TitleTextArea()
{
    setWidth(300);
    setHeight(120);
}

QString TitleTextArea::text() const
{
    return textinput ? textinput->text() : m_text;
}

void TitleTextArea::setText(const QString& v)
{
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
        labelDisplay->setWidth(m_titleWidth);
    }
    if (textinput) {
        textinput->setX(m_titleWidth);
        textinput->setWidth(width() - m_titleWidth);
        textinput->setHeight(height());
    }
}

TitleLabel::TitleLabel()
{
    setWidth(300);
    setHeight(40);
}

QString TitleLabel::text() const
{
    return contentLabel ? contentLabel->text() : m_text;
}

void TitleLabel::createChildren()
{
    ruvo::UIComponent::createChildren();
    labelDisplay = rt::make<CusLabel>();
    addChild(labelDisplay);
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
        ruvo::internal::_width(*contentLabel) = width() - m_titleWidth;
        contentLabel->setX(m_titleWidth);
        contentLabel->setY((height() - contentLabel->height()) / 2);
    }
}

} // namespace widgets
