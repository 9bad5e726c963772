// List (with its Scroller): ranges, recycled cells, drags, throws and snap-backs
// on the test clock.
#include "ControlsFixture.h"

#include <cmath>

#include "ruvo/animation/Juggler.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"

namespace ctl {
namespace {

using namespace ruvo;

// A list of text rows is put on the stage, dragged and thrown with simulated mouse events, and its
// scroll position and cells are read as the test clock moves on. Unless rows are set, each row is
// 40 px high, so positions can be worked out from the row count. A scroll position marks the far
// edge of the window, not the near one: it starts at the window's size, and cells are shifted by
// position minus window size. Cells follow a move or a new position only after a flush. The last
// test checks the throw formulas on a scroller without a stage.
std::shared_ptr<rt::Array> rows(int n)
{
    auto a = rt::Array::make();
    a->items().reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        a->push(rt::Value(QStringLiteral("row %1").arg(i)));
    return a;
}

class ListTest : public ControlsTest {
protected:
    // Flushes before returning, so the cells exist and callers can look them up at once.
    std::shared_ptr<List> list(int n, double w = 200, double h = 100)
    {
        auto l = rt::make<List>();
        l->setWidth(w);
        l->setHeight(h);
        l->setDataProvider(rows(n));
        add(l);
        flush();
        return l;
    }
    // Shown cells by data index, with their y.
    std::map<int, double> shown(List& l)
    {
        // Keyed by data index, because the order of the cells in use says nothing about their
        // rows.
        std::map<int, double> m;
        for (const auto& c : *l.helper().usedItemRenderers)
            if (c->visible())
                m[asItemRenderer(c.get())->index()] = m_useX ? c->x() : c->y();
        return m;
    }
    // Finds hidden cells too, unlike shown(), and gives null when no cell holds the index. Cells
    // are reused for other rows, so look the cell up again after scrolling instead of keeping the
    // pointer.
    UIComponent* cell(List& l, int index)
    {
        for (const auto& c : *l.helper().usedItemRenderers)
            if (asItemRenderer(c.get())->index() == index)
                return c.get();
        return nullptr;
    }
    // Makes shown() report x instead of y, for lists that scroll sideways.
    bool m_useX = false;
};

TEST_F(ListTest, RangeAndVisibleCellsFollowThePosition)
{
    auto l = list(10);
    EXPECT_EQ(l->columns(), 1);
    // The start equals the window height, and the end equals the content, 10 * 40.
    EXPECT_DOUBLE_EQ(l->minVerticalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(l->maxVerticalScrollPosition(), 400);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 100);
    EXPECT_EQ(shown(*l), (std::map<int, double>{{0, 0}, {1, 40}, {2, 80}}));
    l->setVerticalScrollPosition(130);
    flush();
    // The offset is 130 - 100 = 30, so row 0 is partly out at -30 and row 3 has just come in at 3
    // * 40 - 30 = 90.
    EXPECT_EQ(shown(*l), (std::map<int, double>{{0, -30}, {1, 10}, {2, 50}, {3, 90}}));
    EXPECT_DOUBLE_EQ(cell(*l, 0)->width(), 200);
    EXPECT_DOUBLE_EQ(cell(*l, 0)->height(), 40);
    // Positions are whole pixels, halves upwards.
    l->setVerticalScrollPosition(150.5);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 151);
}

TEST_F(ListTest, ArrangementRules)
{
    auto both = rt::make<List>();
    both->setColumns(2);
    both->setRows(3);
    both->setWidth(200);
    both->setHeight(100);
    both->setDataProvider(rows(6));
    add(both);
    flush();
    // With both set, columns win over rows, and each cell gets half of the 200 px.
    EXPECT_FALSE(both->useRow());
    EXPECT_DOUBLE_EQ(both->itemRendererWidth(), 100);

    auto strip = rt::make<List>();
    strip->setRows(15);
    strip->setGap(2);
    strip->setPaddingTop(4);
    strip->setPaddingBottom(6);
    strip->setWidth(300);
    strip->setHeight(400);
    strip->setDataProvider(rows(14));
    add(strip);
    flush();
    EXPECT_TRUE(strip->useRow());
    EXPECT_FALSE(strip->verticalScrollEnabled);
    EXPECT_TRUE(strip->horizontalScrollEnabled);
    // All 14 gaps between 15 rows are taken off although only 14 items exist: 362 / 15 is about
    // 24.13.
    EXPECT_DOUBLE_EQ(strip->itemRendererHeight(), (400 - 4 - 6 - 14 * 2) / 15.0);
    m_useX = true;
    for (const auto& [index, x] : shown(*strip))
        EXPECT_DOUBLE_EQ(x, 0) << index; // one column of 14
    EXPECT_EQ(shown(*strip).size(), 14u);
}

TEST_F(ListTest, HundredThousandRowsScrollWithOnlyTheVisibleCellsAlive)
{
    auto l = list(100000, 300, 400);
    const double step = 37;
    const double maxPos = l->maxVerticalScrollPosition();
    EXPECT_DOUBLE_EQ(maxPos, 100000 * 40.0);
    int mostAlive = 0;
    int mostCreated = 0;
    int frameCount = 0;
    // Each jump is 37 * 250 = 9250 px, ten more than a whole number of rows, so the window's top
    // falls 0, 10, 20 and 30 px into a row in turn. The frame limit ends the loop near 3.69
    // million of 4 million px.
    for (double p = l->verticalScrollPosition(); p <= maxPos && frameCount < 400; p += step * 250, ++frameCount) {
        l->setVerticalScrollPosition(p);
        flush();
        int alive = 0;
        for (const auto& c : *l->helper().usedItemRenderers)
            alive += c->visible() ? 1 : 0;
        mostAlive = std::max(mostAlive, alive);
        mostCreated = std::max(mostCreated, l->createdRendererCount());
        // The cells on show are exactly the rows that meet the window.
        const double top = p - 400;
        // After the first jump top is 9250, so the first row is 231 and its y is 9240 - 9250 =
        // -10.
        const int first = int(std::floor(top / 40));
        EXPECT_TRUE(cell(*l, first)) << p;
        EXPECT_DOUBLE_EQ(cell(*l, first)->y(), first * 40 - top) << p;
    }
    // The loop stops short of the end, so the last row is checked on its own; it sits at 400 - 40
    // = 360.
    l->setVerticalScrollPosition(maxPos);
    flush();
    EXPECT_TRUE(cell(*l, 99999));
    EXPECT_DOUBLE_EQ(cell(*l, 99999)->y(), 360);
    EXPECT_LE(mostAlive, 11);      // 400 / 40 rows plus one partly shown
    EXPECT_LE(mostCreated, 12);    // spares are reused before anything new is made
}

TEST_F(ListTest, DragPastThresholdMovesTheContentAndNeverSelects)
{
    auto l = list(50);
    int changes = 0;
    l->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    const QPointF p = center(*cell(*l, 1));
    stage->mouseDown(p.x(), p.y());
    stage->mouseMove(p.x(), p.y() - 5);
    flush();
    // Five pixels do not yet scroll.
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 100);
    stage->mouseMove(p.x(), p.y() - 12);
    flush();
    // The threshold of 5 is taken off the distance, so a drag of 12 moves 7, and row 1 goes from
    // 40 to 33.
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 107);
    EXPECT_DOUBLE_EQ(cell(*l, 1)->y(), 33);
    // A sideways drag counts as a drag too.
    stage->mouseMove(p.x() + 20, p.y() - 12);
    clock.advance(1000);
    stage->mouseUp(p.x() + 20, p.y() - 12);
    EXPECT_EQ(changes, 0);
    // A tap selects.
    flush();
    ui.click(cell(*l, 2));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(l->selectedIndex(), 2);
}

