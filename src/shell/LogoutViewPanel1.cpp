#include "shell/LogoutViewPanel1.h"

#include "component/CusTextInput.h"
#include "component/IconTextInput.h"
#include "dto/UserDto.h"
#include "event/AppEvent.h"
#include "event/CardLoginEvent.h"
#include "event/LoginEvent.h"
#include "event/ShowErrorMegWndEvent.h"
#include "runtime/net/HttpClient.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/AppEventDispatcher.h"
#include "service/Service.h"
#include "shell/AssetPicture.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginButton.h"
#include "shell/LoginCardViewPanel.h"
#include "shell/LoginConstant.h"
#include "shell/LoginFields.h"
#include "shell/LoginSupport.h"
#include "shell/LoginUtil.h"
#include "shell/CardLoginUtil.h"
#include "shell/LoginUtil4QrCode.h"
#include "shell/NetWorkInfoUtil.h"
#include "shell/QrLoginPoller.h"
#include "shell/ShellAlert.h"
#include "shell/UserManager.h"
#include "util/cache/SyncDBUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "util/update/VersionUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

bool LogoutViewPanel1::skipVersionCheck = false;

LogoutViewPanel1::LogoutViewPanel1() : qr_(std::make_unique<QrLoginPoller>())
{
    qr_->ipsProvider = [] { return NetWorkInfoUtil::getIp(); };
    qr_->onCaption = [this](const QString& t) {
        if (caption_)
            caption_->setText(t);
    };
    qr_->onImage = [this](const QByteArray& bytes) {
        if (qrImage_) {
            if (qrImage_->parent())
                qrImage_->parent()->removeChild(qrImage_.get());
            qrImage_.reset();
        }
        if (bytes.isEmpty())
            return true;
        auto pixels = rt::BitmapData::decode(bytes);
        if (!pixels)
            return false;
        auto bmp = std::make_shared<rt::Bitmap>(pixels);
        bmp->setX((300 - pixels->width()) / 2.0);
        bmp->setY(270);
        qrImage_ = bmp;
        addChild(bmp);
        return true;
    };
    qr_->hotelCodeNow = [this] { return code_ ? code_->text() : QString(); };
    qr_->onMessage = [](const QString& text, const QString& title) { ShellAlert::show(text, title); };
    qr_->onConfirmed = [this](const QString& userCode) { qrLogin(userCode); };
    // no polling for a panel that is not shown
    addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        if (e.target() == this)
            qr_->stop();
    });
}

LogoutViewPanel1::~LogoutViewPanel1() = default;

QString LogoutViewPanel1::caption() const
{
    return caption_ ? caption_->text() : QString();
}

void LogoutViewPanel1::getQRCodeImage(const QString& hotelOrGroupCode)
{
    if (!LoginSupport::prepareEndpoints())
        return;
    qr_->fetch(hotelOrGroupCode);
}

void LogoutViewPanel1::qrLogin(const QString& userCode)
{
    ExceptUtil::start();
    loginInProgress_ = true;
    auto util = std::make_shared<LoginUtil4QrCode>(QStringLiteral("1"), userCode, password_->text(), code_->text(),
                                                   LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_TAVELO,
                                                   QStringLiteral("1"));
    util->addEventListener(model::LoginEvent::LOGIN_SUCCESS, [this](rt::Event& e) {
        onSuccess(static_cast<model::LoginEvent&>(e).userDto, true);
        const rt::Value dto = qr_->retSuccessDto;
        if (dto.isObject() && !dto.get(QStringLiteral("code")).toString().isEmpty() &&
            !dto.get(QStringLiteral("qrcodeId")).toString().isEmpty()) {
            QrLoginPoller::sendLoginSuccess(UserManager::getHotelGroupId(), UserManager::getHotelId(), dto);
        }
        qr_->retSuccessDto = rt::Value();
    }, false, 0, this);
    util->addEventListener(model::LoginEvent::LOGIN_FAILED, [this](rt::Event& e) {
        qr_->retSuccessDto = rt::Value();
        onFailed(static_cast<model::LoginEvent&>(e).error);
    }, false, 0, this);
    util->startLogin();
}

