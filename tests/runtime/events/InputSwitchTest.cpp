// The application-wide input switch: with input off the stage takes no
// pointer, wheel, key or text input; on again, everything reaches it.

#include "runtime/core/Make.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/InputSwitch.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// The pad covers x 0 to 100 and the field starts at x 200, so a pointer at (50, 50) can only meet
// the pad. Pointer listeners sit on the pad, key listeners on the stage, and both append to seen.
struct InputSwitchTest : ::testing::Test {
    TestClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> pad = make<Sprite>();
    std::shared_ptr<TextField> field = make<TextField>();
    QStringList seen;

    void SetUp() override
    {
        // The switch is shared by the whole process, so it is reset before and after each test; a
        // test that ends with input off would otherwise silence the next one.
        InputSwitch::reset();
        pad->graphics().beginFill(0x336699);
        pad->graphics().drawRect(0, 0, 100, 100);
        pad->graphics().endFill();
        stage->addChild(pad);
        field->setType(QStringLiteral("input"));
        field->setX(200);
        field->setWidth(100);
        field->setHeight(30);
        stage->addChild(field);
        for (const QString t : {"mouseDown", "mouseUp", "click", "mouseMove", "mouseWheel"})
            pad->addEventListener(t, [this, t](Event&) { seen << t; });
        for (const QString t : {"keyDown", "keyUp"})
            stage->addEventListener(t, [this, t](Event&) { seen << t; });
    }
    void TearDown() override { InputSwitch::reset(); }

    // Focus is set before the keys, because typed text goes to the focused field.
    void playAll()
    {
        stage->mouseMove(50, 50);
        stage->click(50, 50);
        stage->wheel(50, 50, 3);
        stage->setFocus(field.get());
        stage->keyDown(65, 'a');
        stage->keyUp(65, 'a');
        stage->inputText(QStringLiteral("打"));
    }
};

TEST_F(InputSwitchTest, OffTakesNothingAndOnTakesEverythingAgain)
{
    InputSwitch::setEnabled(false);
    EXPECT_FALSE(InputSwitch::enabled());
    playAll();
    EXPECT_TRUE(seen.isEmpty()) << seen.join(",").toStdString();
    // No listener records text input, so the field's content is checked on its own.
    EXPECT_EQ(field->text(), QString());

    InputSwitch::setEnabled(true);
    playAll();
    for (const QString t : {"mouseMove", "mouseDown", "mouseUp", "click", "mouseWheel", "keyDown", "keyUp"})
        EXPECT_TRUE(seen.contains(t)) << t.toStdString();
    // The "a" comes from keyDown and the second character from inputText. A single "a" also shows
    // that nothing from the first round was stored and delivered late.
    EXPECT_EQ(field->text(), QStringLiteral("a打"));
}

TEST_F(InputSwitchTest, RuntimeResetTurnsInputOn)
{
    // Switched off first, so that the check cannot pass on the default state alone.
    InputSwitch::setEnabled(false);
    InputSwitch::reset();
    EXPECT_TRUE(InputSwitch::enabled());
}

} // namespace
