// Names, traces, density, platform facts, the bitmap cache, and the root's
// own behaviour (measuring, child forwarding, stage handling).
#include "Box.h"
#include "Probe.h"
#include "support/UiDriver.h"

#include "ruvo/core/ApplicationContent.h"
#include "ruvo/core/Internal.h"
#include "ruvo/core/popup/ApplicationPopUp.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ToolkitState.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/CacheManager.h"
#include "ruvo/manager/PopUpManager.h"
#include "ruvo/util/DPIUtil.h"
#include "ruvo/util/NameUtil.h"
#include "ruvo/util/Platform.h"
#include "runtime/core/Trace.h"
#include "runtime/display/BitmapData.h"

#include <QImage>
#include <gtest/gtest.h>

namespace ruvotest {
class Button : public ruvo::UIComponent {};
// Ends in a digit on purpose, for the naming rule tested below.
class DropDownListPanel4 : public ruvo::UIComponent {};
} // namespace ruvotest

using namespace ruvotest;
using testsupport::UiDriver;

namespace {

// The debug switches, the instance counter and the platform facts are global. They are reset
// before a test, against what earlier tests left, and after it, for those that follow.
class ToolkitState : public ::testing::Test {
protected:
    void SetUp() override { ruvo::resetToolkitState(); }
    void TearDown() override { ruvo::resetToolkitState(); }
};

TEST_F(ToolkitState, ComponentsAreNamedAfterTheirClassAndTheSharedCounter)
{
    auto first = rt::make<Button>();
    EXPECT_EQ(first->name(), "Button1");
    // These take numbers 2 to 11. One counter serves all classes, so the next component is number
    // 12 although it is the first of its class.
    for (int i = 0; i < 10; ++i)
        rt::make<ruvo::UIComponent>();
    auto twelfth = rt::make<DropDownListPanel4>();
    // A class name that ends in a digit gets an underscore before the number; without it the name
    // would read as panel 412.
    EXPECT_EQ(twelfth->name(), "DropDownListPanel4_12");
    EXPECT_EQ(ruvo::RuvoUI::instanceCounter(), 12);
    // A null component gives a null string and uses up no number, as the unchanged counter shows.
    EXPECT_TRUE(ruvo::NameUtil::createUniqueName<ruvo::UIComponent>(nullptr).isNull());
    EXPECT_EQ(ruvo::RuvoUI::instanceCounter(), 12);
    EXPECT_EQ(ruvo::NameUtil::getUnqualifiedClassName(QStringLiteral("com.zarvelle.view::OrderView")),
              "OrderView");
    EXPECT_EQ(ruvo::NameUtil::getUnqualifiedClassName(first.get()), "Button");
}

TEST_F(ToolkitState, NamePathsStopBelowTheStage)
{
    auto p = rt::make<ruvo::UIComponent>();
    auto q = rt::make<Button>();
    p->addChild(q);
    // Off the stage the path starts at the topmost ancestor.
    EXPECT_EQ(q->toString(), p->name() + "." + q->name());

    UiDriver ui;
    ui.root().addChild(p);
    // The root passes added children on to its content layer, so the grandparent is that layer and
    // not the root.
    auto* content = q->parent()->parent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(q->toString(), content->name() + "." + p->name() + "." + q->name());
    // The root itself adds nothing to a path, which is why the path above begins with the content
    // layer.
    EXPECT_TRUE(ui.root().toString().isEmpty());
}

TEST_F(ToolkitState, DebugTraceFormatAndSwitch)
{
    rt::TraceCapture trace;
    ruvo::debug("hidden", 1);
    EXPECT_TRUE(trace.lines().isEmpty());
    ruvo::RuvoUI::useDebug = true;
    ruvo::debug(QStringLiteral("x"), 1, 2.5, true);
    // A call without arguments writes an empty line, without the prefix. It still counts as a
    // line, hence 2.
    ruvo::debug();
    ASSERT_EQ(trace.lines().size(), 2);
    EXPECT_EQ(trace.lines()[0], "[ruvoui3.0.6][Debug] x,1,2.5,true");
    EXPECT_EQ(trace.lines()[1], "");
}

TEST_F(ToolkitState, MonitorTraceReportsEachFlush)
{
    UiDriver ui;
    ruvo::RuvoUI::useMonitor = true;
    rt::TraceCapture trace;
    // An empty call is enough to give the next frame something to flush.
    ui.root().callLater([] {});
    ui.stepFrame();
    bool found = false;
    // Time, instance count and memory differ from run to run, so just the fixed parts of the line
    // are matched.
    for (const QString& l : trace.lines())
        found = found || (l.startsWith("[ruvoui3.0.6][Monitor]: [RendererTime:") && l.contains("[TotalInstanceNum:") &&
                          l.contains("KB] [FreeMemory:"));
    EXPECT_TRUE(found) << trace.lines().join("\n").toStdString();
}

TEST(DPIUtilTest, DensityClasses)
{
    // The limit lies midway between two neighbouring classes and belongs to the lower one: (120 +
    // 160) / 2 = 140 still gives 120, and 141 gives 160.
    const std::pair<double, int> table[] = {{72, 120},  {140, 120}, {141, 160}, {200, 160}, {201, 240},
                                            {280, 240}, {400, 320}, {401, 480}, {560, 480}, {561, 640}};
    for (auto [dpi, cls] : table)
        EXPECT_EQ(ruvo::DPIUtil::getDPI(dpi), cls) << dpi;
    // The second density is put into its class before dividing by the first: 150 becomes 160, so
    // the scale is exactly 1 and not 0.9375.
    EXPECT_EQ(ruvo::DPIUtil::getDPIScale(160, 150), 1);
    EXPECT_EQ(ruvo::DPIUtil::getDPIScale(160, 320), 2);
    EXPECT_EQ(ruvo::DPIUtil::getDPIScale(320, 160), 0.5);
}

TEST_F(ToolkitState, PlatformFactsFromTheRuntimeStrings)
{
    struct Case {
        const char *version, *os;
        bool android, ios, desktop, windows, ipad;
        const char* osVersion;
    };
    // "Linux" stands in both the desktop and the Android row, so the prefix of the version string
    // has to decide between them. The tablet is recognised from the device name at the end of the
    // system string, which must not get into the system version.
    const Case cases[] = {
        {"LNX 1,0,0,0", "Linux 6.1.0", false, false, true, false, false, "6.1.0"},
        {"WIN 32,0,0", "Windows 10", false, false, true, true, false, "10"},
        {"AND 32,0,0", "Linux 4.4", true, false, false, false, false, ""},
        {"IOS 32,0,0", "iPhone OS 16.1.2 iPad4,1", false, true, false, false, true, "16.1.2"},
    };
    for (const Case& c : cases) {
        ruvo::Platform::overrideFacts(c.version, c.os, "Desktop");
        EXPECT_EQ(ruvo::Platform::isAndroid(), c.android) << c.os;
        EXPECT_EQ(ruvo::Platform::isIOS(), c.ios) << c.os;
        EXPECT_EQ(ruvo::Platform::isDesktop(), c.desktop) << c.os;
        EXPECT_EQ(ruvo::Platform::isWindows(), c.windows) << c.os;
        EXPECT_EQ(ruvo::Platform::isIPad(), c.ipad) << c.os;
        EXPECT_EQ(ruvo::Platform::osVersion(), c.osVersion) << c.os;
        EXPECT_FALSE(ruvo::Platform::isBrowser());
    }
    // Drops the overrides; the last check then runs on the facts of the machine running the test.
    ruvo::Platform::reset();
    EXPECT_TRUE(ruvo::Platform::isDesktop());
}

TEST_F(ToolkitState, BitmapCacheReplacesByExactName)
{
    ruvo::RuvoUI::useDebug = true;
    rt::TraceCapture trace;
    QImage one(1, 1, QImage::Format_ARGB32), two(2, 2, QImage::Format_ARGB32);
    auto b1 = rt::BitmapData::fromImage(one);
    auto b2 = rt::BitmapData::fromImage(two);
    EXPECT_EQ(ruvo::CacheManager::getBitmapdata("assets/a.png"), nullptr);
    // A miss is not traced.
    EXPECT_TRUE(trace.lines().isEmpty());
    ruvo::CacheManager::setBitmapdata("assets/a.png", b1);
    ruvo::CacheManager::setBitmapdata("assets/b.png", b1);
    ruvo::CacheManager::setBitmapdata("assets/a.png", b2);
    // Storing under a name already in use replaces the bitmap, so three calls leave two entries.
    EXPECT_EQ(ruvo::CacheManager::bitmapdataCaches().size(), 2u);
    EXPECT_EQ(ruvo::CacheManager::getBitmapdata("assets/a.png"), b2);
    EXPECT_EQ(ruvo::CacheManager::getBitmapdata("assets/A.png"), nullptr);
    // Three stores and the one hit. Neither the early miss nor the lookup with a capital A, which
    // fails because names are case-sensitive, adds a line.
    EXPECT_EQ(trace.lines(), (QStringList{"[ruvoui3.0.6][Debug] [CacheManager] Set Cache: assets/a.png",
                                          "[ruvoui3.0.6][Debug] [CacheManager] Set Cache: assets/b.png",
                                          "[ruvoui3.0.6][Debug] [CacheManager] Set Cache: assets/a.png",
                                          "[ruvoui3.0.6][Debug] [CacheManager] Get Cache: assets/a.png"}));
}

// --- the root ---

TEST(ApplicationTest, MeasuresAgainstTheStageAndFollowsItsResizes)
{
    UiDriver::Options o;
    o.stageWidth = 800;
    o.stageHeight = 600;
    // Without an explicit size the root takes that of the stage: at once when placed, and again in
    // the frame after a resize. The pop-up layer has to follow, or modal backgrounds would not
    // cover the window.
    o.explicitSize = false;
    UiDriver ui(o);
    EXPECT_EQ(ui.root().width(), 800);
    EXPECT_EQ(ui.root().height(), 600);
    EXPECT_EQ(ui.stage().frameRate(), 24);
    EXPECT_EQ(ui.stage().scaleMode(), "noScale");
    EXPECT_EQ(ui.stage().align(), "TL");
    auto& layer = ruvo::internal::applicationPopUp(ui.root());
    EXPECT_EQ(layer.width(), 800);

    ui.stage().setStageSize(900, 700);
    ui.stepFrame();
    EXPECT_EQ(ui.root().width(), 900);
    EXPECT_EQ(ui.root().height(), 700);
    EXPECT_EQ(layer.height(), 700);
}

TEST(ApplicationTest, ExplicitSizeDoesNotFollowTheStage)
{
    UiDriver ui;
    ui.stage().setStageSize(1200, 900);
    // Gives a root that wrongly follows the stage the frame it would need to show it.
    ui.stepFrame();
    EXPECT_EQ(ui.root().width(), 1024);
    EXPECT_EQ(ui.root().height(), 769);
    EXPECT_EQ(ruvo::internal::applicationPopUp(ui.root()).width(), 1024);
}

TEST(ApplicationTest, MeasuresInDensityIndependentPixelsOffTheDesktop)
{
    // This test does not use the fixture above, so it clears the global state itself.
    ruvo::resetToolkitState();
    ruvo::Platform::overrideFacts("AND 32,0,0", "Linux 4.4", "Desktop");
    UiDriver::Options o;
    o.explicitSize = false;
    std::shared_ptr<ruvo::Application> root;
    o.makeRoot = [&] {
        // The facts must be in place before the root is made, and the driver's reset has already
        // undone the ones set above.
        ruvo::Platform::overrideFacts("AND 32,0,0", "Linux 4.4", "Desktop");   // the driver resets first
        return root = rt::make<ruvo::Application>();
    };
    UiDriver ui(o);
    const double scale = ruvo::DPIUtil::getDPIScale(160, ruvo::DPIUtil::getRuntimeDPI(&ui.stage()));
    // Width times scale must fill the stage again. At a scale of 2 the root would be 512 wide and
    // drawn at twice that size, which covers the 1024 pixels.
    EXPECT_DOUBLE_EQ(ui.root().width(), 1024 / scale);
    EXPECT_DOUBLE_EQ(ui.root().scaleX(), scale);
}

TEST(ApplicationTest, ChildOperationsGoToTheContentLayerBelowThePopUps)
{
    UiDriver ui;
    auto a = Box::make(0, 0, 1024, 769, 0x00FF00);
    auto b = Box::make(0, 0, 10, 10, 0x0000FF);
    auto dialog = Box::make(0, 0, 50, 50, 0xFF0000);
    // Shown before any content exists, so the drawing order checked below cannot come from the
    // order of the calls.
    ruvo::PopUpManager::addPopUp(dialog);
    ui.root().addChild(a);
    ui.root().addChildAt(b, 0);
    ui.stepFrame();
    EXPECT_EQ(ui.root().numChildren(), 2);
    EXPECT_EQ(ui.root().getChildAt(0), b);
    // Inserting the second box at 0 moved the first to 1: indexes count within the content layer.
    EXPECT_EQ(ui.root().getChildIndex(a.get()), 1);
    EXPECT_EQ(ui.root().getChildByName(a->name()), a);
    ASSERT_NE(dynamic_cast<ruvo::ApplicationContent*>(a->parent()), nullptr);
    EXPECT_EQ(ui.pixel(25, 25), 0xFF0000u);   // the pop-up is drawn above content added later
    // Not the same 2 as above: these are the root's real children, the content layer and the
    // pop-up layer, while numChildren counts the two boxes.
    EXPECT_EQ(ui.root().children().size(), 2u);

    ui.root().removeChild(b.get());
    EXPECT_EQ(ui.root().numChildren(), 1);
    ui.root().removeAllChild();
    EXPECT_EQ(ui.root().numChildren(), 0);
    EXPECT_EQ(a->application(), nullptr);
}

TEST(ApplicationTest, OffTheStageCallsWaitAndRunAfterPlacementAgain)
{
    UiDriver ui;
    auto log = std::make_shared<QStringList>();
    auto a = probe(log, "a");
    ui.root().addChild(a);
    ui.stepFrame();
    // Drops the entries of the first validation, so that the final comparison sees just what was
    // asked for off the stage.
    log->clear();
    // Keeps the root alive while it is off the stage, whoever else owns it.
    auto keepRoot = ui.rootPtr();
    ui.stage().removeChild(keepRoot.get());
    EXPECT_EQ(a->application(), nullptr);
    a->invalidateProperties();
    ui.root().callLater([&] { log->append("root-call"); });
    // Frames pass and nothing runs, yet nothing is lost: the requests stay queued.
    ui.stepFrames(2);
    EXPECT_TRUE(log->isEmpty());

    ui.place();
    // No frame is stepped in between, so placement itself runs the queue. The root's call comes
    // first although the invalidation was made earlier, and since just the properties were
    // invalidated, no measure or layout follows.
    EXPECT_EQ(*log, (QStringList{"root-call", "a.commit"}));
}

} // namespace

namespace {

TEST(UIEventTest, CloneKeepsTypeAndFlagsButNotThePayload)
{
    ruvo::UIEvent e(ruvo::UIEvent::SELECTED, true, true);
    e.detail = 4;
    e.newIndex = 3;
    e.oldIndex = 1;
    // The cast checks that the copy is again a UIEvent and not a plain base event.
    auto copy = std::dynamic_pointer_cast<ruvo::UIEvent>(e.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "ui_selected");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    // The payload is back at its defaults, so code that passes on a clone has to fill in the
    // detail, indexes and renderer again.
    EXPECT_EQ(copy->detail, 0);
    EXPECT_EQ(copy->newIndex, 0);
    EXPECT_EQ(copy->oldIndex, 0);
    EXPECT_EQ(copy->renderer, nullptr);
}

} // namespace
