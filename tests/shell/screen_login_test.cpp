// The login screen as the operator sees it: what is where, what a press on
// the background, the settings icon and the inputs do, the version check
// before a password login, and the slide between the login and cashier panels.
#include "support/AppFixture.h"

#include "runtime/process/Process.h"
#include "shell/HandListRenderer3.h"

#include "shell/ExceptUtil.h"
#include "shell/LoginSupport.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include "component/CusTextInput.h"
#include "component/LoadingView.h"
#include "event/AppEvent.h"
#include "event/ShowErrorMegWndEvent.h"
#include "posserver/HttpServer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "theme/Theme.h"
#include "util/update/VersionUtil.h"

namespace {

// The login screen as a fresh installation shows it (no server address
// stored), test time running at about real speed so that the time-outs of
// the network calls (on the test clock) do not expire before loopback answers.
class LoginScreenTest : public testsupport::AppFixture {
protected:
    LoginScreenTest()
    {
        storeServerAddress = false;
        stepMs = 2;
    }
};

class LoginScreen : public LoginScreenTest {
protected:
    void useServer() { StaticVar::setOrvyPlatformURL(server->baseUrl()); }
    LogoutViewLoginPanel* frame() { return ui->find<LogoutView>()->loginPanel(); }
    int cashierLists() const { return int(server->callsTo("getCashierData").size()); }
};

TEST_F(LoginScreen, WhatIsWhereOnTheLoginScreenAndTheServerSettingDialog)
{
    installAssets();
    restartUi();
    auto view = ui->find<LogoutView>();
    ASSERT_TRUE(view);
    ui->stepFrames(2);
    ui->savePng("login_screen_pictures");

    // the login frame: centred across, its centre 100 px below the screen's
    EXPECT_EQ(rectOf(view->loginPanel()), QRectF(362, 769 / 2.0 + 100 - 225, 300, 450));
    // the settings icon 10 px from the right and bottom edges, the version left of it
    EXPECT_EQ(rectOf(view->settingsIcon()), QRectF(1024 - 26, 769 - 26, 16, 16));
    EXPECT_EQ(rectOf(view->versionLabel()), QRectF(1024 - 26 - 150, view->versionLabel()->y(), 150, 20));
    EXPECT_EQ(view->versionLabel()->text(), rt::AppDescriptor::current().versionLabel);
    EXPECT_EQ(view->versionLabel()->color(), 0xFFFFFFu);
    // the inputs sit in a white box, each with its icon at the left
    auto* p = panel();
    const QPointF white = at(p->userInput(), 290, 25);
    EXPECT_EQ(ui->pixel(white.x(), white.y()) & 0xFFFFFF, 0xFFFFFFu);
    const QPointF icon = at(p->userInput(), 22, 21);
    EXPECT_EQ(ui->pixel(icon.x(), icon.y()) & 0xFFFFFF, 0x7A8699u);

    // the dialog: centred, input 50 px from both sides and 20 px below the
    // title bar, "确定" right-aligned with it and 50 px above the bottom
    ASSERT_TRUE(ui->click(view->settingsIcon()));
    ui->stepFrames(2);
    auto dlg = ServerSettingView::getInstance();
    ASSERT_TRUE(dlg->stage());
    EXPECT_EQ(dlg->title(), "服务器设置");
    const QRectF d = rectOf(dlg.get()), in = rectOf(dlg->input());
    const QRectF ok = rectOf(ui->findByText("确定", dlg.get()).get());
    EXPECT_EQ(d, QRectF(287, (769 - 180) / 2.0, 450, 180));
    EXPECT_EQ(in.left() - d.left(), 50);
    EXPECT_EQ(d.right() - in.right(), 50);
    EXPECT_EQ(in.top() - d.top(), dlg->headerHeight() + 20);
    EXPECT_EQ(ok.width(), 100);
    EXPECT_EQ(ok.right(), in.right());
    EXPECT_EQ(d.bottom() - ok.bottom(), 50);
    ui->savePng("server_setting_dialog");

    // a click outside closes it without saving; the text stays for next time
    typeInto(dlg->input(), "http://10.0.0.9:8080/");
    ui->clickAt(60, 60);
    ui->stepFrames(2);
    EXPECT_FALSE(dlg->stage());
    EXPECT_FALSE(StaticVar::orvyPlatformURL().has_value() && !StaticVar::orvyPlatformURL()->isEmpty());
    ASSERT_TRUE(ui->click(view->settingsIcon()));
    ui->stepFrames(2);
    EXPECT_EQ(dlg->input()->text(), "http://10.0.0.9:8080/");
}

TEST_F(LoginScreen, TheBackgroundMovesTheWindowOnlyInTheKeyboardPcBuild)
{
    const struct {
        const char* id;
        int moves;
    } cases[] = {{"com.zarvelle.noltforpc", 1}, {"com.zarvelle.noltfortouch", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int moves = 0;
        LogoutView::startMove = [&] { ++moves; };
        rt::AppDescriptor::setCurrent(c.id);
        ui->clickAt(100, 700);           // the background
        ui->click(panel()->userInput()); // a control: never
        rt::AppDescriptor::reset();
        LogoutView::startMove = nullptr;
        EXPECT_EQ(moves, c.moves);
    }
}

TEST_F(LoginScreen, CodeAndUserAreTypedInUpperCaseThePasswordAsIs)
{
    auto* p = panel();
    ASSERT_TRUE(p);
    const struct {
        widgets::CusTextInput* input;
        const char* typed;
        const char* shown;
    } cases[] = {{p->codeInput(), "h001-x", "H001-X"},
                 {p->userInput(), "admin", "ADMIN"},
                 {p->passwordInput(), "aBc1", "aBc1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ui->click(c.input));
        ui->type(c.typed);
        ui->stepFrame();
        EXPECT_EQ(c.input->text(), c.shown);
    }
    // Enter in the user input moves on to the password
    ASSERT_TRUE(ui->click(p->userInput()));
    ui->key(rt::Keyboard::ENTER, 13);
    ui->stepFrame();
    EXPECT_EQ(ui->stage().focusedInput(), p->passwordInput()->textFieldNode());
    EXPECT_TRUE(server->loginPosts().isEmpty());
}

// Without a stored code nothing is fetched until the code input loses the
// focus; then the code is fetched for its text, each time.
TEST_F(LoginScreen, LeavingTheCodeInputFetchesAQrCodeForItsText)
{
    useServer();
    auto* p = panel();
    ASSERT_TRUE(p);
    ui->advance(2000);
    EXPECT_TRUE(server->callsTo("generateQRCode").isEmpty());
    ASSERT_TRUE(ui->click(p->userInput()));
    ASSERT_TRUE(until([&] { return server->callsTo("generateQRCode").size() == 1; }));
    EXPECT_EQ(server->callsTo("generateQRCode")[0].arg(0).toString(), "");
    typeInto(p->codeInput(), " H002");
    ASSERT_TRUE(ui->click(p->passwordInput()));
    ASSERT_TRUE(until([&] { return server->callsTo("generateQRCode").size() == 2; }));
    EXPECT_EQ(server->callsTo("generateQRCode")[1].arg(0).toString(), "H002"); // trimmed
}

// The server's version service is asked before a password login: a different
// (or missing) version offers the download and logs nobody in; an equal one,
// an unreadable answer or a failed request lets the login go on.
TEST_F(LoginScreen, VersionCheckBeforeAPasswordLogin)
{
    const QString current = rt::AppDescriptor::current().versionNumber;
    const struct {
        int status;
        QByteArray body;
        bool offered;
    } cases[] = {
        {200, R"({"version":"9.9.9","navigateurl":"http://dl.example/pos.exe"})", true},
        {200, R"({"navigateurl":"http://dl.example/pos.exe"})", true},
        {200, QByteArray(R"({"version":")") + current.toUtf8() + R"("})", false},
        {200, "<html>busy</html>", false},
        {500, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        fake::HttpServer versions;
        ASSERT_TRUE(versions.listen());
        QList<fake::HttpRequest> seen;
        versions.setHandler([&](const fake::HttpRequest& r) {
            seen.push_back(r);
            fake::HttpResponse res;
            if (r.path.endsWith(QLatin1String("/supported/app/version"))) {
                res.status = c.status;
                res.contentType = "application/json";
                res.body = c.body;
            }
            return res;
        });
        auto loginPosts = [&] {
            return std::count_if(seen.begin(), seen.end(),
                                 [](const fake::HttpRequest& r) { return r.path.endsWith(QLatin1String("/loginCenter")); });
        };
        ui->answerAll("确定");
        QStringList opened;
        rt::process::setOpener([&](const QString& url) {
            opened << url;
            return true;
        });
        LogoutViewPanel1::skipVersionCheck = false;
        StaticVar::setOrvyPlatformURL(QStringLiteral("http://127.0.0.1:%1").arg(versions.port()));
        fillLogin("H001", "ADMIN", "123456");
        panel()->login();
        ASSERT_TRUE(until([&] { return c.offered ? !boxes().empty() : loginPosts() > 0; }));
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen[0].method, "POST");
        EXPECT_EQ(seen[0].path, "/" + LoadConfig::orvyContext + "/supported/app/version");
        EXPECT_EQ(seen[0].query, "appcode=noltforpad");
        EXPECT_TRUE(seen[0].body.isEmpty());
        waitFor([] { return false; }, 100);
        // without an offer the login goes on to this server's login centre,
        // which answers nothing: a refusal without a text of its own
        EXPECT_EQ(boxes(), c.offered ? onlyBox("发现新版本，是否立即更新") : onlyBox("登录失败", "错误提示"));
        EXPECT_EQ(loginPosts(), c.offered ? 0 : 1);
        if (c.offered) {
            // OK opens the download address in the browser
            ASSERT_TRUE(answer("确定"));
            EXPECT_EQ(opened, QStringList{"http://dl.example/pos.exe"});
            // no login is under way: leaving the code input fetches a QR code again
            ASSERT_TRUE(ui->click(panel()->codeInput()));
            ASSERT_TRUE(ui->click(panel()->userInput()));
            EXPECT_TRUE(until([&] {
                return std::any_of(seen.begin(), seen.end(), [](const fake::HttpRequest& r) {
                    return r.path.endsWith(QLatin1String("/messagebroker/amf"));
                });
            }));
        }
    }
}

// While the update check knows the version is outdated the button refuses;
// Enter in the password input logs in all the same.
TEST_F(LoginScreen, OutdatedVersionRefusesTheButtonButNotEnter)
{
    useServer();
    VersionUpdateManager::versionInvalid = true;
    fillLogin("H001", "ADMIN", "123456");
    ASSERT_TRUE(ui->clickText("登录"));
    ui->stepFrame();
    ASSERT_EQ(boxes(), std::vector{box("版本已经失效, 请先更新程序")});
    ASSERT_TRUE(answer("确定"));
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(server->loginPosts().isEmpty());
    ASSERT_TRUE(ui->click(panel()->passwordInput()));
    ui->key(rt::Keyboard::ENTER, 13);
    ASSERT_TRUE(until([&] { return server->loginPosts().size() == 1; }));
}

// Once a password login has been started, a business date changed on the
// server shows one box at a time; closing it lets the next one through.
TEST_F(LoginScreen, BusinessDateChangeShowsOneBoxAtATime)
{
    auto notice = [&] {
        model::ShowErrorMegWndEvent e(model::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, "信息提醒", nullptr, nullptr, "");
        ExceptUtil::dispatcher().dispatchEvent(e);
        ui->stepFrame();
    };
    notice(); // no password login yet
    EXPECT_TRUE(boxes().empty()) << boxesText();
    fillLogin("H001", "ADMIN", "123456");
    panel()->login(); // no server address: refused, but the notice is heard from now on
    ui->stepFrame();
    const auto refused = box("请先设置服务器地址");
    const auto changed = box("餐饮营业日期发生变化，请重新登入!", "提示");
    EXPECT_EQ(boxes(), std::vector{refused});
    notice();
    notice();
    EXPECT_EQ(boxes(), (std::vector{refused, changed}));
    ASSERT_TRUE(answer("确定")); // the topmost: the date box
    EXPECT_EQ(boxes(), std::vector{refused});
    notice();
    EXPECT_EQ(boxes(), (std::vector{refused, changed}));
}

// A successful login copies the workstation's mode flags into the
// configuration (IS_AUTO_RD only when 8 long, its third and sixth characters
// unread) and marks a rebuild of the cache when the hotel group changed.
TEST_F(LoginScreen, SuccessfulLoginCopiesTheModeFlagsAndMarksAGroupChange)
{
    useServer();
    const struct {
        const char* lastGroup;
        const char* autoRd;
        const char* buildFlag;
        QStringList autoFields; // control/interval of kc, hotel, PMS info
    } cases[] = {
        {"", "ABXDEYGH", "", {"A", "B", "D", "E", "G", "H"}},
        {"OTHER", "ABCDEFG", "true", {"F", "2", "F", "2", "F", "2"}},
        {"ZV", "ABCDEFGHI", "", {"F", "2", "F", "2", "F", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoRd);
        LoadConfig::reset();
        LoadConfig::orvyContext = server->context();
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::LAST_GROUP_CODE, c.lastGroup);
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, "");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_AUTO_RD, c.autoRd);
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_KEY_BOARD, "T");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::KAICAN_PCCODE, "");
        bool done = false;
        const auto id = panel()->addEventListener(LogoutViewPanel1::LOGIN_SUCCESS, [&](rt::Event&) { done = true; });
        // the mark as the synchronisation finds it (a finished rebuild sets it back to "false")
        QString flagAtSync = "unset";
        const auto maskId = AppEventDispatcher::getInstance().addEventListener(model::AppEvent::MASK_ADD, [&](rt::Event&) {
            if (flagAtSync == "unset")
                flagAtSync = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG);
        });
        fillLogin("H001", "ADMIN", "123456");
        panel()->login();
        ASSERT_TRUE(until([&] { return done || !boxes().empty(); }, 60000));
        panel()->removeEventListener(LogoutViewPanel1::LOGIN_SUCCESS, id);
        AppEventDispatcher::getInstance().removeEventListener(model::AppEvent::MASK_ADD, maskId);
        ASSERT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(LoadConfig::isUseKeyBoard, "T");
        EXPECT_EQ(LoadConfig::kcPccode, "100");
        EXPECT_EQ(LoadConfig::isHotel, "T");
        EXPECT_EQ((QStringList{LoadConfig::isAutoControlKc, LoadConfig::isAutoIntervalKc, LoadConfig::isAutoControlHotel,
                               LoadConfig::isAutoIntervalHotel, LoadConfig::isAutoControlPmsInfo,
                               LoadConfig::isAutoIntervalPmsInfo}),
                  c.autoFields);
        EXPECT_EQ(flagAtSync, c.buildFlag);
        EXPECT_EQ(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::LAST_GROUP_CODE), "ZV");
        EXPECT_EQ(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE), "H001");
    }
}

