/*
 * Renders small scenes to an image and compares single pixels, which ties node geometry, fills,
 * clipping, tint and text to what is really drawn. Tests build nodes, add them to a 200 by 100
 * stage and call renderToImage(), which draws the tree as it stands at that moment, so a change
 * needs a new call. Flat opaque colours are compared exactly and blended ones with a small
 * tolerance. The last test also draws through a painter supplied by the caller and expects the
 * same picture.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace rt;

namespace {

std::shared_ptr<Sprite> rect(double x, double y, double w, double h, quint32 rgb, double alpha = 1)
{
    auto s = make<Sprite>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Masks off the alpha byte, so expected colours can be written as plain RGB. It cannot tell a
// clear pixel from a black one.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Takes the largest gap over red, green and blue, so a limit of 2 lets every channel be off by
// rounding but none by more.
int channelDiff(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

struct Render : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
};

TEST_F(Render, RectAppearsAtItsPosition)
{
    stage->addChild(rect(10, 20, 30, 40, 0xFF0000));
    const QImage img = stage->renderToImage();
    ASSERT_EQ(img.size(), QSize(200, 100));
    EXPECT_EQ(at(img, 10, 20), 0xFF0000u);
    // The far edges are exclusive: 10 + 30 = 40 and 20 + 40 = 60, so (39, 59) is the last red
    // pixel and x = 40 or y = 60 is background.
    EXPECT_EQ(at(img, 39, 59), 0xFF0000u);
    EXPECT_EQ(at(img, 40, 20), 0xFFFFFFu);
    EXPECT_EQ(at(img, 9, 30), 0xFFFFFFu);
    EXPECT_EQ(at(img, 20, 60), 0xFFFFFFu);
}

TEST_F(Render, ChildrenDrawInIndexOrderAndMoveWithTheirParent)
{
    auto parent = rect(50, 0, 40, 40, 0x00FF00);
    parent->addChild(rect(10, 10, 10, 10, 0x0000FF));
    stage->addChild(parent);
    stage->addChild(rect(0, 0, 55, 15, 0xFF0000));   // on top, overlapping the parent's corner
    const QImage img = stage->renderToImage();
    // The child is at 50 + 10 = 60, so blue covers x from 60 to 69. (52, 5) lies in both the
    // parent and the later red sibling, and the later one wins.
    EXPECT_EQ(at(img, 65, 17), 0x0000FFu);
    EXPECT_EQ(at(img, 52, 5), 0xFF0000u);
    EXPECT_EQ(at(img, 80, 30), 0x00FF00u);
}

TEST_F(Render, AlphaBlendsAndInvisibleNodesAreNotDrawn)
{
    auto half = rect(0, 0, 50, 50, 0x000000);
    half->setAlpha(0.5);
    stage->addChild(half);
    auto hidden = rect(100, 0, 50, 50, 0x000000);
    hidden->setVisible(false);
    stage->addChild(hidden);
    const QImage img = stage->renderToImage();
    // Half black over the white background is 127.5 a channel, which may round either way.
    EXPECT_LE(channelDiff(at(img, 25, 25), qRgb(128, 128, 128)), 2);
    EXPECT_EQ(at(img, 120, 25), 0xFFFFFFu);
}

TEST_F(Render, ZeroAlphaFillDrawsNothing)
{
    // Such a fill paints nothing, although the pointer tests rely on it still being hit.
    stage->addChild(rect(0, 0, 50, 50, 0x000000, 0));
    EXPECT_EQ(at(stage->renderToImage(), 25, 25), 0xFFFFFFu);
}

TEST_F(Render, TintGivesEveryPixelTheColourKeepingItsOpacity)
{
    auto icon = make<Sprite>();
    icon->graphics().beginFill(0xFF0000);
    icon->graphics().drawRect(0, 0, 20, 20);
    icon->graphics().beginFill(0x00FF00, 0.5);
    icon->graphics().drawRect(20, 0, 20, 20);
    // The tint replaces the colours of both fills but not their alpha, so the red and the green
    // square differ only in opacity afterwards. Passing std::nullopt brings the drawn colours
    // back.
    icon->setTint(0x307AFB);
    stage->addChild(icon);
    QImage img = stage->renderToImage();
    EXPECT_EQ(at(img, 10, 10), 0x307AFBu);
    // Half-opaque pixel: half the tint over white.
    EXPECT_LE(channelDiff(at(img, 30, 10), qRgb((0x30 + 255) / 2, (0x7A + 255) / 2, (0xFB + 255) / 2)), 2);
    EXPECT_EQ(at(img, 50, 10), 0xFFFFFFu);
    icon->setTint(std::nullopt);
    img = stage->renderToImage();
    EXPECT_EQ(at(img, 10, 10), 0xFF0000u);
}

TEST_F(Render, ScrollRectClipsAndScrollsContent)
{
    auto view = make<Sprite>();
    view->setX(100);
    view->setY(10);
    view->setScrollRect(QRectF(0, 0, 40, 40));
    auto content = make<Shape>();
    content->graphics().beginFill(0xFF0000);
    content->graphics().drawRect(0, 0, 40, 40);
    content->graphics().beginFill(0x0000FF);
    content->graphics().drawRect(40, 0, 40, 40);
    view->addChild(content);
    stage->addChild(view);
    QImage img = stage->renderToImage();
    // The window shows stage x from 100 to 139. Stage x = 120 is content x = 20, which is red;
    // once scrolled by 40 it is content x = 60, which is blue.
    EXPECT_EQ(at(img, 120, 30), 0xFF0000u);
    EXPECT_EQ(at(img, 150, 30), 0xFFFFFFu);   // clipped away
    view->setScrollRect(QRectF(40, 0, 40, 40));
    img = stage->renderToImage();
    EXPECT_EQ(at(img, 120, 30), 0x0000FFu);
    EXPECT_EQ(at(img, 150, 30), 0xFFFFFFu);
    // The width is that of the scroll rect, not the 80 of the content behind it.
    EXPECT_DOUBLE_EQ(view->width(), 40);
}

TEST_F(Render, LinesRoundedRectsAndEllipses)
{
    auto s = make<Shape>();
    s->graphics().lineStyle(4, 0x0000FF);
    s->graphics().moveTo(0, 50);
    s->graphics().lineTo(200, 50);
    // Without arguments this ends the line style, so the shapes below get a fill and no blue
    // outline.
    s->graphics().lineStyle();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRoundRect(10, 0, 40, 40, 20, 20);
    s->graphics().drawEllipse(100, 0, 60, 30);
    s->graphics().endFill();
    stage->addChild(s);
    const QImage img = stage->renderToImage();
    EXPECT_EQ(at(img, 150, 50), 0x0000FFu);
    EXPECT_EQ(at(img, 30, 20), 0xFF0000u);
    EXPECT_EQ(at(img, 11, 1), 0xFFFFFFu);   // the rounded corner is cut
    EXPECT_EQ(at(img, 130, 15), 0xFF0000u);
    // Inside the ellipse's bounding box but outside its curve, which is centred on (130, 15) with
    // radii 30 and 15.
    EXPECT_EQ(at(img, 101, 1), 0xFFFFFFu);
}

TEST_F(Render, BitmapFillTilesThroughItsMatrix)
{
    auto tile = std::make_shared<BitmapData>(2, 2, false, 0xFFFFFFFF);
    tile->setPixel32(0, 0, 0xFF000000);
    tile->setPixel32(1, 1, 0xFF000000);
    auto s = make<Shape>();
    // The scale makes each tile pixel 5 wide and a whole tile 10. So x = 7 falls in the white
    // second column, x = 12 is back at 2 in the next tile, and (37, 37) reduces to (7, 7), the
    // black pixel (1, 1).
    s->graphics().beginBitmapFill(tile, QTransform::fromScale(5, 5), true, false);
    s->graphics().drawRect(0, 0, 40, 40);
    // A grey stage lets white tile pixels be told apart from places where nothing was drawn.
    stage->setColor(0x808080);
    stage->addChild(s);
    const QImage img = stage->renderToImage();
    EXPECT_EQ(at(img, 2, 2), 0x000000u);
    EXPECT_EQ(at(img, 7, 2), 0xFFFFFFu);
    EXPECT_EQ(at(img, 12, 2), 0x000000u);   // tiled
    EXPECT_EQ(at(img, 37, 37), 0x000000u);
    EXPECT_EQ(at(img, 45, 2), 0x808080u);
}

TEST_F(Render, BitmapFillWithoutRepeatDrawsTheImageOnce)
{
    auto img = std::make_shared<BitmapData>(10, 10, false, 0xFF000000);
    auto s = make<Shape>();
    s->graphics().beginBitmapFill(img, QTransform::fromTranslate(20, 0), false, true);
    s->graphics().drawRect(0, 0, 60, 10);
    stage->addChild(s);
    const QImage out = stage->renderToImage();
    EXPECT_EQ(at(out, 25, 5), 0x000000u);
    // The image covers x from 20 to 29. The rest of the 60 wide rectangle stays undrawn on both
    // sides, rather than repeating the image or stretching its edge pixels.
    EXPECT_EQ(at(out, 45, 5), 0xFFFFFFu);
    EXPECT_EQ(at(out, 5, 5), 0xFFFFFFu);
}

TEST_F(Render, BitmapDrawsItsPixels)
{
    auto data = std::make_shared<BitmapData>(10, 10, true, 0xFF00FF00);
    auto bmp = make<Bitmap>(data);
    bmp->setX(5);
    bmp->setY(5);
    stage->addChild(bmp);
    QImage img = stage->renderToImage();
    EXPECT_EQ(at(img, 5, 5), 0x00FF00u);
    EXPECT_EQ(at(img, 15, 15), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(bmp->width(), 10);
}

TEST_F(Render, ChineseTextRendersWithTheFallbackFont)
{
    auto tf = make<TextField>();
    TextFormat f;
    f.size = 20;
    tf->setDefaultTextFormat(f);
    tf->setAutoSize("left");
    tf->setText(QStringLiteral("结账"));
    stage->addChild(tf);
    // The limits are loose, since glyph sizes depend on the installed font. Counting dark pixels
    // shows that glyphs were painted and not just measured.
    EXPECT_GT(tf->textWidth(), 30);
    EXPECT_GT(tf->textHeight(), 15);
    const QImage img = stage->renderToImage();
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ++dark;
    EXPECT_GT(dark, 20);
}

TEST_F(Render, BitmapDataDrawCapturesANode)
{
    auto s = rect(50, 50, 10, 10, 0xFF0000);   // its own position is ignored
    auto bd = std::make_shared<BitmapData>(20, 20, true, 0);
    bd->draw(*s);
    // The node's origin lands at the bitmap's origin, so the red square fills 0 to 9 rather than
    // starting at 50. Pixels outside it keep the clear value the bitmap was made with.
    EXPECT_EQ(bd->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(bd->getPixel32(15, 15), 0u);
}

// The stage's picture is the same whether it is asked for as an image or drawn
// by the window's painter onto a cleared surface, for any background colour;
// a stage of no size still gives one clear pixel.
TEST_F(Render, ImageOfTheStageEqualsItsDrawingOnAClearedSurface)
{
    for (quint32 colour : {0xFFFFFFu, 0x203040u, 0x000000u}) {
        SCOPED_TRACE(colour);
        stage->setColor(colour);
        // The fractional position gives partly covered edge pixels, and the half alpha makes the
        // background show through, so any difference in blending would appear. Nodes are not
        // removed between rounds, so later colours are drawn under more layers.
        stage->addChild(rect(3.5, 4.25, 30, 20, 0xFF8000, 0.5));
        auto text = make<TextField>();
        text->setText(QStringLiteral("A05 (6人)"));
        text->setX(60);
        stage->addChild(text);
        // QImage equality compares the format as well as the pixels, so this has to be the format
        // renderToImage() returns. A new QImage also starts with undefined contents, which is why
        // it is cleared first.
        QImage drawn(200, 100, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is compared.
            QPainter p(&drawn);
            stage->render(p);
        }
        const QImage image = stage->renderToImage();
        EXPECT_EQ(image, drawn);
        // No node reaches the bottom right corner, so it shows the bare background, fully opaque.
        EXPECT_EQ(image.pixel(199, 99), 0xFF000000u | colour);
    }
    Stage empty(0, 0);
    const QImage none = empty.renderToImage();
    ASSERT_EQ(none.size(), QSize(1, 1));
    EXPECT_EQ(none.pixel(0, 0), 0u);
}

} // namespace
