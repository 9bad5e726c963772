#include "shell/TimeOutLock.h"

#include "shell/AssetImage.h"
#include "util/update/Assets.h"

#include "component/IocnLockTextInput.h"
#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "service/PosSystemFacade.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginButton.h"
#include "shell/RegisterButton.h"
#include "shell/LoginConstant.h"
#include "shell/LoginSupport.h"
#include "shell/LoginUtil.h"
#include "shell/CardLoginUtil.h"
#include "shell/MainView.h"
#include "shell/ShellAlert.h"
#include "shell/IHomeView.h"
#include "shell/LoginView.h"
#include "shell/TimeOutUtil.h"
#include "shell/UserManager.h"
#include "util/config/StaticVar.h"

TimeOutLock::TimeOutLock()
{
    setWidth(300);
    setHeight(300);
}

std::shared_ptr<TimeOutLock> TimeOutLock::open()
{
    auto lock = rt::make<TimeOutLock>();
    // an opaque backdrop over the whole window: nothing of the session shows while locked
    ruvo::PopUpManager::addPopUp(lock, nullptr, true, false, kBackdropColor, 1.0);
    ruvo::PopUpManager::centerPopUp(lock);
    lock->initData();
    current() = lock;
    return lock;
}

void TimeOutLock::createChildren()
{
    ruvo::UIComponent::createChildren();
    auto field = [this](bool masked) {
        auto f = rt::make<widgets::IocnLockTextInput>();
        f->setIcon(Assets::getFileUrl(masked ? QStringLiteral("loginview_textinput_password.png")
                                             : QStringLiteral("loginview_textinput_username.png")));
        f->useUpperCase = !masked;
        f->setWidth(290);
        f->setHeight(45);
        f->setX(5);
        f->setDisplayAsPassword(masked);
        addChild(f);
        return f;
    };
    hotel_ = field(false);
    hotel_->setEditable(false);
    hotel_->setY(20);
    user_ = field(false);
    user_->setY(75);
    // the card field takes the user row while the user and password rows are hidden
    card_ = field(true);
    card_->setY(75);
    card_->setVisible(false);
    password_ = field(true);
    password_->setY(130);

    closeButton_ = rt::make<RegisterButton>();
    closeButton_->setLabel(QStringLiteral("关闭"));
    unlockButton_ = rt::make<LoginButton>();
    unlockButton_->setLabel(QStringLiteral("解锁"));
    cardButton_ = rt::make<LoginButton>();
    cardButton_->setLabel(QStringLiteral("刷卡登录"));
    cardButton_->setFontSize(15);
    double x = 15;
    for (auto& b : {closeButton_, unlockButton_, cardButton_}) {
        b->setWidth(b == closeButton_ ? 80 : 90);
        b->setHeight(40);
        b->setX(x);
        b->setY(240);
        x += b->width() + 5;
        addChild(b);
    }
    unlockButton_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { unlock(); });
    cardButton_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { toggleCardMode(); });
    closeButton_->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {
        ShellAlert::show(QStringLiteral("是否确定退出系统?"), QStringLiteral("提示"), 4 | 8, [](int d) {
            if (d == 4 && MainView::closeWindow)
                MainView::closeWindow();
        });
    });
    password_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) {
        if (!checking_)
            unlock();
    });
    user_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { password_->setFocus(); });
    card_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { cardLogin(); });
}

void TimeOutLock::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    // opaque: nothing of the locked screen shows through
    graphics().beginFill(0x2E3B4E, 1);
    graphics().drawRoundRect(0, 0, width(), height(), 12, 12);
    graphics().endFill();
    AssetImage::draw(graphics(), QStringLiteral("logout_panel_bg.png"), QRectF(0, 0, width(), height()));

}

void TimeOutLock::initData()
{
    StaticVar::isLock = true;
    TimeOutUtil::destroyTimeOut();
    validateNow();
    hotel_->setText(UserManager::getHotelCode());
    user_->setText(UserManager::getUserCode());
    user_->setFocus();
    user_->selectAll();
}

void TimeOutLock::openUnlessShown()
{
    if (auto shown = current().lock(); shown && shown->stage())
        return;
    TimeOutLock::open();
}

std::weak_ptr<TimeOutLock>& TimeOutLock::current()
{
    static std::weak_ptr<TimeOutLock> c;
    return c;
}

void TimeOutLock::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

void TimeOutLock::toggleCardMode()
{
    const bool toCard = cardButton_->label() == QStringLiteral("刷卡登录");
    cardButton_->setLabel(toCard ? QStringLiteral("密码登入") : QStringLiteral("刷卡登录"));
    user_->setVisible(!toCard);
    password_->setVisible(!toCard);
    card_->setVisible(toCard);
    if (toCard) {
        card_->setText(QStringLiteral(""));
        card_->setFocus();
    } else {
        user_->setFocus();
        user_->selectAll();
    }
}

