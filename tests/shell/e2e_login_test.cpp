// The login screen driven like an operator would: typed inputs, clicked
// buttons, against the test POS server on loopback.
#include "support/AppFixture.h"

#include "component/LoadingView.h"
#include "event/AppEvent.h"
#include "posserver/PosServer.h"
#include "ruvo/component/List.h"
#include "runtime/events/KeyboardEvent.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"
#include "shell/LoginView.h"
#include "shell/LogoutView.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/LoginCardViewPanel.h"
#include "shell/ServerSettingView.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "support/UiDriver.h"
#include "util/config/LoadConfig.h"
#include "util/update/MySin.h"
#include "util/cache/SyncDBUtil.h"

namespace {

class LoginE2E : public testsupport::AppFixture {
protected:
    LoginE2E()
    {
        storeServerAddress = false;
        stepMs = 2;
        listAllCachedTables = true;
    }
    void SetUp() override
    {
        AppFixture::SetUp();
        // what the busy mask shows each time the login puts a caption on it
        AppEventDispatcher::getInstance().addEventListener(model::AppEvent::MASK_ADD, [this](rt::Event&) {
            auto* mask = widgets::LoadingView::getInstance();
            if (mask && mask->isShown() && mask->text().startsWith(QStringLiteral("登录成功")))
                captions.push_back(mask->text());
        }, false, -100);
    }
    // The cashier panel once it is shown with its shifts loaded. The sync
    // paces its tables on the program's timer, which moves 2 ms a turn and
    // only between answers: on a busy machine that takes a while in real time.
    LogoutViewPanel2* cashierShown()
    {
        LogoutViewPanel2* cashier = nullptr;
        until([&] {
            cashier = ui->find<LogoutViewPanel2>().get();
            return (cashier && cashier->x() == 0 && cashier->list()->dataLength() > 0 &&
                    cashier->list()->selectedIndex() >= 0) ||
                   !boxes().empty();
        }, 60000);
        return cashier;
    }
    QString firstBox() const { return boxesText().c_str(); }

