#include "HomeFixture.h"

#include "component/IconButton.h"
#include "view/historyview/SplitBillView.h"
#include "view/orderview/OrderView.h"
#include "view/tableopenview/TableOpenView.h"
#include "renderer/OperationListRenderer.h"
#include "ruvo/component/List.h"
#include "runtime/core/AppDescriptor.h"
#include "util/config/EncryptedLocalStoreUtil.h"

namespace {

using views::TableSelectView;

// Adds nothing to the fixture and does not enter home by itself, so that a test can first set up
// the server session or the opener that it needs.
class HomeScreen : public HomeFixture {};

TEST_F(HomeScreen, FooterShowsStationShiftDayAndVersion)
{
    installAssets();
    ASSERT_TRUE(enterHome());
    settle();
    auto* h = home();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->infoLine()->text(), "WS01 | 中班 | 2026/12/27");
    EXPECT_EQ(h->versionLine()->text(), "版本:" + rt::AppDescriptor::current().versionLabel);
    // the footer stands in the rail, under its cells: user, information, version
    const QRectF user = rectOf(h->userButton()), info = rectOf(h->infoLine()), version = rectOf(h->versionLine());
    // One pixel of overlap between the user button and the information line is tolerated; the
    // order of information and version is strict.
    EXPECT_LT(user.bottom(), info.top() + 1);
    EXPECT_LT(info.top(), version.top());
    EXPECT_LE(version.right(), 125);
    // The lower edge of the version line has to lie at 729 (769 - 40) or further down.
    EXPECT_GE(version.bottom(), 769 - 40);
    // the seed's local server has no version waiting: the icon stays hidden
    ASSERT_EQ(server->callsTo("getDownLoadLocalServerVersion").size(), 1);
    EXPECT_EQ(server->callsTo("getDownLoadLocalServerVersion")[0].destination, "posServerVersionAutoUpdateFacade");
    EXPECT_FALSE(testsupport::UiDriver::isShown(h->updateIcon()));
    EXPECT_FALSE(ui->savePng("home_screen").isEmpty());
}

// The version line opens the product page of the site the setting names,
// only for an http or https site.
TEST_F(HomeScreen, VersionLineOpensTheProductPage)
{
    // Declared before the opener, which holds it by reference and writes to it on each tap.
    QStringList opened;
    // Stands in for the real launch: it notes the address and reports success, so no browser
    // starts during the run.
    rt::process::setOpener([&](const QString& url) {
        opened << url;
        return true;
    });
    ASSERT_TRUE(enterHome());
    settle();
    const QString v = rt::AppDescriptor::current().versionNumber;
    // A slash at the end of the setting is not doubled before "product", and a path is kept, so a
    // site ending in "/site" leads to "/site/product".
    const struct {
        const char* setting;
        QString opens;
    } cases[] = {
        {"", "https://www.zarvelle.com/product?c=pos&v=" + v},
        {"http://shop.example.test/", "http://shop.example.test/product?c=pos&v=" + v},
        {"https://pos.example.test/site", "https://pos.example.test/site/product?c=pos&v=" + v},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        // The setting changes while home is already on screen, so the address has to be worked out
        // at the tap and not when the screen is built.
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::PRODUCT_SITE, QString::fromUtf8(c.setting));
        ASSERT_TRUE(ui->click(home()->versionLine())) << c.setting;
        ui->stepFrames(2);
        // Comparing the whole list also catches a tap that opens the page twice; a row that
        // expects no address must leave the list empty.
        EXPECT_EQ(opened, c.opens.isEmpty() ? QStringList() : QStringList{c.opens}) << c.setting;
    }
}

