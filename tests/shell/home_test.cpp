#include "support/AppFixture.h"

#include "shell/ScreenRegistry.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewBillView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSelectViewTakeAwayView.h"
#include "renderer/OperationListRenderer.h"
#include "runtime/core/Trace.h"
#include "shell/TimeOutLock.h"
#include "theme/Theme.h"

#include "entity/PosIp.h"
#include "event/AppEvent.h"
#include "runtime/core/AppDescriptor.h"
#include "component/AppSearchTextInput.h"
#include "component/CusTitleLabel.h"
#include "component/IconButton.h"
#include "component/TitleTextInput.h"
#include "component/ViewContainer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "runtime/storage/SettingsStore.h"
#include "component/WidgetServices.h"
#include "theme/IThemeView.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/value/Array.h"
#include "shell/WorkStationView.h"
#include "shell/IPopUpPage.h"
#include "shell/UserDetailView.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"

#include <algorithm>

#include <QTcpServer>
#include <QTcpSocket>
#include "shell/LoginStatus.h"
#include "shell/LoginViewHeaderBar.h"
#include "shell/LoginViewHomeIcon.h"

namespace {

using testsupport::loginAs;
using views::TableSelectView;
using views::TableSelectViewBillView;
using views::TableSelectViewTableView;
using views::TableSelectViewTakeAwayView;

// The home frame with the table map's first load over: the load runs under
// the busy mask, which takes the pointer while shown. Tests of what the frame
// shows at once, or without the home screen, enter it as the base does.
class HomeFixture : public testsupport::AppFixture {
protected:
    LoginView* enterHome(const QString& workStationDescript = QStringLiteral("前台一号"))
    {
        auto* frame = AppFixture::enterHome(workStationDescript);
        if (frame)
            waitForTableMap();
        return frame;
    }
};

class HomeFrame : public HomeFixture {};

// A screen that takes the search text.
class SearchScreen : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    void doSearch(const QString& key) override { keys.push_back(key); }
    QString title() const override { return QStringLiteral("点菜"); }
    static inline std::vector<QString> keys;
};
class PlainScreen : public ruvo::UIComponent {};
class OrderScreen : public ruvo::UIComponent, public ITitleView {
public:
    QString title() const override { return QStringLiteral("点菜单"); }
};
// Stands in for the batch screen, after which the breadcrumb ends.
class OrderBatchView : public ruvo::UIComponent, public ITitleView {
public:
    QString title() const override { return QStringLiteral("点菜"); }
};

QStringList crumbTexts(LoginView* f)
{
    QStringList out;
    for (const auto& c : f->crumbs())
        out << c->text();
    return out;
}

TEST_F(HomeFrame, HeaderClockBreadcrumbAndSearch)
{
    auto* frame = AppFixture::enterHome();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_EQ(frame->clock()->text(), "09:59");
    ui->advance(1000);
    EXPECT_EQ(frame->clock()->text(),
              QDateTime::fromMSecsSinceEpoch(rt::Clock::wallMs()).toString("HH:mm:ss"));
    EXPECT_EQ(TableSelectView::userButtonText(), UserManager::getUserName());
    EXPECT_EQ(crumbTexts(frame), QStringList{"餐位图"});

    // another screen: a second entry titled by the shown view, rebuilt once per flush
    SearchScreen::keys.clear();
    LoginView::show<SearchScreen>();
    LoginView::show<PlainScreen>();
    LoginView::show<SearchScreen>();
    ui->stepFrames(2);
    EXPECT_EQ(crumbTexts(frame), (QStringList{"餐位图", "   >   点菜"}));
    // showing the current class again changes nothing
    auto* same = LoginView::show<SearchScreen>();
    EXPECT_EQ(same, LoginView::viewNavigator()->currentView());
    EXPECT_EQ(widgets::ViewContainer::viewDatas().size(), 3u);

    // search text reaches the current view on every change
    auto* box = widgets::AppSearchTextInput::getInstance();
    box->hasSearched = true;
    box->setText("鱼");
    box->dispatchTextChangedEvent();
    ui->stepFrames(2);
    ASSERT_EQ(SearchScreen::keys.size(), 1u);
    EXPECT_EQ(SearchScreen::keys[0], "鱼");
    EXPECT_FALSE(box->hasSearched);

    // a screen without a title: every entry of the frame is labelled with its own class
    LoginView::show<PlainScreen>();
    ui->stepFrames(2);
    EXPECT_EQ(crumbTexts(frame), (QStringList{"餐位图", "   >   SearchScreen", "   >   PlainScreen"}));
    LoginView::show<SearchScreen>();
    ui->stepFrames(2);

    // the first label leads back to the home screen's table map, which is refreshed
    ASSERT_EQ(frame->crumbs().size(), 2u);
    frame->crumbClick(frame->crumbs()[0].get());
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(LoginView::viewNavigator()->currentView()));
    auto* map = dynamic_cast<TableSelectViewTableView*>(TableSelectView::viewNavigator()->currentView());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->reloads, 1);
    ASSERT_TRUE(until([&] { return server->callsTo("deletePosSelectedObject").size() == 1; }));

    // logout returns the frame to the home screen
    LoginView::show<PlainScreen>();
    model::AppEvent out(model::AppEvent::APP_LOGOUT);
    AppEventDispatcher::getInstance().dispatchEvent(out);
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(LoginView::viewNavigator()->currentView()));
}

