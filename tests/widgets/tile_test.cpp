// Payment tiles.
#include "WidgetFixture.h"

#include "component/CancelItem.h"
#include "component/CheckOutItem.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Drives payment and cancel tiles through a live UI root: each test attaches a widget, steps
// frames, then reads child properties, pixels or event counts. Input goes through simulated
// clicks, so hit testing and event dispatch are exercised along with the widgets' own state.
class TileTest : public WidgetTest {};

TEST_F(TileTest, PlaceholderAndPaymentLooks)
{
    struct Case { QString note; double price; bool placeholder; QString amount; };
    // Amounts carry no padding zeros: 12.5 gives "￥12.5" and 100 gives "￥100". A zero price alone
    // doesn't make a placeholder; the note does.
    const Case cases[] = {{CheckOutItem::PLACEHOLDER, 0, true, "￥0"},
                          {QStringLiteral("现金"), 0, false, "￥0"},
                          {QString(), 0, false, "￥0"},
                          {QStringLiteral("微信"), 12.5, false, "￥12.5"},
                          {QStringLiteral("银行卡"), 100, false, "￥100"}};
    for (const auto& c : cases) {
        auto tile = rt::make<CheckOutItem>();
        // The null note skips the setter, covering a tile whose note was never assigned.
        if (!c.note.isNull())
            tile->setNote(c.note);
        tile->setPrice(c.price);
        ui.root().addChild(tile);
        ui.stepFrames(2);
        EXPECT_EQ(tile->priceLabel()->text(), c.amount);
        EXPECT_EQ(tile->priceLabel()->color(), c.placeholder ? 0x999999u : 0xFF0000u);
        EXPECT_EQ(tile->closeIcon()->visible(), !c.placeholder);
        const auto& src = tile->flag()->source();
        // Must stop here on a mismatch, since std::get would throw on another alternative.
        ASSERT_TRUE(std::holds_alternative<QString>(src));
        EXPECT_TRUE(std::get<QString>(src).endsWith(c.placeholder ? "checkoutitem_flag0.png" : "checkoutitem_flag1.png"));
        ui.root().removeChild(tile.get());
    }
}

TEST_F(TileTest, ClicksFlipSelectionAndCloseIconReports)
{
    auto tile = rt::make<CheckOutItem>();
    tile->setNote(QStringLiteral("现金"));
    tile->setPrice(50);
    ui.root().addChild(tile);
    ui.stepFrames(2);
    int closes = 0;
    tile->addEventListener(COUT_ITEM_EVENT, [&](rt::Event&) { ++closes; });
    ui.clickAt(20, 50);
    EXPECT_TRUE(tile->selected());
    // The selection flag flips at once, but the pixel is read only after another frame.
    ui.stepFrame();
    EXPECT_EQ(ui.pixel(2, 30), 0x307AFBu);
    ui.clickAt(20, 50);
    EXPECT_FALSE(tile->selected());
    ui.stepFrame();
    EXPECT_EQ(ui.pixel(2, 30), 0xD9DCDEu);
    ASSERT_TRUE(ui.click(tile->closeIcon()));
    EXPECT_EQ(closes, 1);
    // The icon click also toggles the tile: deselected before it, selected after.
    EXPECT_TRUE(tile->selected());
}

TEST_F(TileTest, CancelItemReportsOnlyWithPicture)
{
    auto cell = rt::make<CancelItem>();
    cell->setWidth(40);
    cell->setHeight(40);
    ui.root().addChild(cell);
    ui.stepFrames(2);
    int events = 0;
    cell->addEventListener(CANCEL_ITEM_EVENT, [&](rt::Event&) { ++events; });
    // Without the picture, a click mid-cell must raise no event.
    ui.clickAt(20, 20);
    EXPECT_EQ(events, 0);
    cell->setShowPic(true);
    ui.stepFrames(2);
    EXPECT_DOUBLE_EQ(cell->closeIcon()->x(), 7.5);
    ASSERT_TRUE(ui.click(cell->closeIcon()));
    EXPECT_EQ(events, 1);
}

} // namespace
