/*
 * Sends pointer input to a stage and checks which node receives it and which events follow.
 * hitTarget() gives the node under a point, falling back to the stage itself. The mouse calls use
 * the same kind of stage coordinates and lead to down, up, click, over, out, roll and wheel
 * events. Tests that care about order attach record() to their nodes and compare the shared log.
 * The test clock decides whether two clicks are close enough to make a double click.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// Builds a sprite with a filled rectangle drawn from its own origin and placed by x and y, so a
// stage point minus the position gives the local point. An alpha of 0 still leaves a fill that can
// be hit.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, double alpha = 1)
{
    auto s = make<Sprite>();
    s->graphics().beginFill(0x336699, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

struct Pointer : ::testing::Test {
    // Declared before the stage, so it is made first and destroyed last.
    TestClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    QStringList log;

    // Logs the event whenever it reaches the node, also when it bubbles up from a child. The
    // listener writes through this fixture, so recorded nodes must not receive events after the
    // fixture is gone.
    void record(const std::shared_ptr<Sprite>& s, const QString& name, const QStringList& types)
    {
        Sprite* raw = s.get();
        for (const QString& t : types)
            s->addEventListener(t, [this, raw, name, t](Event& e) {
                if (e.currentTarget() == raw)
                    log << name + ":" + t;
            });
    }
};

TEST_F(Pointer, TransparentFillStillTakesThePointer)
{
    auto invisible = box(0, 0, 100, 100, 0.0);
    stage->addChild(invisible);
    EXPECT_EQ(stage->hitTarget(50, 50), invisible.get());
    EXPECT_EQ(stage->hitTarget(150, 50), stage.get());
    EXPECT_TRUE(invisible->hitTestPoint(50, 50, true));
}

TEST_F(Pointer, HitFollowsTheDrawnShapeNotTheBounds)
{
    auto round = make<Sprite>();
    round->graphics().beginFill(0xFF0000);
    round->graphics().drawCircle(50, 50, 50);
    stage->addChild(round);
    EXPECT_EQ(stage->hitTarget(50, 50), round.get());
    // The point lies 45 left and 45 above the centre, about 64 away, beyond the radius of 50. The
    // last argument of hitTestPoint() chooses between the bounding box (false) and the drawn shape
    // (true).
    EXPECT_EQ(stage->hitTarget(5, 5), stage.get());   // inside the bounds, outside the circle
    EXPECT_TRUE(round->hitTestPoint(5, 5, false));
    EXPECT_FALSE(round->hitTestPoint(5, 5, true));
}

TEST_F(Pointer, ScrollRectClipsHitsOfChildren)
{
    auto viewport = make<Sprite>();
    viewport->setX(10);
    viewport->setY(10);
    viewport->setScrollRect(QRectF(0, 0, 50, 50));
    auto inner = box(0, 0, 200, 200);
    viewport->addChild(inner);
    stage->addChild(viewport);
    // The viewport sits at (10, 10) with a 50 by 50 window, so its children can be hit from 10 to
    // 60 on the stage.
    EXPECT_EQ(stage->hitTarget(30, 30), inner.get());
    EXPECT_EQ(stage->hitTarget(100, 100), stage.get());   // drawn there, but clipped away
    viewport->setScrollRect(QRectF(100, 100, 50, 50));   // scrolled: content moves up-left
    EXPECT_EQ(stage->hitTarget(30, 30), inner.get());
    // 30 minus the position 10 plus the scroll offset 100 gives 120 on both axes.
    EXPECT_EQ(inner->globalToLocal(QPointF(30, 30)), QPointF(120, 120));
}

TEST_F(Pointer, MouseChildrenFalseMakesTheContainerTheTarget)
{
    auto button = make<Sprite>();
    auto face = box(0, 0, 80, 30);
    button->addChild(face);
    stage->addChild(button);
    EXPECT_EQ(stage->hitTarget(10, 10), face.get());
    // The face still covers the point, but the hit is handed to its container. Mouse input must
    // stay enabled on the container for that to work, as the next step shows.
    button->setMouseChildren(false);
    EXPECT_EQ(stage->hitTarget(10, 10), button.get());
    button->setMouseEnabled(false);   // both off: the pointer passes through
    EXPECT_EQ(stage->hitTarget(10, 10), stage.get());
}

TEST_F(Pointer, ShapesGiveTheirContainerAndDisabledOrHiddenNodesPassThrough)
{
    auto under = box(0, 0, 100, 100);
    auto holder = make<Sprite>();
    auto shape = make<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 100, 100);
    holder->addChild(shape);
    stage->addChild(under);
    stage->addChild(holder);
    // A Shape is never the target itself, so its hit counts for the holder. Once the holder is
    // disabled or hidden, the search goes on to the node below instead of stopping at the stage.
    EXPECT_EQ(stage->hitTarget(10, 10), holder.get());
    holder->setMouseEnabled(false);
    EXPECT_EQ(stage->hitTarget(10, 10), under.get());
    holder->setMouseEnabled(true);
    holder->setVisible(false);
    EXPECT_EQ(stage->hitTarget(10, 10), under.get());
}

TEST_F(Pointer, ClickNeedsDownAndUpOnTheSameNode)
{
    auto a = box(0, 0, 50, 50);
    auto b = box(100, 0, 50, 50);
    stage->addChild(a);
    stage->addChild(b);
    record(a, "a", {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    record(b, "b", {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    stage->mouseDown(10, 10);
    // Down on a and up on b: each gets its own event, and neither gets a click.
    stage->mouseUp(110, 10);
    EXPECT_EQ(log, QStringList({"a:mouseDown", "b:mouseUp"}));
    log.clear();
    stage->click(120, 20);
    EXPECT_EQ(log, QStringList({"b:mouseDown", "b:mouseUp", "b:click"}));
}

TEST_F(Pointer, ClickBubblesToParentsWithLocalCoordinates)
{
    auto parent = make<Sprite>();
    parent->setX(100);
    auto child = box(10, 10, 50, 50);
    parent->addChild(child);
    stage->addChild(parent);
    double lx = -1, sx = -1;
    EventDispatcher* target = nullptr;
    parent->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        // The listener sits on the parent but localX stays relative to the child: 120 - 100 - 10 =
        // 10. In the parent's own coordinates it would be 20.
        lx = m.localX;
        sx = m.stageX;
        target = e.target();
    });
    stage->click(120, 30);
    EXPECT_EQ(target, child.get());
    EXPECT_DOUBLE_EQ(lx, 10);   // in the target's coordinates
    EXPECT_DOUBLE_EQ(sx, 120);
}

TEST_F(Pointer, DoubleClickOnlyWhenEnabledAndQuick)
{
    auto a = box(0, 0, 50, 50);
    stage->addChild(a);
    record(a, "a", {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    stage->click(5, 5);
    // Two clicks at the same clock time are as quick as can be, yet without double clicks enabled
    // they stay two plain clicks.
    stage->click(5, 5);
    EXPECT_EQ(log, QStringList({"a:click", "a:click"}));
    log.clear();
    a->setDoubleClickEnabled(true);
    // The pause keeps the clicks above from pairing with the next one. Then 200 is quick enough to
    // pair and 1000 is not, and the double click takes the place of the second click.
    clock.advance(1000);
    stage->click(5, 5);
    clock.advance(200);
    stage->click(5, 5);
    clock.advance(1000);
    stage->click(5, 5);
    EXPECT_EQ(log, QStringList({"a:click", "a:doubleClick", "a:click"}));
}

TEST_F(Pointer, OverOutAndRollEvents)
{
    auto outer = box(0, 0, 200, 200);
    auto inner = box(50, 50, 50, 50);
    outer->addChild(inner);
    stage->addChild(outer);
    const QStringList types = {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                               MouseEvent::ROLL_OUT};
    record(outer, "outer", types);
    record(inner, "inner", types);
    stage->mouseMove(10, 10);
    EXPECT_EQ(log, QStringList({"outer:mouseOver", "outer:rollOver"}));
    log.clear();
    stage->mouseMove(60, 60);   // into the child: outer gets the bubbling over/out, no roll
    // Out and over bubble, so outer hears inner's mouseOver. Roll events do not: the pointer never
    // left outer's subtree, so outer gets neither rollOut nor a new rollOver.
    EXPECT_EQ(log, QStringList({"outer:mouseOut", "inner:mouseOver", "outer:mouseOver", "inner:rollOver"}));
    log.clear();
    stage->mouseMove(300, 250);
    // Leaving both at once sends one mouseOut that bubbles from inner to outer, then a rollOut to
    // each, the innermost first.
    EXPECT_EQ(log, QStringList({"inner:mouseOut", "outer:mouseOut", "inner:rollOut", "outer:rollOut"}));
}

TEST_F(Pointer, WheelGoesToTheNodeUnderThePointer)
{
    auto a = box(0, 0, 50, 50);
    stage->addChild(a);
    int delta = 0;
    a->addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event& e) { delta = static_cast<MouseEvent&>(e).delta; });
    stage->wheel(10, 10, -3);
    EXPECT_EQ(delta, -3);
}

TEST_F(Pointer, CaptureOnTheStageSeesClicksFirstAndCanStopThem)
{
    auto a = box(0, 0, 50, 50);
    stage->addChild(a);
    QStringList order;
    // The final true registers for the capture phase, which runs from the stage down before the
    // target is reached. Stopping there means a's listener never runs.
    stage->addEventListener(MouseEvent::CLICK, [&](Event& e) { order << "stage-capture"; e.stopPropagation(); }, true);
    a->addEventListener(MouseEvent::CLICK, [&](Event&) { order << "target"; });
    stage->click(10, 10);
    EXPECT_EQ(order, QStringList({"stage-capture"}));
}

TEST_F(Pointer, NodeRemovedInMouseDownGetsNoClickAndNothingDangles)
{
    auto a = box(0, 0, 50, 50);
    stage->addChild(a);
    int clicks = 0;
    a->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { stage->removeChild(a.get()); });
    a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    stage->mouseDown(10, 10);
    // The listener above took the node off the stage, so this drops the test's last reference to
    // it. The move and the release then run with the pressed node gone, and the stage must not
    // reach it through anything kept from the press.
    a.reset();   // gone entirely
    stage->mouseMove(20, 20);
    stage->mouseUp(10, 10);
    EXPECT_EQ(clicks, 0);
}

} // namespace
