/*
 * Drives the shell's screens from the login form to the home frame and the lock screen, with a
 * test server on loopback standing in for the real one. Inputs are set and handlers called
 * directly, then frames are stepped or the network is run until a box, event or screen appears.
 * Message boxes are compared as whole ordered lists, so an extra or missing box fails a test.
 * Server replies and faults are scripted before the action that consumes them.
 */
#include "support/AppFixture.h"

#include "component/LoadingView.h"
#include "dto/UserDto.h"
#include "event/CommonEvent.h"
#include "ruvo/component/List.h"
#include "event/AppEvent.h"
#include "posserver/PosServer.h"
#include "runtime/value/Array.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"
#include "shell/LoginSupport.h"
#include "shell/LoginView.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "shell/EventLocator.h"
#include "shell/TimeOutUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "shell/TimeOutLock.h"
#include "support/UiDriver.h"
#include "util/cache/SyncDBUtil.h"

#include <QTimeZone>

namespace {

using testsupport::loginAs;

// The window as a fresh installation starts it: no server address stored.
class Screens : public testsupport::AppFixture {
protected:
    // SetUp reads this knob, so it has to be set in the constructor. With it off, SetUp also
    // leaves RemoteConn::endpoint unassigned; tests that make remote calls without going through
    // the login screen assign it themselves after useServer().
    Screens() { storeServerAddress = false; }
};

TEST(ShellLayout, ScalesAndCentresTheWindow)
{
    // The smaller of width/1024 and height/769 is the scale, and the spare room on the other axis
    // is halved. For 1280 x 1024 that is min(1.25, 1.33) = 1.25; the height becomes 961.25, which
    // leaves (1024 - 961.25) / 2 = 31.375 above.
    const struct {
        double w, h, scale, x, y;
    } cases[] = {{1280, 1024, 1.25, 0, 31.375}, {1024, 768, 768.0 / 769.0, (1024 - 1024 * 768.0 / 769.0) / 2, 0},
                 {1024, 769, 1, 0, 0}};
    for (const auto& c : cases) {
        double s, x, y;
        NoltForPad::layoutFor(c.w, c.h, &s, &x, &y);
        EXPECT_DOUBLE_EQ(s, c.scale);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
}

TEST_F(Screens, LoginScreenRefusesEmptyInputsAndAMissingServerAddress)
{
    ASSERT_TRUE(panel());
    auto* p = panel();
    // Each attempt stops at the first missing item, in the order code, user, password, server
    // address. No box is answered in between, so the four stay open and are compared together in
    // that order.
    p->login();
    p->codeInput()->setText("H001");
    p->login();
    p->userInput()->setText("ADMIN");
    p->login();
    p->passwordInput()->setText("123456");
    p->login(); // no stored server address
    ui->stepFrame();
    EXPECT_EQ(boxes(), (std::vector{box("请输入酒店代码！", "提示"), box("请输入用户名！", "提示"),
                                    box("请输入密码！", "提示"), box("请先设置服务器地址")}));
    // The condition is never true, so this spends the full 50 ms running the event loop; a request
    // sent late would then show up in the two checks below.
    waitFor([] { return false; }, 50);
    EXPECT_TRUE(server->loginPosts().isEmpty());
    EXPECT_TRUE(server->calls().isEmpty());
}

TEST_F(Screens, WrongPasswordShowsTheServerText)
{
    // The address is stored after the window has started, so login() has to pick it up at the time
    // of the attempt.
    useServer();
    server->scriptLoginReply("faultCode=500;faultString=x;faultDetail=");
    auto* p = panel();
    p->codeInput()->setText("H001");
    p->userInput()->setText("ADMIN");
    p->passwordInput()->setText("bad");
    p->login();
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("用户名或密码错误！")});
    EXPECT_EQ(p->passwordInput()->text(), "bad"); // inputs keep their text
}

