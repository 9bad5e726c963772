/*
 * Checks that a window shows a fixed-size stage scaled and centred, and that input sent to the
 * window arrives at the stage's nodes in stage coordinates. The fixture builds a stage and a
 * window wider than it, so the stage has an empty band on both sides and an unmapped coordinate
 * gives a wrong result. Events go in through Qt's sendEvent, which delivers before it returns, so
 * each result can be read on the next line. The last test needs no window and checks the key code
 * table alone.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/window/Window.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <vector>

using namespace rt;

namespace {

struct WindowFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the window goes first, then the fixture's hold on
    // the stage, and the clock last.
    TestClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 769);
    std::unique_ptr<Window> window;
    void SetUp() override
    {
        window = std::make_unique<Window>(stage);
        // At 2048 by 769 the height limits the scale to 1, which leaves (2048 - 1024) / 2 = 512
        // pixels on each side.
        window->resize(2048, 769);
    }
    void press(QPointF p, QEvent::Type type = QEvent::MouseButtonPress)
    {
        // Qt's buttons argument is the state after the event, so a release reports no button held
        // while a press reports the left one.
        QMouseEvent e(type, p, p, window->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &e);
    }
};

TEST_F(WindowFixture, StageIsScaledUniformlyAndCentred)
{
    EXPECT_DOUBLE_EQ(window->stageScale(), 1.0);
    EXPECT_EQ(window->stageRect(), QRectF(512, 0, 1024, 769));
    window->resize(512, 769);
    // The smaller ratio wins: 512 / 1024 = 0.5 against 769 / 769 = 1. The stage is then 384.5 high
    // with 192.25 above it, so window y 384.5 maps back to (384.5 - 192.25) / 0.5 = 384.5.
    EXPECT_DOUBLE_EQ(window->stageScale(), 0.5);
    EXPECT_EQ(window->stageRect(), QRectF(0, (769 - 384.5) / 2, 512, 384.5));
    EXPECT_EQ(window->toStage(QPointF(256, 769 / 2.0)), QPointF(512, 769 / 2.0));
}

TEST_F(WindowFixture, PointerCoordinatesAreMappedBackToTheStage)
{
    auto target = make<Sprite>();
    target->graphics().beginFill(0xFF0000);
    target->graphics().drawRect(0, 0, 100, 100);
    stage->addChild(target);
    int clicks = 0;
    QPointF at;
    target->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        ++clicks;
        at = QPointF(static_cast<MouseEvent&>(e).stageX, static_cast<MouseEvent&>(e).stageY);
    });
    press(QPointF(550, 50));   // 38 px into the stage, which starts at x 512
    press(QPointF(550, 50), QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(at, QPointF(38, 50));
    press(QPointF(500, 50));   // in the letterbox: the stage, not the node
    press(QPointF(500, 50), QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFixture, KeysAndInputMethodCommitsReachTheFocusedField)
{
    auto tf = make<TextField>();
    tf->setType(TextField::INPUT);
    tf->setWidth(200);
    tf->setHeight(30);
    stage->addChild(tf);
    stage->setFocus(tf.get());
    unsigned code = 0;
    tf->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) { code = static_cast<KeyboardEvent&>(e).keyCode; });

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QGuiApplication::sendEvent(window.get(), &key);
    EXPECT_EQ(code, 65u);

    QInputMethodEvent compose(QStringLiteral("jiezhang"), {});
    QGuiApplication::sendEvent(window.get(), &compose);
    EXPECT_EQ(tf->preedit(), "jiezhang");
    // A default event has an empty preedit string, so the commit both adds its text and ends the
    // composition.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("结账"));
    QGuiApplication::sendEvent(window.get(), &commit);
    EXPECT_EQ(tf->text(), QStringLiteral("a结账"));
    EXPECT_EQ(tf->preedit(), "");

    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
    QGuiApplication::sendEvent(window.get(), &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    // The field is 200 wide at stage x 0, so a caret left in stage coordinates would stay well
    // below 512.
    EXPECT_GT(query.value(Qt::ImCursorRectangle).toRect().x(), 512);   // mapped to window coordinates
}

TEST(KeyCodes, QtKeysMapToFlashCodes)
{
    EXPECT_EQ(flashKeyCode(Qt::Key_Return, Qt::NoModifier), 13u);
    EXPECT_EQ(flashKeyCode(Qt::Key_Escape, Qt::NoModifier), 27u);
    EXPECT_EQ(flashKeyCode(Qt::Key_Backspace, Qt::NoModifier), 8u);
    EXPECT_EQ(flashKeyCode(Qt::Key_Delete, Qt::NoModifier), 46u);
    EXPECT_EQ(flashKeyCode(Qt::Key_Left, Qt::NoModifier), 37u);
    EXPECT_EQ(flashKeyCode(Qt::Key_Down, Qt::NoModifier), 40u);
    EXPECT_EQ(flashKeyCode(Qt::Key_F12, Qt::NoModifier), 123u);
    EXPECT_EQ(flashKeyCode(Qt::Key_7, Qt::NoModifier), 55u);
    // The keypad modifier alone moves the digit 7 from 55 to 103, so the modifiers must be passed
    // along with the key.
    EXPECT_EQ(flashKeyCode(Qt::Key_7, Qt::KeypadModifier), 103u);
    EXPECT_EQ(flashKeyCode(Qt::Key_Z, Qt::NoModifier), 90u);
}

} // namespace