TEST_F(ListTest, OverscrollIsElasticAndSnapsBackIn500Ms)
{
    auto l = list(50);
    const QPointF p = center(*cell(*l, 0));
    stage->mouseDown(p.x(), p.y());
    stage->mouseMove(p.x(), p.y() + 105); // 100 px beyond the threshold, towards the start
    flush();
    // Beyond the range only three tenths of the drag count: 100 - 0.3 * 100 = 70, which leaves a
    // space of 30 above row 0.
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 70);
    EXPECT_DOUBLE_EQ(cell(*l, 0)->y(), 30);
    clock.advance(1000); // hold still: the release is slow
    stage->mouseUp(p.x(), p.y() + 105);
    ASSERT_TRUE(l->isAnimating());
    const double start = clock.now();
    clock.advance(250);
    EXPECT_GT(l->verticalScrollPosition(), 70);
    EXPECT_LT(l->verticalScrollPosition(), 100);
    // Moves to 500 ms after the release plus one frame of a 24-per-second clock, taking off the
    // 250 ms already spent.
    clock.advance(start + 500 + 1000.0 / 24 - clock.now());
    flush();
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 100);
    EXPECT_FALSE(l->isAnimating());
    EXPECT_DOUBLE_EQ(cell(*l, 0)->y(), 0);
    // The release landed on no node (below the list): the gesture still ended.
    EXPECT_FALSE(l->touchScrollHelper().isWatching());
}

