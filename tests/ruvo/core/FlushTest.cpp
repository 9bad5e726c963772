// The deferred validation of components and the root's call-later flush.
#include "Probe.h"
#include "support/UiDriver.h"

#include "ruvo/core/Internal.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace ruvotest;
using testsupport::UiDriver;

namespace {

// The log entries one validation of a probe leaves, in order: phases("p") gives p.commit,
// p.measure, p.layout. Pass false for a component that skips measuring because both of its sizes
// are set.
QStringList phases(const QString& tag, bool withMeasure = true)
{
    QStringList l{tag + QStringLiteral(".commit")};
    if (withMeasure)
        l << tag + QStringLiteral(".measure");
    l << tag + QStringLiteral(".layout");
    return l;
}

class FlushTest : public ::testing::Test {
protected:
    UiDriver ui;
    // Shared with every probe of a test, so that the entries of different components form one
    // sequence.
    Log log = std::make_shared<QStringList>();
};

TEST_F(FlushTest, SubtreeAttachedInOneStepValidatesDepthFirstParentsBeforeChildren)
{
    auto a1 = probe(log, "a1");
    auto a = probe(log, "a", {a1});
    auto b = probe(log, "b");
    auto p = probe(log, "p", {a, b});
    ui.root().addChild(p);
    // Queued after the add: runs after the whole subtree's lifecycle.
    p->callLater([&] { log->append("after-add"); });
    ui.stepFrame();

    // Each component finishes all its phases before the next one starts, and a1 comes before b
    // because it sits below a.
    QStringList expected = phases("p") + phases("a") + phases("a1") + phases("b");
    expected << "after-add";
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(p->application(), &ui.root());
    EXPECT_EQ(a1->application(), &ui.root());
}

TEST_F(FlushTest, CallsQueuedDuringTheFlushRunInTheSameFlushAfterWhatWasQueued)
{
    auto a = probe(log, "a");
    auto b = probe(log, "b");
    ui.root().addChild(a);
    ui.root().addChild(b);
    // Lets the first validations pass, leaving a with one commit, so that the cleared log holds
    // just what the test queues.
    ui.stepFrame();
    log->clear();

    int layoutsOfA = 0;
    a->onCommit = [&](Probe& self) {
        // Stops the commit from queuing itself for ever. The commit under test is the second and
        // queues more work; the one it asks for is the third and returns here.
        if (a->commits > 2)
            return;
        b->invalidateProperties();
        self.invalidateProperties();   // again, from inside its own handler
        self.invalidateDisplayList();
    };
    a->onLayout = [&](Probe&) { ++layoutsOfA; };
    a->invalidateProperties();
    b->invalidateDisplayList();
    ui.stepFrame();

    // The first two entries were queued before the flush. The other three were added by a's commit
    // and run behind them in the order they were asked for.
    EXPECT_EQ(*log, (QStringList{"a.commit", "b.layout", "b.commit", "a.commit", "a.layout"}));
    EXPECT_EQ(layoutsOfA, 1);
    EXPECT_FALSE(ui.root().callLaterPending());
    EXPECT_EQ(ui.root().queuedCallCount(), 0);
}

TEST_F(FlushTest, ManyInvalidationsCostOneCommitMeasureLayoutAndNotice)
{
    auto a = probe(log, "a");
    ui.root().addChild(a);
    ui.stepFrame();
    int notices = 0;
    a->addEventListener(ruvo::UIEvent::RESIZE, [&](rt::Event&) { ++notices; });
    // The first frame has already counted once for each phase, so the checks compare differences.
    const int commits = a->commits, measures = a->measures, layouts = a->layouts;

    // Five rounds of requests merge into one run of each phase. The last height written wins, 20 +
    // 4 = 24, while the written measured widths are replaced by the probe's own measure.
    for (int i = 0; i < 5; ++i) {
        a->invalidateProperties();
        a->invalidateSize();
        a->invalidateDisplayList();
        a->setMeasuredWidth(10 + i);
        a->setHeight(20 + i);
    }
    ui.stepFrame();
    EXPECT_EQ(a->commits - commits, 1);
    EXPECT_EQ(a->measures - measures, 1);
    EXPECT_EQ(a->layouts - layouts, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(a->measuredWidth(), 0);   // the measure ran after the writes
    EXPECT_EQ(a->height(), 24);
}

TEST_F(FlushTest, RemovedComponentStillRunsWhatItQueuedBeforeRemoval)
{
    auto a = probe(log, "a");
    ui.root().addChild(a);
    ui.stepFrame();
    log->clear();

    // Goes into the root's queue while a is still attached, and that entry keeps a alive later on.
    a->invalidateProperties();
    ui.root().removeChild(a.get());
    EXPECT_EQ(a->application(), nullptr);
    a->invalidateDisplayList();   // made after removal: waits in its own list
    std::weak_ptr<Probe> gone = a;
    // A second handle on the log, independent of the probe that is about to disappear.
    Log keepLog = log;
    a.reset();                    // nobody holds it but the root's queue
    EXPECT_FALSE(gone.expired());
    ui.stepFrame();

    EXPECT_EQ(*keepLog, (QStringList{"a.commit"}));
    // Once the entry has run, nothing owns the probe any more. It goes together with its own list,
    // and the layout asked for after removal is never run.
    EXPECT_TRUE(gone.expired());
}

TEST_F(FlushTest, AThrowingEntryDoesNotStopTheFlushOrLeaveItPending)
{
    rt::TraceCapture trace;
    // The exception is caught for this entry and reported in the trace, which the capture above
    // collects, so the call behind it still gets its turn.
    ui.root().callLater([] { throw std::runtime_error("boom"); }).descript = "explode()";
    ui.root().callLater([&] { log->append("second"); });
    ui.stepFrame();
    EXPECT_EQ(*log, (QStringList{"second"}));
    EXPECT_TRUE(trace.contains("boom"));
    EXPECT_FALSE(ui.root().callLaterPending());

    // Shows that the failed flush did not block the queue: a new call is able to request another
    // flush.
    ui.root().callLater([&] { log->append("later"); });
    EXPECT_TRUE(ui.root().callLaterPending());
    ui.stepFrame();
    EXPECT_EQ(log->last(), "later");
}

TEST_F(FlushTest, CallQueuedAfterTheEnterFrameFlushRunsOnThatFramesRender)
{
    // The root's flush is triggered on the stage; a listener that joins the
    // frame later queues a call once that flush is done.
    ui.root().callLater([&] { log->append("first@" + QString::number(rt::Loop::frameCount())); });
    // Registered after the callLater() above, which put the root's own ENTER_FRAME listener in
    // place, so this one is reached when that flush is over.
    auto late = std::make_shared<rt::EventDispatcher>();
    late->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        // Holds in the first frame alone, when "first" is the sole entry, so the second call is
        // queued once.
        if (log->size() == 1 && log->first().startsWith("first"))
            ui.root().callLater([&] { log->append("second@" + QString::number(rt::Loop::frameCount())); });
    });
    ui.stepFrame();
    const QString frame = QString::number(rt::Loop::frameCount());
    // Equal frame numbers prove that the second call did not wait for the next frame: the render
    // step of the same frame ran it.
    EXPECT_EQ(*log, (QStringList{"first@" + frame, "second@" + frame}));
    EXPECT_FALSE(ui.root().callLaterPending());
}

