#include "view/settingview/SettingViewPassword.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "event/AppEvent.h"
#include "runtime/events/MouseEvent.h"
#include "service/AppEventDispatcher.h"
#include "service/PosMasterFacade.h"
#include "shell/UserManager.h"
#include "view/settingview/SettingPageParts.h"

namespace views {

using namespace settingparts;

void SettingViewPassword::createChildren()
{
    ruvo::UIComponent::createChildren();
    const auto row = [this](const QString& text, double y) {
        caption(*this, text, 120, y + 2, 140);
        auto i = input(*this, 270, y, 260);
        i->setDisplayAsPassword(true);
        i->setTextAlign(QStringLiteral("right"));
        return i;
    };
    m_old = row(QStringLiteral("旧密码："), 120);
    m_new = row(QStringLiteral("新密码："), 180);
    m_confirm = row(QStringLiteral("确认新密码："), 240);
    m_ok = button(*this, QStringLiteral("确定"), 350, 310, 180, 40);
    m_ok->addEventListener(rt::MouseEvent::CLICK, this, &SettingViewPassword::okButton_clickHandler);
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event&) { clearInputs(); });
    std::weak_ptr<int> alive = m_alive;
    m_logout = AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGOUT, [this, alive](rt::Event&) {
        if (!alive.expired())
            clearInputs();
    });
}

SettingViewPassword::~SettingViewPassword()
{
    AppEventDispatcher::getInstance().removeEventListener(model::AppEvent::APP_LOGOUT, m_logout);
}

void SettingViewPassword::clearInputs()
{
    for (const auto& i : {m_old, m_new, m_confirm})
        if (i)
            i->setText(QString());
}

void SettingViewPassword::okButton_clickHandler(rt::Event&)
{
    const QString oldPwd = m_old->text();
    const QString newPwd = m_new->text();
    const QString again = m_confirm->text();
    const auto say = [](const QString& text) { widgets::CusAlert::show(text, TITLE); };
    if (oldPwd.isEmpty())
        return say(QStringLiteral("请输入原密码!"));
    if (newPwd.isEmpty())
        return say(QStringLiteral("请输入新密码"));
    if (again.isEmpty())
        return say(QStringLiteral("请再次输入新密码"));
    if (newPwd != again)
        return say(QStringLiteral("两次输入的新密码不一致，请检查"));
    if (oldPwd == newPwd)
        return say(QStringLiteral("原密码与新密码输入一致，密码没有改变"));
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateUserPassword(UserManager::getUserId(), oldPwd, newPwd, [this, alive, say](rt::ResultEvent&) {
        if (alive.expired())
            return;
        clearInputs();
        say(QStringLiteral("密码修改成功"));
    });
}

} // namespace views