TEST_F(ListTest, RowModeDragsSideways)
{
    auto l = rt::make<List>();
    l->setRows(2);
    l->setWidth(200);
    l->setHeight(100);
    l->setDataProvider(rows(40)); // 20 columns of 40 px
    add(l);
    flush();
    // 40 items in two rows make 20 columns.
    EXPECT_DOUBLE_EQ(l->maxHorizontalScrollPosition(), 800);
    m_useX = true;
    const QPointF p = center(*l);
    stage->mouseDown(p.x(), p.y());
    stage->mouseMove(p.x() - 55, p.y());
    flush();
    // 55 px less the threshold is 50, added to the start of 200.
    EXPECT_DOUBLE_EQ(l->horizontalScrollPosition(), 250);
    // Items fill a column before the next one, so 2 and 3 share column 1: x is 40 - 50 = -10, and
    // the second row starts at 100 / 2 = 50.
    EXPECT_DOUBLE_EQ(cell(*l, 2)->x(), -10); // column 1 starts at 40
    EXPECT_DOUBLE_EQ(cell(*l, 2)->y(), 0);
    EXPECT_DOUBLE_EQ(cell(*l, 3)->y(), 50);
    clock.advance(1000);
    stage->mouseUp(p.x() - 55, p.y());
}

TEST_F(ListTest, ShortContentStretchesAndSpringsBack)
{
    auto l = list(2); // 80 px of rows in a 100 px window
    // Content shorter than the window leaves no range, so every drag counts as overscroll.
    EXPECT_DOUBLE_EQ(l->maxVerticalScrollPosition(), l->minVerticalScrollPosition());
    const QPointF p = center(*cell(*l, 0));
    stage->mouseDown(p.x(), p.y());
    stage->mouseMove(p.x(), p.y() - 25); // 20 px past the threshold, towards the end
    flush();
    // (25 - 5) * 0.3 = 6 past the only resting position.
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 106);
    clock.advance(1000);
    stage->mouseUp(p.x(), p.y() - 25);
    // Longer than the 500 ms the snap-back takes.
    clock.advance(600);
    flush();
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 100);
}