// Home screen, table map, order screen, batch screen: the table map's label,
// then one label titled by the batch screen that leads back to the order screen.
TEST_F(HomeFrame, BreadcrumbEndsAtTheBatchScreen)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    LoginView::show<OrderScreen>();
    LoginView::show<OrderBatchView>();
    ui->stepFrames(2);
    ASSERT_EQ(crumbTexts(frame), (QStringList{"餐位图", "   >   点菜"}));
    frame->crumbClick(frame->crumbs()[1].get());
    EXPECT_TRUE(dynamic_cast<OrderScreen*>(LoginView::viewNavigator()->currentView()));
    ui->stepFrames(2);
    EXPECT_EQ(crumbTexts(frame), (QStringList{"餐位图", "   >   点菜单"}));
}

TEST_F(HomeFrame, ScreenshotOfTheHomeFrame)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    ui->advance(1000);
    ui->stepFrames(2);
    ui->savePng("shell_home_frame_drawn");
    // header bar colour at the left, the body below
    EXPECT_EQ(ui->pixel(300, 20) & 0xFFFFFF, widgets::Theme::HEADER_BAR_BACKGROUND_COLOR);
    EXPECT_EQ(ui->pixel(600, 400) & 0xFFFFFF, 0xF2F2F2u);
    // the header bar is a themed view: redrawn, it takes the theme's colour
    auto* themedBar = dynamic_cast<widgets::IThemeView*>(frame->header());
    ASSERT_TRUE(themedBar);
    const unsigned themed = widgets::Theme::HEADER_BAR_BACKGROUND_COLOR;
    widgets::Theme::HEADER_BAR_BACKGROUND_COLOR = 0x336699;
    themedBar->invalidateDisplayList();
    ui->stepFrames(2);
    EXPECT_EQ(ui->pixel(300, 20) & 0xFFFFFF, 0x336699u);
    widgets::Theme::HEADER_BAR_BACKGROUND_COLOR = themed;
    themedBar->invalidateDisplayList();
    ui->stepFrames(2);
    // without pictures the status icons are drawn grey 14-pixel squares,
    // the last ending 90 pixels from the right edge, clear of the window buttons
    const QPointF net = frame->status()->localToGlobal(QPointF(140, 14));
    EXPECT_EQ(ui->pixel(net.x(), net.y()) & 0xFFFFFF, 0xB0B0B0u);
    for (const auto& [x, colour] : std::vector<std::pair<int, unsigned>>{
             {1024 - 91, 0xB0B0B0u}, {1024 - 89, widgets::Theme::HEADER_BAR_BACKGROUND_COLOR}, {1024 - 104, 0xB0B0B0u}})
        EXPECT_EQ(ui->pixel(x, net.y()) & 0xFFFFFF, colour) << x;

    // with the bundled pictures: the network picture turns green when on
    installAssets();
    frame->status()->setNetEnabled(true);
    frame->status()->invalidateDisplayList();
    frame->homeIcon()->invalidateDisplayList();
    ui->stepFrames(2);
    ui->savePng("shell_home_frame");
    const QPointF bar = frame->status()->localToGlobal(QPointF(139, 16)); // the middle bar
    EXPECT_EQ(ui->pixel(bar.x(), bar.y()) & 0xFFFFFF, 0x52C41Au);
    const QPointF home = frame->homeIcon()->localToGlobal(QPointF(8, 11));
    EXPECT_EQ(ui->pixel(home.x(), home.y()) & 0xFFFFFF, 0x5A6470u);
}

