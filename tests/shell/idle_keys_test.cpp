#include "component/IKeyboardOpertaionTarget.h"
#include "ShellFixture.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"

namespace {

class IdleTimer : public ShellFixture {
protected:
    int idles = 0;
    void SetUp() override
    {
        ShellFixture::SetUp();
        TimeOutUtil::eventDispatcher().addEventListener(TimeOutUtil::IDLE_HANDLER, [this](rt::Event&) { ++idles; });
    }
};

TEST_F(IdleTimer, LocksAfterTheIdleTimeAndInputPostponesByAFullPeriod)
{
    rt::TestClock clock;
    auto stage = std::make_shared<rt::Stage>(1024, 769);
    TimeOutUtil::attach(*stage);
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IDLE_TIMES, "60");
    TimeOutUtil::systemManagerIde();
    EXPECT_EQ(TimeOutUtil::idleCount, "60");
    clock.advance(59000);
    stage->mouseMove(10, 10);
    clock.advance(59500);
    EXPECT_EQ(idles, 0);
    clock.advance(600);
    EXPECT_EQ(idles, 1);
    // with no input it comes again after each further period
    clock.advance(60000);
    EXPECT_EQ(idles, 2);
    // disarmed (the lock screen shows): nothing more
    TimeOutUtil::destroyTimeOut();
    clock.advance(180000);
    EXPECT_EQ(idles, 2);
    stage->keyDown(65, 'a', 0);
    EXPECT_EQ(TimeOutUtil::count(), 0);
}

TEST_F(IdleTimer, NotArmedForEmptyZeroNegativeOrText)
{
    rt::TestClock clock;
    for (const char* v : {"", "0", "-5", "abc"}) {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IDLE_TIMES, v);
        TimeOutUtil::systemManagerIde();
        EXPECT_FALSE(TimeOutUtil::armed()) << v;
    }
    clock.advance(3600000);
    EXPECT_EQ(idles, 0);
}

// The second timer: its lock time in seconds (1800 for 0 or less); at it
// "popTimeOutWnd" and then "idleHandler" go out on its own channel.
TEST_F(IdleTimer, SecondTimerSendsItsTwoNoticesAtItsLockTime)
{
    rt::TestClock clock;
    QStringList heard;
    for (const QString& n : {TimeOutUtilCore::POP_TIME_OUT_WND, TimeOutUtilCore::IDLE_HANDLER})
        TimeOutUtilCore::eventDispatcher().addEventListener(n, [&heard, n](rt::Event&) { heard << n; });
    const struct {
        int seconds;
        double lockMs;
    } cases[] = {{5, 5000}, {0, 1800000}, {-3, 1800000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        heard.clear();
        TimeOutUtilCore::startTimeOut(c.seconds);
        clock.advance(c.lockMs - 100);
        EXPECT_TRUE(heard.isEmpty());
        clock.advance(100);
        EXPECT_EQ(heard, (QStringList{"popTimeOutWnd", "idleHandler"}));
        TimeOutUtilCore::stopTimeOut();
    }
    EXPECT_EQ(idles, 0); // the first timer's channel hears nothing of it
}

class Target : public widgets::IKeyboardOpertaionTarget {
public:
    std::vector<unsigned> keys;
    void keyDown(unsigned k) override { keys.push_back(k); }
};

TEST_F(IdleTimer, KeyRouterDeliversWhileEnabledAndIsSingle)
{
    auto stage = std::make_shared<rt::Stage>(1024, 769);
    auto app = std::make_shared<rt::Sprite>();
    KeyboardManager::setApplication(app);
    EXPECT_THROW(KeyboardManager::setApplication(app), std::logic_error);
    stage->addChild(app);
    Target t;
    stage->keyDown(37, 0, 0); // no target yet
    KeyboardManager::operationTarget = &t;
    stage->keyDown(39, 0, 0);
    KeyboardManager::operationEnabled = false;
    stage->keyDown(13, 0, 0);
    KeyboardManager::operationEnabled = true;
    stage->keyDown(13, 0, 0);
    EXPECT_EQ(t.keys, (std::vector<unsigned>{39, 13}));
    KeyboardManager::operationTarget = nullptr;
}

TEST_F(IdleTimer, FocusKeeperRefusesNonTextTargetsInTextFieldMode)
{
    auto stage = std::make_shared<rt::Stage>(1024, 769);
    auto field = std::make_shared<rt::TextField>();
    auto button = std::make_shared<rt::Sprite>();
    auto keyboard = std::make_shared<rt::Sprite>();
    auto key = std::make_shared<rt::Sprite>();
    keyboard->addChild(key);
    stage->addChild(field);
    stage->addChild(button);
    stage->addChild(keyboard);
    EXPECT_TRUE(FocusManager::mouseFocusChange(field.get()));
    FocusManager::textFieldMode = true;
    EXPECT_FALSE(FocusManager::mouseFocusChange(button.get()));
    FocusManager::textFieldMode = false;
    EXPECT_FALSE(FocusManager::mouseFocusChange(key.get(), keyboard.get()));
    EXPECT_EQ(FocusManager::currentFocus.lock().get(), field.get());
    FocusManager::activate();
    EXPECT_EQ(stage->focus(), field.get());
}

TEST_F(IdleTimer, AttachedFocusKeeperDecidesWhereAPressPutsTheFocus)
{
    auto stage = std::make_shared<rt::Stage>(1024, 769);
    auto app = std::make_shared<rt::Sprite>();
    stage->addChild(app);
    FocusManager::setApplication(app);
    auto field = std::make_shared<rt::TextField>();
    field->setType(rt::TextField::INPUT);
    field->setWidth(200);
    field->setHeight(30);
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().beginFill(0x307AFB, 1);
    button->graphics().drawRect(0, 0, 100, 40);
    button->graphics().endFill();
    button->setY(100);
    app->addChild(field);
    app->addChild(button);
    auto press = [&](double x, double y) {
        stage->mouseDown(x, y, 0);
        stage->mouseUp(x, y, 0);
    };

    press(10, 10);
    EXPECT_EQ(stage->focus(), field.get());
    // text-field mode: a button press leaves the focus in the input
    FocusManager::textFieldMode = true;
    press(10, 110);
    EXPECT_EQ(stage->focus(), field.get());
    FocusManager::textFieldMode = false;
    press(10, 110);
    EXPECT_EQ(stage->focus(), button.get());
    EXPECT_EQ(FocusManager::currentFocus.lock().get(), button.get());
    // the window coming back gives the focus back to the last pressed object
    stage->setFocus(nullptr);
    FocusManager::currentFocus = field;
    rt::Event activate(rt::Event::ACTIVATE);
    stage->dispatchEvent(activate);
    EXPECT_EQ(stage->focus(), field.get());
}

} // namespace
