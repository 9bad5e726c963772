#include "shell/LogoutViewLoginPanel.h"

#include "event/AppEvent.h"
#include "runtime/time/Timer.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "service/AppEventDispatcher.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"

LogoutViewLoginPanel::LogoutViewLoginPanel()
{
    setWidth(300);
    setHeight(450);
}

void LogoutViewLoginPanel::createChildren()
{
    ruvo::UIComponent::createChildren();
    setScrollRect(QRectF(0, 0, 300, 450));
    panel1_ = rt::make<LogoutViewPanel1>();
    panel1_->setWidth(300);
    panel1_->setHeight(450);
    addChild(panel1_);
    panel1_->addEventListener(LogoutViewPanel1::LOGIN_SUCCESS, [this](rt::Event&) { slideToCashier(false); });
    panel1_->addEventListener(LogoutViewPanel1::LOGIN_SUCCESS_WX, [this](rt::Event&) { slideToCashier(true); });
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGOUT, [this](rt::Event&) {
        panel1_->clear();
        slideBack();
    }, false, 0, this);
}

void LogoutViewLoginPanel::slideToCashier(bool wx)
{
    if (!panel2_) {
        panel2_ = rt::make<LogoutViewPanel2>();
        panel2_->setWidth(300);
        panel2_->setHeight(450);
        addChild(panel2_);
        panel2_->addEventListener(LogoutViewPanel2::LOGIN_CANCEL, [this](rt::Event&) { slideBack(); });
    }
    // in from the right edge, also after a cancelled choice
    panel2_->setX(width());
    panel2_->setVisible(true);
    slide(panel1_, -(width() + 1));
    std::weak_ptr<LogoutViewPanel2> weak = panel2_;
    slide(panel2_, 0)->onComplete = [weak] {
        if (auto p = weak.lock())
            p->getCashier();
    };
    if (wx) {
        panel2_->getCashier();
        rt::setTimeout([weak] {
            if (auto p = weak.lock())
                p->loginButton_clickHandler(nullptr);
        }, 1000);
    }
}

void LogoutViewLoginPanel::slideBack()
{
    slide(panel1_, 0);
    if (panel2_)
        slide(panel2_, width() + 1);
}

std::shared_ptr<ruvo::Tween> LogoutViewLoginPanel::slide(const std::shared_ptr<rt::DisplayObject>& panel, double toX)
{
    // one slide per panel: a new one starts from where the running one is
    auto& running = panel == panel1_ ? tween1_ : tween2_;
    if (running)
        ruvo::Juggler::remove(running);
    auto tween = std::make_shared<ruvo::Tween>(panel, SLIDE_MS);
    tween->animate(QStringLiteral("x"), toX);
    running = tween;
    ruvo::Juggler::add(tween);
    return tween;
}