// A press on the header background moves the window in the PC build only;
// a press on a header control does not.
TEST_F(HomeFrame, HeaderPressMovesTheWindowInThePcBuild)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    int moves = 0;
    LoginViewHeaderBar::startMove = [&] { ++moves; };
    ui->clickAt(300, 20);
    EXPECT_EQ(moves, 1);
    ui->click(frame->clock()); // plain text on the bar
    EXPECT_EQ(moves, 2);
    ui->click(widgets::AppSearchTextInput::getInstance());
    ui->click(frame->status());
    EXPECT_EQ(moves, 2);
    rt::AppDescriptor::setCurrent("com.zarvelle.noltforpad");
    ui->clickAt(300, 20);
    rt::AppDescriptor::reset();
    EXPECT_EQ(moves, 2);
}

// Anywhere on the lock image (the left 100 pixels of the status icons) a
// click opens a new lock screen, modal and centred, filled for the session.
TEST_F(HomeFrame, LockImageOpensANewLockScreen)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    std::shared_ptr<TimeOutLock> previous;
    for (double x : {2.0, 50.0, 98.0}) {
        const QPointF at = frame->status()->localToGlobal(QPointF(x, 14));
        ui->clickAt(at.x(), at.y());
        ui->stepFrames(2);
        auto lock = ui->find<TimeOutLock>();
        ASSERT_TRUE(lock) << x;
        EXPECT_NE(lock, previous);
        EXPECT_EQ(ui->findAll<TimeOutLock>().size(), 1u);
        EXPECT_EQ(lock->localToGlobal(QPointF(0, 0)), QPointF((1024 - lock->width()) / 2, (769 - lock->height()) / 2));
        EXPECT_EQ(lock->userField()->text(), "ADMIN");
        EXPECT_TRUE(StaticVar::isLock);
        // modal: a click on the print icon does not get through
        const QPointF print = frame->status()->localToGlobal(QPointF(116, 14));
        ui->clickAt(print.x(), print.y());
        EXPECT_FALSE(frame->printerPopUp() && frame->printerPopUp()->isPopUp());
        ruvo::PopUpManager::removePopUp(lock.get());
        StaticVar::isLock = false;
        ui->stepFrames(2);
        previous = lock;
    }
    // between the lock image and the print icon nothing opens
    const QPointF gap = frame->status()->localToGlobal(QPointF(104, 14));
    ui->clickAt(gap.x(), gap.y());
    ui->stepFrames(2);
    EXPECT_FALSE(ui->find<TimeOutLock>());
}

// The home screen's module rail for the mode flags of its first showing.
struct RailCase {
    const char* isHotel;
    const char* isKc;
    const char* isAutoKc;
    const char* isSC;
    QStringList labels;
};

class HomeRail : public HomeFixture, public ::testing::WithParamInterface<RailCase> {};

