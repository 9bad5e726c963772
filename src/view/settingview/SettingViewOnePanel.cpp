#include "view/settingview/SettingViewOnePanel.h"

#include "component/CalculateView.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosResFacade.h"

#include <QRegularExpression>

namespace views {

SettingViewOnePanel::SettingViewOnePanel()
{
    // the title bar, the input and the keypad of four rows below it
    setWidth(340);
    setHeight(440);
    setTitle(QStringLiteral("沽清设置"));
}

void SettingViewOnePanel::createChildren()
{
    widgets::CusPanel::createChildren();
    m_input = rt::make<widgets::ModeTitleTextInput>();
    m_input->setLabel(QStringLiteral("数量:"));
    m_input->setX(10);
    m_input->setY(10);
    m_input->setWidth(320);
    m_input->setHeight(40);
    m_input->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(m_input.get()))
            confirm();
    });
    m_input->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { close(); });
    addChild(m_input);
    m_keypad = rt::make<widgets::CalculateView>();
    m_keypad->setInput(m_input.get());
    m_keypad->setX(10);
    m_keypad->setY(60);
    addChild(m_keypad);
    m_input->setFocus();
}

bool SettingViewOnePanel::isLimit(const QString& text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,10}")));
    if (!re.match(text).hasMatch())
        return false;
    const qlonglong n = text.toLongLong();
    return n >= 1 && n <= MAX_LIMIT;
}

void SettingViewOnePanel::initpage()
{
    if (m_input)
        m_input->setText(QString());
}

void SettingViewOnePanel::confirm()
{
    const QString quantity = m_input->text();
    if (quantity.isEmpty())
        return;
    // the keypad lets "1-2" through: only a whole number from 1 up to what
    // the server's limit column holds is sent
    if (!isLimit(quantity)) {
        widgets::CusAlert::show(QStringLiteral("数量输入有误！"), QStringLiteral("提示"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosResFacade::saveAccess(quantity, pcode, punit, [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        if (callBackFunction)
            callBackFunction();
        close();
    });
}

void SettingViewOnePanel::close() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
