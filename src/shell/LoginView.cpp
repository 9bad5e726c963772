#include "shell/LoginView.h"

#include "component/AppSearchTextInput.h"
#include "component/CusTitleLabel.h"
#include "component/TitleTextInput.h"
#include "component/ViewContainer.h"
#include "component/YesButton.h"
#include "entity/PosIp.h"
#include "event/AppEvent.h"
#include "event/ViewEvent.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/layout/VerticalLayout.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/window/Window.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Timer.h"
#include "service/AppEventDispatcher.h"
#include "service/PosSystemFacade.h"
#include "service/Service.h"
#include "shell/AssetImage.h"
#include "shell/IPopUpPage.h"
#include "shell/ISearchView.h"
#include "shell/ITitleView.h"
#include "shell/ShellAlert.h"
#include "shell/IHomeView.h"
#include "shell/IReloadView.h"
#include "shell/ScreenRegistry.h"
#include "shell/TimeOutLock.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/config/LoadConfig.h"
#include "util/cache/PosIpUtil.h"

#include <QDateTime>
#include <algorithm>
#include "runtime/core/Make.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
widgets::ViewContainer* s_nav = nullptr;
bool s_workStationChecked = false;

} // namespace

// ---- LoginStatus ----
LoginStatus::LoginStatus()
{
    setWidth(110);
    setHeight(28);
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
            clickAt(m->localX);
    });
}
void LoginStatus::setPrintEnabled(bool v) { if (print_ != v) { print_ = v; invalidateDisplayList(); } }
void LoginStatus::setNetEnabled(bool v) { if (net_ != v) { net_ = v; invalidateDisplayList(); } }
void LoginStatus::setCloudEnabled(bool v) { if (cloud_ != v) { cloud_ = v; invalidateDisplayList(); } }

namespace {
// The lock image takes the left 100 x 28; the three 14 x 14 icons follow,
// the last ending 170 pixels from the component's left edge.
constexpr double kLockWidth = 100;
constexpr double kIcon = 14;
constexpr double kIconX[3] = {109, 133, 156};
} // namespace

void LoginStatus::clickAt(double x)
{
    if (x >= 0 && x < kLockWidth) {
        TimeOutLock::open();
    } else if (x >= kIconX[0] && x < kIconX[0] + kIcon) {
        dispatchEvent(std::make_shared<rt::Event>(POS_PRINTER_STA));
    }
}

void LoginStatus::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // a transparent strip under the lock image and the icons takes the clicks
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, kIconX[2] + kIcon, 28);
    g.endFill();
    // the lock picture keeps its proportions (never enlarged), centred in the
    // lock image's box
    bool lockDrawn = false;
    if (auto b = AssetImage::bitmap(QStringLiteral("status_lock.png")); b && b->width() > 0 && b->height() > 0) {
        const double scale = std::min({1.0, kLockWidth / b->width(), 28.0 / b->height()});
        const double w = b->width() * scale, h = b->height() * scale;
        lockDrawn = AssetImage::draw(g, QStringLiteral("status_lock.png"),
                                     QRectF((kLockWidth - w) / 2, (28 - h) / 2, w, h));
    }
    if (!lockDrawn) {
        g.beginFill(0x5A6470, 1);
        g.drawRect(43, 12, 14, 11);
        g.endFill();
        g.lineStyle(2, 0x5A6470, 1);
        g.drawRect(46, 6, 8, 7);
        g.lineStyle();
    }
    const bool flags[3] = {print_, net_, cloud_};
    static const char* const names[3] = {"print", "net", "cloud"};
    for (int i = 0; i < 3; ++i) {
        const QString file = QStringLiteral("status_%1_%2.png")
                                 .arg(QLatin1String(names[i]), flags[i] ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        const QRectF at(kIconX[i], 7, kIcon, kIcon);
        if (AssetImage::draw(g, file, at))
            continue;
        g.beginFill(flags[i] ? 0x2DB84D : 0xB0B0B0, 1);
        g.drawRect(at.x(), at.y(), at.width(), at.height());
        g.endFill();
    }
}

// ---- home icon ----
LoginViewHomeIcon::LoginViewHomeIcon()
{
    setWidth(16);
    setHeight(16);
}