TEST_F(FlushTest, TimerCallIsFlushedBeforeTheNextDraw)
{
    ui.stepFrame();
    bool ran = false;
    rt::setTimeout([&] { ui.root().callLater([&] { ran = true; }); }, 10);
    // Moves the clock past the 10 ms timer without running a frame, so the call has been queued
    // but not carried out.
    ui.advance(11);
    EXPECT_FALSE(ran);   // between frames: waits for the next frame
    // The invalidated stage makes sure a render follows, and with it the flush.
    EXPECT_TRUE(ui.stage().invalidated());
    ui.stepFrame();
    EXPECT_TRUE(ran);
}

TEST_F(FlushTest, PushesWhilePendingShareOneRequest)
{
    // The listener count stands for open flush requests. The first push adds one, ten more add
    // none, and the flush takes it away again.
    const int before = rt::EventDispatcher::broadcastListenerCount(rt::Event::ENTER_FRAME);
    ui.root().callLater([] {});
    EXPECT_EQ(rt::EventDispatcher::broadcastListenerCount(rt::Event::ENTER_FRAME), before + 1);
    for (int i = 0; i < 10; ++i)
        ui.root().callLater([] {});
    EXPECT_EQ(rt::EventDispatcher::broadcastListenerCount(rt::Event::ENTER_FRAME), before + 1);
    ui.stepFrame();
    EXPECT_EQ(rt::EventDispatcher::broadcastListenerCount(rt::Event::ENTER_FRAME), before);
    EXPECT_FALSE(ui.stage().invalidated());
}

