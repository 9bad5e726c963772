#include "shell/LogoutView.h"
#include "util/DateUtils.h"

#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"

#include "component/CusTextInput.h"
#include "component/IconTextInput.h"
#include "component/YesButton.h"
#include "dto/UserDto.h"
#include "entity/PosRoleDiscounts.h"
#include "event/AppEvent.h"
#include "event/CardLoginEvent.h"
#include "event/LoginEvent.h"
#include "event/ShowErrorMegWndEvent.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/DropDownList.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/window/Window.h"
#include "runtime/value/Array.h"
#include "runtime/value/QueryRows.h"
#include "service/AppEventDispatcher.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginButton.h"
#include "shell/LoginConstant.h"
#include "shell/LoginSupport.h"
#include "shell/LoginUtil.h"
#include "shell/MachineManager.h"
#include "shell/QrLoginPoller.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "shell/AssetImage.h"
#include "shell/ShellAlert.h"
#include "shell/UserManager.h"
#include "util/update/Assets.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/lang/I18N.h"
#include "util/lang/Language.h"
#include "util/config/LoadConfig.h"
#include "util/SQLHelper.h"
#include "util/config/StaticVar.h"
#include "util/cache/SyncDBUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/update/VersionUtil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <stdexcept>

bool LogoutViewPanel1::skipVersionCheck = false;

namespace {

std::shared_ptr<widgets::IconTextInput> makeInput(ruvo::UIComponent& parent, double y, const QString& icon,
                                                  bool masked, bool upper)
{
    // no box of its own: the panel draws the white box behind the fields
    auto f = rt::make<widgets::IconTextInput>();
    f->setX(0);
    f->setY(y);
    f->setWidth(300);
    f->setHeight(50);
    QString url = Assets::getFileUrl(icon);
    // a set of pictures without the hotel-code icon shows the user icon there
    // (as the lock screen does for the same field)
    if (url.isNull() && icon == QLatin1String("loginview_textinput_hotelcode.png"))
        url = Assets::getFileUrl(QStringLiteral("loginview_textinput_username.png"));
    f->setIcon(url);
    f->setDisplayAsPassword(masked);
    f->useUpperCase = upper;
    parent.addChild(f);
    return f;
}

const QString kHotelIcon = QStringLiteral("loginview_textinput_hotelcode.png");
const QString kUserIcon = QStringLiteral("loginview_textinput_username.png");
const QString kPasswordIcon = QStringLiteral("loginview_textinput_password.png");

// The white rounded box behind a column of fields, with a thin rule between them.
void drawFieldBox(rt::Graphics& g, double w, double top, int rows, double rowHeight, double gap)
{
    const double h = rows * rowHeight + (rows - 1) * gap;
    g.beginFill(0xFFFFFF, 1);
    g.drawRoundRect(0, top, w, h, 10, 10);
    g.endFill();
    for (int i = 1; i < rows; ++i) {
        g.beginFill(0xDDDDDD, 1);
        g.drawRect(10, top + i * rowHeight + (i - 1) * gap, w - 20, std::max(gap, 1.0));
        g.endFill();
    }
}

// A picture of the asset folders, drawn into its own area.
class AssetPicture : public ruvo::UIComponent {
public:
    AssetPicture(QString name, std::function<void(rt::Graphics&, double, double)> fallback = {})
        : name_(std::move(name)), fallback_(std::move(fallback))
    {
    }

protected:
    void updateDisplayList() override
    {
        ruvo::UIComponent::updateDisplayList();
        graphics().clear();
        // the whole area takes the pointer
        graphics().beginFill(0, 0);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
        if (!AssetImage::draw(graphics(), name_, QRectF(0, 0, width(), height())) && fallback_)
            fallback_(graphics(), width(), height());
    }

private:
    QString name_;
    std::function<void(rt::Graphics&, double, double)> fallback_;
};

QNetworkAccessManager& network()
{
    static QNetworkAccessManager* nam = new QNetworkAccessManager();
    return *nam;
}

} // namespace

