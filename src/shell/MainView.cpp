#include "shell/MainView.h"

#include "component/AppViewNavigator.h"
#include "dto/SessionDto.h"
#include "dto/UserDto.h"
#include "event/AppEvent.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "service/AppEventDispatcher.h"
#include "service/LoginFacadeService.h"
#include "service/PosTableFacade.h"
#include "service/Service.h"
#include "shell/AssetImage.h"
#include "shell/EventLocator.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginConstant.h"
#include "shell/LoginView.h"
#include "shell/LogoutView.h"
#include "shell/ShellAlert.h"
#include "shell/TimeOutLock.h"
#include "shell/UserManager.h"
#include "theme/ThemeManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "util/RpcClassAliasUtil.h"
#include "util/cache/SysOptionUtil.h"

QString Localsta::validate = QStringLiteral("T");
QString MainView::lockOption = QStringLiteral("F");
std::function<void()> MainView::closeWindow;
std::function<void()> MainView::minimizeWindow;

namespace {
MainView* g_main = nullptr;
}

class WindowButton : public ruvo::Button {
public:
    // base: "close" or "minimizable"; the pictures are base + "_up.png" and base + "_down.png".
    explicit WindowButton(const QString& base) : base_(base)
    {
        setName(base + QStringLiteral("Button"));
        setWidth(40);
        setHeight(40);
        // decoded ahead of the first frame, as a picture component does
        (void)AssetImage::bitmap(base + QStringLiteral("_up.png"));
        addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { setDown(true); });
        addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { setDown(false); });
        addEventListener(rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { setDown(false); });
    }
    bool isDown() const { return down_; }

protected:
    void updateDisplayList() override
    {
        ruvo::Button::updateDisplayList();
        auto& g = graphics();
        g.clear();
        // a transparent fill keeps the whole square pressable
        g.beginFill(0xFFFFFF, 0);
        g.drawRect(0, 0, width(), height());
        g.endFill();
        const QString picture = base_ + (down_ ? QStringLiteral("_down.png") : QStringLiteral("_up.png"));
        if (AssetImage::draw(g, picture, QRectF(0, 0, width(), height())))
            return;
        // without the picture: a plain glyph in the same place
        const unsigned colour = down_ ? 0x1E78D2 : 0x666666;
        g.lineStyle(2, colour, 1);
        const double cx = width() / 2, cy = height() / 2;
        if (base_ == QLatin1String("close")) {
            g.moveTo(cx - 8, cy - 8);
            g.lineTo(cx + 8, cy + 8);
            g.moveTo(cx + 8, cy - 8);
            g.lineTo(cx - 8, cy + 8);
        } else {
            g.moveTo(cx - 8, cy + 6);
            g.lineTo(cx + 8, cy + 6);
        }
        g.lineStyle();
    }

private:
    void setDown(bool d)
    {
        if (d == down_)
            return;
        down_ = d;
        invalidateDisplayList();
    }
    QString base_;
    bool down_ = false;
};

MainView::MainView()
{
    g_main = this;
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGIN, this, &MainView::onAppLogin);
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGOUT, this, &MainView::onAppLogout);
    sessionKey_ = EventLocator::getInstance().registerHandler(EventLocator::CLIENT_SESSION_INVALID,
                                                              [](rt::Event&) { MainView::recoverSession(); });
}

MainView::~MainView()
{
    if (g_main == this)
        g_main = nullptr;
    EventLocator::getInstance().remove(EventLocator::CLIENT_SESSION_INVALID, sessionKey_);
}

MainView* MainView::instance() { return g_main; }

ruvo::Button* MainView::closeButtonNode() const { return closeButton.get(); }
ruvo::Button* MainView::minimizeButtonNode() const { return minButton.get(); }

ruvo::UIComponent* MainView::show(const ruvo::ComponentClass* viewClass)
{
    if (!g_main || !g_main->navigator)
        return nullptr;
    return g_main->navigator->show(viewClass);
}

void MainView::createChildren()
{
    ruvo::UIComponent::createChildren();
    navigator = rt::make<widgets::AppViewNavigator>();
    addChild(navigator);

    minButton = rt::make<WindowButton>(QStringLiteral("minimizable"));
    addChild(minButton);
    closeButton = rt::make<WindowButton>(QStringLiteral("close"));
    addChild(closeButton);
    minButton->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {
        if (MainView::minimizeWindow)
            MainView::minimizeWindow();
    });
    closeButton->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {
        ShellAlert::show(QStringLiteral("是否确定退出系统?"), QStringLiteral("提示"), 4 | 8, [](int detail) {
            if (detail == 4 && MainView::closeWindow)
                MainView::closeWindow();
        });
    });

    // a root window dropped before then (tests) finishes nothing
    std::weak_ptr<rt::EventDispatcher> alive = weak_from_this();
    rt::setTimeout([this, alive] {
        if (alive.lock())
            deferredStart();
    }, 500);
}