TEST_F(FlushTest, FocusRequestedRightAfterConstructionRunsAfterTheFirstValidations)
{
    auto a = probe(log, "a");
    a->setFocusEnabled(true);
    // Asked for before a has a parent or has been validated. The request waits, so the log shows
    // a.focus behind the three phases.
    a->setFocus();
    ui.root().addChild(a);
    ui.stepFrame();
    EXPECT_EQ(*log, phases("a") << "a.focus");
    EXPECT_EQ(ui.stage().focus(), a.get());
}

TEST(FlushBeforePlacement, CallsQueuedBeforePlacementRunAfterTheRootsLifecycle)
{
    std::shared_ptr<ProbeRoot> root;
    UiDriver::Options o;
    // Keeps the root off the stage until place() is called, which lets the test queue work on a
    // root that is not initialised yet.
    o.place = false;
    o.explicitSize = false;
    o.makeRoot = [&] { return root = rt::make<ProbeRoot>(); };
    UiDriver ui(o);
    Log log = root->log;
    auto child = probe(log, "c");
    root->addChild(child);                       // the root is not initialised: nothing runs
    root->callLater([&] { log->append("early"); });
    // A root that is not initialised keeps the call without requesting a flush, so the frame below
    // runs nothing.
    EXPECT_FALSE(root->callLaterPending());
    ui.stepFrame();
    EXPECT_TRUE(log->isEmpty());

    ui.place();
    // Three root phases, "early" and three phases of c make seven entries; the slices below need
    // them.
    ASSERT_GE(log->size(), 7);
    // The queued call comes between the root's phases and the child's, although the child was
    // added before the call was made.
    EXPECT_EQ(log->mid(0, 4), (QStringList{"root.commit", "root.measure", "root.layout", "early"}));
    EXPECT_EQ(log->mid(4), phases("c"));
    EXPECT_EQ(root->width(), 1024);
    EXPECT_EQ(root->height(), 769);
}

// --- sizes and the resize notice ---

TEST_F(FlushTest, ExplicitSizesDecideWhetherTheComponentMeasures)
{
    struct Case {
        double w, h;
        bool measures;
        double readW, readH;
    };
    // A component measures unless both sizes are set. With 100 by UNSET it still has to find its
    // height, and reads 100 by 40.
    const Case cases[] = {
        {ruvo::UIComponent::UNSET, ruvo::UIComponent::UNSET, true, 30, 40},
        {100, ruvo::UIComponent::UNSET, true, 100, 40},
        {ruvo::UIComponent::UNSET, 50, true, 30, 50},
        {100, 50, false, 100, 50},
    };
    for (const Case& c : cases) {
        auto a = probe(log, "a");
        a->measureWidth = 30;
        a->measureHeight = 40;
        a->setWidth(c.w);
        a->setHeight(c.h);
        ui.root().addChild(a);
        ui.stepFrame();
        EXPECT_EQ(a->measures, c.measures ? 1 : 0) << c.w << "x" << c.h;
        EXPECT_EQ(a->width(), c.readW);
        EXPECT_EQ(a->height(), c.readH);
        // The next case reuses the tag and the root, so the old probe leaves first.
        ui.root().removeChild(a.get());
    }
}

TEST_F(FlushTest, WritingUnsetWidthAgainQueuesSizeAndLayoutOnce)
{
    auto a = probe(log, "a");
    ui.root().addChild(a);
    ui.stepFrame();
    log->clear();
    // The width was unset already, yet writing it still asks for a measure and a layout. The
    // second write adds nothing, and no commit is involved.
    a->setWidth(ruvo::UIComponent::UNSET);
    a->setWidth(ruvo::UIComponent::UNSET);
    ui.stepFrame();
    EXPECT_EQ(*log, (QStringList{"a.measure", "a.layout"}));
}