TEST_P(HomeRail, ShowsTheModulesOfTheModeWithTheFirstSelected)
{
    const RailCase& c = GetParam();
    LoadConfig::isHotel = c.isHotel;
    LoadConfig::isKc = c.isKc;
    LoadConfig::isAutoKc = c.isAutoKc;
    LoadConfig::isSC = c.isSC;
    auto* frame = enterHome();
    const QString hotel = c.isHotel;
    LoadConfig::isHotel = "T";
    LoadConfig::isKc = LoadConfig::isAutoKc = LoadConfig::isSC = "F";
    ASSERT_TRUE(frame);
    auto home = ui->find<TableSelectView>();
    ASSERT_TRUE(home && home->operationList);
    ui->stepFrames(2);
    // the cells on screen, top to bottom, are the first modules of the list
    auto cells = ui->findAll<OperationListRenderer>();
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a->localToGlobal(QPointF(0, 0)).y() < b->localToGlobal(QPointF(0, 0)).y();
    });
    QStringList shown;
    for (const auto& cell : cells)
        if (cell->visible() && !cell->label().isEmpty())
            shown << cell->label();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, c.labels.mid(0, shown.size()));
    QStringList all;
    for (const auto& item : home->operationList->dataProvider()->items())
        all << item.asObject()->get("label").toString();
    EXPECT_EQ(all, c.labels);
    EXPECT_EQ(home->operationList->selectedIndex(), 0);
    // the first cell stands 20 in from the rail's edges, 80 high
    const QPointF first = cells.front()->localToGlobal(QPointF(0, 0));
    EXPECT_EQ(first, QPointF(20, 40 + 20));
    EXPECT_EQ(cells.front()->height(), 80);
    // the selected cell is filled blue, the next one leaves the rail's colour
    const unsigned selected = ui->pixel(first.x() + 40, first.y() + 5) & 0xFFFFFF;
    EXPECT_LT(selected >> 16, 0x20u);
    EXPECT_GT(selected & 0xFF, 0xA0u);
    const QPointF second = cells[1]->localToGlobal(QPointF(40, 5));
    EXPECT_EQ(ui->pixel(second.x(), second.y()) & 0xFFFFFF, 0x2B3A4Au);
    // the module shown beside the rail
    auto* current = TableSelectView::viewNavigator()->currentView();
    if (hotel == "T")
        EXPECT_TRUE(dynamic_cast<TableSelectViewTableView*>(current));
    else
        EXPECT_TRUE(dynamic_cast<TableSelectViewBillView*>(current));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HomeRail,
    ::testing::Values(
        RailCase{"T", "F", "F", "F", {"餐位图", "订单", "账单", "交班关账", "更多", "离线点菜", "票券"}},
        RailCase{"T", "T", "T", "T",
                 {"餐位图", "订单", "账单", "交班关账", "更多", "快餐", "快捷收银", "商场", "离线点菜", "票券"}},
        RailCase{"F", "T", "T", "T", {"账单", "快捷收银", "快餐", "交班关账", "更多", "商场"}},
        RailCase{"F", "F", "F", "F", {"账单", "交班关账", "更多"}}));

// A tap on a rail cell selects it and shows its module beside the rail; the
// home icon puts the highlight back on the first cell.
TEST_F(HomeFrame, RailTapShowsTheModuleAndTheHomeIconSelectsTheFirst)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    auto home = ui->find<TableSelectView>();
    ASSERT_TRUE(home);
    ui->stepFrames(2);
    auto cellOf = [&](const QString& label) -> std::shared_ptr<OperationListRenderer> {
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label)
                return c;
        return nullptr;
    };
    auto bills = cellOf("账单");
    ASSERT_TRUE(bills);
    ui->click(bills.get());
    ui->stepFrames(2);
    // the bill list loads under the busy mask
    settle();
    EXPECT_EQ(home->operationList->selectedIndex(), 2);
    EXPECT_TRUE(dynamic_cast<TableSelectViewBillView*>(TableSelectView::viewNavigator()->currentView()));
    EXPECT_EQ(crumbTexts(frame), QStringList{"账单"});
    // a tap on the selected cell keeps it selected
    ui->click(bills.get());
    ui->stepFrames(2);
    settle();
    EXPECT_EQ(home->operationList->selectedIndex(), 2);
    ui->click(frame->homeIcon());
    ui->stepFrames(2);
    EXPECT_EQ(home->operationList->selectedIndex(), 0);
    EXPECT_TRUE(dynamic_cast<TableSelectViewTableView*>(TableSelectView::viewNavigator()->currentView()));
    const QPointF first = cellOf("餐位图")->localToGlobal(QPointF(40, 5));
    EXPECT_GT(ui->pixel(first.x(), first.y()) & 0xFF, 0xA0u);
    EXPECT_EQ(ui->pixel(bills->localToGlobal(QPointF(40, 5)).x(), bills->localToGlobal(QPointF(40, 5)).y()) & 0xFFFFFF,
              0x2B3A4Au);
}