// ------------------------------------------------------------ login panel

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
        QImage img = QImage::fromData(bytes);
        if (img.isNull())
            return false;
        auto bmp = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(img));
        bmp->setX((300 - img.width()) / 2.0);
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
            auto s = Service::create(QrLoginPoller::kDestination);
            s->showBusyCursor = false;
            s->call(QStringLiteral("sendLoginSuccess"), {rt::Value(UserManager::getHotelGroupId()),
                                                          rt::Value(UserManager::getHotelId()),
                                                          rt::Value(QStringLiteral("0")), dto});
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
    code_ = makeInput(*this, 0, kHotelIcon, false, true);
    code_->setPrompt(QStringLiteral("酒店代码"));
    user_ = makeInput(*this, 51, kUserIcon, false, true);
    user_->setPrompt(QStringLiteral("用户名"));
    password_ = makeInput(*this, 102, kPasswordIcon, true, false);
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
    drawFieldBox(graphics(), width(), 0, 3, 50, 1);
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
    QNetworkRequest req{QUrl(LoginSupport::base() + LoadConfig::orvyContext +
                             QStringLiteral("/supported/app/version?appcode=noltforpad"))};
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = network().post(req, QByteArray());
    std::weak_ptr<LogoutViewPanel1> weak = std::static_pointer_cast<LogoutViewPanel1>(sharedFromThis());
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, util, weak] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            util->startLogin();
            return;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &err);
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
    if (error.isNull())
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

widgets::CusTextInput* LoginCardViewPanel::codeInput() const { return code_.get(); }
widgets::CusTextInput* LoginCardViewPanel::cardInput() const { return card_.get(); }

void LoginCardViewPanel::createChildren()
{
    ruvo::UIComponent::createChildren();
    // the white box of the two fields, in the middle of the pop-up
    const double top = (height() - 100) / 2;
    code_ = makeInput(*this, top, kHotelIcon, false, true);
    code_->setText(hogcode);
    card_ = makeInput(*this, top + 50, kUserIcon, true, false);
    card_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) {
        model::CardLoginEvent e(model::CardLoginEvent::LOGIN_CARD_SUCCESS);
        e.loginCode = card_->text();
        e.hotelCode = hogcode;
        dispatchEvent(e);
    });
    card_->setFocus();
}

void LoginCardViewPanel::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    drawFieldBox(graphics(), width(), (height() - 100) / 2, 2, 50, 0);
}

// ------------------------------------------------------------ cashier panel

void LogoutViewPanel2::createChildren()
{
    ruvo::UIComponent::createChildren();
    list_ = rt::make<ruvo::List>();
    list_->setItemRendererClass(ruvo::ComponentClass::of<HandListRenderer3>());
    list_->setX(6);
    list_->setWidth(288);
    list_->setHeight(145);
    list_->setGap(5);
    list_->setLabelField(QStringLiteral("descript"));
    addChild(list_);
    cancel_ = rt::make<RegisterButton>();
    cancel_->setLabel(QStringLiteral("取消"));
    cancel_->setWidth(120);
    cancel_->setHeight(50);
    cancel_->setX(5);
    cancel_->setY(170);
    addChild(cancel_);
    ok_ = rt::make<LoginButton>();
    ok_->setLabel(QStringLiteral("确定"));
    ok_->setWidth(155);
    ok_->setHeight(50);
    ok_->setX(140);
    ok_->setY(170);
    addChild(ok_);
    cancel_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        rt::Event e(LOGIN_CANCEL);
        dispatchEvent(e);
    });
    ok_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { loginButton_clickHandler(&e); });
}

HandListRenderer3::HandListRenderer3()
{
    setWidth(288);
    setHeight(45);
}

void HandListRenderer3::createChildren()
{
    widgets::HandListRenderer::createChildren();
    if (m_label)
        m_label->setFontSize(14);
}

std::function<QTime()> LogoutViewPanel2::timeOfDay;

QString LogoutViewPanel2::defaultShiftSql(const QString& hhmm)
{
    return QStringLiteral("SELECT IFNULL(b.shift,'') FROM pos_pccode_shift b, pos_station a "
                          "WHERE a.hotel_group_id = b.hotel_group_id AND a.hotel_id = b.hotel_id "
                          "AND a.hotel_group_id = %1 AND a.hotel_id = %2 AND a.code = %3 "
                          "AND INSTR(CONCAT(',', a.pccodes, ','), CONCAT(',', b.code, ',')) > 0 "
                          "AND b.begin_time <= %4 AND b.end_time > %4 LIMIT 1")
        .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
             SqlText::literal(UserManager::getWorkStationCode()), SqlText::literal(hhmm));
}

QString LogoutViewPanel2::registrationSql()
{
    return QStringLiteral("SELECT * FROM pos_ip WHERE hotel_group_id = %1 AND hotel_id = %2 "
                          "AND (code LIKE '%CLOUD%' OR code LIKE 'LOCAL%')")
        .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
}