// A failed cache synchronisation takes the mask away, says so and leaves the
// operator on the login panel.
TEST_F(LoginScreen, FailedSynchronisationStaysOnTheLoginPanel)
{
    useServer();
    server->scriptFault("findAllCodeCaches", "Server.Processing", "down");
    fillLogin("H001", "ADMIN", "123456");
    panel()->login();
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("同步缓存出错", "错误提示")});
    auto* mask = widgets::LoadingView::getInstance();
    EXPECT_TRUE(!mask || !mask->isShown());
    ui->advance(1000);
    EXPECT_EQ(panel()->x(), 0);
    EXPECT_FALSE(frame()->panel2());
}

// The cashier panel comes in from the right edge and asks for the shifts
// once it is there; "取消" slides back and keeps the session; the next login
// comes in from the right edge again; a logout brings the login panel back
// with the password emptied.
TEST_F(LoginScreen, SlidesBetweenTheLoginAndTheCashierPanel)
{
    installAssets();
    useServer();
    fillLogin("H001", "ADMIN", "123456");
    double startX = -1;
    int listsAtStart = -1;
    panel()->addEventListener(LogoutViewPanel1::LOGIN_SUCCESS, [&](rt::Event&) {
        startX = frame()->panel2()->x();
        listsAtStart = cashierLists();
    });
    auto cashierReady = [&] {
        auto* c = frame()->panel2();
        return c && c->x() == 0 && c->list()->dataLength() > 0 && c->list()->selectedIndex() >= 0;
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        panel()->login();
        ASSERT_TRUE(until([&] { return (cashierLists() == round && cashierReady()) || !boxes().empty(); }));
        ASSERT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(startX, 300);
        EXPECT_EQ(listsAtStart, round - 1); // the list is asked for after the slide
        EXPECT_EQ(cashierLists(), round);
        EXPECT_LT(panel()->x(), -300);
        if (round == 1) {
            ui->stepFrames(2);
            // the shift cells: 288 x 45, label size 14; the preselected one in the theme blue
            auto* list = frame()->panel2()->list();
            auto cells = ui->findAll<HandListRenderer3>(list);
            ASSERT_FALSE(cells.empty());
            EXPECT_EQ(cells[0]->width(), 288);
            EXPECT_EQ(cells[0]->height(), 45);
            EXPECT_EQ(cells[0]->label()->fontSize(), 14);
            const auto pos = list->getItemRendererIndexPosition(list->selectedIndex());
            const QPointF sel = at(list, pos.x + 8, pos.y + 22);
            EXPECT_EQ(ui->pixel(sel.x(), sel.y()) & 0xFFFFFF, widgets::Theme::THEME_COLOR_BLUE);
            ui->savePng("cashier_panel_cells");

            ASSERT_TRUE(ui->click(ui->findByText("取消", frame()->panel2())));
            ASSERT_TRUE(until([&] { return panel()->x() == 0 && frame()->panel2()->x() == 301; }));
            EXPECT_EQ(UserManager::getUserCode(), "ADMIN"); // nothing is undone
            EXPECT_EQ(panel()->passwordInput()->text(), "123456");
        }
    }
    model::AppEvent logout(model::AppEvent::APP_LOGOUT);
    AppEventDispatcher::getInstance().dispatchEvent(logout);
    ASSERT_TRUE(until([&] { return panel()->x() == 0 && frame()->panel2()->x() == 301; }));
    EXPECT_EQ(panel()->passwordInput()->text(), "");
    EXPECT_EQ(panel()->codeInput()->text(), "H001");
    EXPECT_EQ(panel()->userInput()->text(), "ADMIN");
}

} // namespace