void LogoutViewPanel1::createChildren()
{
    ruvo::UIComponent::createChildren();
    code_ = LoginFields::makeInput(*this, 0, LoginFields::kHotelIcon, false, true);
    code_->setPrompt(QStringLiteral("酒店代码"));
    user_ = LoginFields::makeInput(*this, 51, LoginFields::kUserIcon, false, true);
    user_->setPrompt(QStringLiteral("用户名"));
    password_ = LoginFields::makeInput(*this, 102, LoginFields::kPasswordIcon, true, false);
    password_->setPrompt(QStringLiteral("密码"));

    loginButton_ = rt::make<LoginButton>();
    loginButton_->setLabel(QStringLiteral("登录"));
    loginButton_->setY(170);
    loginButton_->setWidth(200);
    loginButton_->setHeight(50);
    addChild(loginButton_);
    cardButton_ = rt::make<LoginButton>();
    cardButton_->setLabel(QStringLiteral("刷卡登录"));
    cardButton_->setFontSize(15);
    cardButton_->setX(202);
    cardButton_->setY(170);
    cardButton_->setWidth(98);
    cardButton_->setHeight(50);
    addChild(cardButton_);
    // the divider under the buttons, the caption over it
    divider_ = std::make_shared<AssetPicture>(QStringLiteral("loginview_line.png"),
                                              [](rt::Graphics& g, double w, double h) {
                                                  g.beginFill(0xFFFFFF, 0.35);
                                                  g.drawRect(0, h / 2, 50, 1);
                                                  g.drawRect(w - 50, h / 2, 50, 1);
                                                  g.endFill();
                                              });
    divider_->setY(240);
    divider_->setWidth(300);
    divider_->setHeight(20);
    addChild(divider_);
    caption_ = rt::make<ruvo::Label>();
    caption_->setText(QStringLiteral("综合收银扫码登录"));
    caption_->setColor(0xFFFFFF);
    caption_->setFontSize(12);
    caption_->setTextAlign(QStringLiteral("center"));
    caption_->setY(240);
    caption_->setWidth(300);
    addChild(caption_);

    loginButton_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { loginButtonClick(); });
    cardButton_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { openCardView(); });
    password_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { login(); });
    user_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { password_->setFocus(); });
    code_->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) {
        // only while the login panel is the one shown and no login of it is
        // under way: a fetch rebuilds the channel and drops the identity
        if (!stage() || x() < 0 || loginInProgress_ || StaticVar::hasLoginIn || StaticVar::isLock)
            return;
        // without a server address there is nothing to ask (the login itself
        // says so); e.g. the focus moves to the server-setting dialog
        if (LoginSupport::base().isEmpty())
            return;
        getQRCodeImage(code_->text());
    });
    addEventListener(REMOVE_CARD_VIEW, [this](rt::Event&) {
        if (cardView_)
            ruvo::PopUpManager::removePopUp(cardView_.get());
        cardView_.reset();
    });

    rt::setTimeout(
        [w = std::weak_ptr<LogoutViewPanel1>(std::static_pointer_cast<LogoutViewPanel1>(sharedFromThis()))] {
            auto self = w.lock();
            if (!self)
                return;
            const QString last = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE);
            if (!last.isEmpty()) {
                self->code_->setText(last);
                self->user_->setFocus();
                self->getQRCodeImage(last);
            } else {
                self->code_->setText(QStringLiteral(""));
                self->code_->setFocus();
            }
        },
        500);
}

widgets::CusTextInput* LogoutViewPanel1::codeInput() const { return code_.get(); }
widgets::CusTextInput* LogoutViewPanel1::userInput() const { return user_.get(); }
widgets::CusTextInput* LogoutViewPanel1::passwordInput() const { return password_.get(); }

void LogoutViewPanel1::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    LoginFields::drawFieldBox(graphics(), width(), 0, 3, 50, 1);
}