void LoginViewHomeIcon::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (AssetImage::draw(g, QStringLiteral("home_page.png"), QRectF(0, 0, 16, 16)))
        return;
    g.beginFill(0x5A6470, 1);
    g.moveTo(1, 8);
    g.lineTo(8, 1);
    g.lineTo(15, 8);
    g.lineTo(13, 8);
    g.lineTo(13, 15);
    g.lineTo(3, 15);
    g.lineTo(3, 8);
    g.lineTo(1, 8);
    g.endFill();
}

// ---- header bar ----
LoginViewHeaderBar::LoginViewHeaderBar()
{
    // the PC build has no title bar: the window moves with the header
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        if (e.target() != this)
            return;
        if (rt::AppDescriptor::current().id != QStringLiteral("com.zarvelle.noltforpc"))
            return;
        if (!startMove)
            reset();
        startMove();
    });
}

void LoginViewHeaderBar::reset()
{
    startMove = [] {
        if (auto* w = rt::Window::current())
            w->startMove();
    };
}

void LoginViewHeaderBar::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    graphics().beginFill(widgets::Theme::HEADER_BAR_BACKGROUND_COLOR, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
}

// ---- workstation dialog ----
WorkStationView::WorkStationView()
{
    setWidth(400);
    setHeight(300);
    setTitle(QStringLiteral("请填写工作站基本资料"));
    auto layout = std::make_shared<ruvo::VerticalLayout>();
    layout->setGap(10);
    layout->setHorizontalAlgin(QStringLiteral("center"));
    layout->setVerticalAlgin(QStringLiteral("middle"));
    setLayout(layout);
}

void WorkStationView::createChildren()
{
    widgets::CusPanel::createChildren();
    const QStringList rows = {QStringLiteral("工作站代码"), QStringLiteral("中文描述"), QStringLiteral("负责人"),
                              QStringLiteral("电话")};
    std::shared_ptr<widgets::TitleTextInput>* fields[] = {&codeInput, &descInput, &personInput, &phoneInput};
    for (int i = 0; i < rows.size(); ++i) {
        auto row = rt::make<widgets::TitleTextInput>();
        row->setLabel(rows[i]);
        row->setTitleWidth(90);
        row->setWidth(320);
        row->setHeight(35);
        if (i == 0) {
            row->setText(UserManager::getWorkStationCode());
            row->setEditable(false);
        }
        addChild(row);
        *fields[i] = row;
    }
    auto ok = rt::make<widgets::YesButton>();
    ok->setLabel(QStringLiteral("确定"));
    ok->setWidth(100);
    ok->setHeight(40);
    ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { save(); });
    addChild(ok);
}

void WorkStationView::save()
{
    const QString description = descInput ? descInput->text().trimmed() : QString();
    const QString person = personInput ? personInput->text().trimmed() : QString();
    const QString phone = phoneInput ? phoneInput->text().trimmed() : QString();
    if (description.isEmpty()) {
        ShellAlert::show(QStringLiteral("必须输入站点描述!"), QStringLiteral("提示"));
        return;
    }
    std::weak_ptr<rt::DisplayObject> self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    auto s = Service::create(QStringLiteral("workStationStatusFacadeService"), [self](rt::ResultEvent&) {
        if (auto p = self.lock())
            ruvo::PopUpManager::removePopUp(p.get());
    });
    s->call(QStringLiteral("updateWorkStationDescript"),
            {rt::Value(UserManager::getWorkStationId()), rt::Value(description), rt::Value(nullptr), rt::Value(person),
             rt::Value(phone)});
}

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
    net_ = std::make_unique<QNetworkAccessManager>();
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
    const QUrl url(row->serverIp() + QStringLiteral("/TestServlet"));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // only web addresses are asked; anything else counts as unreachable
        pos ? status_->setNetEnabled(false) : status_->setCloudEnabled(false);
        return;
    }
    QNetworkRequest req(url);
    req.setRawHeader("Cache-Control", "no-cache");
    req.setTransferTimeout(4000);
    QNetworkReply* reply = net_->get(req);
    std::weak_ptr<int> alive = alive_;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, alive, reply, pos] {
        reply->deleteLater();
        if (!alive.lock())
            return;
        const bool ok = reply->error() == QNetworkReply::NoError;
        pos ? status_->setNetEnabled(ok) : status_->setCloudEnabled(ok);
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
