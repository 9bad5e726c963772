#include "shell/LoginView.h"

#include "component/AppViewNavigator.h"
#include "ruvo/component/Label.h"
#include "shell/TimeOutLock.h"
#include "shell/TimeOutUtil.h"
#include "shell/UserManager.h"
#include "util/StaticVar.h"
#include "util/DateUtils.h"

LoginView::LoginView()
{
    addEventListener(widgets::VIEW_SHOW, [this](rt::Event&) {
        initPage();
        TimeOutUtil::systemManagerIde();
    });
    addEventListener(widgets::VIEW_HIDE, [](rt::Event&) { TimeOutUtil::destroyTimeOut(); });
    // the idle lock of the home screen
    TimeOutUtil::eventDispatcher().addEventListener(TimeOutUtil::IDLE_HANDLER, [](rt::Event&) {
        if (StaticVar::hasLoginIn && !StaticVar::isLock)
            TimeOutLock::open();
    }, false, 0, this);
}

void LoginView::createChildren()
{
    ruvo::UIComponent::createChildren();
    header_ = rt::make<ruvo::Label>();
    header_->setX(20);
    header_->setY(10);
    header_->setWidth(900);
    header_->setHeight(30);
    addChild(header_);
    initPage();
    TimeOutUtil::systemManagerIde();
}

void LoginView::initPage()
{
    if (!header_)
        return;
    header_->setText(UserManager::getHotelDescript() + QStringLiteral("  ") + UserManager::getUserName() +
                     QStringLiteral("  营业日期：") + POSDateUtil::formatShort(UserManager::bizDate()));
}

QString LoginView::debugText() const
{
    return header_ ? header_->text() : QString();
}

void LoginView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    graphics().beginFill(0x307AFB, 1);
    graphics().drawRect(0, 0, width(), 50);
    graphics().endFill();
    graphics().beginFill(0xF2F2F2, 1);
    graphics().drawRect(0, 50, width(), height() - 50);
    graphics().endFill();
}
