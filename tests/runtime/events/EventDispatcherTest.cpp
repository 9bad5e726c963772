/*
 * Tests event dispatch on a tree of stage, parent and child, and on single sprites. An event
 * travels down from the stage in the capture phase, runs the target's listeners, then climbs back
 * up if it bubbles. Around that path the tests check stopping, cancelling, priority and changes
 * made by listeners while the dispatch is running. The later ones cover lifetime: listeners tied
 * to a receiver or owner go away with it, and nodes on the path stay alive until the dispatch
 * ends.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

struct Tree : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> parent = make<Sprite>();
    std::shared_ptr<Sprite> child = make<Sprite>();
    QStringList log;

    void SetUp() override
    {
        // Log lines use these names, and the default ones are numbered by creation order and so
        // are not fixed.
        stage->setName("stage");
        parent->setName("parent");
        child->setName("child");
        stage->addChild(parent);
        parent->addChild(child);
    }
    // Puts a capture and a normal listener on all three nodes, and each logs name, "c" or "b", and
    // the phase: 1 capture, 2 at target, 3 bubbling. The expectations inside hold only for events
    // dispatched on child.
    void listenAll(const QString& type)
    {
        for (auto* d : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(parent.get()),
                        static_cast<DisplayObject*>(child.get())}) {
            for (bool capture : {true, false}) {
                d->addEventListener(type, [this, d, capture](Event& e) {
                    EXPECT_EQ(e.currentTarget(), d);
                    EXPECT_EQ(e.target(), child.get());
                    log << QStringLiteral("%1:%2:%3").arg(d->name()).arg(capture ? "c" : "b").arg(e.eventPhase());
                }, capture);
            }
        }
    }
};

TEST_F(Tree, BubblingEventGoesDownInCaptureThenTargetThenUp)
{
    listenAll("ping");
    Event e("ping", true);
    EXPECT_TRUE(child->dispatchEvent(e));
    // The child's capture listener is missing from the list because at the target only normal
    // listeners run.
    EXPECT_EQ(log, QStringList({"stage:c:1", "parent:c:1", "child:b:2", "parent:b:3", "stage:b:3"}));
}

TEST_F(Tree, NonBubblingEventStopsAtTarget)
{
    listenAll("ping");
    Event e("ping", false);
    child->dispatchEvent(e);
    EXPECT_EQ(log, QStringList({"stage:c:1", "parent:c:1", "child:b:2"}));
}

TEST_F(Tree, StopPropagationFinishesTheNodeStopImmediateDoesNot)
{
    // stopPropagation() lets the remaining listeners on the same node run, so p2 still logs and
    // the stage does not. stopImmediatePropagation() below also cuts off c2 on the node itself.
    parent->addEventListener("ping", [&](Event& e) { log << "p1"; e.stopPropagation(); });
    parent->addEventListener("ping", [&](Event&) { log << "p2"; });
    stage->addEventListener("ping", [&](Event&) { log << "stage"; });
    Event e("ping", true);
    child->dispatchEvent(e);
    EXPECT_EQ(log, QStringList({"p1", "p2"}));

    log.clear();
    child->addEventListener("pong", [&](Event& e) { log << "c1"; e.stopImmediatePropagation(); });
    child->addEventListener("pong", [&](Event&) { log << "c2"; });
    parent->addEventListener("pong", [&](Event&) { log << "parent"; });
    Event p("pong", true);
    child->dispatchEvent(p);
    EXPECT_EQ(log, QStringList({"c1"}));
}

TEST_F(Tree, PreventDefaultOnlyOnCancelableEvents)
{
    child->addEventListener("x", [](Event& e) { e.preventDefault(); });
    Event plain("x", true, false);
    // dispatchEvent() returns false only if the default was prevented. Here the listener's call
    // has no effect because the event was made with cancelable false.
    EXPECT_TRUE(child->dispatchEvent(plain));
    EXPECT_FALSE(plain.isDefaultPrevented());
    Event cancelable("x", true, true);
    EXPECT_FALSE(child->dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}

TEST_F(Tree, PriorityThenRegistrationOrder)
{
    child->addEventListener("x", [&](Event&) { log << "a0"; });
    child->addEventListener("x", [&](Event&) { log << "b5"; }, false, 5);
    child->addEventListener("x", [&](Event&) { log << "c0"; });
    child->addEventListener("x", [&](Event&) { log << "d5"; }, false, 5);
    child->addEventListener("x", [&](Event&) { log << "e-1"; }, false, -1);
    Event e("x");
    child->dispatchEvent(e);
    // Higher priority goes first, and equal ones keep the order of registration, so b5 precedes d5
    // and a0 precedes c0. The default priority is 0, which puts -1 last.
    EXPECT_EQ(log, QStringList({"b5", "d5", "a0", "c0", "e-1"}));
}

TEST_F(Tree, ListenerRemovedDuringDispatchDoesNotRunAddedOneWaits)
{
    // Declared ahead because the first listener captures it by reference; the real id is stored
    // once the second listener is registered, before any dispatch.
    ListenerId second = 0;
    child->addEventListener("x", [&](Event&) {
        log << "first";
        child->removeEventListener("x", second);
        child->addEventListener("x", [&](Event&) { log << "late"; });
    });
    second = child->addEventListener("x", [&](Event&) { log << "second"; });
    Event e("x");
    child->dispatchEvent(e);
    EXPECT_EQ(log, QStringList({"first"}));
    log.clear();
    Event again("x");
    child->dispatchEvent(again);
    // This dispatch runs the listener added during the first one. It also adds another "late",
    // which again has to wait, so the word appears once.
    EXPECT_EQ(log, QStringList({"first", "late"}));
}

TEST_F(Tree, NodeRemovedDuringCaptureStillCompletesThePathItHad)
{
    // The path is fixed when dispatch starts.
    parent->addEventListener("x", [&](Event&) { stage->removeChild(parent.get()); log << "cap"; }, true);
    stage->addEventListener("x", [&](Event&) { log << "stage-bubble"; });
    Event e("x", true);
    child->dispatchEvent(e);
    EXPECT_EQ(log, QStringList({"cap", "stage-bubble"}));
    EXPECT_EQ(parent->stage(), nullptr);
}

TEST_F(Tree, PathDroppedByItsLastOwnerInAListenerLivesUntilTheDispatchEnds)
{
    // Only the stage owns the parent; the target's listener takes it out and
    // the dispatch still holds it, so its bubbling listener runs on a live node.
    std::weak_ptr<Sprite> weakParent = parent;
    bool aliveInListener = false;
    child->addEventListener("x", [&](Event&) {
        stage->removeChild(parent.get());
        parent.reset();
        aliveInListener = !weakParent.expired();
        log << "target";
    });
    // lock() makes a temporary owner that ends with this statement, so it does not keep the node
    // alive during the dispatch.
    weakParent.lock()->addEventListener("x", [&](Event& e) {
        log << QStringLiteral("parent:%1").arg(e.eventPhase());
    });
    Event e("x", true);
    child->dispatchEvent(e);
    EXPECT_TRUE(aliveInListener);
    EXPECT_EQ(log, QStringList({"target", "parent:3"}));
    // The path's references are released when dispatchEvent() returns, so nothing owns the parent
    // any more.
    EXPECT_TRUE(weakParent.expired());

    // A node that listens to nothing when the dispatch starts is still on its
    // path: a listener given to it meanwhile runs.
    auto grand = make<Sprite>();
    auto middle = make<Sprite>();
    auto leaf = make<Sprite>();
    grand->addChild(middle);
    middle->addChild(leaf);
    log.clear();
    // middle has no listener when the dispatch starts, so a path built just from nodes that listen
    // would miss the one added here.
    leaf->addEventListener("y", [&](Event&) {
        log << "leaf";
        middle->addEventListener("y", [&](Event&) { log << "middle"; });
    });
    Event y("y", true);
    leaf->dispatchEvent(y);
    EXPECT_EQ(log, QStringList({"leaf", "middle"}));
    EXPECT_EQ(y.eventPhase(), BUBBLING_PHASE);
}

// Deriving from Trackable lets a dispatcher drop this object's listeners when the object is
// destroyed. onMouse() adds localX instead of 1, so the total shows that the MouseEvent data
// arrived.
struct Receiver : Trackable {
    int calls = 0;
    void onPing(Event&) { ++calls; }
    void onMouse(MouseEvent& e) { calls += static_cast<int>(e.localX); }
};

TEST(EventDispatcher, MemberListenerIdentityAndRemoval)
{
    auto d = make<Sprite>();
    Receiver r;
    d->addEventListener("ping", &r, &Receiver::onPing);
    d->addEventListener("ping", &r, &Receiver::onPing);   // same identity: one listener
    // A listener's identity here is the type, receiver, method and capture flag. Adding the same
    // combination twice changes nothing, and a removal has to name the same capture flag to find
    // it.
    d->addEventListener("ping", &r, &Receiver::onPing, true);   // capture is another
    Event e("ping");
    d->dispatchEvent(e);
    EXPECT_EQ(r.calls, 1);   // capture listener does not run at target
    EXPECT_TRUE(d->removeEventListener("ping", &r, &Receiver::onPing));
    EXPECT_TRUE(d->hasEventListener("ping"));   // the capture one is left
    EXPECT_TRUE(d->removeEventListener("ping", &r, &Receiver::onPing, true));
    EXPECT_FALSE(d->hasEventListener("ping"));
}

TEST(EventDispatcher, SubclassArgumentIsPassedThrough)
{
    auto d = make<Sprite>();
    Receiver r;
    d->addEventListener(MouseEvent::CLICK, &r, &Receiver::onMouse);
    // The 7 is localX, which onMouse() adds to calls.
    MouseEvent e(MouseEvent::CLICK, true, false, 7, 0);
    d->dispatchEvent(e);
    EXPECT_EQ(r.calls, 7);
}

TEST(EventDispatcher, DestroyedReceiverOrOwnerRemovesItsListeners)
{
    auto d = make<Sprite>();
    int ownerCalls = 0;
    {
        Receiver r;
        d->addEventListener("ping", &r, &Receiver::onPing);
        Receiver owner;
        // A lambda has no receiver to track, so the last argument names an owner whose destruction
        // removes the listener, just as for a member listener.
        d->addEventListener("ping", [&](Event&) { ++ownerCalls; }, false, 0, &owner);
        EXPECT_TRUE(d->hasEventListener("ping"));
    }
    EXPECT_FALSE(d->hasEventListener("ping"));
    Event e("ping");
    d->dispatchEvent(e);   // would touch freed receivers if they were still listening
    EXPECT_EQ(ownerCalls, 0);
}

TEST(EventDispatcher, ReceiverDestroyedDuringDispatchDoesNotRunLater)
{
    auto d = make<Sprite>();
    auto r = std::make_unique<Receiver>();
    int calls = 0;
    // Registered first, so it destroys the receiver while that receiver's own listener is still
    // waiting in the same dispatch. The waiting one must be skipped, since running it would call a
    // method on a freed object.
    d->addEventListener("ping", [&](Event&) { r.reset(); ++calls; });
    d->addEventListener("ping", r.get(), &Receiver::onPing);
    Event e("ping");
    d->dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, RedispatchingInsideAListenerSendsAClone)
{
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    EventDispatcher* seenTarget = nullptr;
    b->addEventListener("x", [&](Event& e) { seenTarget = e.target(); });
    // Dispatching the event on b must not disturb the dispatch still running on a. If the same
    // object were sent, its target would have become b by the time of this check.
    a->addEventListener("x", [&](Event& e) { b->dispatchEvent(e); EXPECT_EQ(e.target(), a.get()); });
    Event e("x");
    a->dispatchEvent(e);
    EXPECT_EQ(seenTarget, b.get());
}

TEST(EventDispatcher, WillTriggerLooksUpThePath)
{
    auto stage = std::make_shared<Stage>();
    auto p = make<Sprite>();
    auto c = make<Sprite>();
    stage->addChild(p);
    p->addChild(c);
    EXPECT_FALSE(c->willTrigger("x"));
    stage->addEventListener("x", [](Event&) {});
    // willTrigger() also counts listeners on ancestors, while hasEventListener() looks at the node
    // alone.
    EXPECT_TRUE(c->willTrigger("x"));
    EXPECT_FALSE(c->hasEventListener("x"));
}

TEST(Make, ConstructedHookSeesDynamicClass)
{
    struct Named : Sprite {
        QString seen;
        // make() calls this hook once the object is complete. A virtual call from the Sprite
        // constructor would not reach this override, and the dynamic class would not be Named yet.
        void constructed() override { seen = className(this); }
    };
    auto n = make<Named>();
    EXPECT_EQ(n->seen, "Named");
    EXPECT_EQ(className(std::make_shared<Stage>().get()), "Stage");
    // ptr() turns a raw pointer back into a shared one for the same node, which needs the node to
    // be owned by a shared_ptr already.
    EXPECT_EQ(ptr(n.get()), n);
}

} // namespace