TEST_F(Screens, PasswordLoginThroughToTheHomeFrame)
{
    useServer();
    auto* p = panel();
    p->codeInput()->setText("H001");
    p->userInput()->setText("ADMIN");
    p->passwordInput()->setText("123456");
    bool done = false;
    p->addEventListener(LogoutViewPanel1::LOGIN_SUCCESS, [&](rt::Event&) { done = true; });
    p->login();
    // Waiting for a box as well ends the wait as soon as the login is refused, and the next
    // assertion then prints the box text instead of just timing out.
    ASSERT_TRUE(until([&] { return done || !boxes().empty(); }));
    ASSERT_TRUE(done) << boxesText();
    EXPECT_EQ(UserManager::getUserCode(), "ADMIN");
    ASSERT_TRUE(Service::userDto);
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE), "H001");

    auto* cashier = ui->find<LogoutViewPanel2>().get();
    ASSERT_TRUE(cashier);
    // The list is filled from a server answer after the login, so a row can be selected only once
    // it has data.
    ASSERT_TRUE(until([&] { return cashier->list()->dataLength() > 0; }));
    cashier->list()->setSelectedIndex(0);
    bool loggedIn = false;
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGIN, [&](rt::Event&) { loggedIn = true; });
    cashier->loginButton_clickHandler();
    ASSERT_TRUE(until([&] { return loggedIn; }));
    ui->stepFrames(2);
    EXPECT_TRUE(StaticVar::hasLoginIn);
    EXPECT_TRUE(ui->find<LoginView>());
    EXPECT_TRUE(UserManager::bizDate().isValid());

    // the home screen locks after the idle time without input
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IDLE_TIMES, "5");
    // The setting of 5 acts as five seconds. The pointer move is the last input; 4900 ms later
    // there must be no lock, and at 5100 ms it must be there with its timer disarmed.
    TimeOutUtil::systemManagerIde();
    ui->stage().mouseMove(5, 5);
    ui->advance(4900);
    EXPECT_FALSE(ui->find<TimeOutLock>());
    ui->advance(200);
    auto lock = ui->find<TimeOutLock>();
    ASSERT_TRUE(lock);
    EXPECT_TRUE(StaticVar::isLock);
    EXPECT_FALSE(TimeOutUtil::armed());
    EXPECT_EQ(lock->userField()->text(), "ADMIN");
}

TEST_F(Screens, SessionRecoveryRunsOnceAndReleasesTheGuard)
{
    useServer();
    RemoteConn::endpoint = server->endpoint();
    loginAs("ADMIN");
    Service::session_invalid = true;
    model::CommonEvent lost(EventLocator::CLIENT_SESSION_INVALID);
    EventLocator::getInstance().dispatchEvent(lost);
    // The second notice arrives while the first recovery is still open. Localsta::validate is "F"
    // during that time, so no second box and no second resetSession call may follow.
    EventLocator::getInstance().dispatchEvent(lost);
    ui->stepFrame();
    EXPECT_EQ(boxes(), std::vector{box("Session失效，请重新发起连接", "提示")});
    EXPECT_EQ(Localsta::validate, "F");
    ASSERT_TRUE(answer("确定"));
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("连接成功，请继续操作！", "提示")});
    EXPECT_EQ(server->callsTo("resetSession").size(), 1);
    EXPECT_EQ(Localsta::validate, "T");
    EXPECT_FALSE(Service::session_invalid);
}

TEST_F(Screens, FailedResetShowsTheFaultAndReleasesTheGuard)
{
    useServer();
    RemoteConn::endpoint = server->endpoint();
    loginAs("ADMIN");
    server->scriptFault("resetSession", "Server.Processing", "重置失败", "detail");
    MainView::recoverSession();
    ui->stepFrame();
    ASSERT_TRUE(answer("确定")); // "Session失效，请重新发起连接"
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    // The box lists the fault code, detail and fault string in that order, each ending in a line
    // break. The guard must return to "T" after a failure too, or later session losses would be
    // ignored.
    EXPECT_EQ(boxes(), std::vector{box("Server.Processing\ndetail\n重置失败\n")});
    EXPECT_EQ(Localsta::validate, "T");
}

