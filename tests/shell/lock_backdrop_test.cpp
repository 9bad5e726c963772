// The lock screen over a session in the real window: an opaque backdrop
// covers the whole window, so nothing of the bills behind it shows, and Enter
// typed in its password field unlocks.
#include "support/AppFixture.h"

#include "component/IocnLockTextInput.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "shell/TimeOutLock.h"
#include "util/config/StaticVar.h"

namespace {

class LockBackdrop : public testsupport::AppFixture {};

TEST_F(LockBackdrop, CoversTheWindowAndEnterInThePasswordUnlocks)
{
    ASSERT_TRUE(enterHome());
    installAssets();
    // the table map's first load, under the busy mask, is over
    ASSERT_TRUE(answered("getTableMap", 1));
    settle();
    const quint32 before = ui->pixel(100, 300);
    server->setHandler("posSystemFacade", "getPassWordCheck", [](const fake::PosServer::Call& c) {
        return rt::Value(QString(c.arg(2).toString() == "123456" ? "0" : "1"));
    });
    auto lock = TimeOutLock::open();
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("shell_lock_over_session").isEmpty());
    // every pixel outside the box is the backdrop's colour
    const QRectF panel = rectOf(lock.get()).adjusted(-2, -2, 2, 2);
    int other = 0;
    for (int x = 2; x < 1024; x += 37)
        for (int y = 2; y < 769; y += 29)
            if (!panel.contains(x, y) && (ui->pixel(x, y) & 0xFFFFFF) != TimeOutLock::kBackdropColor)
                ++other;
    EXPECT_EQ(other, 0);
    EXPECT_NE(before & 0xFFFFFF, TimeOutLock::kBackdropColor);

    // the password typed into the focused field, then Enter as a key
    ASSERT_TRUE(ui->click(lock->passwordField()));
    ui->stepFrame();
    EXPECT_EQ(ui->stage().focusedInput(), lock->passwordField()->textFieldNode());
    ui->type("123456");
    ui->stepFrame();
    EXPECT_EQ(lock->passwordField()->text(), "123456");
    ui->key(rt::Keyboard::ENTER, 13);
    ASSERT_TRUE(until([&] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector{box("解锁成功", "提示信息")});
    EXPECT_FALSE(StaticVar::isLock);
    ASSERT_EQ(server->callsTo("getPassWordCheck").size(), 1);
    EXPECT_EQ(server->callsTo("getPassWordCheck")[0].arg(2).toString(), "123456");
}

} // namespace
