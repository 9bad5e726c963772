#include "FrameFixture.h"

#include "entity/PosIp.h"
#include "event/AppEvent.h"
#include "runtime/core/AppDescriptor.h"
#include "component/TitleTextInput.h"
#include "ruvo/component/Label.h"

#include <algorithm>

#include <QTcpServer>
#include <QTcpSocket>

namespace {

class HomeFrame : public FrameFixture {};

// A screen that takes the search text.
class SearchScreen : public ruvo::UIComponent, public ISearchView, public ITitleView {
public:
    void doSearch(const QString& key) override { keys.push_back(key); }
    QString title() const override { return QStringLiteral("点菜"); }
    static inline std::vector<QString> keys;
};
class PlainScreen : public ruvo::UIComponent {};

QStringList crumbTexts(LoginView* f)
{
    QStringList out;
    for (const auto& c : f->crumbs())
        out << c->text();
    return out;
}

TEST_F(HomeFrame, HeaderClockBreadcrumbAndSearch)
{
    auto* frame = enterHome();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_EQ(frame->clock()->text(), "09:59");
    ui->advance(1000);
    EXPECT_EQ(frame->clock()->text(),
              QDateTime::fromMSecsSinceEpoch(rt::Clock::nowMs()).toString("HH:mm:ss"));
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
    // without pictures the status icons are drawn grey squares
    const QPointF net = frame->status()->localToGlobal(QPointF(77, 14));
    EXPECT_EQ(ui->pixel(net.x(), net.y()) & 0xFFFFFF, 0xB0B0B0u);

    // with the bundled pictures: the network picture turns green when on
    installAssets();
    frame->status()->setNetEnabled(true);
    frame->status()->invalidateDisplayList();
    frame->homeIcon()->invalidateDisplayList();
    ui->stepFrames(2);
    ui->savePng("shell_home_frame");
    EXPECT_EQ(ui->pixel(net.x(), net.y()) & 0xFFFFFF, 0x52C41Au);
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

TEST_F(HomeFrame, WorkstationWithoutDescriptionIsAskedForOne)
{
    auto* frame = enterHome("");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(ui->find<WorkStationView>());
    ui->advance(320);
    auto ws = ui->find<WorkStationView>();
    ASSERT_TRUE(ws);
    ws->save();
    EXPECT_TRUE(shown("必须输入站点描述!"));
    EXPECT_TRUE(ui->find<WorkStationView>());
    EXPECT_EQ(ws->codeInput->text(), "77");
    EXPECT_FALSE(ws->codeInput->editable());
    // blanks alone are no description
    ws->descInput->setText("   ");
    ui->stepFrames(2);
    ws->save();
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const auto& b) { return b.text == "必须输入站点描述!"; }),
              2);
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

} // namespace