void TimeOutLock::unlock()
{
    if (user_->text() == UserManager::getUserCode()) {
        StaticVar::userCode = user_->text();
        const QString pw = password_->text();
        password_->setText(QStringLiteral(""));
        checking_ = true; // the password field no longer reacts to Enter
        close();
        passwordCheck(pw);
        return;
    }
    const QString hc = hotel_->text(), uc = user_->text(), pw = password_->text();
    password_->setText(QStringLiteral(""));
    if (hc.isEmpty())
        return ShellAlert::show(QStringLiteral("请输入酒店代码！"), QStringLiteral("提示"));
    if (uc.isEmpty())
        return ShellAlert::show(QStringLiteral("请输入用户名！"), QStringLiteral("提示"));
    if (pw.isEmpty())
        return ShellAlert::show(QStringLiteral("请输入密码！"), QStringLiteral("提示"));
    takeover(std::make_shared<LoginUtil>(QStringLiteral("1"), uc, pw, hc, LoginConstant::LOGIN_TYPE_HOTEL,
                                         LoginConstant::CLIENT_TYPE_TAVELO));
}

void TimeOutLock::cardLogin()
{
    const QString code = card_->text();
    if (code.isEmpty())
        return;
    card_->setText(QStringLiteral(""));
    if (hotel_->text().isEmpty())
        return ShellAlert::show(QStringLiteral("请输入酒店代码！"), QStringLiteral("提示"));
    takeover(std::make_shared<CardLoginUtil>(QStringLiteral("1"), code, QStringLiteral(""), hotel_->text(),
                                             LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_TAVELO));
}

void TimeOutLock::seeTionPassWordCheck(const QString& hotelCode, const QString& userCode, const QString& password)
{
    if (userCode == UserManager::getUserCode()) {
        passwordCheck(password);
        return;
    }
    // nothing to replay (no check was under way): locked again, not unlocked
    if (hotelCode.isEmpty() || userCode.isEmpty() || password.isEmpty()) {
        StaticVar::passWord.clear();
        if (!stage())
            openUnlessShown();
        return;
    }
    takeover(std::make_shared<LoginUtil>(QStringLiteral("1"), userCode, password, hotelCode,
                                         LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_TAVELO));
}

void TimeOutLock::passwordCheck(const QString& password)
{
    StaticVar::passWord = password;
    auto ok = [](rt::ResultEvent& e) {
        StaticVar::passWord.clear();
        if (e.result().toString() == QLatin1String("0")) {
            TimeOutUtil::systemManagerIde();
            StaticVar::isLock = false;
            StaticVar::userCode.clear();
            ShellAlert::show(QStringLiteral("解锁成功"), QStringLiteral("提示信息"));
        } else {
            ShellAlert::show(QStringLiteral("密码校验错误"), QStringLiteral("提示信息"), 4,
                             [](int) { TimeOutLock::open(); });
        }
    };
    auto fault = [](rt::FaultEvent* e) {
        const bool lost = e && (e->faultDetail() == LoginConstant::SESSION_INVALID ||
                                e->faultCode() == LoginConstant::DUPLICATE_SESSION);
        // a lost session: the recovery repeats the check with the stored password
        if (lost && !UserManager::getUserCode().isEmpty())
            return;
        StaticVar::passWord.clear();
        TimeOutLock::open();
    };
    // the check sends texts (an absent one as empty text), never null
    auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    PosSystemFacade::getPassWordCheck(text(UserManager::getUserId()), text(UserManager::getUserCode()), text(password),
                                      ok, fault);
}

void TimeOutLock::takeover(const std::shared_ptr<LoginUtilBase>& util)
{
    StaticVar::passWord.clear();
    // what a refused takeover gives back
    auto previousIdentity = Service::userDto;
    const QString previousToken = UserManager::getToken();
    ExceptUtil::start();
    if (!LoginSupport::prepareEndpoints()) {
        Service::userDto = previousIdentity;
        return;
    }
    std::weak_ptr<TimeOutLock> weak = std::static_pointer_cast<TimeOutLock>(sharedFromThis());
    util->addEventListener(model::LoginEvent::LOGIN_SUCCESS, [weak](rt::Event& ev) {
        auto& le = static_cast<model::LoginEvent&>(ev);
        LoginSupport::applyUserDto(le.userDto);
        UserManager::setCashier(StaticVar::cashierCode);
        if (auto* home = LoginView::homeView())
            home->userChanged();
        StaticVar::isLock = false;
        StaticVar::userCode.clear();
        LoginSupport::loadRoleDiscounts();
        if (auto self = weak.lock())
            self->close();
        TimeOutUtil::systemManagerIde();
    });
    util->addEventListener(model::LoginEvent::LOGIN_FAILED, [weak, previousIdentity, previousToken](rt::Event& ev) {
        auto& le = static_cast<model::LoginEvent&>(ev);
        // the session goes on as the previous user
        Service::userDto = previousIdentity;
        UserManager::setToken(previousToken);
        if (le.error.trimmed().isEmpty())
            ShellAlert::show(QStringLiteral("登录失败"), QStringLiteral("错误提示"));
        else
            ShellAlert::show(le.error);
        // a replayed takeover has no lock screen on show: the workstation stays locked
        auto self = weak.lock();
        if (!self || !self->stage())
            openUnlessShown();
    });
    util->startLogin();
}
