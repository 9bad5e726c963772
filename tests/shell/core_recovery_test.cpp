// Recovery of a lost server session by the root window: what the server is
// sent, what the operator sees, and the guard against overlapping recoveries.
#include "support/AppFixture.h"

#include "dto/UserDto.h"
#include "entity/SysOption.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginConstant.h"
#include "shell/TimeOutLock.h"
#include "util/cache/EntityManager.h"

namespace {

class Recovery : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(enterHome());
        ExceptUtil::start();
        UserManager::setLoginTimeClient(QDateTime(QDate(2026, 12, 27), QTime(8, 0), Qt::UTC));
        UserManager::setLoginTimeAppServer(QDateTime(QDate(2026, 12, 27), QTime(8, 0, 5), Qt::UTC));
        UserManager::setBizDate(QDateTime(QDate(2026, 12, 26), QTime(0, 0), Qt::UTC));
    }
    void lockOption(const QString& value)
    {
        auto o = std::make_shared<model::SysOption>();
        o->setId("9001");
        o->setHotelGroupId("1");
        o->setHotelId("11");
        o->setCatalog("pos");
        o->setItem("session_is_lock");
        o->setSetValue(value);
        EntityManager::getInstance().save(*o);
    }
    // A call of the session answered "session lost", as the remoting client reports it.
    void loseSession()
    {
        auto e = rt::ErrorMessage::make("Server.Processing", "会话失效", LoginConstant::SESSION_INVALID);
        model::ServiceErrorEvent se(model::ServiceErrorEvent::SERVICE_ERROR, e, false);
        Service::dispatcher().dispatchEvent(se);
    }
};

TEST_F(Recovery, LockOptionLocksTheScreenAfterTheReset)
{
    lockOption("T");
    loseSession();
    loseSession(); // calls already on their way: one recovery
    EXPECT_TRUE(Service::session_invalid);
    EXPECT_TRUE(boxes().empty()) << boxesText(); // no first box
    ASSERT_TRUE(until([&] { return ui->find<TimeOutLock>() != nullptr; }));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(StaticVar::isLock);
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_EQ(Localsta::validate, "T");

    // the reset carries the session context; the shift call its shift code
    const auto resets = server->callsTo("resetSession");
    ASSERT_EQ(resets.size(), 1);
    const rt::Value req = resets[0].arg(0);
    EXPECT_EQ(req.get("hotelGroupId").toString(), "1");
    EXPECT_EQ(req.get("hotelId").toString(), "11");
    EXPECT_EQ(req.get("userId").toString(), "1001");
    EXPECT_EQ(req.get("workStationId").toString(), "77");
    EXPECT_EQ(req.get("cashier").toString(), "2");
    EXPECT_EQ(req.get("loginType").toString(), "LOGIN_TYPE_HOTEL");
    EXPECT_EQ(req.get("loginTimeClient").asDate(), UserManager::getLoginTimeClient());
    EXPECT_EQ(req.get("loginTimeAppserver").asDate(), UserManager::getLoginTimeAppServer());
    EXPECT_EQ(req.get("bizDate").asDate(), QDateTime(QDate(2026, 12, 26), QTime(0, 0), Qt::UTC));
    const auto shifts = server->callsTo("setCashier");
    ASSERT_EQ(shifts.size(), 1);
    EXPECT_EQ(shifts[0].arg(0).toString(), "2");
    EXPECT_GT(shifts[0].request, resets[0].request); // sent on the reset's answer
    // the business date answered by the shift call is the session's now
    EXPECT_NE(UserManager::bizDate(), QDateTime(QDate(2026, 12, 26), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(UserManager::bizDate().isValid());
}

TEST_F(Recovery, ResetFaultShowsItsThreeTextsAndKeepsTheIdentity)
{
    const struct {
        const char *code, *string, *detail;
    } cases[] = {{"Client.Error.MessageSend", "发送失败", "Channel disconnected"},
                 {"Server.Processing", "重置失败", "no session"}};
    for (const auto& c : cases) {
        auto identity = std::make_shared<model::UserDto>();
        Service::userDto = identity;
        server->scriptFault("resetSession", c.code, QString::fromUtf8(c.string), c.detail);
        MainView::recoverSession();
        ui->stepFrame();
        EXPECT_EQ(boxes(), std::vector{box("Session失效，请重新发起连接", "提示")});
        ASSERT_TRUE(answer("确定"));
        ASSERT_TRUE(until([&] { return !boxes().empty(); })) << c.code;
        // no title: the code, the detail and the string, each on its line
        EXPECT_EQ(boxes(), std::vector{box(QString(c.code) + "\n" + c.detail + "\n" + QString::fromUtf8(c.string) + "\n")});
        ASSERT_TRUE(answer("确定"));
        EXPECT_EQ(Service::userDto, identity);
        EXPECT_TRUE(server->callsTo("setCashier").isEmpty());
        EXPECT_EQ(Localsta::validate, "T");
    }
}

TEST_F(Recovery, ShiftCallFaultReachesTheOperatorAndFreesTheGuard)
{
    server->scriptFault("setCashier", "Server.Processing", "班次设置失败", "");
    MainView::recoverSession();
    ui->stepFrame();
    ASSERT_TRUE(answer("确定")); // "Session失效，请重新发起连接"
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    // the shift call's fault as the router shows it; no "连接成功，请继续操作！"
    EXPECT_EQ(boxes(), std::vector{box("班次设置失败\n班次设置失败 - Server.Processing", "提示")});
    EXPECT_EQ(Localsta::validate, "T");
    EXPECT_FALSE(Service::session_invalid); // the reset went through
}

} // namespace
