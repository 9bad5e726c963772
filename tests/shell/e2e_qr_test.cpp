// The QR-code login driven through the login screen against the test POS
// server: the code is fetched when the hotel code is left, scanned and
// confirmed on the phone after a few status polls, and the cashier panel opens.
#include "support/AppFixture.h"

#include "posserver/PosServer.h"
#include "ruvo/component/DropDownList.h"
#include "ruvo/component/List.h"
#include "util/lang/Language.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"
#include "shell/LogoutView.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "shell/UserManager.h"
#include "support/UiDriver.h"
#include "util/config/LoadConfig.h"
#include "util/update/MySin.h"
#include "util/cache/SyncDBUtil.h"

namespace {

class QrLoginE2E : public testsupport::AppFixture {
protected:
    QrLoginE2E()
    {
        storeServerAddress = false;
        stepMs = 2;
    }
    void SetUp() override
    {
        AppFixture::SetUp();
        StaticVar::setOrvyPlatformURL(server->baseUrl());
    }
    int statusCalls() const { return int(server->callsTo("getLoginStatus").size()); }
    // Types the hotel code and moves on to the user name: the code is fetched.
    void fetchCode()
    {
        auto* p = panel();
        ASSERT_TRUE(p);
        typeInto(p->codeInput(), "H001");
        ASSERT_TRUE(ui->click(p->userInput()));
        ASSERT_TRUE(until([&] { return p->qrShown(); })) << p->caption().toStdString();
        EXPECT_EQ(p->caption(), "综合收银扫码登录");
        ASSERT_EQ(server->callsTo("generateQRCode").size(), 1);
        const auto gen = server->callsTo("generateQRCode")[0];
        EXPECT_EQ(gen.destination, "plumoraMainFacadeService");
        EXPECT_EQ(gen.arg(0).toString(), "H001");
        EXPECT_EQ(gen.arg(1).toString(), "");
        EXPECT_EQ(gen.arg(2).toString(), "");
    }
    // One second of the test clock, then the answer of the poll it sent.
    void pollOnce(int expectCalls)
    {
        ui->advance(1000);
        ASSERT_TRUE(until([&] { return statusCalls() >= expectCalls; }, 5000));
        ui->stepFrames(2);
    }

};

TEST_F(QrLoginE2E, ScannedAndConfirmedCodeLogsInToTheCashierPanel)
{
    fake::PosServer::QrScript script;
    script.scanAfter = 2;
    script.confirmAfter = 3;
    script.userCode = "admin";
    server->setQrScript(script);
    fetchCode();
    auto* p = panel();
    ui->stepFrames(2);
    ui->savePng("qr_panel");
    // nothing is asked before the first second has passed
    ui->advance(850);
    EXPECT_EQ(statusCalls(), 0);
    ui->advance(150);
    ASSERT_TRUE(until([&] { return statusCalls() == 1; }, 5000));
    ui->stepFrames(2);
    EXPECT_TRUE(p->qrShown()); // still waiting for the scan
    pollOnce(2);
    ASSERT_TRUE(until([&] { return !p->qrShown(); }, 5000)); // scanned: the picture goes
    pollOnce(3);                                               // confirmed
    const auto st = server->callsTo("getLoginStatus").back();
    EXPECT_EQ(st.arg(0).toString(), "H001");
    EXPECT_EQ(st.arg(1).toString(), server->callsTo("getLoginStatus").front().arg(1).toString());

    LogoutViewPanel2* cashier = nullptr;
    ASSERT_TRUE(until([&] {
        cashier = ui->find<LogoutViewPanel2>().get();
        return (cashier && cashier->x() == 0 && cashier->list()->dataLength() > 0) || !boxes().empty();
    })) << p->caption().toStdString();
    ASSERT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(UserManager::getUserCode(), "ADMIN");
    ASSERT_EQ(server->loginPosts().size(), 1);
    EXPECT_EQ(server->loginPosts()[0].fields.value("userName"), "ADMIN");
    EXPECT_EQ(server->loginPosts()[0].fields.value("pwdMod"), "1");
    // the outcome is reported to the fan service
    ASSERT_TRUE(until([&] { return !server->callsTo("sendLoginSuccess").isEmpty(); }, 5000));
    const auto sent = server->callsTo("sendLoginSuccess")[0];
    EXPECT_EQ(sent.arg(2).toString(), "0");
    EXPECT_EQ(sent.arg(3).get("status").toString(), "success");
    // the shifts are asked for at once and again when the slide is over
    ASSERT_TRUE(until([&] { return server->callsTo("getCashierData").size() == 2 && cashier->list()->selectedIndex() >= 0; }));
    ui->stepFrames(2);
    ui->savePng("qr_cashier_panel");
    // polling has ended; a second after the login the preselected shift is confirmed
    ui->advance(3000);
    ui->stepFrames(2);
    EXPECT_EQ(statusCalls(), 3);
    ASSERT_TRUE(until([&] { return server->callsTo("setCashier").size() == 1; }));
    EXPECT_EQ(server->callsTo("setCashier")[0].arg(0).toString(), "2");
    EXPECT_EQ(server->callsTo("getCashierData").size(), 2);
    // the business date read, the server registration is looked up
    ASSERT_TRUE(until([&] { return server->statements().filter("FROM pos_ip").size() == 1 && Service::num == 0; }));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(QrLoginE2E, EndingAnswersStopThePollingWithTheirText)
{
    struct Case { const char* status; const char* caption; const char* box; };
    const Case cases[] = {
        {"new", "未查询到扫码记录，请用账号登录.", ""},
        {"authFailed", "综合收银扫码登录", "未找到微信账号关联记录，请用账号登录."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server->clearRecords();
        ui->answerAll("确定");
        fake::PosServer::QrScript script;
        script.scanAfter = 5;
        script.confirmAfter = 2;
        script.finalStatus = c.status;
        server->setQrScript(script);
        auto* p = panel();
        ASSERT_TRUE(p);
        if (p->codeInput()->text().isEmpty()) {
            fetchCode();
        } else {
            p->getQRCodeImage(p->codeInput()->text());
            // the caption of the last ending answer gives way to the new code's
            ASSERT_TRUE(until([&] { return p->caption() == QStringLiteral("综合收银扫码登录") && p->qrShown(); }));
        }
        pollOnce(1);
        pollOnce(2);
        // the ending answer is read: its caption and box are shown
        const QStringList box = QString(c.box).isEmpty() ? QStringList() : QStringList{c.box};
        until([&] { return p->caption() == c.caption && boxTexts() == box; }, 5000);
        ui->advance(3000);
        ui->stepFrames(2);
        EXPECT_EQ(statusCalls(), 2);
        EXPECT_EQ(p->caption(), c.caption);
        EXPECT_EQ(boxTexts(), box);
        EXPECT_TRUE(server->loginPosts().isEmpty());
    }
}

// The language picker of the login screen stays hidden and inert unless the
// build is multi-language; then a choice switches the locale chain.
TEST_F(QrLoginE2E, LanguagePickerActsOnlyOnAMultiLanguageBuild)
{
    auto view = ui->find<LogoutView>();
    ASSERT_TRUE(view && view->languagePicker());
    auto* picker = view->languagePicker();
    EXPECT_FALSE(picker->visible());
    EXPECT_EQ(picker->selectedItem().get("text").toString(), "简体中文");
    const QString before = Language::currentLocale();
    picker->setSelectedIndex(2);
    rt::Event change(rt::Event::CHANGE);
    picker->dispatchEvent(change);
    EXPECT_EQ(Language::currentLocale(), before);

    StaticVar::isMultiLanguage = true;
    picker->dispatchEvent(change);
    StaticVar::isMultiLanguage = false;
    EXPECT_EQ(Language::currentLocale(), "en_US");
    Language::setLocaleChain({before});
}

} // namespace
