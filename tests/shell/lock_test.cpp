#include "support/AppFixture.h"

#include "shell/ExceptUtil.h"
#include "shell/MainView.h"
#include "view/tableselectview/TableSelectView.h"
#include "shell/TimeOutLock.h"
#include "shell/TimeOutUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "component/CusTextInput.h"

#include "event/AppEvent.h"
#include "entity/SysOption.h"
#include "util/cache/EntityManager.h"
#include "util/cache/SysOptionUtil.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"

namespace {

class LockScreen : public testsupport::AppFixture {
protected:
    // getPassWordCheck answers "0" for the seed password of the session user.
    void checkPasswords()
    {
        server->setHandler("posSystemFacade", "getPassWordCheck", [](const fake::PosServer::Call& c) {
            return rt::Value(QString(c.arg(2).toString() == "123456" ? "0" : "1"));
        });
    }
    std::shared_ptr<TimeOutLock> idleLock()
    {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IDLE_TIMES, "60");
        TimeOutUtil::systemManagerIde();
        ui->stage().mouseMove(5, 5);
        ui->advance(59000);
        ui->stage().mouseMove(6, 6); // input at 59 s postpones the lock
        ui->advance(59000);
        EXPECT_FALSE(ui->find<TimeOutLock>());
        ui->advance(1200);
        return ui->find<TimeOutLock>();
    }
};

TEST_F(LockScreen, IdleLockThenRightAndWrongPasswords)
{
    ASSERT_TRUE(enterHome());
    installAssets();
    checkPasswords();
    auto lock = idleLock();
    ASSERT_TRUE(lock);
    EXPECT_TRUE(StaticVar::isLock);
    EXPECT_FALSE(TimeOutUtil::armed());
    EXPECT_EQ(lock->hotelField()->text(), "H001");
    EXPECT_EQ(lock->userField()->text(), "ADMIN");
    ui->advance(120000); // no second lock while locked
    EXPECT_EQ(ui->findAll<TimeOutLock>().size(), 1u);
    ui->stepFrames(2);
    ui->savePng("shell_lock_screen");
    // the user icon at the left of the hotel field
    const QPointF icon = lock->localToGlobal(QPointF(27, 38));
    EXPECT_EQ(ui->pixel(icon.x(), icon.y()) & 0xFFFFFF, 0x7A8699u);

    // wrong password: the box, then a new lock screen on OK
    lock->passwordField()->setText("654321");
    lock->unlock();
    EXPECT_EQ(lock->passwordField()->text(), "");
    ruvo::UIEvent enter(ruvo::UIEvent::ENTER); // no second check while one is under way
    lock->passwordField()->dispatchEvent(enter);
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("密码校验错误", "提示信息")});
    EXPECT_TRUE(StaticVar::isLock);
    EXPECT_TRUE(StaticVar::passWord.isEmpty());
    ASSERT_TRUE(answer("确定"));
    ui->stepFrames(2);
    auto again = ui->find<TimeOutLock>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, lock);
    EXPECT_EQ(again->passwordField()->text(), "");

    // right password
    again->passwordField()->setText("123456");
    again->unlock();
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("解锁成功", "提示信息")});
    EXPECT_FALSE(StaticVar::isLock);
    EXPECT_TRUE(StaticVar::passWord.isEmpty());
    EXPECT_TRUE(TimeOutUtil::armed());
    ui->stepFrames(2);
    EXPECT_FALSE(ui->find<TimeOutLock>());
    const auto checks = server->callsTo("getPassWordCheck");
    ASSERT_EQ(checks.size(), 2);
    EXPECT_EQ(checks[1].destination, "posSystemFacade");
    ASSERT_EQ(checks[1].args.size(), 3u);
    EXPECT_EQ(checks[1].arg(0).toString(), UserManager::getUserId());
    EXPECT_EQ(checks[1].arg(1).toString(), "ADMIN");
    EXPECT_EQ(checks[1].arg(2).toString(), "123456");
}

