// Icon buttons, the checkout image button and the details tag.
#include "WidgetFixture.h"

#include "component/Arrow.h"
#include "component/CheckoutButton.h"
#include "component/IconButton.h"
#include "component/IconClickButton.h"
#include "runtime/display/Stage.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Checks size, image source and mouse looks of the small icon and image buttons. Widgets are made,
// given their properties and added to the stage, then a few frames pass before anything is
// measured. Image paths come from the getFileUrl hook that the fixture sets up, and one test swaps
// that hook.
class IconButtonTest : public WidgetTest {};

TEST_F(IconButtonTest, IconSetBeforeShownIsApplied)
{
    auto b = rt::make<IconButton>();
    const QString icon = WidgetServices::get().getFileUrl(QStringLiteral("icon_detail.png"));
    b->setIcon(icon);
    b->setLabel(QStringLiteral("明细"));
    ui.root().addChild(b);
    ui.stepFrames(2);
    ASSERT_TRUE(b->iconImage());
    // The source is a variant; std::get would throw if it held anything but a QString, so the kind
    // is asserted first.
    ASSERT_TRUE(std::holds_alternative<QString>(b->iconImage()->source()));
    EXPECT_EQ(std::get<QString>(b->iconImage()->source()), icon);
    EXPECT_DOUBLE_EQ(b->width(), 105);
    // The icon takes a square as wide as the button is high, and the caption starts right after
    // it.
    EXPECT_DOUBLE_EQ(b->caption()->x(), b->height());
}

TEST_F(IconButtonTest, CheckoutButtonTakesImageSizeAndZeroWithoutIt)
{
    auto b = rt::make<CheckoutButton>();
    b->setLabel(QStringLiteral("结账"));
    ui.root().addChild(b);
    ui.stepFrames(3);
    EXPECT_DOUBLE_EQ(b->width(), 200);
    EXPECT_DOUBLE_EQ(b->height(), 80);
    // From here on no image can be found, so the second button has nothing to take its size from.
    // SetUp installs the normal hook again for the next test.
    WidgetServices::get().getFileUrl = [](const QString&) { return QString(); };
    auto missing = rt::make<CheckoutButton>();
    ui.root().addChild(missing);
    ui.stepFrames(3);
    EXPECT_DOUBLE_EQ(missing->width(), 0);
    EXPECT_DOUBLE_EQ(missing->height(), 0);
}

TEST_F(IconButtonTest, IconClickButtonOverAndPressedLooks)
{
    auto b = rt::make<IconClickButton>();
    b->setWidth(40);
    b->setHeight(40);
    b->setX(100);
    b->sourceEnabled = QStringLiteral("never-shown.png");
    ui.root().addChild(b);
    ui.stepFrames(2);
    // (102, 2) is two pixels inside the button's left edge, so it shows the background: white at
    // rest, grey under the pointer, blue while pressed.
    EXPECT_EQ(ui.pixel(102, 2), 0xFFFFFFu);
    ui.stage().mouseMove(120, 20);
    ui.stepFrame();
    EXPECT_TRUE(b->isOver());
    EXPECT_EQ(ui.pixel(102, 2), 0xD9DCDEu);
    ui.stage().mouseDown(120, 20);
    ui.stepFrame();
    EXPECT_EQ(ui.pixel(102, 2), 0x307AFBu);
    // The pointer leaves with the button still held down; that alone must clear both the pressed
    // and the over state.
    ui.stage().mouseMove(500, 500);
    ui.stepFrame();
    EXPECT_FALSE(b->isDown());
    EXPECT_FALSE(b->isOver());
}

TEST_F(IconButtonTest, ArrowShowsItsLabel)
{
    auto a = rt::make<Arrow>();
    a->setLabel(QStringLiteral("查看明细"));
    ui.root().addChild(a);
    ui.stepFrames(2);
    // No size was set, so 80 by 25 is the tag's own default.
    EXPECT_DOUBLE_EQ(a->width(), 80);
    EXPECT_DOUBLE_EQ(a->height(), 25);
    EXPECT_TRUE(ui.findByText(QStringLiteral("查看明细")));
}

} // namespace