TEST_F(HomeScreen, UpdateIconInstallsTheLocalServerVersion)
{
    // Has to be set before home is entered, because the screen asks for the version while it comes
    // up.
    server->session().localVersionReady = true;
    ASSERT_TRUE(enterHome());
    settle();
    auto* icon = home()->updateIcon();
    ASSERT_TRUE(testsupport::UiDriver::isShown(icon));
    // beside the version line
    EXPECT_EQ(icon->width(), 50);
    EXPECT_EQ(icon->height(), 30);
    // The two centres may differ by up to 6 pixels in height, as the icon and the text line need
    // not be equally tall.
    EXPECT_NEAR(rectOf(icon).center().y(), rectOf(home()->versionLine()).center().y(), 6);
    EXPECT_FALSE(ui->savePng("home_screen_update").isEmpty());

    // cancel changes nothing
    press(icon);
    const QString ask = "是否真的需要升级本地服务,**升级之后将会重启餐饮服务器**，请确保酒店内餐饮系统暂停使用,确定要继续?";
    EXPECT_EQ(boxes(), std::vector{box(ask, "提示", {"确定", "取消"})});
    ASSERT_TRUE(answer("取消"));
    settle();
    // The update call may only go out after "确定"; merely showing the question must not send it.
    EXPECT_TRUE(server->callsTo("updateDownLoadLocalServerVersion").empty());

    // A second press must bring the question again, so the cancelled one may leave nothing behind
    // that blocks it.
    press(icon);
    ASSERT_TRUE(answer("确定"));
    settle();
    EXPECT_EQ(server->session().localUpdates, 1);
    EXPECT_EQ(boxes(), onlyBox("系统升级中,服务器需要重启,请等待几分钟", "提示"));
    ASSERT_TRUE(answer());
    // Starting the update does not hide the icon, which the next step relies on to press it again.
    EXPECT_TRUE(testsupport::UiDriver::isShown(icon));

    // a user without the right is told so and nothing is asked
    testsupport::loginAs("WANG");
    // The user changes while home stays open, so the right has to be looked up at the press. The
    // refusal is the only box: the question must not appear along with it.
    press(icon);
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posSystem!update 权限描述：本地服务升级", "提示信息:"));
}

// Only an answer "1" shows the icon; a cloud deployment does not ask.
struct VersionCase {
    const char* answer;
    bool cloud;
    // Number of version requests expected on entering home: 1 for a local deployment, 0 in the
    // cloud.
    int asked;
    bool shown;
};
class UpdateIcon : public HomeFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(UpdateIcon, ShownOnlyForAReadyVersionOutsideTheCloud)
{
    const VersionCase& c = GetParam();
    // The answer and the deployment flag are both in place before home is entered, since the
    // request is made, or left out, during that step.
    server->scriptAnswer("getDownLoadLocalServerVersion", rt::Value(QString::fromUtf8(c.answer)));
    StaticVar::isCloud = c.cloud;
    ASSERT_TRUE(enterHome());
    settle();
    EXPECT_EQ(server->callsTo("getDownLoadLocalServerVersion").size(), c.asked);
    EXPECT_EQ(testsupport::UiDriver::isShown(home()->updateIcon()), c.shown);
}

// The cloud row scripts "1", the answer that would show the icon locally, so the hidden icon there
// is due to the deployment and not to the answer.
INSTANTIATE_TEST_SUITE_P(Answers, UpdateIcon,
                         ::testing::Values(VersionCase{"1", false, 1, true}, VersionCase{"0", false, 1, false},
                                           VersionCase{"没有新版本", false, 1, false}, VersionCase{"1", true, 0, false}));

// ---- the table map's requests ----

class HomeRequests : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        registerStandIns();
        ASSERT_TRUE(enterHome());
        settle();
        ASSERT_TRUE(map());
    }
    // Callers cast the result to the screen they expect; a null cast means that the navigator
    // shows something else.
    ruvo::UIComponent* frameScreen() const { return LoginView::viewNavigator()->currentView(); }
};

