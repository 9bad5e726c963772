// A login the server refuses without a text of its own, on the login panel
// and on the lock screen: the box on the screen still says what happened.
#include "FrameFixture.h"

#include "ruvo/component/Alert.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/manager/PopUpManager.h"

namespace {

class LoginRefused : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // the boxes go to the stage, where the operator reads them
        ShellAlert::reset();
    }
    struct Box {
        QString title, text;
        QStringList buttons;
        std::shared_ptr<ruvo::Alert> node;
    };
    std::vector<Box> boxesOnStage() const
    {
        std::vector<Box> out;
        for (const auto& a : ui->findAll<ruvo::Alert>()) {
            if (!a->isPopUp() || !testsupport::UiDriver::isShown(a.get()))
                continue;
            Box b;
            b.node = a;
            if (auto* t = a->titleLabelNode(); t && testsupport::UiDriver::isShown(t))
                b.title = t->text();
            if (auto* t = a->textLabelNode(); t && testsupport::UiDriver::isShown(t))
                b.text = t->text();
            for (const auto& button : ui->findAll<ruvo::Button>(a.get()))
                if (testsupport::UiDriver::isShown(button.get()))
                    b.buttons << button->label();
            out.push_back(b);
        }
        return out;
    }
    void expectTheFailureBox(const char* screen)
    {
        ASSERT_TRUE(until([&] { return !boxesOnStage().empty(); })) << screen;
        ui->stepFrames(2);
        ui->savePng(QStringLiteral("shell_login_refused_%1").arg(QString::fromLatin1(screen)));
        const auto all = boxesOnStage();
        ASSERT_EQ(all.size(), 1u) << screen;
        EXPECT_EQ(all[0].title, QStringLiteral("错误提示")) << screen;
        EXPECT_EQ(all[0].text, QStringLiteral("登录失败")) << screen;
        EXPECT_EQ(all[0].buttons, QStringList{QStringLiteral("确定")}) << screen;
    }
};

// The login centre's refusals with no text to show: an unknown code with an
// empty or blank fault string.
const char* const kRefusals[] = {
    "faultCode=778;faultString=;faultDetail=",
    "faultCode=778;faultString=  ;faultDetail=",
};

TEST_F(LoginRefused, TheLoginPanelSaysLoginFailed)
{
    for (const char* reply : kRefusals) {
        SCOPED_TRACE(reply);
        server->scriptLoginReply(QString::fromLatin1(reply));
        auto* p = ui->find<LogoutViewPanel1>().get();
        ASSERT_TRUE(p);
        p->codeInput()->setText(QStringLiteral("H001"));
        p->userInput()->setText(QStringLiteral("ADMIN"));
        p->passwordInput()->setText(QStringLiteral("123456"));
        ASSERT_TRUE(ui->clickText(QStringLiteral("登录")));
        expectTheFailureBox("panel");
        EXPECT_EQ(p->passwordInput()->text(), QStringLiteral("123456"));
        ASSERT_TRUE(ui->click(boxesOnStage().at(0).node->okButtonNode()));
        ui->stepFrames(2);
        EXPECT_TRUE(boxesOnStage().empty());
    }
}

TEST_F(LoginRefused, TheLockScreenSaysLoginFailedAndStaysLocked)
{
    ASSERT_TRUE(enterHome());
    for (const char* reply : kRefusals) {
        SCOPED_TRACE(reply);
        auto lock = TimeOutLock::open();
        ui->stepFrames(2);
        server->scriptLoginReply(QString::fromLatin1(reply));
        // another user takes over: a full login
        lock->userField()->setText(QStringLiteral("WANG"));
        lock->passwordField()->setText(QStringLiteral("secret"));
        ASSERT_TRUE(ui->clickText(QStringLiteral("解锁")));
        expectTheFailureBox("lock");
        EXPECT_TRUE(StaticVar::isLock);
        EXPECT_EQ(UserManager::getUserCode(), QStringLiteral("ADMIN"));
        ASSERT_TRUE(ui->click(boxesOnStage().at(0).node->okButtonNode()));
        ui->stepFrames(2);
        EXPECT_TRUE(boxesOnStage().empty());
        for (auto& l : ui->findAll<TimeOutLock>())
            if (l->isPopUp())
                ruvo::PopUpManager::removePopUp(l.get());
        StaticVar::isLock = false;
    }
}

} // namespace