void LogoutViewPanel1::clear()
{
    if (password_)
        password_->setText(QStringLiteral(""));
}

void LogoutViewPanel1::loginButtonClick()
{
    if (VersionUpdateManager::versionInvalid) {
        ShellAlert::show(QStringLiteral("版本已经失效, 请先更新程序"));
        return;
    }
    login();
}

void LogoutViewPanel1::login()
{
    if (code_->text().isEmpty())
        return ShellAlert::show(QStringLiteral("请输入酒店代码！"), QStringLiteral("提示"));
    if (user_->text().isEmpty())
        return ShellAlert::show(QStringLiteral("请输入用户名！"), QStringLiteral("提示"));
    if (password_->text().isEmpty())
        return ShellAlert::show(QStringLiteral("请输入密码！"), QStringLiteral("提示"));
    ExceptUtil::start();
    loginInProgress_ = true;
    if (!bizListening_) {
        bizListening_ = true;
        ExceptUtil::dispatcher().addEventListener(model::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, [this](rt::Event&) {
            if (isOnlyOneWnd)
                return;
            isOnlyOneWnd = true;
            ShellAlert::show(QStringLiteral("餐饮营业日期发生变化，请重新登入!"), QStringLiteral("提示"), 4,
                             [this](int) { isOnlyOneWnd = false; });
        }, false, 0, this);
    }
    auto util = std::make_shared<LoginUtil>(QStringLiteral("1"), user_->text(), password_->text(), code_->text(),
                                            LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_TAVELO);
    if (!LoginSupport::prepareEndpoints()) {
        loginInProgress_ = false;
        return;
    }
    start(util);
    if (skipVersionCheck || LoadConfig::updateXMLPath == QLatin1String("debug"))
        util->startLogin();
    else
        versionCheckThenLogin(util);
}

void LogoutViewPanel1::versionCheckThenLogin(const std::shared_ptr<LoginUtilBase>& util)
{
    // an empty form; plain HTTP, so the process-wide idle time-out applies
    const QString url = LoginSupport::base() + LoadConfig::orvyContext +
                        QStringLiteral("/supported/app/version?appcode=noltforpad");
    std::weak_ptr<LogoutViewPanel1> weak = std::static_pointer_cast<LogoutViewPanel1>(sharedFromThis());
    rt::HttpClient::postForm(url, {}, [util, weak](const rt::HttpResult& r) {
        if (!r.ok()) {
            util->startLogin();
            return;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.body, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            util->startLogin();
            return;
        }
        const QJsonObject o = doc.object();
        if (o.value(QStringLiteral("version")).toString() == rt::AppDescriptor::current().versionNumber) {
            util->startLogin();
            return;
        }
        // no login: the panel is free again (e.g. for a QR code)
        if (auto self = weak.lock())
            self->loginInProgress_ = false;
        const QString url = o.value(QStringLiteral("navigateurl")).toString();
        ShellAlert::show(QStringLiteral("发现新版本，是否立即更新"), QString(), 4, [url](int detail) {
            if (detail == 4)
                LoginSupport::openUrl(url);
        });
    });
}

void LogoutViewPanel1::start(const std::shared_ptr<LoginUtilBase>& util)
{
    util->addEventListener(model::LoginEvent::LOGIN_SUCCESS,
                           [this](rt::Event& e) { onSuccess(static_cast<model::LoginEvent&>(e).userDto); }, false, 0,
                           this);
    util->addEventListener(model::LoginEvent::LOGIN_FAILED,
                           [this](rt::Event& e) { onFailed(static_cast<model::LoginEvent&>(e).error); }, false, 0,
                           this);
}

void LogoutViewPanel1::onFailed(const QString& error)
{
    loginInProgress_ = false;
    // A refusal without a text of its own (an empty fault string included)
    // still says what happened.
    if (error.trimmed().isEmpty())
        ShellAlert::show(QStringLiteral("登录失败"), QStringLiteral("错误提示"));
    else
        ShellAlert::show(error);
}