// Refusals: the selection and the table's state, with the exact texts; the
// home screen stays.
TEST_F(HomeRequests, RefusalsLeaveTheHomeScreen)
{
    // The state refusals run under "LOCAL01", so the service code cannot be their cause. A01 is
    // free and gets past the state checks, which leaves the code as the reason: with "CLOUD09" the
    // text names that code in its brackets.
    const struct {
        const char* request;
        const char* table;
        const char* serverCode;
        const char* text;
    } cases[] = {
        {"openTable", "", "LOCAL01", "请先选择桌号"},
        {"openTable", "A02", "LOCAL01", "该桌已开台， 请选择其它桌号"},
        {"openTable", "B05", "LOCAL01", "该桌已预定， 请选择其它桌号"},
        {"openTable", "A01", "CLOUD09", "该营业点不归该服务代码[CLOUD09]管辖,不允许开台"},
        {"openTable", "A01", "", "该营业点不归该服务代码[]管辖,不允许开台"},
        {"orderEvent", "", "LOCAL01", "请先选择桌号"},
        {"orderEvent", "A01", "LOCAL01", "未找到相应的登记单"},
        {"orderEvent", "B05", "LOCAL01", "未找到相应的登记单"},
        {"coEvent", "", "LOCAL01", "请先选择桌号"},
        {"coEvent", "A01", "LOCAL01", "未找到相应的登记单"},
        {"splitOrderEvent", "B05", "LOCAL01", "未找到相应的登记单"},
        {"splitOrderEvent", "", "LOCAL01", "请先选择桌号"},
    };
    for (const auto& c : cases) {
        StaticVar::serverCode = QString::fromUtf8(c.serverCode);
        // All rows run on one home screen, so the selection is set anew for each and none inherits
        // the table of the row before.
        selectOnMap(QString::fromUtf8(c.table));
        request(c.request);
        EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.text), "提示")) << c.request << " " << c.table;
        EXPECT_TRUE(dynamic_cast<TableSelectView*>(frameScreen())) << c.request << " " << c.table;
        // A refusal comes before the question of who else has the bill open, so that call must not
        // have been made by any row so far.
        EXPECT_TRUE(server->callsTo("getPosSelectedObjectByAccnt").empty());
        // Closes the box; otherwise the next row would find two boxes and its onlyBox comparison
        // would fail.
        ui->answerAll("确定");
    }
}

TEST_F(HomeRequests, OpenTableHandsTheRowToTheOpenTableForm)
{
    selectOnMap("A01");
    request("openTable");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    auto* form = dynamic_cast<OpenTableStandIn*>(frameScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pages, 1);
    EXPECT_EQ(form->tableData.tableCode(), "A01");
    EXPECT_EQ(form->tableData.pccode(), "100");
    EXPECT_TRUE(form->tableData.isFree());
    // a bill opened there reloads the map, once per opening
    const int before = map()->reloads;
    form->dispatchEvent(std::make_shared<rt::Event>("opensucess"));
    EXPECT_EQ(map()->reloads, before + 1);
    // Back to the map, so that the second opening starts from home as the first did.
    LoginView::show(QStringLiteral("TableSelectView"));
    request("openTable");
    // Guards against a listener being added with every opening: the second event would then reload
    // twice and end at before + 3 instead of before + 2.
    form->dispatchEvent(std::make_shared<rt::Event>("opensucess"));
    EXPECT_EQ(map()->reloads, before + 2);
    // The same form object serves both openings and is initialised again for each.
    EXPECT_EQ(form->pages, 2);
}