    std::vector<QString> captions;
};

TEST_F(LoginE2E, PasswordLoginSyncsPreselectsTheShiftAndOpensTheHomeFrame)
{
    ui->savePng("login_screen");
    // the server address, through the server-setting dialog
    ASSERT_TRUE(ui->find<LogoutView>());
    ui->find<LogoutView>()->openServerSetting();
    ui->stepFrames(2);
    auto dlg = ServerSettingView::getInstance();
    typeInto(dlg->input(), server->baseUrl());
    ui->savePng("server_setting");
    ASSERT_TRUE(ui->click(ui->findByText("确定", dlg.get())));
    ui->stepFrames(2);
    EXPECT_EQ(StaticVar::orvyPlatformURL().value_or(QString()), server->baseUrl());
    EXPECT_FALSE(dlg->stage());
    // the new address is asked for a newer version under the busy mask
    ASSERT_TRUE(until([] { return !widgets::LoadingView::getInstance() || !widgets::LoadingView::getInstance()->isShown(); }));
    ui->stepFrames(2);

    auto* p = panel();
    ASSERT_TRUE(p);
    typeInto(p->codeInput(), "H001");
    typeInto(p->userInput(), "ADMIN");
    typeInto(p->passwordInput(), "123456");
    ASSERT_TRUE(ui->clickText("登录"));

    auto* cashier = cashierShown();
    ASSERT_TRUE(cashier && boxes().empty()) << firstBox().toStdString() << ui->dump().toStdString();
    // the captions of the busy mask, in order
    QStringList expected{"登录成功...正在同步缓存"};
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("登录成功...正在同步缓存%1/12").arg(i);
    EXPECT_EQ(QStringList(captions.begin(), captions.end()), expected);
    EXPECT_FALSE(widgets::LoadingView::getInstance()->isShown());
    EXPECT_EQ(server->loginPosts().size(), 1);
    EXPECT_FALSE(server->callsTo("findCompressedCache").isEmpty());
    // the shift whose window holds the time of day is chosen
    EXPECT_EQ(cashier->list()->selectedItem().get("code").toString(), "2");
    EXPECT_EQ(server->callsTo("getCashierData").size(), 1);
    ui->stepFrames(2);
    ui->savePng("cashier_panel");

    ASSERT_TRUE(ui->click(ui->findByText("确定", cashier)));
    ASSERT_TRUE(until([&] { return ui->find<LoginView>() != nullptr; })) << ui->dump().toStdString();
    ui->stepFrames(3);
    EXPECT_TRUE(StaticVar::hasLoginIn);
    EXPECT_EQ(UserManager::getCashier(), "2");
    ASSERT_EQ(server->callsTo("setCashier").size(), 1);
    EXPECT_EQ(server->callsTo("setCashier")[0].arg(0).toString(), "2");
    ASSERT_TRUE(until([] { return !widgets::LoadingView::getInstance()->isShown(); }));
    ui->stepFrames(2);
    ui->savePng("home_frame");

    // log out and in again: the local cache is current, nothing is downloaded
    server->clearRecords();
    captions.clear();
    model::AppEvent logout(model::AppEvent::APP_LOGOUT);
    AppEventDispatcher::getInstance().dispatchEvent(logout);
    auto homeShown = [&] {
        auto home = ui->find<LoginView>();
        return home && home->visible() && home->stage();
    };
    ASSERT_TRUE(until([&] { return !homeShown() && panel() && panel()->x() == 0; }))
        << ui->dump().toStdString();
    p = panel();
    EXPECT_EQ(p->passwordInput()->text(), "");
    typeInto(p->passwordInput(), "123456");
    ASSERT_TRUE(ui->clickText("登录"));
    cashier = cashierShown();
    ASSERT_TRUE(cashier && boxes().empty())
        << firstBox().toStdString() << " posts " << server->loginPosts().size() << " captions "
        << captions.size() << " x " << (cashier ? cashier->x() : -1) << " sel "
        << (cashier ? cashier->list()->selectedIndex() : -9);
    EXPECT_EQ(server->loginPosts().size(), 1);
    EXPECT_FALSE(server->callsTo("findAllCodeCaches").isEmpty());
    EXPECT_TRUE(server->callsTo("findCompressedCache").isEmpty());
}

TEST_F(LoginE2E, StaffCardLogin)
{
    StaticVar::setOrvyPlatformURL(server->baseUrl());
    auto* p = panel();
    ASSERT_TRUE(p);
    typeInto(p->codeInput(), "H001");
    ASSERT_TRUE(ui->clickText("刷卡登录"));
    ui->stepFrames(2);
    auto card = ui->find<LoginCardViewPanel>();
    ASSERT_TRUE(card);
    // the pop-up shows the code it was opened with, the focus in the card field
    EXPECT_EQ(card->codeInput()->text(), "H001");
    EXPECT_EQ(ui->stage().focusedInput(), card->cardInput()->textFieldNode());
    typeInto(card->cardInput(), "STAFF-0001");
    ui->savePng("card_popup");
    ui->key(rt::Keyboard::ENTER, 13);
    auto* cashier = cashierShown();
    ASSERT_TRUE(cashier && boxes().empty()) << firstBox().toStdString() << server->loginPosts().size() << ui->dump().toStdString();
    EXPECT_EQ(UserManager::getUserCode(), "ADMIN");
    ASSERT_EQ(server->loginPosts().size(), 1);
    EXPECT_EQ(server->loginPosts()[0].fields.value("cardCode"), "STAFF-0001");
    ui->stepFrames(2);
    EXPECT_FALSE(ui->find<LoginCardViewPanel>()) << "the card pop-up closes after the login";
}

TEST_F(LoginE2E, UnknownStaffCardIsRefusedAndTheFieldEmptied)
{
    StaticVar::setOrvyPlatformURL(server->baseUrl());
    auto* p = panel();
    typeInto(p->codeInput(), "H001");
    ASSERT_TRUE(ui->clickText("刷卡登录"));
    ui->stepFrames(2);
    auto card = ui->find<LoginCardViewPanel>();
    ASSERT_TRUE(card);
    typeInto(card->cardInput(), "NO-SUCH-CARD");
    ui->key(rt::Keyboard::ENTER, 13);
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(card->cardInput()->text(), "");
    ASSERT_TRUE(answer("确定"));
    EXPECT_FALSE(ui->find<LogoutViewPanel2>() && ui->find<LogoutViewPanel2>()->x() == 0);
    // the pop-up stays for the next read; a click outside closes it
    ui->stepFrames(2);
    EXPECT_TRUE(card->stage());
    ui->clickAt(60, 60);
    ui->stepFrames(2);
    EXPECT_FALSE(card->stage());
}

} // namespace
