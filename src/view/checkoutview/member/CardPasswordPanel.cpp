/*
 * Builds the masked password pop-up and reduces its keys and buttons to two virtual calls, confirm
 * and cancel, which the derived pop-ups implement. The input and buttons are made in
 * createChildren, so the public input pointer and the button getters are null until then.
 */
#include "view/checkoutview/member/CardPasswordPanel.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"

namespace views {

CardPasswordPanel::CardPasswordPanel()
{
    setWidth(270);
    setHeight(150);
    setTitle(TITLE);
}

CardPasswordPanel::~CardPasswordPanel() = default;

// Only shows a notice: it neither throws nor stops the caller, whose construction goes on.
void CardPasswordPanel::warnSecond(bool exists)
{
    if (exists)
        widgets::CusAlert::show(QStringLiteral("必须为单例"), QStringLiteral("提醒"));
}

void CardPasswordPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    passWordText = rt::make<widgets::CusTextInput>();
    passWordText->setDisplayAsPassword(true);
    passWordText->setWidth(250);
    passWordText->setHeight(34);
    // The flag tells confirm its source: true from the input's Enter, false from the button.
    passWordText->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { confirm(true); });
    passWordText->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == rt::Keyboard::ESCAPE)
            cancel();
    });
    addChild(passWordText);
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setWidth(100);
    m_ok->setHeight(40);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(false); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setWidth(100);
    m_cancel->setHeight(40);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);
}

void CardPasswordPanel::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // below the title band: the input, then the two buttons side by side
    const double top = 40;
    // At the set width of 270 the input starts at (270 - 250) / 2 = 10. The 250 repeats the width
    // given in createChildren, so both must change together.
    passWordText->setX((width() - 250) / 2);
    passWordText->setY(top);
    m_ok->setX(25);
    m_ok->setY(top + 46);
    // Mirrors the left button's margin: at 270 wide it starts at 145, 20 after the left button's
    // end at 125.
    m_cancel->setX(width() - 25 - 100);
    m_cancel->setY(top + 46);
}

} // namespace views
