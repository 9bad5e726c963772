/*
 * Exercises the tree of display nodes: adding, moving, indexing, geometry, focus and names. Nodes
 * built by named() listen for their own added and removed events and append a line to the list
 * that g_log points at, which the fixture sets before a test body and clears after it. A line
 * holds the node's name, the event type and a sign telling whether the node was on stage at that
 * moment. One list comparison therefore checks both the order of the notices and the state seen
 * inside them.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/FocusEvent.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// Null outside a running test. TearDown clears it before the fixture's stage and log are
// destroyed, so a notice sent during destruction is not written to a dead list.
QStringList* g_log = nullptr;

std::shared_ptr<Sprite> named(const QString& n)
{
    auto s = make<Sprite>();
    s->setName(n);
    for (const QString& t : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
        // The listener is stored in the node itself, so it holds a raw pointer. A shared_ptr here
        // would make the node own itself and never be freed.
        Sprite* raw = s.get();
        s->addEventListener(t, [raw, t](Event& e) {
            // The target check drops events that arrive from a descendant, so a node logs just its
            // own notices.
            if (g_log && e.target() == raw)
                *g_log << raw->name() + ":" + t + (raw->stage() ? "+" : "-");
        });
    }
    return s;
}

struct DisplayList : ::testing::Test {
    QStringList log;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};

TEST_F(DisplayList, AddAndRemoveNotifyTheWholeSubtreeWhileOnStage)
{
    auto a = named("a");
    auto b = named("b");
    a->addChild(b);
    EXPECT_EQ(log, QStringList({"b:added-"}));
    log.clear();

    stage->addChild(a);
    // Only a changes parent, so b gets no second "added", but both come onto the stage, the parent
    // before its child.
    EXPECT_EQ(log, QStringList({"a:added+", "a:addedToStage+", "b:addedToStage+"}));
    log.clear();

    stage->removeChild(a.get());
    // Notices come before the node leaves, so it is still on stage in them.
    EXPECT_EQ(log, QStringList({"a:removed+", "a:removedFromStage+", "b:removedFromStage+"}));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->stage(), nullptr);
}

TEST_F(DisplayList, AddingANodeWithAParentMovesIt)
{
    auto p1 = named("p1");
    auto p2 = named("p2");
    auto c = named("c");
    stage->addChild(p1);
    stage->addChild(p2);
    p1->addChild(c);
    log.clear();
    // Moving is a full removal followed by an add, even when both parents are on the same stage,
    // so the child leaves the stage and enters it again. Code that reacts to stage notices runs
    // twice for one move.
    p2->addChild(c);
    EXPECT_EQ(p1->numChildren(), 0);
    EXPECT_EQ(c->parent(), p2.get());
    EXPECT_EQ(log, QStringList({"c:removed+", "c:removedFromStage+", "c:added+", "c:addedToStage+"}));
}

TEST_F(DisplayList, ChildIndexOperations)
{
    auto a = named("a"), b = named("b"), c = named("c");
    stage->addChild(a);
    stage->addChild(b);
    stage->addChildAt(c, 0);
    EXPECT_EQ(stage->getChildAt(0), c);
    // The order is now c, a, b. Moving c to 2 gives a, b, c, and adding a again gives b, c, a, so
    // removeChildAt(0) below returns b and leaves two children.
    EXPECT_EQ(stage->getChildIndex(b.get()), 2);
    stage->setChildIndex(c.get(), 2);
    EXPECT_EQ(stage->getChildAt(2), c);
    stage->addChild(a);   // already a child: goes on top
    EXPECT_EQ(stage->getChildAt(2), a);
    EXPECT_EQ(stage->getChildByName("b"), b);
    EXPECT_EQ(stage->getChildByName("zz"), nullptr);
    EXPECT_TRUE(stage->contains(a.get()));
    EXPECT_EQ(stage->removeChildAt(0), b);
    EXPECT_EQ(stage->numChildren(), 2);
}

TEST_F(DisplayList, BadArgumentsThrow)
{
    auto a = named("a"), b = named("b");
    a->addChild(b);
    EXPECT_THROW(b->addChild(a), ArgumentError);       // a cycle
    EXPECT_THROW(a->addChild(a), ArgumentError);
    EXPECT_THROW(a->addChild(nullptr), ArgumentError);
    // b is a child of a, not of the stage, and removeChild() takes direct children only.
    EXPECT_THROW(stage->removeChild(b.get()), ArgumentError);
    // With one child the valid index is 0, so 1 is already out of range.
    EXPECT_THROW(a->getChildAt(1), RangeError);
    EXPECT_THROW(a->addChildAt(named("c"), 5), RangeError);
}

TEST_F(DisplayList, CoordinatesFollowPositionScaleAndScrollRect)
{
    auto p = named("p");
    auto c = named("c");
    stage->addChild(p);
    p->addChild(c);
    p->setX(100);
    p->setY(50);
    p->setScaleX(2);
    p->setScaleY(2);
    c->setX(10);
    c->setY(5);
    // Worked outwards: (1, 1) plus c's position is (11, 6), times p's scale is (22, 12), plus p's
    // position is (122, 62).
    EXPECT_EQ(c->localToGlobal(QPointF(1, 1)), QPointF(122, 62));
    EXPECT_EQ(c->globalToLocal(QPointF(122, 62)), QPointF(1, 1));
    p->setScrollRect(QRectF(10, 0, 50, 50));   // content scrolled left by 10
    // The scroll offset is taken off before p's scale: (10, 5) minus (10, 0) is (0, 5), doubled is
    // (0, 10), plus (100, 50) is (100, 60).
    EXPECT_EQ(c->localToGlobal(QPointF(0, 0)), QPointF(100, 60));
}

TEST_F(DisplayList, SizeFollowsDrawnBoundsAndSettingItScales)
{
    auto s = make<Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(10, 10, 40, 20);
    auto kid = make<Shape>();
    kid->graphics().beginFill(0);
    kid->graphics().drawRect(0, 0, 10, 10);
    kid->setX(60);
    s->addChild(kid);
    EXPECT_DOUBLE_EQ(s->width(), 60);   // 10..70
    EXPECT_DOUBLE_EQ(s->height(), 30);   // 0..30
    // Setting the width changes the scale rather than the drawing: 120 / 60 gives 2. getBounds()
    // in the node's own coordinates leaves that scale out, so it still reports a width of 60.
    s->setWidth(120);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_EQ(s->getBounds(s.get()), QRectF(10, 0, 60, 30));
}

TEST_F(DisplayList, RemovingTheFocusedSubtreeClearsTheFocus)
{
    auto box = named("box");
    auto tf = make<TextField>();
    tf->setType(TextField::INPUT);
    box->addChild(tf);
    stage->addChild(box);
    stage->setFocus(tf.get());
    EXPECT_EQ(stage->focus(), tf.get());
    // The focused field is a grandchild of the stage, so the removal has to look through the whole
    // subtree and not just at the removed node.
    stage->removeChild(box.get());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(DisplayList, APressAsksTheFocusedObjectBeforeMovingTheFocus)
{
    auto a = make<TextField>();
    a->setType(TextField::INPUT);
    a->setWidth(100);
    a->setHeight(20);
    auto b = make<TextField>();
    b->setType(TextField::INPUT);
    b->setWidth(100);
    b->setHeight(20);
    b->setY(50);
    stage->addChild(a);
    stage->addChild(b);
    std::vector<std::pair<EventDispatcher*, InteractiveObject*>> asked;
    bool refuse = false;
    // The casts give both pointers one type, without which the braced list has no element type to
    // deduce.
    for (auto* node : {static_cast<EventDispatcher*>(stage.get()), static_cast<EventDispatcher*>(a.get())})
        node->addEventListener(FocusEvent::MOUSE_FOCUS_CHANGE, [&, node](Event& e) {
            // Counts an event only at the node it was sent to, so one passing through the stage on
            // its way to or from a is not logged twice.
            if (e.eventPhase() != AT_TARGET)
                return;
            asked.emplace_back(node, static_cast<FocusEvent&>(e).relatedObject);
            if (refuse)
                e.preventDefault();
        });
    // nothing focused: the stage is asked
    stage->mouseDown(5, 5, 0);
    stage->mouseUp(5, 5, 0);
    EXPECT_EQ(stage->focus(), a.get());
    // a refused change keeps the focus where it is
    refuse = true;
    // y = 55 falls in b, which covers 50 to 70. The question still goes to a, the current focus,
    // with b as the related object, and is recorded even though it is refused.
    stage->mouseDown(5, 55, 0);
    stage->mouseUp(5, 55, 0);
    EXPECT_EQ(stage->focus(), a.get());
    // a press on the focused object asks nobody
    stage->mouseDown(5, 5, 0);
    stage->mouseUp(5, 5, 0);
    const std::vector<std::pair<EventDispatcher*, InteractiveObject*>> want = {
        {stage.get(), a.get()}, {a.get(), b.get()}};
    EXPECT_EQ(asked, want);
}

// Unnamed nodes are "instance<n>", numbered in the order they were made; a
// name set, even an empty one, is kept. The stage and the root follow the
// parent chain as the node moves on and off the stage.
TEST_F(DisplayList, DefaultNamesAndTheStageAndRootOfANode)
{
    auto first = make<Sprite>();
    auto second = make<Shape>();
    const QString n1 = first->name(), n2 = second->name();
    ASSERT_TRUE(n1.startsWith("instance"));
    // The prefix "instance" has 8 letters, so mid(8) is the number. It is read from the first node
    // because earlier tests may have used up numbers, and a Sprite and a Shape draw from the same
    // count.
    EXPECT_EQ(n2, "instance" + QString::number(n1.mid(8).toInt() + 1));
    EXPECT_EQ(first->name(), n1);
    second->setName(QString());
    EXPECT_TRUE(second->name().isEmpty());
    first->setName("top");
    EXPECT_EQ(first->name(), "top");
    EXPECT_EQ(stage->name(), "stage");

    auto middle = make<Sprite>();
    first->addChild(middle);
    middle->addChild(second);
    EXPECT_EQ(second->stage(), nullptr);
    // Off the stage, the root is the topmost ancestor. On the stage it is the stage's direct
    // child, which here is the same node, so it does not change below.
    EXPECT_EQ(second->root(), first.get());
    EXPECT_EQ(first->root(), first.get());
    stage->addChild(first);
    EXPECT_EQ(second->stage(), stage.get());
    EXPECT_EQ(middle->stage(), stage.get());
    EXPECT_EQ(second->root(), first.get());
    EXPECT_EQ(stage->stage(), stage.get());
    EXPECT_EQ(stage->root(), stage.get());
    stage->removeChild(first.get());
    EXPECT_EQ(second->stage(), nullptr);
    EXPECT_EQ(first->stage(), nullptr);
}

} // namespace