TEST_F(ListTest, ReleaseInTheSameMillisecondAsTheLastSampleLeavesThatSegmentOut)
{
    auto l = list(5000, 200, 400);
    const QPointF p = center(*l);
    stage->mouseDown(p.x(), p.y());
    double y = p.y();
    for (int i = 0; i < 3; ++i) {
        y -= 30;
        stage->mouseMove(p.x(), y);
        flush();
    }
    stage->mouseUp(p.x(), y); // same time and place as the last frame's sample
    const auto& s = l->touchScrollHelper().samples();
    ASSERT_EQ(s.size(), 5u);
    // The last segment has no duration, so a speed taken from it would be 0 / 0.
    ASSERT_EQ(s[4].time, s[3].time);
    const double w[4] = {1, 1.33, 1.66, 2};
    // Stands for the current speed, with weight 2.33. It is measured from sample 2, the last one
    // with a different time.
    double sum = 2.33 * (s[4].y - s[2].y) / (s[4].time - s[2].time);
    // The older speeds run from sample k to the release. The loop starts at 2, so the zero-length
    // segment from sample 3 adds nothing.
    for (int k = 2; k >= 0; --k)
        sum += w[k] * (s[4].y - s[k].y) / (s[4].time - s[k].time);
    // The divisor still holds all five weights, 8.32, including the 2 of the skipped segment. If
    // every speed were v, the result would be 6.32 / 8.32, about 0.76 v.
    const double expected = sum / (2.33 + 1 + 1.33 + 1.66 + 2);
    EXPECT_NEAR(l->touchScrollHelper().throwVelocity().y(), expected, 1e-12);
    EXPECT_FALSE(std::isnan(l->touchScrollHelper().throwVelocity().y()));
}

TEST_F(ListTest, ThrowTravelsTheComputedDistanceAndAPressStopsIt)
{
    auto l = list(5000, 200, 400);
    const QPointF p = center(*l);
    stage->mouseDown(p.x(), p.y());
    double y = p.y();
    for (int i = 0; i < 4; ++i) {
        y -= 40;
        stage->mouseMove(p.x(), y);
        flush();
    }
    stage->mouseUp(p.x(), y);
    const auto& s = l->touchScrollHelper().samples();
    // One frame more than in the test above and still five samples: older ones are dropped.
    ASSERT_EQ(s.size(), 5u);
    const double v = l->touchScrollHelper().throwVelocity().y();
    // Dragging up gives a negative velocity. The checks below need a real throw, so the test ends
    // here if the release was too slow.
    ASSERT_LT(v, -0.2);
    // Read before the clock moves, because the throw starts from here.
    const double released = l->verticalScrollPosition();
    // Rounded as scroll positions are, to whole pixels with halves upwards.
    const double target = std::floor(released + l->calculateThrowDistance(v) + 0.5);
    ASSERT_TRUE(l->isAnimating());
    clock.advance(l->calculateThrowDuration(v) + 200);
    flush();
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), target);

    // A new throw, stopped by a press half way.
    stage->mouseDown(p.x(), p.y());
    y = p.y();
    for (int i = 0; i < 4; ++i) {
        y -= 40;
        stage->mouseMove(p.x(), y);
        flush();
    }
    stage->mouseUp(p.x(), y);
    clock.advance(200);
    stage->mouseDown(p.x(), p.y());
    // Taken right after the press, so any movement in the next 500 ms would show as a difference.
    const double stopped = l->verticalScrollPosition();
    EXPECT_FALSE(l->isAnimating());
    clock.advance(500);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), stopped);
    stage->mouseUp(p.x(), p.y());
}

TEST_F(ListTest, ThrowBeyondTheEndStopsThereIn500Ms)
{
    // The finger itself covers 45 - 5 = 40 px and reaches 440, still inside the range; only the
    // throw would pass 480.
    auto l = list(12, 200, 400); // 480 of content, 80 of range
    const QPointF p = center(*l);
    stage->mouseDown(p.x(), p.y());
    double y = p.y();
    for (int i = 0; i < 3; ++i) {
        y -= 15;
        stage->mouseMove(p.x(), y);
        flush();
    }
    stage->mouseUp(p.x(), y);
    ASSERT_LT(l->touchScrollHelper().throwVelocity().y(), -0.2);
    ASSERT_LE(l->verticalScrollPosition(), 480);
    // A throw that would overshoot is cut to 500 ms; the other 50 ms let the last frame run.
    clock.advance(500 + 50);
    flush();
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 480);
}

