// The page "密码修改": the checks of the three inputs, the change on the
// server and what stays on the page afterwards.
#include "SettingsFixture.h"

#include "event/AppEvent.h"
#include "service/AppEventDispatcher.h"
#include "view/settingview/SettingViewPassword.h"

namespace {

class SettingsPassword : public SettingsFixture {
protected:
    views::SettingViewPassword* open()
    {
        auto* p = openPage<views::SettingViewPassword>("密码修改");
        EXPECT_TRUE(p);
        return p;
    }
    void fill(views::SettingViewPassword* p, const QString& old, const QString& now, const QString& again)
    {
        p->oldInput()->setText(old);
        p->newInput()->setText(now);
        p->confirmInput()->setText(again);
    }
    QString stored() { return db("SELECT password FROM user WHERE id = 1001")[0][0]; }
};

// The first failing check speaks (title "密码修改") and nothing is sent.
TEST_F(SettingsPassword, ChecksInOrder)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const struct {
        const char *old, *now, *again, *message;
    } cases[] = {
        {"", "", "", "请输入原密码!"},
        {"", "abc", "abc", "请输入原密码!"},
        {"123456", "", "abc", "请输入新密码"},
        {"123456", "abc", "", "请再次输入新密码"},
        {"123456", "abc", "abd", "两次输入的新密码不一致，请检查"},
        {"123456", "abc", "abc ", "两次输入的新密码不一致，请检查"},
        {"123456", "123456", "123456", "原密码与新密码输入一致，密码没有改变"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fill(p, c.old, c.now, c.again);
        pressButton(p->okButton());
        EXPECT_EQ(boxes(), onlyBox(c.message, "密码修改"));
        close();
    }
    EXPECT_TRUE(server->callsTo("updateUserPassword").isEmpty());
    EXPECT_EQ(stored(), "123456");
}

// Typed as the operator types: masked, sent exactly as typed; the new
// password is the one the server keeps, and the texts stay on the page.
TEST_F(SettingsPassword, ChangesThePasswordOnTheServer)
{
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->oldInput()->displayAsPassword());
    EXPECT_TRUE(p->newInput()->displayAsPassword());
    EXPECT_TRUE(p->confirmInput()->displayAsPassword());
    typeText(p->oldInput(), "123456");
    typeText(p->newInput(), " n3w-pass");
    typeText(p->confirmInput(), " n3w-pass");
    EXPECT_FALSE(ui->savePng("settings_password").isEmpty());
    pressButton(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("密码修改成功", "密码修改"));
    const auto calls = server->callsTo("updateUserPassword");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].destination, "posMasterFacade");
    EXPECT_EQ(calls[0].arg(0).toString(), "1001");
    EXPECT_EQ(calls[0].arg(1).toString(), "123456");
    EXPECT_EQ(calls[0].arg(2).toString(), " n3w-pass");
    EXPECT_EQ(stored(), " n3w-pass");
    close();
    // the fields are emptied by the change: a second press sends nothing
    EXPECT_EQ(p->oldInput()->text(), "");
    EXPECT_EQ(p->newInput()->text(), "");
    EXPECT_EQ(p->confirmInput()->text(), "");
    pressButton(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("请输入原密码!", "密码修改"));
    close();
    EXPECT_EQ(server->callsTo("updateUserPassword").size(), 1);
    EXPECT_EQ(stored(), " n3w-pass");
}

// Typed passwords never wait for the next operator: leaving the page and a
// logout empty the three fields, and a 确定 then sends nothing.
TEST_F(SettingsPassword, LeavingThePageOrLoggingOutEmptiesTheFields)
{
    auto* p = open();
    ASSERT_TRUE(p);
    fill(p, "123456", "n3w-pass", "n3w-pass");
    choose("其他设置");
    choose("密码修改");
    EXPECT_EQ(p->oldInput()->text(), "");
    EXPECT_EQ(p->newInput()->text(), "");
    EXPECT_EQ(p->confirmInput()->text(), "");
    pressButton(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("请输入原密码!", "密码修改"));
    close();

    fill(p, "123456", "n3w-pass", "n3w-pass");
    model::AppEvent logout(model::AppEvent::APP_LOGOUT);
    AppEventDispatcher::getInstance().dispatchEvent(logout);
    EXPECT_EQ(p->oldInput()->text(), "");
    EXPECT_EQ(p->newInput()->text(), "");
    EXPECT_EQ(p->confirmInput()->text(), "");
    EXPECT_TRUE(server->callsTo("updateUserPassword").isEmpty());
    EXPECT_EQ(stored(), "123456");
}

// A refused connection and a session marked invalid: no success, the texts stay;
// a retry that reaches the server works.
TEST_F(SettingsPassword, FailuresShowNoSuccess)
{
    auto* p = open();
    ASSERT_TRUE(p);
    fill(p, "123456", "abc", "abc");
    Service::session_invalid = true;
    pressButton(p->okButton());
    EXPECT_TRUE(server->callsTo("updateUserPassword").isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    Service::session_invalid = false;

    server->scriptFault("updateUserPassword", "Server.Processing", "数据库忙");
    pressButton(p->okButton());
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(stored(), "123456");
    EXPECT_FALSE(boxShown("密码修改成功"));
    EXPECT_EQ(p->oldInput()->text(), "123456");
    EXPECT_FALSE(widgets::LoadingView::getInstance() && widgets::LoadingView::getInstance()->isShown());

    pressButton(p->okButton());
    EXPECT_EQ(boxes(), onlyBox("密码修改成功", "密码修改"));
    EXPECT_EQ(stored(), "abc");
}

} // namespace