TEST_F(HomeFrame, WorkstationWithoutDescriptionIsAskedForOne)
{
    auto* frame = AppFixture::enterHome("");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(ui->find<WorkStationView>());
    ui->advance(320);
    auto ws = ui->find<WorkStationView>();
    ASSERT_TRUE(ws);
    // a titled panel, centred, with the rows stacked 10 apart in its body
    EXPECT_EQ(ws->title(), "请填写工作站基本资料");
    EXPECT_EQ(ws->width(), 400);
    EXPECT_EQ(ws->height(), 300);
    const QPointF at = ws->localToGlobal(QPointF(0, 0));
    EXPECT_EQ(at, QPointF((1024 - 400) / 2.0, (769 - 300) / 2.0));
    const QPointF code = ws->codeInput->localToGlobal(QPointF(0, 0));
    const QPointF desc = ws->descInput->localToGlobal(QPointF(0, 0));
    EXPECT_EQ(code.x() - at.x(), 40);
    EXPECT_EQ(desc.y() - code.y(), 35 + 10);
    ui->savePng("shell_workstation_dialog");
    // the background beneath is invisible but takes the clicks: the home
    // screen stays as drawn and a press on the home icon does not reach it
    EXPECT_EQ(ui->pixel(300, 600) & 0xFFFFFF, 0xF2F2F2u);
    LoginView::show<PlainScreen>();
    ui->click(frame->homeIcon());
    ui->clickAt(300, 600);
    EXPECT_TRUE(dynamic_cast<PlainScreen*>(LoginView::viewNavigator()->currentView()));
    EXPECT_TRUE(ui->find<WorkStationView>());
    ws->save();
    ui->stepFrame();
    EXPECT_EQ(boxes(), std::vector{box("必须输入站点描述!", "提示")});
    EXPECT_TRUE(ui->find<WorkStationView>());
    // the row shows the workstation's code; the update names it by its id
    EXPECT_EQ(ws->codeInput->text(), "WS01");
    EXPECT_FALSE(ws->codeInput->editable());
    // blanks alone are no description
    ws->descInput->setText("   ");
    ui->stepFrames(2);
    ws->save();
    ui->stepFrame();
    EXPECT_EQ(boxes(), (std::vector{box("必须输入站点描述!", "提示"), box("必须输入站点描述!", "提示")}));
    EXPECT_EQ(ui->answerAll("确定"), 2);
    EXPECT_TRUE(server->callsTo("updateWorkStationDescript").empty());
    ws->descInput->setText("吧台");
    ws->personInput->setText("李");
    ws->phoneInput->setText("123");
    ui->stepFrames(2);
    ws->save();
    ASSERT_TRUE(until([&] { return !ui->find<WorkStationView>(); }));
    auto calls = server->callsTo("updateWorkStationDescript");
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(calls[0].args.size(), 5u);
    EXPECT_EQ(calls[0].args[0].toString(), "77");
    EXPECT_EQ(calls[0].args[1].toString(), "吧台");
    EXPECT_TRUE(calls[0].args[2].isNull());
    EXPECT_EQ(calls[0].args[3].toString(), "李");
    EXPECT_EQ(calls[0].args[4].toString(), "123");
}

TEST_F(HomeFrame, WorkstationWithDescriptionSeesNoDialog)
{
    ASSERT_TRUE(enterHome());
    ui->advance(500);
    EXPECT_FALSE(ui->find<WorkStationView>());
}

// Answers every request with "ok".
class TinyHttp : public QTcpServer {
public:
    TinyHttp()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (auto* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};

TEST_F(HomeFrame, ProbeSetsTheNetworkAndCloudIcons)
{
    TinyHttp pos;
    QString posIp = pos.url(), pmsIp = "ftp://127.0.0.1:1";
    int asked = 0;
    LoginView::serverRow = [&](const QString& code) -> std::shared_ptr<model::PosIp> {
        ++asked;
        auto r = std::make_shared<model::PosIp>();
        r->setServerIp(code == "POS" ? posIp : pmsIp);
        return (code == "POS" ? posIp : pmsIp).isNull() ? nullptr : r;
    };
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    EXPECT_EQ(asked, 2); // at once
    ASSERT_TRUE(until([&] { return frame->status()->netEnabled(); }));
    EXPECT_FALSE(frame->status()->cloudEnabled()); // not a web address
    // unreachable POS row turns it off at the next probe; an empty PMS address leaves the icon alone
    posIp = "http://127.0.0.1:1";
    pmsIp = "";
    frame->status()->setCloudEnabled(true);
    ui->advance(60000);
    EXPECT_EQ(asked, 4);
    ASSERT_TRUE(until([&] { return !frame->status()->netEnabled(); }));
    EXPECT_TRUE(frame->status()->cloudEnabled());
}

TEST_F(HomeFrame, HomeIconAndBreadcrumbReloadTheModuleTheyLeadTo)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    auto* map = dynamic_cast<TableSelectViewTableView*>(TableSelectView::viewNavigator()->currentView());
    ASSERT_TRUE(map);

    // hotel mode: the table map is shown again and refreshed, the open-bill marks removed
    LoginView::show<PlainScreen>();
    ui->click(frame->homeIcon());
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_EQ(TableSelectView::viewNavigator()->currentView(), map);
    EXPECT_EQ(map->reloads, 1);
    ASSERT_TRUE(answered("deletePosSelectedObject", 1));

