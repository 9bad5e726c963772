#include "component/CusTextInput.h"

#include "component/SoftInputSupport.h"
#include "component/SoftKeyBoard.h"
#include "ruvo/core/RuvoUI.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/events/FocusEvent.h"

namespace widgets {

CusTextInput::CusTextInput()
{
    setFontSize(14);
    setAlwaysShowSelection(true);
    addEventListener(rt::FocusEvent::FOCUS_IN, this, &CusTextInput::this_focusInHandler);
    addEventListener(rt::FocusEvent::FOCUS_OUT, this, &CusTextInput::this_foucsOutHandler);
}

void CusTextInput::setBorderRadius(double v)
{
    if (v == m_borderRadius)
        return;
    m_borderRadius = v;
    invalidateDisplayList();
}

void CusTextInput::setBackgroundAlpah(double v)
{
    m_backgroundAlpah = v;
    invalidateDisplayList();
}

void CusTextInput::setBorderAlpha(double v)
{
    m_borderAlpha = v;
    invalidateDisplayList();
}

void CusTextInput::setIsFocus(bool v)
{
    if (v == m_isFocus)
        return;
    m_isFocus = v;
    callLater([this] { checkPrompt(); }).descript = QStringLiteral("checkPrompt");
}

void CusTextInput::insert(const QString& t)
{
    insertNow(textField.get(), t);
}

void CusTextInput::selectAll()
{
    queueSelectAll(this);
}

void CusTextInput::dispatchTextChangedEvent()
{
    queueChange(this);
}

void CusTextInput::replaceSelectedText(const QString& t)
{
    queueReplace(this, t);
}

void CusTextInput::createChildren()
{
    promptDisplay = makePrompt();
    addChild(promptDisplay);
    ruvo::TextInput::createChildren();
    if (textField)
        textField->addEventListener(rt::Event::CHANGE, [this](rt::Event& e) { textField_changeHandler(e); }, false,
                                    0, this);
}

void CusTextInput::commitProperties()
{
    ruvo::TextInput::commitProperties();
    if (promptDisplay)
        promptDisplay->setText(m_prompt);
    checkPrompt();
}

void CusTextInput::checkPrompt()
{
    if (!promptDisplay)
        return;
    promptDisplay->setVisible(!m_isFocus && text().isEmpty() && !m_prompt.isEmpty());
}

void CusTextInput::drawFrame(unsigned lineColor, double lineAlpha, double fillAlpha, double radius)
{
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, lineColor, lineAlpha);
    g.beginFill(0xFFFFFF, fillAlpha);
    if (radius > 0)
        g.drawRoundRect(0, 0, width(), height(), radius, radius);
    else
        g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
}

void CusTextInput::updateDisplayList()
{
    ruvo::TextInput::updateDisplayList();
    if (promptDisplay) {
        promptDisplay->setWidth(width() - 10);
        promptDisplay->setHeight(height());
    }
    drawFrame(ruvo::RuvoUI::themeBorderColor, m_borderAlpha, m_backgroundAlpah, m_borderRadius);
}

void CusTextInput::this_focusInHandler(rt::Event&)
{
    setIsFocus(true);
    if (keyboardSwitch() && m_useSoftKeyBoard && editable())
        SoftKeyBoard::open(this);
}

void CusTextInput::this_foucsOutHandler(rt::Event&)
{
    setIsFocus(false);
}

} // namespace widgets