TEST_F(Screens, RefusedTakeoverAtTheLockScreenKeepsThePreviousIdentity)
{
    useServer();
    loginAs("ADMIN");
    auto identity = std::make_shared<model::UserDto>();
    // Kept so that the check below compares pointers: even an equal copy put in its place would
    // fail the test.
    Service::userDto = identity;
    auto lock = TimeOutLock::open();
    ui->stepFrames(2);
    EXPECT_TRUE(StaticVar::isLock);
    server->scriptLoginReply("faultCode=500;faultString=x;faultDetail=");
    lock->userField()->setText("WANG");
    lock->passwordField()->setText("wrong");
    lock->unlock();
    // The field is emptied by unlock() itself, before the network has been run for the reply.
    EXPECT_EQ(lock->passwordField()->text(), "");
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("用户名或密码错误！")});
    EXPECT_EQ(Service::userDto, identity);
    EXPECT_EQ(UserManager::getToken(), "TK");
    EXPECT_TRUE(StaticVar::isLock);
    EXPECT_TRUE(StaticVar::passWord.isEmpty());
}

TEST_F(Screens, CashierFollowUpWarnsOfDateAndMissingRegistration)
{
    useServer();
    RemoteConn::endpoint = server->endpoint();
    loginAs("ADMIN");
    Service::session_invalid = false;
    server->scriptAnswer("getDataBySql", rt::Value::array({}));
    // calendar days of the workstation's zone
    const QDate today(2026, 12, 27);
    // Only the calendar day counts: 14:00 against a business date of 00:00 on the same day gives
    // no warning, while the day before does.
    ui->clock().setWall(QDateTime(today, QTime(14, 0), Qt::LocalTime));
    LogoutViewPanel2::afterBizDate(QDateTime(today, QTime(0, 0), Qt::LocalTime));
    ui->stepFrame();
    EXPECT_FALSE(boxShown("本地日期和营业日期不一致，请及时夜审！"));
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("服务未注册,请检查pos_ip表设置!", "提示")});
    ASSERT_TRUE(answer("确定"));
    server->scriptAnswer("getDataBySql", rt::Value::array({}));
    LogoutViewPanel2::afterBizDate(QDateTime(today.addDays(-1), QTime(0, 0), Qt::LocalTime));
    // The date warning is up after one frame, whereas the registration box depends on the answer
    // to getDataBySql. That fixes their order in the list.
    ui->stepFrame();
    EXPECT_EQ(boxes(), std::vector{box("本地日期和营业日期不一致，请及时夜审！", "提示")});
    ASSERT_TRUE(until([&] { return boxes().size() == 2; }));
    EXPECT_EQ(boxes()[1], box("服务未注册,请检查pos_ip表设置!", "提示"));
}

} // namespace

namespace {

TEST_F(Screens, BusyMaskFollowsTheApplicationBus)
{
    model::AppEvent add(model::AppEvent::MASK_ADD, "登录成功...正在同步缓存1/3");
    AppEventDispatcher::getInstance().dispatchEvent(add);
    model::AppEvent add2(model::AppEvent::MASK_ADD, "Version Downloading", 40);
    AppEventDispatcher::getInstance().dispatchEvent(add2);
    auto* mask = widgets::LoadingView::getInstance();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->isShown());
    EXPECT_EQ(mask->text(), "Version Downloading");
    EXPECT_EQ(mask->value(), 40);
    // One removal hides the mask although two additions came before it: the second addition
    // replaced the text and value, and additions are not counted.
    model::AppEvent remove(model::AppEvent::MASK_REMOVE);
    AppEventDispatcher::getInstance().dispatchEvent(remove);
    EXPECT_FALSE(mask->isShown());
}

TEST(ShellUrls, OnlyWebAddressesAreOpened)
{
    // Only refusals are checked: local files, script URLs, drive paths, the empty string and ftp
    // must all return false.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "C:/Windows/System32/cmd.exe", "",
                            "ftp://example.com/setup.exe"})
        EXPECT_FALSE(LoginSupport::openUrl(url)) << url;
}

} // namespace