    // the mall list reloads when its breadcrumb label is clicked
    auto* mall = dynamic_cast<TableSelectViewTakeAwayView*>(
        TableSelectView::show(ruvo::ComponentClass::of<TableSelectViewTakeAwayView>()));
    ASSERT_TRUE(mall);
    LoginView::show<SearchScreen>();
    ui->stepFrames(2);
    ASSERT_EQ(crumbTexts(frame), (QStringList{"商场", "   >   点菜"}));
    frame->crumbClick(frame->crumbs()[0].get());
    EXPECT_EQ(TableSelectView::viewNavigator()->currentView(), mall);
    EXPECT_EQ(mall->reloads, 1);

    // outside hotel mode the home icon leads to the bill list
    LoadConfig::isHotel = "F";
    LoginView::show<PlainScreen>();
    ui->click(frame->homeIcon());
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_TRUE(dynamic_cast<TableSelectViewBillView*>(TableSelectView::viewNavigator()->currentView()));
    EXPECT_EQ(map->reloads, 1);
    ASSERT_TRUE(answered("deletePosSelectedObject", 2));
    LoadConfig::isHotel = "T";
}

TEST_F(HomeFrame, WidgetsReachTheProgramsServices)
{
    ASSERT_TRUE(enterHome());
    auto& services = widgets::WidgetServices::get();
    // pictures through the asset lookup
    EXPECT_EQ(services.getFileUrl("home_page.png"), QString());
    installAssets();
    EXPECT_TRUE(services.getFileUrl("home_page.png").endsWith("/program/assets/home_page.png"));
    // per-user settings
    rt::SettingsStore::getLocal("nolt_pc")->setValue("softKeyBoardFileUrl", "/opt/osk");
    EXPECT_EQ(services.readSetting("nolt_pc", "softKeyBoardFileUrl"), "/opt/osk");
    // the keyboard switch
    StaticVar::useSoftKeyBoard = true;
    EXPECT_TRUE(services.useSoftKeyBoard());
    StaticVar::useSoftKeyBoard = false;
    // server queries: rows to the caller, a fault to its own callback
    server->scriptAnswer("getDataBySql", rt::Value::array({rt::Value::array({rt::Value("P01")})}));
    rt::Value rows;
    services.getDataBySql("SELECT code FROM pos_printer", [&](const rt::Value& r) { rows = r; }, {});
    ASSERT_TRUE(until([&] { return rows.asArray() != nullptr; }));
    EXPECT_EQ(server->callsTo("getDataBySql").back().arg(0).toString(), "SELECT code FROM pos_printer");
    EXPECT_EQ(rows.asArray()->at(0).asArray()->at(0).toString(), "P01");
    server->scriptFault("getDataBySql", "Server.Processing", "表不存在");
    rt::Value fault;
    services.getDataBySql("SELECT x FROM nowhere", [](const rt::Value&) {}, [&](const rt::Value& f) { fault = f; });
    ASSERT_TRUE(until([&] { return !fault.isUndefined(); }));
    EXPECT_EQ(fault.toString(), "表不存在");
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// Stands in for the printer-status pop-up of the settings module.
class PrinterPage : public ruvo::UIComponent, public IPopUpPage {
public:
    PrinterPage()
    {
        setWidth(900);
        setHeight(728);
        ++made;
    }
    void initPage() override { ++loads; }
    static inline int made = 0, loads = 0;
};

TEST_F(HomeFrame, PrintIconOpensThePrinterPopUpMadeOnceAndReloadedOnEveryShowing)
{
    PrinterPage::made = PrinterPage::loads = 0;
    ScreenRegistry::addPopUp<PrinterPage>("SettingViewPosPrinter");
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PrinterPage::made, 0);
    const QPointF icon = frame->status()->localToGlobal(QPointF(116, 14));
    ui->clickAt(icon.x(), icon.y());
    ui->stepFrames(2);
    auto* page = frame->printerPopUp();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isPopUp());
    EXPECT_EQ(page->localToGlobal(QPointF(0, 0)), QPointF(125, 40));
    EXPECT_EQ(PrinterPage::loads, 1);
    // a click on the icon while it is open closes it as a click outside, then shows it again
    ui->clickAt(icon.x(), icon.y());
    ui->stepFrames(2);
    EXPECT_TRUE(page->isPopUp());
    EXPECT_EQ(PrinterPage::loads, 2);
    // a click elsewhere closes it; the next click shows the same pop-up
    ui->clickAt(1000, 700);
    ui->stepFrames(2);
    EXPECT_FALSE(page->isPopUp());
    ui->clickAt(icon.x(), icon.y());
    ui->stepFrames(2);
    EXPECT_TRUE(page->isPopUp());
    EXPECT_EQ(frame->printerPopUp(), page);
    EXPECT_EQ(PrinterPage::made, 1);
    EXPECT_EQ(PrinterPage::loads, 3);
    ruvo::PopUpManager::removePopUp(page);
}