void MainView::deferredStart()
{
    RpcClassAliasUtil::init();
    try {
        LoadConfig::load();
    } catch (const std::exception& e) {
        // the defaults stay in force
        rt::trace(QStringLiteral("configuration not read: %1").arg(QString::fromUtf8(e.what())));
    }
    widgets::ThemeManager::register_(this);
    if (rt::AppDescriptor::current().id == QLatin1String("com.zarvelle.noltfortouch") &&
        EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::IS_USER_OWNER_KEYBORD) == QLatin1String("T"))
        StaticVar::useSoftKeyBoard = true;
}

void MainView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    if (navigator) {
        navigator->setWidth(width());
        navigator->setHeight(height());
        navigator->setScrollRect(QRectF(0, 0, width(), height()));
    }
    if (closeButton) {
        closeButton->setX(width() - 40);
        closeButton->setY(0);
        minButton->setX(width() - 80);
        minButton->setY(0);
    }
}

void MainView::onAppLogin(rt::Event&)
{
    show<LoginView>();
    StaticVar::hasLoginIn = true;
}

void MainView::onAppLogout(rt::Event&)
{
    show<LogoutView>();
    StaticVar::hasLoginIn = false;
}

namespace {

void rebuildChannelKeepingIdentity()
{
    auto identity = Service::userDto;
    Service::clearChannelSet();
    Service::userDto = identity;
}

void afterBizDate(const rt::Value& date)
{
    UserManager::setBizDate(date.isDate() ? date.asDate().toLocalTime() : QDateTime());
    if (!StaticVar::isLock && MainView::lockOption == QLatin1String("T")) {
        TimeOutLock::open();
    } else if (StaticVar::isLock) {
        auto replay = rt::make<TimeOutLock>();
        replay->seeTionPassWordCheck(UserManager::getHotelCode(), StaticVar::userCode, StaticVar::passWord);
    } else {
        ShellAlert::show(QStringLiteral("连接成功，请继续操作！"), QStringLiteral("提示"));
    }
}

void reset()
{
    auto req = std::make_shared<model::SessionDto>();
    req->setHotelGroupId(UserManager::getHotelGroupId());
    req->setHotelId(UserManager::getHotelId());
    req->setLoginTimeAppserver(UserManager::getLoginTimeAppServer());
    req->setLoginTimeClient(UserManager::getLoginTimeClient());
    req->setLoginType(UserManager::getLoginType());
    req->setUserId(UserManager::getUserId());
    req->setWorkStationId(UserManager::getWorkStationId());
    req->setAppId(UserManager::getAppId());
    req->setBizDate(UserManager::bizDate());
    req->setCashier(UserManager::getCashier());
    rebuildChannelKeepingIdentity();
    LoginFacadeService::resetSession(
        req,
        [](rt::ResultEvent&) {
            Service::session_invalid = false;
            PosTableFacade::setCashier(
                UserManager::getCashier(),
                [](rt::ResultEvent& e) {
                    const rt::Value date = e.result();
                    // released before the follow-up, which may itself lose the session
                    Localsta::validate = QStringLiteral("T");
                    afterBizDate(date);
                },
                [](rt::FaultEvent* e) {
                    // a later loss may try again
                    Localsta::validate = QStringLiteral("T");
                    // the operator sees the fault as that of a call without a fault callback
                    if (e)
                        ExceptUtil::routeAsUnhandled(e->errorMessage(),
                                                     std::static_pointer_cast<rt::FaultEvent>(e->clone()));
                });
        },
        [](rt::FaultEvent* e) {
            Localsta::validate = QStringLiteral("T");
            if (!e)
                return;
            if (e->faultCode() == LoginConstant::CLIENT_ERROR_MESSAGESEND)
                rebuildChannelKeepingIdentity();
            ShellAlert::show(e->faultCode() + QLatin1Char('\n') + e->faultDetail() + QLatin1Char('\n') +
                             e->faultString() + QLatin1Char('\n'));
        });
}

} // namespace

void MainView::recoverSession()
{
    if (Localsta::validate != QLatin1String("T"))
        return;
    Localsta::validate = QStringLiteral("F");
    lockOption = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("session_is_lock"));
    if (lockOption == QLatin1String("T") || StaticVar::isLock) {
        ::reset();
        return;
    }
    ShellAlert::show(QStringLiteral("Session失效，请重新发起连接"), QStringLiteral("提示"), 4, [](int) { ::reset(); });
}

void MainView::reset()
{
    Localsta::reset();
    lockOption = QStringLiteral("F");
    closeWindow = nullptr;
    minimizeWindow = nullptr;
}
