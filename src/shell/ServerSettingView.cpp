#include "shell/ServerSettingView.h"

#include "component/CusTextInput.h"
#include "component/YesButton.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "util/config/StaticVar.h"
#include "util/update/VersionUtil.h"

namespace {
std::shared_ptr<ServerSettingView>& settingInstance()
{
    static std::shared_ptr<ServerSettingView> v;
    return v;
}
} // namespace

std::shared_ptr<ServerSettingView> ServerSettingView::getInstance()
{
    if (!settingInstance()) {
        settingInstance() = rt::make<ServerSettingView>();
        settingInstance()->setWidth(450);
        settingInstance()->setHeight(180);
        settingInstance()->setTitle(QStringLiteral("服务器设置"));
    }
    return settingInstance();
}

void ServerSettingView::reset() { settingInstance().reset(); }

void ServerSettingView::createChildren()
{
    widgets::CusPanel::createChildren();
    input_ = rt::make<widgets::CusTextInput>();
    // 50 px from both sides, 20 px below the title bar
    input_->setX(50);
    input_->setY(20);
    input_->setWidth(width() - 100);
    input_->setHeight(30);
    input_->setText(StaticVar::orvyPlatformURL().value_or(QString()));
    addChild(input_);
    // right-aligned with the input, 50 px above the bottom
    ok_ = rt::make<widgets::YesButton>();
    ok_->setLabel(QStringLiteral("确定"));
    ok_->setWidth(100);
    ok_->setHeight(35);
    ok_->setX(width() - 50 - 100);
    ok_->setY(height() - headerHeight() - 50 - 35);
    addChild(ok_);
    ok_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
}

void ServerSettingView::confirm()
{
    StaticVar::setOrvyPlatformURL(input_->text());
    VersionUpdateManager::checkVersionUpdate();
    ruvo::PopUpManager::removePopUp(this);
}