// The print icon opens the settings module's printer pop-up through the
// registry, as the program registers it at start-up.
TEST_F(HomeFrame, PrintIconOpensTheRegisteredPrinterPopUp)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    const QPointF icon = frame->status()->localToGlobal(QPointF(116, 14));
    ui->clickAt(icon.x(), icon.y());
    settle();
    auto* page = frame->printerPopUp();
    ASSERT_TRUE(page);
    EXPECT_EQ(rt::className(page), "SettingViewPosPrinter");
    EXPECT_TRUE(page->isPopUp() && testsupport::UiDriver::isShown(page));
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// Controls whose screen is not registered do nothing and say why in the trace.
TEST_F(HomeFrame, ControlsOfUnregisteredScreensDoNothingAndTraceWhy)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    auto home = ui->find<TableSelectView>();
    ASSERT_TRUE(home);
    auto* map = TableSelectView::viewNavigator()->currentView();
    ASSERT_TRUE(dynamic_cast<TableSelectViewTableView*>(map));

    // a rail entry whose module is not registered: the map stays
    ScreenRegistry::reset();
    {
        rt::TraceCapture trace;
        std::shared_ptr<OperationListRenderer> reserve;
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->label() == "订单")
                reserve = c;
        ASSERT_TRUE(reserve);
        ASSERT_TRUE(ui->click(reserve));
        ui->stepFrames(2);
        EXPECT_EQ(TableSelectView::viewNavigator()->currentView(), map);
        EXPECT_EQ(trace.lines(), QStringList{"screen TableSelectViewReserveView is not registered: nothing opens"});
    }

    // the print icon without the settings module's pop-up
    {
        rt::TraceCapture trace;
        const QPointF icon = frame->status()->localToGlobal(QPointF(116, 14));
        ui->clickAt(icon.x(), icon.y());
        ui->stepFrames(2);
        EXPECT_FALSE(frame->printerPopUp());
        EXPECT_EQ(trace.lines(), QStringList{"screen SettingViewPosPrinter is not registered: nothing opens"});
    }
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// Without a registered home screen the frame shows nothing after a login.
TEST_F(HomeFrame, WithoutTheHomeScreenTheFrameStaysEmpty)
{
    ScreenRegistry::reset();
    rt::TraceCapture trace;
    auto* frame = AppFixture::enterHome();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(LoginView::viewNavigator()->currentView());
    EXPECT_FALSE(LoginView::homeView());
    EXPECT_TRUE(trace.contains("screen TableSelectView is not registered: nothing opens"));
    ui->click(frame->homeIcon());
    ui->stepFrames(2);
    EXPECT_FALSE(LoginView::viewNavigator()->currentView());
}

rt::Value shiftRow(const QString& kind, const QString& a, const rt::Value& b)
{
    return rt::Value(rt::Array::make({rt::Value(kind), rt::Value(QStringLiteral("x")), rt::Value(a), b}));
}

