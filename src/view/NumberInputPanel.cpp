/*
 * Builds the shared frame of the number pop-ups. A derived class adds the input and buttons, then
 * may call offer() with a starting value; Enter and the buttons lead to its virtual ok() and
 * cancel().
 */
#include "view/NumberInputPanel.h"

#include "component/CusTextInput.h"
#include "component/TitleTextInput.h"
#include "ruvo/component/Button.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/PopUpParts.h"

namespace views {

NumberInputPanel::NumberInputPanel()
{
    setWidth(400);
    setHeight(200);
}

void NumberInputPanel::addNumberInput(const QString& label, double y)
{
    m_input = rt::make<widgets::TitleTextInput>();
    if (!label.isEmpty())
        m_input->setLabel(label);
    m_input->setUseSoftKeyBoard(false);
    m_input->setX(50);
    m_input->setY(y);
    addChild(m_input);
    m_input->textinput->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { ok(); }, false, 0, this);
}

void NumberInputPanel::addButtons()
{
    const OkCancel buttons = addOkCancel(*this, [this] { ok(); }, [this] { cancel(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    // Two 80-wide buttons at 100 and 220 leave a gap of 40 and equal margins of 100 in the
    // 400-wide panel.
    for (auto* b : {m_ok.get(), m_cancel.get()}) {
        b->setWidth(80);
        b->setHeight(40);
        b->setY(105);
    }
    m_ok->setX(100);
    m_cancel->setX(220);
}

void NumberInputPanel::offer(const QString& text)
{
    // Without addNumberInput() there is nothing to fill.
    if (!m_input)
        return;
    m_input->setText(text);
    m_input->setFocus();
    // Selected after the text is set, so typing replaces the offered value.
    m_input->selectAll();
}

void NumberInputPanel::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
