/*
 * Puts a title beside a single-line input and keeps the row's text and settings for it. setText
 * writes to an existing input at once and stores the text too, because each commit writes the
 * stored text again. Calls for the cursor and focus go directly to the input, while selectAll is
 * remembered and carried out at the end of a commit.
 */
#include "component/TitleTextInput.h"

namespace widgets {

TitleTextInput::TitleTextInput()
{
    setWidth(300);
    setHeight(40);
}

QString TitleTextInput::text() const
{
    // Includes what the user has typed, which m_text does not.
    return textinput ? textinput->text() : m_text;
}

void TitleTextInput::setText(const QString& v)
{
    m_text = v;
    // Written right away so that text() gives the new value before the commit.
    if (textinput)
        textinput->setText(v.isNull() ? QStringLiteral("") : v);
    else
        m_textPending = true;
    invalidateProperties();
}

void TitleTextInput::insert(const QString& t)
{
    // Without an input the text is dropped, not kept for later.
    if (textinput)
        textinput->insert(t);
}

int TitleTextInput::selectionEndIndex() const
{
    return textinput ? textinput->selectionEndIndex() : 0;
}

int TitleTextInput::selectionBeginIndex() const
{
    // Names the Label version explicitly, so an override in the input's class is not used.
    return textinput ? textinput->ruvo::Label::selectionBeginIndex() : 0;
}

void TitleTextInput::selectAll()
{
    // Deferred, so it can be called before the input exists; the flag stays set until a commit
    // finds one.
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
    // Not remembered: a call before the input exists has no effect.
    if (textinput)
        textinput->setFocus();
}

void TitleTextInput::createChildren()
{
    ruvo::UIComponent::createChildren();
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    addChild(labelDisplay);
    // An input a derived class has already made is kept.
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
        // the row's text is the input's at every commit (a select-all puts
        // the text set last back, as the form rows always did)
        m_textPending = false;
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
        // Comes after the text is written, so that the selection is made on the final text.
        // Clearing the flag makes one request select once, and later commits leave the user's
        // selection and the focus alone.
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
        // With the defaults, 300 less a title of 100 gives the input 200.
        textinput->setWidth(width() - m_titleWidth);
        textinput->setHeight(height());
    }
}

} // namespace widgets