TEST_F(HomeFrame, UserButtonOpensTheShiftFiguresOfTheUser)
{
    StaticVar::cashierCode = "2";
    StaticVar::cashierDescript = "中班";
    UserManager::setBizDate(QDateTime(QDate(2026, 12, 27), QTime(0, 0)));
    ASSERT_TRUE(enterHome());
    auto home = ui->find<TableSelectView>();
    ASSERT_TRUE(home);
    EXPECT_FALSE(TableSelectView::userDetail());
    // A1: bills opened and spent; A2 settled; A3 open; other rows are payments
    server->scriptAnswer("getShiftCloseList",
                         rt::Value(rt::Array::make({shiftRow("A1", "12", rt::Value("3050.50")),
                                                    shiftRow("A2", "10", rt::Value("")),
                                                    shiftRow("A3", "2", rt::Value("")),
                                                    shiftRow("9000", "现金", rt::Value("1000.10")),
                                                    shiftRow("9100", "银行卡", rt::Value(2000.4)),
                                                    shiftRow("9200", "挂账", rt::Value("n/a"))})));
    UserManager::setCashier("2");
    // the button shows the session user's name, also after a change of user
    UserManager::getUser()->setName("王经理");
    TableSelectView::reSetUserInfo();
    EXPECT_EQ(home->userButton()->label(), "王经理");
    ui->stepFrames(2);
    EXPECT_TRUE(ui->click(home->userButton()));
    auto* detail = TableSelectView::userDetail();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(until([&] { return !detail->valueOf("付款:").isEmpty(); }));
    auto calls = server->callsTo("getShiftCloseList");
    ASSERT_EQ(calls.size(), 1);
    QStringList args;
    for (const auto& a : calls[0].args)
        args << a.toString();
    EXPECT_EQ(args, (QStringList{UserManager::getHotelGroupId(), UserManager::getHotelId(), "all",
                                 UserManager::getUserCode(), "2", "2026-12-27", "U"}));
    EXPECT_EQ(detail->valueOf("工号:"), UserManager::getUserCode());
    EXPECT_EQ(detail->valueOf("班别:"), "中班");
    EXPECT_EQ(detail->valueOf("开单:"), "12");
    EXPECT_EQ(detail->valueOf("消费:"), "3050.50");
    EXPECT_EQ(detail->valueOf("已结:"), "10");
    EXPECT_EQ(detail->valueOf("未结:"), "2");
    EXPECT_EQ(detail->valueOf("付款:"), "3000.50");
    // its lower-left corner at the button's upper-right corner
    const QPointF button = home->userButton()->localToGlobal(QPointF(home->userButton()->width(), 0));
    EXPECT_EQ(detail->localToGlobal(QPointF(0, detail->height())), button);
    ui->stepFrames(2);
    ui->savePng("shell_user_detail");

    // a second click while open does nothing
    ui->click(home->userButton());
    ui->advance(200);
    EXPECT_EQ(server->callsTo("getShiftCloseList").size(), 1);

    // reopened: no A2 row keeps "已结:", no payment rows give 0.00; the user code is not taken again
    ruvo::PopUpManager::removePopUp(detail);
    server->scriptAnswer("getShiftCloseList", rt::Value(rt::Array::make({shiftRow("A1", "13", rt::Value("10"))})));
    ui->click(home->userButton());
    ASSERT_TRUE(until([&] { return detail->valueOf("开单:") == "13"; }));
    EXPECT_EQ(detail->valueOf("已结:"), "10");
    EXPECT_EQ(detail->valueOf("付款:"), "0.00");
    EXPECT_EQ(TableSelectView::userDetail(), detail);

    // nothing found: a message, the figures stay
    ruvo::PopUpManager::removePopUp(detail);
    server->scriptAnswer("getShiftCloseList", rt::Value(rt::Array::make()));
    ui->click(home->userButton());
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("未查询到相关数据！", "提示")});
    EXPECT_EQ(detail->valueOf("开单:"), "13");
    ruvo::PopUpManager::removePopUp(detail);
}

} // namespace

namespace {

// Back on the table map the way the order screen returns to it (the home
// screen in the frame, the rail's first cell, the map in the home screen's
// navigator): the breadcrumb holds the map's label alone, however often the
// round trip is made.
TEST_F(HomeFrame, BackOnTheMapTheBreadcrumbHoldsTheMapAlone)
{
    auto* frame = AppFixture::enterHome();
    ASSERT_TRUE(frame);
    ui->stepFrames(2);
    ASSERT_EQ(crumbTexts(frame), QStringList{"餐位图"});
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        LoginView::show<SearchScreen>();
        ui->stepFrames(2);
        EXPECT_EQ(crumbTexts(frame), (QStringList{"餐位图", "   >   点菜"}));
        auto* home = dynamic_cast<TableSelectView*>(LoginView::show<TableSelectView>());
        ASSERT_TRUE(home);
        home->operationList->setSelectedIndex(0);
        TableSelectView::show(QStringLiteral("TableSelectViewTableView"));
        ui->stepFrames(2);
        EXPECT_EQ(crumbTexts(frame), QStringList{"餐位图"});
    }
}

} // namespace
