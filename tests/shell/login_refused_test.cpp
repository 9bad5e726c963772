// A login the server refuses without a text of its own, on the login panel
// and on the lock screen: the box on the screen still says what happened.
#include "support/AppFixture.h"

#include "shell/TimeOutLock.h"

#include "ruvo/manager/PopUpManager.h"

namespace {

class LoginRefused : public testsupport::AppFixture {
protected:
    void expectTheFailureBox(const char* screen)
    {
        ASSERT_TRUE(until([&] { return !boxes().empty(); })) << screen;
        ui->stepFrames(2);
        ui->savePng(QStringLiteral("shell_login_refused_%1").arg(QString::fromLatin1(screen)));
        EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(QStringLiteral("登录失败"), QStringLiteral("错误提示"))})
            << screen;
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
        ASSERT_TRUE(answer());
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(LoginRefused, TheLockScreenSaysLoginFailedAndStaysLocked)
{
    ASSERT_TRUE(enterHome());
    settle();
    ui->answerAll(QStringLiteral("确定"));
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
        ASSERT_TRUE(answer());
        EXPECT_TRUE(boxes().empty());
        for (auto& l : ui->findAll<TimeOutLock>())
            if (l->isPopUp())
                ruvo::PopUpManager::removePopUp(l.get());
        StaticVar::isLock = false;
    }
}

} // namespace
