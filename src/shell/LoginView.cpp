#include "shell/LoginView.h"

#include "component/AppSearchTextInput.h"
#include "component/CusTitleLabel.h"
#include "component/ViewContainer.h"
#include "entity/PosIp.h"
#include "event/AppEvent.h"
#include "event/ViewEvent.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/net/HttpClient.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Timer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/AppEventDispatcher.h"
#include "service/PosSystemFacade.h"
#include "shell/AssetImage.h"
#include "shell/IPopUpPage.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"
#include "shell/LoginStatus.h"
#include "shell/LoginViewHeaderBar.h"
#include "shell/LoginViewHomeIcon.h"
#include "shell/IHomeView.h"
#include "shell/IReloadView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/WorkStationView.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/LoadConfig.h"

#include <QDateTime>
#include <algorithm>

namespace {
widgets::ViewContainer* s_nav = nullptr;
bool s_workStationChecked = false;

} // namespace

// ---- LoginView ----
LoginView::LoginView()
{
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGOUT, [this](rt::Event&) {
        if (nav_)
            show(QStringLiteral("TableSelectView"));
    }, false, 0, this);
}

LoginView::~LoginView()
{
    if (s_nav == nav_.get())
        s_nav = nullptr;
    for (auto* call : {&posProbe_, &pmsProbe_})
        if (*call)
            (*call)->cancel();
}

void LoginView::reset()
{
    s_workStationChecked = false;
    serverRow = nullptr;
    LoginViewHeaderBar::reset();
    AssetImage::reset();
}

widgets::ViewContainer* LoginView::viewNavigator() { return s_nav; }

ruvo::UIComponent* LoginView::show(const ruvo::ComponentClass* viewClass)
{
    return s_nav ? s_nav->show(viewClass) : nullptr;
}

ruvo::UIComponent* LoginView::show(const QString& name)
{
    const auto* viewClass = ScreenRegistry::find(name);
    return viewClass ? show(viewClass) : nullptr;
}

IHomeView* LoginView::homeView()
{
    if (!s_nav)
        return nullptr;
    for (const auto& child : s_nav->children())
        if (auto* home = dynamic_cast<IHomeView*>(child.get()))
            return home;
    return nullptr;
}

void LoginView::createChildren()
{
    ruvo::UIComponent::createChildren();
    header_ = rt::make<LoginViewHeaderBar>();
    header_->setHeight(40);
    addChild(header_);

    home_ = rt::make<LoginViewHomeIcon>();
    home_->setX(12);
    home_->setY(12);
    home_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { homeClick(); });
    addChild(home_);

    nav_ = rt::make<widgets::ViewContainer>();
    nav_->setY(40);
    addChild(nav_);
    s_nav = nav_.get();
    nav_->addEventListener(model::ViewEvent::SHOW, [this](rt::Event&) {
        if (crumbsStale_)
            return;
        crumbsStale_ = true;
        auto& rec = callLater([this] { rebuildCrumbs(); });
        rec.descript = QStringLiteral("rebuildCrumbs");
    });

    auto* search = widgets::AppSearchTextInput::getInstance();
    search->setWidth(200);
    search->setHeight(30);
    search->setPrompt(QStringLiteral("输入搜索关键词"));
    search->setY(5);
    search->addEventListener(ruvo::UIEvent::CHANGE, [search](rt::Event&) {
        search->hasSearched = false;
        if (!s_nav)
            return;
        if (auto* v = dynamic_cast<ISearchView*>(s_nav->currentView()))
            v->doSearch(search->text());
    }, false, 0, this);
    addChild(std::static_pointer_cast<rt::DisplayObject>(search->shared_from_this()));

    clock_ = rt::make<ruvo::Label>();
    clock_->setBold(true);
    clock_->setFontSize(15);
    clock_->setText(QStringLiteral("09:59"));
    clock_->setWidth(90);
    clock_->setHeight(24);
    clock_->setY(9);
    // plain texts on the header: a press there drags the window like the bar
    clock_->setMouseEnabled(false);
    addChild(clock_);

    status_ = rt::make<LoginStatus>();
    status_->setY(6);
    status_->addEventListener(LoginStatus::POS_PRINTER_STA, [this](rt::Event&) { showPrinterPopUp(); });
    addChild(status_);

    show(QStringLiteral("TableSelectView"));
    if (!s_workStationChecked) {
        s_workStationChecked = true;
        std::weak_ptr<int> alive = alive_;
        rt::setTimeout([this, alive] {
            if (alive.lock())
                checkWorkStation();
        }, 300);
    }
    probe();
    probeTimer_ = std::make_shared<rt::Timer>(60000, 0);
    probeTimer_->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { probe(); });
    probeTimer_->start();
    clockTimer_ = std::make_shared<rt::Timer>(1000, 0);
    clockTimer_->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { tick(); });
    clockTimer_->start();
}

void LoginView::tick()
{
    clock_->setText(QDateTime::fromMSecsSinceEpoch(rt::Clock::wallMs()).toString(QStringLiteral("HH:mm:ss")));
}

void LoginView::checkWorkStation()
{
    if (!UserManager::getWorkStationDescript().isEmpty())
        return;
    auto v = rt::make<WorkStationView>();
    // modal over an invisible background: the screens beneath stay as drawn
    ruvo::PopUpManager::addPopUp(v, nullptr, true, false, 0, 0);
    ruvo::PopUpManager::centerPopUp(v.get());
}