void LogoutViewPanel2::getCashier()
{
    std::weak_ptr<LogoutViewPanel2> weak = std::static_pointer_cast<LogoutViewPanel2>(sharedFromThis());
    PosTableFacade::getCashierData([weak](rt::ResultEvent& e) {
        auto self = weak.lock();
        if (!self || !self->list_)
            return;
        auto rows = e.result().asArray();   // an array or a collection alike
        self->list_->setDataProvider(rows ? rows : rt::Array::make());
        // a new list: nothing is chosen until the default rule or the operator picks
        self->list_->setSelectedIndex(-1);
        QString sql;
        try {
            sql = defaultShiftSql((timeOfDay ? timeOfDay() : QTime::currentTime()).toString(QStringLiteral("HHmm")));
        } catch (const std::invalid_argument&) {
            return;
        }
        PosSystemFacade::getDataBySql(
            sql,
            [weak](rt::ResultEvent& r) {
                auto self = weak.lock();
                if (!self)
                    return;
                const rt::Value first = rt::QueryRows::firstValue(r.result());
                if (first.isUndefined())
                    return;
                const QString shift = first.isNull() ? QString() : first.toString();
                auto data = self->list_->dataProvider();
                for (std::size_t i = 0; data && i < data->length(); ++i)
                    if (data->at(i).get(QStringLiteral("code")).toString() == shift) {
                        self->list_->setSelectedIndex(int(i));
                        return;
                    }
            },
            [](rt::FaultEvent*) {});
    });
}

void LogoutViewPanel2::loginButton_clickHandler(rt::Event*)
{
    const rt::Value item = list_ ? list_->selectedItem() : rt::Value();
    if (item.isNullOrUndefined())
        return;
    StaticVar::cashierCode = item.get(QStringLiteral("code")).toString();
    StaticVar::cashierDescript = item.get(QStringLiteral("descript")).toString();
    PosTableFacade::setCashier(StaticVar::cashierCode, [](rt::ResultEvent& e) {
        const rt::Value v = e.result();
        const QDateTime biz = v.isDate() ? v.asDate().toLocalTime() : QDateTime();
        UserManager::setCashier(StaticVar::cashierCode);
        UserManager::setBizDate(biz);
        if (Service::userDto) {
            Service::userDto->setBizDate(UserManager::bizDate());
            Service::userDto->setCashier(UserManager::getCashier());
        }
        model::AppEvent login(model::AppEvent::APP_LOGIN);
        AppEventDispatcher::getInstance().dispatchEvent(login);
        if (!biz.isValid())
            return;
        afterBizDate(biz);
    });
}

void LogoutViewPanel2::afterBizDate(const QDateTime& biz)
{
    // the business day is a day of the hotel's zone (UTC+8), as the server's dates are
    if (DateUtils::utc0800(DateUtils::localTime()).date() != DateUtils::utc0800(biz).date())
        ShellAlert::show(QStringLiteral("本地日期和营业日期不一致，请及时夜审！"), QStringLiteral("提示"));
    if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("roleDiscounts")) ==
        QLatin1String("T")) {
        StaticVar::roleDiscounts = QStringLiteral("T");
        auto s = Service::create(QStringLiteral("posRoleDiscountsFacade"), [](rt::ResultEvent& r) {
            StaticVar::posRoleDiscounts = r.result().as<model::PosRoleDiscounts>();
        });
        s->call(QStringLiteral("getPosRoleDiscountsFromRpos"));
    } else {
        StaticVar::roleDiscounts = QStringLiteral("F");
    }
    QString sql;
    try {
        sql = registrationSql();
    } catch (const std::invalid_argument&) {
        return;
    }
    PosSystemFacade::getDataBySql(sql, [](rt::ResultEvent& r) {
        const auto rows = rt::QueryRows::rows(r.result());
        if (rows->length() == 1) {
            const auto cells = rt::QueryRows::cells(rows->at(0));
            StaticVar::serverCode = cells->at(3).toString();
            StaticVar::serverUrl = cells->at(5).toString();
            StaticVar::isCloud = StaticVar::serverCode.contains(QLatin1String("CLOUD"));
        } else if (rows->length() > 1) {
            ShellAlert::show(QStringLiteral("服务注册错误,请检查pos_ip表设置!"), QStringLiteral("提示"));
        } else {
            ShellAlert::show(QStringLiteral("服务未注册,请检查pos_ip表设置!"), QStringLiteral("提示"));
        }
    });
}

// ------------------------------------------------------------ login frame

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

// ------------------------------------------------------------ server setting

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

// ------------------------------------------------------------ the screen