TEST_F(LockScreen, TakeoverByAnotherUserKeepsTheShift)
{
    ASSERT_TRUE(enterHome());
    StaticVar::cashierCode = "2";
    auto lock = TimeOutLock::open();
    ui->stepFrames(2);
    lock->userField()->setText("WANG");
    lock->passwordField()->setText("a+b&c=d");
    lock->unlock();
    EXPECT_EQ(lock->passwordField()->text(), "");
    ASSERT_TRUE(until([&] { return !StaticVar::isLock || !boxes().empty(); }));
    ASSERT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(UserManager::getUserCode(), "WANG");
    EXPECT_EQ(UserManager::getCashier(), "2");
    EXPECT_EQ(views::TableSelectView::userButtonText(), UserManager::getUserName());
    EXPECT_TRUE(StaticVar::passWord.isEmpty());
    EXPECT_TRUE(TimeOutUtil::armed() || EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::IDLE_TIMES).isEmpty());
    ui->stepFrames(2);
    EXPECT_FALSE(ui->find<TimeOutLock>());
}

// With the role-discount option on, a takeover asks posRoleDiscountsFacade
// for the role's discounts (no arguments) and keeps the answer.
TEST_F(LockScreen, TakeoverLoadsTheRoleDiscountsWhenTheOptionIsOn)
{
    ASSERT_TRUE(enterHome());
    auto option = std::make_shared<model::SysOption>();
    option->setId("9002");
    option->setHotelGroupId("1");
    option->setHotelId("11");
    option->setCatalog("pos");
    option->setItem("roleDiscounts");
    option->setSetValue("T");
    EntityManager::getInstance().save(*option);
    ASSERT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "roleDiscounts"), "T");
    StaticVar::posRoleDiscounts.reset();
    server->clearRecords();
    auto lock = TimeOutLock::open();
    ui->stepFrames(2);
    lock->userField()->setText("WANG");
    lock->passwordField()->setText("a+b&c=d");
    lock->unlock();
    ASSERT_TRUE(until([&] { return StaticVar::posRoleDiscounts || !boxes().empty(); }));
    ASSERT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(StaticVar::roleDiscounts, "T");
    const auto calls = server->callsTo("getPosRoleDiscountsFromRpos");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].destination, "posRoleDiscountsFacade");
    EXPECT_TRUE(calls[0].args.empty());
}

// The user field comes with its text selected; "刷卡登录" swaps the user and
// password fields for the card field and back; a card read takes over.
TEST_F(LockScreen, CardModeAndACardTakeover)
{
    ASSERT_TRUE(enterHome());
    // the table map's first load runs under the busy mask, which takes the pointer
    ASSERT_TRUE(answered("getTableMap", 1));
    StaticVar::cashierCode = "2";
    auto lock = TimeOutLock::open();
    ui->stepFrames(2);
    auto focusedAndSelected = [&](widgets::CusTextInput* f, int selected) {
        EXPECT_EQ(ui->stage().focusedInput(), f->textFieldNode());
        EXPECT_EQ(f->selectionBeginIndex(), 0);
        EXPECT_EQ(f->selectionEndIndex(), selected);
    };
    focusedAndSelected(lock->userField(), 5);

    ASSERT_TRUE(ui->click(ui->findByText("刷卡登录", lock.get())));
    ui->stepFrames(2);
    EXPECT_TRUE(ui->findByText("密码登入", lock.get()));
    EXPECT_FALSE(lock->userField()->visible());
    EXPECT_FALSE(lock->passwordField()->visible());
    EXPECT_TRUE(lock->cardField()->visible());
    EXPECT_EQ(lock->cardField()->text(), "");
    focusedAndSelected(lock->cardField(), 0);
    ui->savePng("lock_screen_card_mode");

    ui->advance(600); // a second press at once would be a double click
    ASSERT_TRUE(ui->click(ui->findByText("密码登入", lock.get())));
    ui->stepFrames(2);
    EXPECT_TRUE(ui->findByText("刷卡登录", lock.get()));
    EXPECT_TRUE(lock->userField()->visible());
    EXPECT_FALSE(lock->cardField()->visible());
    focusedAndSelected(lock->userField(), 5);

    ui->advance(600);
    ASSERT_TRUE(ui->click(ui->findByText("刷卡登录", lock.get())));
    ui->stepFrames(2);
    ui->type("STAFF-0001");
    ui->key(rt::Keyboard::ENTER, 13);
    ASSERT_TRUE(until([&] { return !StaticVar::isLock || !boxes().empty(); }));
    ASSERT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->loginPosts().size(), 1);
    EXPECT_EQ(server->loginPosts()[0].fields.value("cardCode"), "STAFF-0001");
    EXPECT_EQ(UserManager::getCashier(), "2");
    EXPECT_TRUE(server->callsTo("findCompressedCache").isEmpty()); // no synchronisation
    ui->stepFrames(2);
    EXPECT_FALSE(ui->find<TimeOutLock>());
}

