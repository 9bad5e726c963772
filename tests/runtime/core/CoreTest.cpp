/*
 * Checks trace output, the application descriptor, platform facts and image loading. Trace
 * settings and the current descriptor outlive a single test, so the tests that change them call
 * resetTrace() or AppDescriptor::reset() before they end. The loader tests share a fixture holding
 * a test clock and a small PNG on disk. A load returns a handle at once, and its result or error
 * arrives when the clock is advanced.
 */
#include "runtime/core/AppDescriptor.h"
#include "runtime/core/System.h"
#include "runtime/core/Trace.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageLoader.h"
#include "runtime/time/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

TEST(Trace, CaptureJoinsArgumentsAndRestoresTheSink)
{
    // The capture is laid over this sink: while cap lives, lines go to it alone, and its
    // destructor puts the lambda back. So outer receives "after" but not the Juggler line.
    QStringList outer;
    setTraceSink([&](const QString& l) { outer << l; });
    {
        TraceCapture cap;
        trace("[Juggler]", "Start", 3, 2.5, true);
        EXPECT_EQ(cap.lines(), QStringList({"[Juggler] Start 3 2.5 true"}));
    }
    trace("after");
    EXPECT_EQ(outer, QStringList({"after"}));
    setTraceEnabled(false);
    trace("dropped");
    EXPECT_EQ(outer.size(), 1);
    resetTrace();
    EXPECT_TRUE(traceEnabled());
}

TEST(AppDescriptor, BothBuildsHaveTheirIdAndAVersion)
{
    for (const char* id : {"com.zarvelle.noltforpc", "com.zarvelle.noltfortouch"}) {
        const AppDescriptor d = AppDescriptor::forId(id);
        EXPECT_EQ(d.id, id);
        EXPECT_EQ(d.versionNumber, "1.0.0");
        EXPECT_FALSE(d.versionLabel.isEmpty());
        EXPECT_FALSE(d.label.isEmpty());
    }
    AppDescriptor::setCurrent("com.zarvelle.noltfortouch");
    EXPECT_EQ(AppDescriptor::current().id, "com.zarvelle.noltfortouch");
    AppDescriptor::reset();
    EXPECT_EQ(AppDescriptor::current().id, "com.zarvelle.noltforpc");
}

TEST(System, FactsForTheTraceAndThePlatformChecks)
{
    EXPECT_GT(System::totalMemory(), 1024u * 1024u);
    EXPECT_GT(System::totalMemory() + System::freeMemory(), System::totalMemory());
    EXPECT_EQ(Capabilities::playerType(), "Desktop");
    const QString v = Capabilities::version();
    EXPECT_FALSE(v.contains("AND") || v.contains("IOS") || v.contains("QNX"));
    EXPECT_TRUE(Capabilities::os().contains("Linux"));
    EXPECT_GT(Capabilities::screenDPI(), 0);
}

struct Loader : ::testing::Test {
    // The loader is never handed this clock, yet advancing it delivers the loads, so it has to
    // exist before the first one.
    TestClock clock;
    QTemporaryDir dir;
    QString png;
    void SetUp() override
    {
        QImage img(3, 2, QImage::Format_ARGB32);
        img.fill(qRgba(0, 0, 255, 255));
        png = dir.filePath("blue.png");
        ASSERT_TRUE(img.save(png, "PNG"));
    }
};

TEST_F(Loader, LoadsAFileLaterNotInsideTheCall)
{
    std::shared_ptr<BitmapData> got;
    auto handle = ImageLoader::load(png, [&](std::shared_ptr<BitmapData> b) { got = std::move(b); });
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(handle->pending());
    // Advancing by 0 moves no time but still runs work that is already due.
    clock.advance(0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width(), 3);
    EXPECT_EQ(got->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_FALSE(handle->pending());
    EXPECT_EQ(ImageLoader::pendingCount(), 0);
}

TEST_F(Loader, CancelledLoadNeverCallsBack)
{
    bool called = false;
    // Both callbacks set the same flag, so a cancelled load may report neither success nor
    // failure.
    auto handle = ImageLoader::load(png, [&](auto) { called = true; }, [&](const QString&) { called = true; });
    handle->cancel();
    clock.advance(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(ImageLoader::pendingCount(), 0);
}

TEST_F(Loader, FailuresReportAnError)
{
    QStringList errors;
    auto fail = [&](const QString& e) { errors << e; };
    // The returned handles are dropped here, and the errors must arrive all the same: letting go
    // of a handle is not a cancel.
    ImageLoader::load(dir.filePath("missing.png"), [](auto) {}, fail);
    ImageLoader::load("ftp://example.com/x.png", [](auto) {}, fail);
    ImageLoader::loadBytes("not a png", [](auto) {}, fail);
    clock.advance(0);
    EXPECT_EQ(errors.size(), 3);
}

} // namespace