TEST_F(FlushTest, ResizeNoticeIsSentOnlyWhileListened)
{
    auto a = probe(log, "a");
    ui.root().addChild(a);
    ui.stepFrame();

    int notices = 0;
    // Whether a notice is queued is decided at the time of the write, so a listener added
    // afterwards hears nothing of it.
    a->setWidth(80);   // nobody listens: nothing queued
    auto id = a->addEventListener(ruvo::UIEvent::RESIZE, [&](rt::Event& e) {
        ++notices;
        EXPECT_FALSE(e.bubbles());
        EXPECT_FALSE(e.cancelable());
    });
    ui.stepFrame();
    EXPECT_EQ(notices, 0);

    a->setWidth(90);
    ui.stepFrame();
    EXPECT_EQ(notices, 1);

    // A direct write of a stored size sends nothing.
    ruvo::internal::_width(*a) = 120;
    ruvo::internal::_measuredHeight(*a) = 7;
    ui.stepFrame();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(a->width(), 120);

    // Queued, then the listener goes: the entry runs and sends nothing.
    a->setHeight(5);
    // Listeners are checked again when the entry runs, so removing the last one in between means
    // no notice.
    a->removeEventListener(ruvo::UIEvent::RESIZE, id);
    ui.stepFrame();
    EXPECT_EQ(notices, 1);
}

TEST_F(FlushTest, ResizeChainToTheParentSettlesInOneFlush)
{
    auto child = probe(log, "child");
    auto parent = probe(log, "parent", {child});
    // The parent measures to its child's size and listens to it, as containers do.
    child->addEventListener(ruvo::UIEvent::RESIZE, [&](rt::Event&) { parent->invalidateSize(); });
    // Works out the parent from the child: 50 + 10 gives 60 and 20 + 10 gives 30.
    parent->onMeasure = [&](Probe& self) {
        self.setMeasuredWidth(child->width() + 10);
        self.setMeasuredHeight(child->height() + 10);
    };
    int parentNotices = 0;
    parent->addEventListener(ruvo::UIEvent::RESIZE, [&](rt::Event&) { ++parentNotices; });
    ui.root().addChild(parent);
    ui.stepFrame();
    // The child's notice makes the parent measure again, which queues the parent's own notice. All
    // of it lands in the flush already running, so one frame is enough.
    child->setWidth(50);
    child->setHeight(20);
    ui.stepFrame();
    EXPECT_EQ(parent->width(), 60);
    EXPECT_EQ(parent->height(), 30);
    EXPECT_GE(parentNotices, 1);
    EXPECT_EQ(ui.root().queuedCallCount(), 0);
}

TEST_F(FlushTest, RemoveAllChildGoesFromLastToFirstAndDetaches)
{
    auto a = probe(log, "a");
    auto b = probe(log, "b");
    auto c = probe(log, "c");
    auto p = probe(log, "p", {a, b, c});
    ui.root().addChild(p);
    ui.stepFrame();
    QStringList order;
    for (auto& k : {a, b, c})
        k->addEventListener(rt::Event::REMOVED, [&order, raw = k.get()](rt::Event& e) {
            // REMOVED bubbles, so a listener may also hear of descendants; the check lets through
            // the removal of the probe itself.
            if (e.target() == raw)
                order << raw->tag;
        });
    p->removeAllChild();
    // Removal starts at the end, which the reversed order records.
    EXPECT_EQ(order, (QStringList{"c", "b", "a"}));
    for (auto& k : {a, b, c})
        EXPECT_EQ(k->application(), nullptr);
    EXPECT_EQ(p->numChildren(), 0);
}

TEST_F(FlushTest, InitializeSendsItsEventsAroundCreateChildren)
{
    auto child = probe(log, "child");
    auto a = probe(log, "a", {child});
    QStringList events;
    // The text notes how many children exist when the event comes: none before createChildren, one
    // after it.
    a->addEventListener(ruvo::UIEvent::PREINITIALIZE,
                        [&](rt::Event&) { events << QString("pre:%1").arg(a->numChildren()); });
    a->addEventListener(ruvo::UIEvent::CREATION_COMPLETE,
                        [&](rt::Event&) { events << QString("complete:%1:%2").arg(a->numChildren()).arg(a->commits); });
    ui.root().addChild(a);
    // Checked without a frame: adding to the root initialises the component at once, while its
    // first commit is still to come, hence the 0 at the end.
    EXPECT_EQ(events, (QStringList{"pre:0", "complete:1:0"}));
    EXPECT_TRUE(a->initialized());
    // A second call does nothing, so no event is sent twice.
    a->initialize();
    EXPECT_EQ(events.size(), 2);
}

} // namespace