// Ordering, checking out and splitting open the bill's screen with the
// row's bill, table and outlet and the screen's own init call.
TEST_F(HomeRequests, BillRequestsOpenTheirScreens)
{
    // A02 carries bill P2612270001 at outlet 100; the checks below expect exactly these values on
    // the order screen.
    selectOnMap("A02");
    request("orderEvent");
    auto* order = dynamic_cast<OrderStandIn*>(frameScreen());
    ASSERT_TRUE(order) << boxesText();
    ASSERT_EQ(server->callsTo("getPosSelectedObjectByAccnt").size(), 1);
    const auto asked = server->callsTo("getPosSelectedObjectByAccnt")[0];
    EXPECT_EQ(asked.arg(0).toString(), "P2612270001");
    EXPECT_EQ(asked.arg(1).toString(), "");
    EXPECT_EQ(order->accnt, "P2612270001");
    EXPECT_EQ(order->tableNo, "A02");
    EXPECT_EQ(order->pcCode, "100");
    EXPECT_EQ(order->pages, 1);
    EXPECT_EQ(order->checkOuts, 0);

    LoginView::show(QStringLiteral("TableSelectView"));
    selectOnMap("L02");
    request("coEvent");
    // Checking out reuses the order screen already made. Its fields must be replaced by those of
    // L02, while pages stays at 1 and checkOuts rises to 1, which shows that a different init call
    // was used.
    ASSERT_EQ(frameScreen(), order);
    EXPECT_EQ(order->accnt, "P2612270005");
    EXPECT_EQ(order->tableNo, "L02");
    EXPECT_EQ(order->pcCode, "200");
    EXPECT_EQ(order->pages, 1);
    EXPECT_EQ(order->checkOuts, 1);
    // checking out asks nobody
    EXPECT_EQ(server->callsTo("getPosSelectedObjectByAccnt").size(), 1);

    LoginView::show(QStringLiteral("TableSelectView"));
    selectOnMap("B03");
    request("splitOrderEvent");
    auto* split = dynamic_cast<SplitStandIn*>(frameScreen());
    ASSERT_TRUE(split);
    EXPECT_EQ(split->accnt, "P2612270004");
    EXPECT_EQ(split->tableNo, "B03");
    EXPECT_EQ(split->pcCode, "100");
    EXPECT_EQ(split->pages, 1);
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// Other workstations with the bill open: a warning that lists them; OK goes
// on to the order screen, cancel stays home.
TEST_F(HomeRequests, OrderingWarnsOfOtherUsersOfTheBill)
{
    server->markOpenBill("P2612270001", "", "CHECK", "LISA", "POS02", "二楼吧台");
    server->markOpenBill("P2612270001", "", "", "WANG", "POS01", "一楼收银台");
    // This entry belongs to another bill and must not turn up in the warning for P2612270001.
    server->markOpenBill("P2612270002", "", "", "ZHAO", "POS02", "二楼吧台");
    selectOnMap("A02");
    request("orderEvent");
    // The users are separated by a single "\r", with none after the last; the double "\r" sets the
    // list off from the heading and the closing question.
    const QString text = "请注意,当前单据正在被如下用户操作\r\r"
                         "用户:  LISA  ( POS02-二楼吧台 )  \r"
                         "用户:  WANG  ( POS01-一楼收银台 )  "
                         "\r\r是否继续";
    EXPECT_EQ(boxes(), std::vector{box(text, "提示", {"确定", "取消"})});
    ASSERT_TRUE(answer("取消"));
    EXPECT_TRUE(dynamic_cast<TableSelectView*>(frameScreen()));
    EXPECT_TRUE(boxes().empty());

    // Not selected again: A02 has to remain the chosen table after the cancel.
    request("orderEvent");
    ASSERT_TRUE(answer("确定"));
    auto* order = dynamic_cast<OrderStandIn*>(frameScreen());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accnt, "P2612270001");
    // One init call in total, so the cancelled attempt did not prepare the order screen in the
    // background.
    EXPECT_EQ(order->pages, 1);
}

// With the screens as the views register them: ordering opens the order
// screen itself on the row's bill; the split-bill screen, not registered
// yet, opens nothing.
TEST_F(HomeRequests, RegisteredScreensOnly)
{
    ScreenRegistry::reset();
    views::ScreenHandover::reset();
    views::installViews();
    selectOnMap("A02");
    request("splitOrderEvent");
    EXPECT_TRUE(dynamic_cast<views::SplitBillView*>(frameScreen()));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    LoginView::show(QStringLiteral("TableSelectView"));
    selectOnMap("A02");
    request("orderEvent");
    auto* order = dynamic_cast<views::OrderView*>(frameScreen());
    ASSERT_TRUE(order) << boxesText();
    EXPECT_EQ(order->accnt, "P2612270001");
    EXPECT_EQ(order->tableNo, "A02");
    EXPECT_EQ(order->pcCode, "100");

    LoginView::show(QStringLiteral("TableSelectView"));
    selectOnMap("A01");
    request("openTable");
    auto* form = dynamic_cast<views::TableOpenView*>(frameScreen());
    ASSERT_TRUE(form) << boxesText();
    EXPECT_EQ(form->tableData().tableCode(), "A01");
    EXPECT_EQ(form->copyTable, "");
}

} // namespace

// ---- the fast-food module ----

class FastFoodStandIn : public ruvo::UIComponent {};

class FastFoodEntry : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        ScreenRegistry::add<FastFoodStandIn>(QStringLiteral("FastFoodView"));
        // Set before home is entered and put back to "F" in TearDown, because the value is static
        // and would otherwise carry over into later tests.
        LoadConfig::isKc = "T";
        ASSERT_TRUE(enterHome());
        settle();
    }
    void TearDown() override
    {
        LoadConfig::isKc = "F";
        HomeFixture::TearDown();
    }
    void useStation(const QString& code)
    {
        // A new station object for each case with a fixed id and description, so the code is the
        // only thing that differs between stations.
        auto ws = std::make_shared<model::WorkStation>();
        ws->setId("77");
        ws->setCode(code);
        ws->setDescript("前台");
        UserManager::setWorkStation(ws);
    }
    void tapRail(const QString& label)
    {
        // Takes the first visible cell with the label. FAIL ends only this helper, so the calling
        // test goes on after a missing cell and is reported as failed.
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                press(c.get());
                return;
            }
        FAIL() << "no rail cell " << label.toStdString();
    }
};