// A check replayed by the session recovery never leaves the workstation
// unlocked without an answer "0": a refused takeover locks it again, and a
// replay with nothing to check adds no second lock screen to one on show.
TEST_F(LockScreen, ReplayedChecksThatFailLeaveOneLockScreen)
{
    ASSERT_TRUE(enterHome());
    StaticVar::isLock = true;
    server->scriptLoginReply("faultCode=500;faultString=x;faultDetail=");
    rt::make<TimeOutLock>()->seeTionPassWordCheck("H001", "WANG", "secret");
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("用户名或密码错误！")});
    ui->stepFrames(2);
    EXPECT_EQ(ui->findAll<TimeOutLock>().size(), 1u);
    EXPECT_TRUE(StaticVar::isLock);

    rt::make<TimeOutLock>()->seeTionPassWordCheck("H001", "", "");
    ui->stepFrames(2);
    EXPECT_EQ(ui->findAll<TimeOutLock>().size(), 1u);
    EXPECT_TRUE(StaticVar::isLock);
}

// Session lost by the 30-minute idle rule while locked: the check fails locally,
// the recovery resets the session and replays the stored check.
TEST_F(LockScreen, SessionRecoveryAfterThirtyOneIdleMinutes)
{
    ASSERT_TRUE(enterHome());
    checkPasswords();
    ExceptUtil::start();
    Service::lockTime = rt::Clock::now();
    ui->advance(31 * 60 * 1000);
    auto lock = TimeOutLock::open();
    ui->stepFrames(2);
    lock->passwordField()->setText("123456");
    lock->unlock();
    EXPECT_TRUE(server->callsTo("getPassWordCheck").isEmpty()); // failed on the client
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    // locked: no first box "Session失效，请重新发起连接"; the replayed check unlocks
    EXPECT_EQ(boxes(), std::vector{box("解锁成功", "提示信息")});
    EXPECT_EQ(server->callsTo("resetSession").size(), 1);
    EXPECT_FALSE(StaticVar::isLock);
    EXPECT_TRUE(StaticVar::passWord.isEmpty());
    EXPECT_EQ(Localsta::validate, "T");
    EXPECT_FALSE(Service::session_invalid);
}

TEST_F(LockScreen, SessionLostWhileWorkingAsksAndReconnects)
{
    ASSERT_TRUE(enterHome());
    ExceptUtil::start();
    Service::lockTime = rt::Clock::now();
    ui->advance(31 * 60 * 1000);
    Service::create("posSystemFacade")->call("getSysTime");
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("Session失效，请重新发起连接", "提示")});
    ASSERT_TRUE(answer("确定"));
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("连接成功，请继续操作！", "提示")});
    EXPECT_EQ(server->callsTo("resetSession").size(), 1);
    EXPECT_EQ(Localsta::validate, "T");
}

} // namespace