void LogoutViewPanel1::onSuccess(const std::shared_ptr<model::UserDto>& dto, bool byWX)
{
    LoginSupport::applyUserDto(dto);
    LoginSupport::applyModeFlags();
    LoginSupport::rememberLogin(code_->text());
    isLoginByWX = byWX;
    sync_ = SyncDBUtil::create();
    auto* sync = sync_.get();
    const QString caption = QStringLiteral("登录成功...正在同步缓存");
    sync->addEventListener(SyncDBUtil::SYNC_START, [caption](rt::Event&) {
        model::AppEvent e(model::AppEvent::MASK_ADD, caption);
        AppEventDispatcher::getInstance().dispatchEvent(e);
    }, false, 0, this);
    sync->addEventListener(SyncDBUtil::SYNC_PROCESS, [caption, sync](rt::Event&) {
        model::AppEvent e(model::AppEvent::MASK_ADD, caption + QString::number(sync->currentSyncCount) +
                                                         QLatin1Char('/') + QString::number(sync->totalSyncCount));
        AppEventDispatcher::getInstance().dispatchEvent(e);
    }, false, 0, this);
    sync->addEventListener(SyncDBUtil::SYNC_SUCCESS, [this](rt::Event&) {
        model::AppEvent e(model::AppEvent::MASK_REMOVE);
        AppEventDispatcher::getInstance().dispatchEvent(e);
        loginInProgress_ = false;
        rt::Event done(isLoginByWX ? LOGIN_SUCCESS_WX : LOGIN_SUCCESS);
        dispatchEvent(done);
        if (!isLoginByWX) {
            rt::Event remove(REMOVE_CARD_VIEW);
            dispatchEvent(remove);
        }
    }, false, 0, this);
    sync->addEventListener(SyncDBUtil::SYNC_ERROR, [this](rt::Event&) {
        model::AppEvent e(model::AppEvent::MASK_REMOVE);
        AppEventDispatcher::getInstance().dispatchEvent(e);
        ShellAlert::show(QStringLiteral("同步缓存出错"), QStringLiteral("错误提示"));
        loginInProgress_ = false;
    }, false, 0, this);
    sync->run();
}

void LogoutViewPanel1::openCardView()
{
    auto view = rt::make<LoginCardViewPanel>();
    view->setWidth(300);
    view->setHeight(200);
    view->hogcode = code_->text();
    view->addEventListener(model::CardLoginEvent::LOGIN_CARD_SUCCESS, [this](rt::Event& e) {
        auto& card = static_cast<model::CardLoginEvent&>(e);
        cardLogin(card.loginCode, card.hotelCode);
    }, false, 0, this);
    cardView_ = view;
    ruvo::PopUpManager::addPopUp(view, nullptr, true, true, 0x000000, 0.6);
    ruvo::PopUpManager::centerPopUp(view);
}

void LogoutViewPanel1::cardLogin(const QString& cardCode, const QString& hotelCode)
{
    if (cardCode.isEmpty())
        return;
    if (hotelCode.isEmpty())
        return ShellAlert::show(QStringLiteral("请输入酒店代码！"), QStringLiteral("提示"));
    ExceptUtil::start();
    loginInProgress_ = true;
    auto util = std::make_shared<CardLoginUtil>(QStringLiteral("1"), cardCode, QStringLiteral(""), hotelCode,
                                                LoginConstant::LOGIN_TYPE_HOTEL, LoginConstant::CLIENT_TYPE_TAVELO);
    if (!LoginSupport::prepareEndpoints()) {
        loginInProgress_ = false;
        return;
    }
    start(util);
    // a failed read is not kept: the next swipe starts from an empty field
    util->addEventListener(model::LoginEvent::LOGIN_FAILED, [this](rt::Event&) {
        if (auto* v = dynamic_cast<LoginCardViewPanel*>(cardView_.get()); v && v->cardInput())
            v->cardInput()->setText(QStringLiteral(""));
    }, false, 0, this);
    util->startLogin();
}