void LogoutView::createChildren()
{
    ruvo::UIComponent::createChildren();
    frame_ = rt::make<LogoutViewLoginPanel>();
    addChild(frame_);
    version_ = rt::make<ruvo::Label>();
    version_->setText(rt::AppDescriptor::current().versionLabel);
    version_->setWidth(150);
    version_->setHeight(20);
    version_->setTextAlign(QStringLiteral("right"));
    version_->setColor(0xFFFFFF);
    version_->setFontSize(12);
    addChild(version_);
    appIcon_ = std::make_shared<AssetPicture>(QStringLiteral("app_icon.png"));
    appIcon_->setX(20);
    appIcon_->setY(20);
    appIcon_->setWidth(48);
    appIcon_->setHeight(48);
    appIcon_->setMouseEnabled(false);
    addChild(appIcon_);
    settings_ = std::make_shared<AssetPicture>(QStringLiteral("loginviewsettingicon.png"),
                                               [](rt::Graphics& g, double w, double h) {
                                                   // a plain cog when the picture is missing
                                                   g.beginFill(0xFFFFFF, 0.9);
                                                   g.drawRect(w / 2 - 1.5, 0, 3, h);
                                                   g.endFill();
                                                   g.beginFill(0xFFFFFF, 0.9);
                                                   g.drawRect(0, h / 2 - 1.5, w, 3);
                                                   g.endFill();
                                                   g.beginFill(0xFFFFFF, 0.9);
                                                   g.drawEllipse(2.5, 2.5, w - 5, h - 5);
                                                   g.endFill();
                                                   g.beginFill(0x1F3A5F, 1);
                                                   g.drawEllipse(w / 2 - 2.5, h / 2 - 2.5, 5, 5);
                                                   g.endFill();
                                               });
    settings_->setWidth(16);
    settings_->setHeight(16);
    settings_->setButtonMode(true);
    addChild(settings_);
    settings_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { openServerSetting(); });
    // the language picker: shown and acting only on a multi-language build
    language_ = rt::make<ruvo::DropDownList>();
    auto langs = rt::Array::make();
    const std::pair<const char*, const char*> entries[] = {
        {"简体中文", "zh_CN"}, {"繁体中文", "zh_TW"}, {"English", "en_US"}};
    for (const auto& [text, locale] : entries) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("text"), rt::Value(QString::fromUtf8(text)));
        o->set(QStringLiteral("locale"), rt::Value(QString::fromLatin1(locale)));
        langs->push(rt::Value(o));
    }
    language_->setLabelField(QStringLiteral("text"));
    language_->setDataProvider(langs);
    language_->setSelectedIndex(0);
    language_->setWidth(200);
    language_->setHeight(45);
    language_->setFontSize(12);
    language_->setVisible(StaticVar::isMultiLanguage);
    addChild(language_);
    language_->addEventListener(rt::Event::CHANGE, [this](rt::Event&) {
        if (!StaticVar::isMultiLanguage)
            return;
        const QString locale = language_->selectedItem().get(QStringLiteral("locale")).toString();
        if (locale.isEmpty())
            return;
        Language::setLocaleChain({locale});
        I18N::init(locale);
        if (frame_)
            frame_->update();
    });
    // the keyboard-PC build has no title bar: the window moves with the
    // login background
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        if (e.target() != this || rt::AppDescriptor::current().id != QLatin1String("com.zarvelle.noltforpc"))
            return;
        if (startMove)
            startMove();
        else if (auto* w = rt::Window::current())
            w->startMove();
    });
}

void LogoutView::openServerSetting()
{
    auto dlg = ServerSettingView::getInstance();
    ruvo::PopUpManager::addPopUp(dlg, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(dlg);
}

void LogoutView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    graphics().beginFill(0x1F3A5F, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    // a lighter upper half and a soft card behind the login frame
    graphics().beginFill(0x27466F, 1);
    graphics().drawRect(0, 0, width(), height() / 2 - 60);
    graphics().endFill();
    graphics().beginFill(0xFFFFFF, 0.08);
    graphics().drawRoundRect((width() - 360) / 2, height() / 2 + 100 - 225 - 40, 360, 450 + 50, 16, 16);
    graphics().endFill();
    if (frame_) {
        frame_->setX((width() - 300) / 2);
        frame_->setY(height() / 2 + 100 - 225);
    }
    if (settings_) {
        // 10 px from the right and bottom edges
        settings_->setX(width() - 10 - 16);
        settings_->setY(height() - 10 - 16);
        version_->setX(width() - 26 - 150);
        version_->setY(height() - 28);
        if (language_) {
            language_->setX(10);
            language_->setY(height() - 55);
        }
    }
}