TEST_F(ListTest, DataRulesAndRequestedSelectionWithoutData)
{
    auto l = list(0);
    EXPECT_TRUE(l->helper().usedItemRenderers->empty());
    EXPECT_TRUE(l->selectedItem().isUndefined());
    l->setRequestSelection(true);
    flush();
    // The requested selection settles on index 0 even though there is no item to select.
    EXPECT_EQ(l->selectedIndex(), 0);

    auto data = rows(5);
    auto m = rt::make<List>();
    m->setWidth(200);
    m->setHeight(100);
    m->setDataProvider(data);
    add(m);
    flush();
    data->setAt(0, rt::Value("changed"));
    flush();
    auto* c0 = dynamic_cast<DefaultItemRenderer*>(cell(*m, 0));
    ASSERT_TRUE(c0);
    EXPECT_EQ(c0->data().toString(), QStringLiteral("row 0")); // not observed
    m->setDataProvider(data);                                   // the same array again rebuilds
    flush();
    EXPECT_EQ(dynamic_cast<DefaultItemRenderer*>(cell(*m, 0))->data().toString(), QStringLiteral("changed"));
    // A position assigned right after the data survives the rebuild.
    m->setDataProvider(rows(40));
    // The end of the range is read when the delayed call runs, so it belongs to the new data: 40 *
    // 40 = 1600.
    m->callLater([&] { m->setVerticalScrollPosition(m->maxVerticalScrollPosition()); });
    flush();
    EXPECT_DOUBLE_EQ(m->verticalScrollPosition(), 1600);
    EXPECT_TRUE(cell(*m, 39));
}

TEST_F(ListTest, ScrollerKeepsOneViewportAndResetsOnRelayout)
{
    auto s = rt::make<Scroller>();
    s->setWidth(100);
    s->setHeight(100);
    auto first = rt::make<UIComponent>();
    first->setWidth(100);
    first->setHeight(300);
    s->addChild(first);
    add(s);
    EXPECT_DOUBLE_EQ(s->maxVerticalScrollPosition(), 300);
    s->setVerticalScrollPosition(250);
    flush();
    // The viewport moves by the start minus the position: 100 - 250.
    EXPECT_DOUBLE_EQ(first->y(), -150);
    EXPECT_TRUE(s->scrollRect().has_value());
    s->invalidateDisplayList();
    flush();
    // A new layout pass puts the position back to the start, so a scrolled place has to be set
    // again after it.
    EXPECT_DOUBLE_EQ(s->verticalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(first->y(), 0);
    auto second = rt::make<UIComponent>();
    s->addChild(second);
    flush();
    // A scroller holds a single viewport, so the second child pushes the first one out.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(s->viewport(), second.get());
}

} // namespace
} // namespace ctl

namespace ctl {
namespace {

TEST(ScrollerThrowTest, DistanceAndDurationOfAThrow)
{
    struct Case { double velocity; double ms; double px; };
    // The duration depends on speed alone, but the distance also on direction. It has the opposite
    // sign to the velocity, because dragging up raises the position, and a negative velocity
    // travels 199.8 px further than a positive one of the same speed.
    const Case cases[] = {
        {0.5, 457.7, -149.85}, {-0.5, 457.7, 349.65}, {1, 803.9, -399.6}, {-1, 803.9, 599.4},
    };
    // No size, content or app is needed, as both methods are given the velocity alone.
    auto s = rt::make<ruvo::Scroller>();
    for (const auto& c : cases) {
        // Half of the last digit given in the table, where durations are rounded to one decimal.
        EXPECT_NEAR(s->calculateThrowDuration(c.velocity), c.ms, 0.05) << c.velocity;
        EXPECT_NEAR(s->calculateThrowDistance(c.velocity), c.px, 0.05) << c.velocity;
    }
}

} // namespace
} // namespace ctl
