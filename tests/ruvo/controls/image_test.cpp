// Image: sources, URL loads with the shared cache, late loads, fill modes and the nine-slice.
#include "ControlsFixture.h"

#include <QImage>
#include <QTemporaryDir>

#include "ruvo/component/Image.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageLoader.h"

namespace ctl {
namespace {

using namespace ruvo;

// Each check here gives an image control a bitmap, a cache key or a file path, lets frames run,
// and compares the control's size, bitmap and pixels on the stage. Solid pictures, built in memory
// or written as PNG files, make the expected colours plain numbers. A bitmap that is in memory or
// already cached shows after one flush, while a file needs settle() before its result is read. The
// loader's pending count tells shared reads from separate ones, and loadCount tells a cache hit
// from a load.
std::shared_ptr<rt::BitmapData> solid(int w, int h, quint32 rgb)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // fromRgb ignores the alpha bits and makes the colour opaque, so 0xFF0000 is stored as
    // 0xFFFF0000.
    img.fill(QColor::fromRgb(rgb));
    return rt::BitmapData::fromImage(img);
}

class ImageTest : public ControlsTest {
protected:
    QString writePng(const QString& name, int w, int h, quint32 rgb)
    {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(QColor::fromRgb(rgb));
        const QString path = dir.filePath(name);
        // A failed save is recorded but does not stop the test; the path is returned either way.
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    std::shared_ptr<Image> image(double x = 0, double y = 0)
    {
        auto i = rt::make<Image>();
        i->setX(x);
        i->setY(y);
        return add(i);
    }
    // A load outlives the flush that starts it, as the late-load test shows, so five rounds give
    // it room to end and the image to take the result.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            flush();
    }
    // Takes a point in the component's own coordinates and reads the composed stage there, so
    // anything lying over the component would be read instead.
    quint32 px(const UIComponent& c, double x, double y)
    {
        const QPointF p = at(c, x, y);
        return ui.pixel(int(p.x()), int(p.y()));
    }
    // Each test gets its own fixture and so its own directory. The red.png of one test therefore
    // has another path, and another cache key, than the red.png of the next.
    QTemporaryDir dir;
};

TEST_F(ImageTest, UrlLoadsOnceAndSharesTheCachedBitmap)
{
    const QString red = writePng("red.png", 40, 30, 0xFF0000);
    auto a = image();
    a->setSource(red);
    // Setting the same source twice before a frame runs must still give one load.
    a->setSource(red);
    settle();
    EXPECT_EQ(a->loadCount(), 1);
    ASSERT_TRUE(a->bitmapdata());
    // No size was set, so the image takes that of the bitmap.
    EXPECT_DOUBLE_EQ(a->width(), 40);
    EXPECT_DOUBLE_EQ(a->height(), 30);
    EXPECT_EQ(px(*a, 20, 15), 0xFF0000u);

    auto b = image(100, 0);
    b->setSource(red);
    flush();
    // The picture came from the cache, so this image never loaded, and both hold the very same
    // bitmap object.
    EXPECT_EQ(b->loadCount(), 0);
    EXPECT_EQ(b->bitmapdata(), a->bitmapdata());
}

TEST_F(ImageTest, WithoutTheCacheOrBeforeTheFirstLoadEndsEachImageLoads)
{
    const QString red = writePng("red.png", 4, 4, 0xFF0000);
    auto a = image();
    auto b = image();
    a->setSource(red);
    b->setSource(red);
    settle();
    // Nothing was cached when the two asked, so each counts a load of its own, 1 + 1, even where
    // the read behind it is shared.
    EXPECT_EQ(a->loadCount() + b->loadCount(), 2);

    RuvoUI::useImageCache = false;
    auto c = image();
    c->setSource(red);
    // The path was loaded before, yet with the cache off it is loaded again.
    settle();
    EXPECT_EQ(c->loadCount(), 1);
}

TEST_F(ImageTest, ImagesAskingForOnePictureWhileItLoadsShareOneReadAndDecode)
{
    const QString red = writePng("shared.png", 6, 4, 0xFF0000);
    auto a = image();
    auto b = image(10, 0);
    auto c = image(20, 0);
    // Later counts are taken relative to this one, so loads already pending do not disturb them.
    const int before = rt::ImageLoader::pendingCount();
    for (const auto& i : {a, b, c})
        i->setSource(red);
    for (const auto& i : {a, b, c})
        i->validateNow(); // the three ask for the picture before it is read
    EXPECT_EQ(rt::ImageLoader::pendingCount() - before, 1);
    // one that goes away meanwhile leaves the others their picture
    app->removeChild(c.get());
    // The test's own pointer would keep the image alive after removeChild, so it is dropped too
    // while the read is pending.
    c.reset();
    settle();
    EXPECT_EQ(rt::ImageLoader::pendingCount(), before);
    ASSERT_TRUE(a->bitmapdata());
    EXPECT_EQ(b->bitmapdata(), a->bitmapdata());
    EXPECT_EQ(a->loadCount(), 1);
    EXPECT_EQ(b->loadCount(), 1);
    EXPECT_EQ(px(*a, 3, 2), 0xFF0000u);
    EXPECT_EQ(px(*b, 3, 2), 0xFF0000u);

    // both ask for one picture; the loads in flight then, settled after
    const auto askBoth = [&](const QString& url) {
        for (const auto& i : {a, b}) {
            i->setSource(url);
            i->validateNow();
        }
        // Counted before settle(), because finished loads leave the pending count.
        const int loads = rt::ImageLoader::pendingCount() - before;
        settle();
        return loads;
    };
    // a picture that does not load leaves every image asking for it blank
    EXPECT_EQ(askBoth(dir.filePath("missing-shared.png")), 1);
    // Both images still showed shared.png, so the failed load must clear the old bitmap as well.
    EXPECT_FALSE(a->bitmapdata());
    EXPECT_FALSE(b->bitmapdata());

    // without the cache each image reads its own
    RuvoUI::useImageCache = false;
    EXPECT_EQ(askBoth(writePng("own.png", 4, 4, 0x0000FF)), 2);
    ASSERT_TRUE(a->bitmapdata());
    ASSERT_TRUE(b->bitmapdata());
    EXPECT_NE(a->bitmapdata(), b->bitmapdata());
}

TEST_F(ImageTest, ALateLoadNeverBringsBackTheOldPicture)
{
    const QString slow = writePng("slow.png", 10, 10, 0xFF0000);
    // This key names no file; the source can only be answered from the cache.
    CacheManager::setBitmapdata("cached-blue", solid(10, 10, 0x0000FF));
    auto img = image();
    img->setSource(slow);
    flush(); // the load of slow.png starts
    img->setSource(QStringLiteral("cached-blue"));
    settle(); // the blue bitmap shows at once; the red load ends afterwards
    ASSERT_TRUE(img->bitmapdata());
    EXPECT_EQ(img->bitmapdata()->getPixel(0, 0), 0x0000FFu);
    EXPECT_EQ(px(*img, 5, 5), 0x0000FFu);
    // Its bitmap still went to the cache under its own address.
    EXPECT_TRUE(CacheManager::getBitmapdata(slow));
}

TEST_F(ImageTest, FailureAndEmptySourceLeaveTheImageBlank)
{
    // The trace line checked below is expected with debugging on, and the capture has to exist
    // before the load fails.
    RuvoUI::useDebug = true;
    rt::TraceCapture trace;
    auto img = image();
    img->setSource(solid(8, 8, 0x00FF00));
    flush();
    EXPECT_DOUBLE_EQ(img->width(), 8);
    int resizes = 0;
    // Added after the image has reached 8 x 8, so only the change from 8 to 0 is counted.
    img->addEventListener(UIEvent::RESIZE, [&](rt::Event&) { ++resizes; });
    img->setSource(dir.filePath("missing.png"));
    settle();
    EXPECT_FALSE(img->bitmapdata());
    EXPECT_DOUBLE_EQ(img->width(), 0);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(trace.contains("[" + img->name() + "]"));
    EXPECT_FALSE(CacheManager::getBitmapdata(dir.filePath("missing.png")));

    // Filled again first, so that the blank result below cannot be left over from the failed load.
    img->setSource(solid(8, 8, 0x00FF00));
    flush();
    img->setSource(QString(""));
    flush();
    EXPECT_FALSE(img->bitmapdata());
    EXPECT_DOUBLE_EQ(img->height(), 0);
}

TEST_F(ImageTest, FillModes)
{
    auto clip = image(0, 0);
    clip->setFillMode("clip");
    clip->setWidth(100);
    clip->setHeight(10);
    clip->setSource(solid(40, 30, 0xFF0000));
    settle();
    EXPECT_EQ(px(*clip, 39, 5), 0xFF0000u);
    EXPECT_EQ(px(*clip, 45, 5), 0xFFFFFFu); // beyond the bitmap: the stage shows

    // With no fill mode set the 10 x 10 bitmap is stretched over 100 x 60, which puts green near
    // the far corner.
    auto scale = image(200, 0);
    scale->setWidth(100);
    scale->setHeight(60);
    scale->setSource(solid(10, 10, 0x00FF00));
    settle();
    EXPECT_EQ(px(*scale, 95, 55), 0x00FF00u);

    // Tiling a two-coloured bitmap repeats it.
    QImage two(2, 1, QImage::Format_ARGB32);
    two.setPixel(0, 0, 0xFFFF0000);
    two.setPixel(1, 0, 0xFF0000FF);
    auto repeat = image(400, 0);
    repeat->setFillMode("repeat");
    repeat->setWidth(10);
    repeat->setHeight(4);
    repeat->setSource(rt::BitmapData::fromImage(two));
    settle();
    // The bitmap is two pixels wide, so even columns are red and odd ones blue: 6 % 2 = 0, 7 % 2 =
    // 1.
    EXPECT_EQ(px(*repeat, 6, 2), 0xFF0000u);
    EXPECT_EQ(px(*repeat, 7, 2), 0x0000FFu);
}

TEST_F(ImageTest, NineSliceKeepsCornersAndStretchesEdgesAndCentre)
{
    // 30 x 30: corners red, edges green, centre blue, borders 10.
    QImage img(30, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Outer in both directions is a corner, in one an edge, in neither the centre.
            const bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
            img.setPixel(x, y, ex && ey ? 0xFFFF0000 : (ex || ey ? 0xFF00FF00 : 0xFF0000FF));
        }
    auto nine = image(10, 10);
    nine->setWidth(100);
    nine->setHeight(50);
    nine->setScaleGrid(std::vector<double>{10, 10, 10, 10});
    nine->setSource(rt::BitmapData::fromImage(img));
    settle();
    struct Probe { double x, y; quint32 rgb; };
    // At 100 x 50 the centre covers x 10 to 90 and y 10 to 40. Stretching the whole bitmap would
    // make the corners about 33 x 17, so (12, 12) and (88, 38) would turn red; they tell the two
    // apart.
    const Probe probes[] = {
        {5, 5, 0xFF0000}, {95, 45, 0xFF0000}, {95, 5, 0xFF0000}, {5, 45, 0xFF0000},
        {50, 5, 0x00FF00}, {50, 45, 0x00FF00}, {5, 25, 0x00FF00}, {95, 25, 0x00FF00},
        {12, 12, 0x0000FF}, {50, 25, 0x0000FF}, {88, 38, 0x0000FF},
    };
    for (const auto& p : probes)
        EXPECT_EQ(px(*nine, p.x, p.y), p.rgb) << p.x << "," << p.y;
}

} // namespace
} // namespace ctl
