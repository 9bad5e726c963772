#include "component/CusTextArea.h"

#include "component/SoftInputSupport.h"
#include "component/SoftKeyBoard.h"
#include "ruvo/core/RuvoUI.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

CusTextArea::CusTextArea()
{
    setFontSize(14);
    setAlwaysShowSelection(true);
    addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { setIsFocus(true); });
    addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { setIsFocus(false); });
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (keyboardSwitch() && m_useSoftKeyBoard && editable())
            SoftKeyBoard::open(this);
    });
}

void CusTextArea::setBorderRadius(double v)
{
    if (v == m_borderRadius)
        return;
    m_borderRadius = v;
    invalidateDisplayList();
}

void CusTextArea::setIsFocus(bool v)
{
    if (v == m_isFocus)
        return;
    m_isFocus = v;
    callLater([this] { checkPrompt(); }).descript = QStringLiteral("checkPrompt");
}

void CusTextArea::insert(const QString& t)
{
    insertNow(textField.get(), t);
}

void CusTextArea::selectAll()
{
    queueSelectAll(this);
}

void CusTextArea::dispatchTextChangedEvent()
{
    queueChange(this);
}

void CusTextArea::replaceSelectedText(const QString& t)
{
    queueReplace(this, t);
}

void CusTextArea::createChildren()
{
    promptDisplay = makePrompt();
    addChild(promptDisplay);
    ruvo::TextArea::createChildren();
}

void CusTextArea::commitProperties()
{
    ruvo::TextArea::commitProperties();
    if (promptDisplay)
        promptDisplay->setText(m_prompt);
    checkPrompt();
}

void CusTextArea::checkPrompt()
{
    if (promptDisplay)
        promptDisplay->setVisible(!m_isFocus && text().isEmpty() && !m_prompt.isEmpty());
}

void CusTextArea::updateDisplayList()
{
    ruvo::TextArea::updateDisplayList();
    if (promptDisplay) {
        promptDisplay->setWidth(width() - 10);
        promptDisplay->setHeight(height());
    }
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, ruvo::RuvoUI::themeBorderColor, 1);
    g.beginFill(0xFFFFFF, 1);
    if (m_borderRadius > 0)
        g.drawRoundRect(0, 0, width(), height(), m_borderRadius, m_borderRadius);
    else
        g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