void LoginView::showPrinterPopUp()
{
    if (!printer_)
        printer_ = ScreenRegistry::makePopUp(QStringLiteral("SettingViewPosPrinter"));
    // made once and kept; a second click while it is open does nothing
    if (!printer_ || printer_->isPopUp())
        return;
    printer_->setX(125);
    printer_->setY(40);
    ruvo::PopUpManager::addPopUp(printer_, nullptr, false, true);
    if (auto* page = dynamic_cast<IPopUpPage*>(printer_.get()))
        page->initPage();
}

void LoginView::probe()
{
    probeOne(QStringLiteral("POS"), true);
    probeOne(QStringLiteral("PMS"), false);
}

void LoginView::probeOne(const QString& code, bool pos)
{
    auto row = serverRow ? serverRow(code) : PosIpUtil::getPosIpByCode(code);
    if (!row || row->serverIp().isEmpty())
        return;
    // only web addresses are asked; anything else counts as unreachable
    // (the client answers it as a failure without a request)
    rt::HttpRequest req(row->serverIp() + QStringLiteral("/TestServlet"));
    req.timeoutMs = 4000;
    std::weak_ptr<int> alive = alive_;
    auto& call = pos ? posProbe_ : pmsProbe_;
    if (call)
        call->cancel();
    call = rt::HttpClient::get(req, [this, alive, pos](const rt::HttpResult& r) {
        if (!alive.lock())
            return;
        (pos ? posProbe_ : pmsProbe_).reset();
        pos ? status_->setNetEnabled(r.ok()) : status_->setCloudEnabled(r.ok());
    });
}

namespace {
// The name of an entry's view class, read from the navigator's one instance of it.
QString entryClassName(const widgets::ViewData& e)
{
    if (!e.viewNavigator || !e.viewClass)
        return QString();
    for (const auto& child : e.viewNavigator->children())
        if (e.viewClass->isInstance(child.get()))
            return rt::className(child.get());
    return QString();
}
} // namespace

void LoginView::rebuildCrumbs()
{
    crumbsStale_ = false;
    for (auto& c : crumbs_)
        if (c->parent())
            removeChild(c.get());
    crumbs_.clear();
    const auto& trail = widgets::ViewContainer::viewDatas();
    bool started = false;
    double x = 36;
    for (const auto& e : trail) {
        if (!started && !(e.viewNavigator && e.viewNavigator->isRoot))
            continue;
        const bool root = !started;
        started = true;
        auto* cur = e.viewNavigator ? e.viewNavigator->currentView() : nullptr;
        QString title;
        if (auto* t = dynamic_cast<ITitleView*>(cur))
            title = t->title();
        else
            title = entryClassName(e);
        auto l = rt::make<widgets::CusTitleLabel>();
        l->viewData = std::make_shared<widgets::ViewData>(e);
        l->setText((root ? QString() : QStringLiteral("   >   ")) + title);
        l->setFontSize(13);
        l->setColor(0x808080);
        l->setWidth(70);
        l->setHeight(40);
        l->setX(x);
        x += 70;
        auto* raw = l.get();
        l->addEventListener(rt::MouseEvent::CLICK, [this, raw](rt::Event&) { crumbClick(raw); });
        addChild(l);
        crumbs_.push_back(l);
        if (cur && rt::className(cur) == QLatin1String("OrderBatchView"))
            break;
    }
}

void LoginView::crumbClick(widgets::CusTitleLabel* label)
{
    if (!label || !label->viewData)
        return;
    auto trail = widgets::ViewContainer::viewDatas();
    for (const auto& e : trail) {
        if (e.viewNavigator == label->viewData->viewNavigator && e.viewClass == label->viewData->viewClass) {
            auto* shown = e.viewNavigator->show(e.viewClass);
            // the table map drops this workstation's bill marks and refreshes;
            // the mall list reloads
            const bool map = ScreenRegistry::isA(shown, QStringLiteral("TableSelectViewTableView"));
            if (map)
                PosSystemFacade::deletePosSelectedObject();
            if (map || ScreenRegistry::isA(shown, QStringLiteral("TableSelectViewTakeAwayView")))
                if (auto* r = dynamic_cast<IReloadView*>(shown))
                    r->reload();
            return;
        }
        if (e.viewNavigator)
            e.viewNavigator->restore(e.viewClass);
    }
}

void LoginView::homeClick()
{
    if (!nav_)
        return;
    auto* home = dynamic_cast<IHomeView*>(show(QStringLiteral("TableSelectView")));
    // the first module of the rail, as a highlight only
    if (home)
        home->selectFirstModule();
    if (LoadConfig::isHotel == QLatin1String("T")) {
        auto* map = home ? home->showModule(QStringLiteral("TableSelectViewTableView")) : nullptr;
        PosSystemFacade::deletePosSelectedObject();
        if (auto* r = dynamic_cast<IReloadView*>(map))
            r->reload();
    } else {
        PosSystemFacade::deletePosSelectedObject();
        if (home)
            home->showModule(QStringLiteral("TableSelectViewBillView"));
    }
}

void LoginView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    header_->setWidth(width());
    nav_->setWidth(width());
    nav_->setHeight(std::max(0.0, height() - 40));
    auto* search = widgets::AppSearchTextInput::getInstance();
    search->setX((width() - 200) / 2);
    status_->setX(width() - 260);
    clock_->setX(width() - 260 - 100);
    graphics().clear();
    graphics().beginFill(0xF2F2F2, 1);
    graphics().drawRect(0, 40, width(), std::max(0.0, height() - 40));
    graphics().endFill();
}