// The station's outlet list must hold the fast-food outlet as one of its
// codes, compared whole; the station's code travels as a quoted literal.
TEST_F(FastFoodEntry, StationOutletsDecide)
{
    // With counter outlet "100", the list "10,1000" contains those characters but splits into 10
    // and 1000, neither of which is equal; "200,100" matches on its second code. Rows that omit
    // counterOutlet use its default.
    const struct {
        const char* station;
        const char* outlets;   // planted for the station, nullptr for none
        bool opens;
        const char* counterOutlet = "100";
    } cases[] = {
        {"POS01", nullptr, true},        // the seed's "100,200"
        {"POS09", "1001", false},        // holds "100" inside another code
        {"POS09", "200,100", true},
        {"POS09", "10,1000", false},
        {"POS09", "200", false},
        {"POS09", "", false},
        {"NONE", nullptr, false},        // no such station
        {"X' OR '1'='1", nullptr, false},
        {"POS01", nullptr, false, ""},   // no counter outlet is served by none
    };
    for (const auto& c : cases) {
        LoadConfig::kcPccode = QString::fromUtf8(c.counterOutlet);
        // Removes the row planted by an earlier case, so POS09 has at most the outlets of the
        // current one and the fixed id 29 can be inserted again.
        server->db().exec("DELETE FROM pos_station WHERE code = 'POS09'");
        if (c.outlets)
            server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                              "VALUES (29, 1, 11, 'POS09', '快餐站', ?)",
                              {rt::Value(QString::fromUtf8(c.outlets))});
        useStation(QString::fromUtf8(c.station));
        LoginView::show(QStringLiteral("TableSelectView"));
        // Puts the highlight on a known module first; its index is read after this tap, as that is
        // where a refusal must return to.
        tapRail("账单");
        const int before = home()->operationList->selectedIndex();
        const int statements = server->statements().size();
        tapRail("快餐");
        // Exactly one statement per tap, in refused cases too; the count is taken after the bill
        // cell was tapped, so anything sent by that tap is left out.
        ASSERT_EQ(server->statements().size(), statements + 1) << c.station;
        // Each quote in the code is doubled: X' OR '1'='1 travels as X'' OR ''1''=''1, which the
        // database reads as one string to compare with code, and no station has it.
        EXPECT_EQ(server->statements().back(),
                  "SELECT pccodes FROM pos_station WHERE hotel_group_id = 1 AND hotel_id = 11 AND code = '" +
                      QString::fromUtf8(c.station).replace("'", "''") + "'")
            << c.station;
        const bool opened = dynamic_cast<FastFoodStandIn*>(LoginView::viewNavigator()->currentView());
        EXPECT_EQ(opened, c.opens) << c.station;
        if (c.opens) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
        } else {
            EXPECT_EQ(boxes(), onlyBox("设置的营业点不存在，请重新设置", "提示")) << c.station;
            // the highlight goes back to the module shown before
            EXPECT_EQ(home()->operationList->selectedIndex(), before) << c.station;
            ui->answerAll("确定");
        }
    }

    // a session hotel id that is not a number: nothing is sent, and the module is refused
    testsupport::loginAs("ADMIN", "11 OR 1=1");
    useStation("POS01");
    LoginView::show(QStringLiteral("TableSelectView"));
    // Both counts are taken just before the tap, since the cases above have already added to them.
    const int statements = server->statements().size();
    const int calls = server->callsTo("getDataBySql").size();
    tapRail("快餐");
    // Neither a statement nor a getDataBySql call may be added, so the request has to stop before
    // it leaves the client, unlike the refused rows above, which do send theirs.
    EXPECT_EQ(server->statements().size(), statements);
    EXPECT_EQ(server->callsTo("getDataBySql").size(), calls);
    EXPECT_EQ(boxes(), onlyBox("设置的营业点不存在，请重新设置", "提示"));
}
