// Layouts, groups, panel and view navigator.
#include "ControlsFixture.h"

#include "ruvo/component/Group.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/Panel.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"

namespace ctl {
namespace {

using namespace ruvo;

// Containers are filled with plain boxes of known size, added to the app, and their children's
// positions and measured sizes compared with sums of paddings, gaps and box sizes. The first
// arrangement can be read as soon as the container has been added, while a later change needs a
// flush. The first tests cover the layouts by themselves, the next ones how groups react to
// hidden, growing, added and removed children. The last two cover containers that redirect or
// choose their children, the panel and the view navigator.
std::shared_ptr<UIComponent> box(double w, double h)
{
    auto c = rt::make<UIComponent>();
    c->setWidth(w);
    c->setHeight(h);
    return c;
}

class LayoutTest : public ControlsTest {
protected:
    std::shared_ptr<Group> group(std::shared_ptr<LayoutBase> layout, double w, double h,
                                 const std::vector<std::pair<double, double>>& sizes)
    {
        auto g = rt::make<Group>();
        g->setLayout(layout);
        // Zero leaves that side without a set size, so the group measures it from the layout; the
        // flow test relies on this for its height.
        if (w > 0)
            g->setWidth(w);
        if (h > 0)
            g->setHeight(h);
        for (auto [cw, ch] : sizes)
            g->addChild(box(cw, ch));
        // Added last, with layout, sizes and children in place, so callers can read the positions
        // without a flush of their own.
        add(g);
        return g;
    }
    // Invisible children are listed too, in child order.
    static std::vector<double> xs(const Group& g)
    {
        std::vector<double> v;
        for (int i = 0; i < g.numChildren(); ++i)
            v.push_back(g.getChildAt(i)->x());
        return v;
    }
    static std::vector<double> ys(const Group& g)
    {
        std::vector<double> v;
        for (int i = 0; i < g.numChildren(); ++i)
            v.push_back(g.getChildAt(i)->y());
        return v;
    }
};

struct RowCase {
    const char* align;
    std::vector<double> x;
};

TEST_F(LayoutTest, HorizontalAlignmentsWithPaddingsAndGap)
{
    // The boxes and gaps take 3 * 50 + 2 * 10 = 170, or 180 with the paddings. Centred, the row
    // starts at (300 - 180) / 2 + 5 = 65; at the right, at 300 - 5 - 170 = 125. Justify keeps the
    // left positions here.
    const RowCase cases[] = {
        {"center", {65, 125, 185}}, {"right", {125, 185, 245}}, {"left", {5, 65, 125}}, {"justify", {5, 65, 125}},
    };
    for (const auto& c : cases) {
        auto l = std::make_shared<HorizontalLayout>();
        l->setPaddingLeft(5);
        l->setPaddingRight(5);
        l->setPaddingTop(5);
        l->setPaddingBottom(5);
        l->setGap(10);
        l->setHorizontalAlgin(c.align);
        auto g = group(l, 300, 100, {{50, 20}, {50, 30}, {50, 10}});
        EXPECT_EQ(xs(*g), c.x) << c.align;
        EXPECT_DOUBLE_EQ(l->getLayoutWidth(), 180) << c.align;
        // The tallest box decides: 5 + 30 + 5.
        EXPECT_DOUBLE_EQ(l->getLayoutHeight(), 40) << c.align;
        app->removeChild(g.get());
    }
}

TEST_F(LayoutTest, VerticalAlignments)
{
    struct Case { const char* align; double x; };
    // Right is 100 - 8 - 40 = 52 and left is the padding alone. Centre is (100 - 40) / 2 = 30, so
    // the unequal paddings do not shift it.
    const Case cases[] = {{"right", 52}, {"center", 30}, {"left", 4}};
    for (const auto& c : cases) {
        auto l = std::make_shared<VerticalLayout>();
        l->setPaddingRight(8);
        l->setPaddingLeft(4);
        l->setHorizontalAlgin(c.align);
        l->setGap(3);
        auto g = group(l, 100, 200, {{40, 20}, {40, 30}});
        EXPECT_DOUBLE_EQ(g->getChildAt(0)->x(), c.x) << c.align;
        // The second box follows the first and the gap: 20 + 3.
        EXPECT_EQ(ys(*g), (std::vector<double>{0, 23})) << c.align;
        app->removeChild(g.get());
    }
}

TEST_F(LayoutTest, FlowWrapsOnReachingTheRightEdgeAndWideFirstChildSitsOneGapDown)
{
    auto flow = std::make_shared<HorizontalOrderLayout>();
    // The second box would end exactly at 100, and touching the edge is already enough to wrap.
    // The height is left at 0 so that the group has to measure it.
    auto g = group(flow, 100, 0, {{50, 20}, {50, 20}});
    EXPECT_EQ(xs(*g), (std::vector<double>{0, 0}));
    EXPECT_EQ(ys(*g), (std::vector<double>{0, 20}));
    EXPECT_DOUBLE_EQ(g->height(), 40); // the group measures the flow's height

    auto wide = std::make_shared<HorizontalOrderLayout>();
    wide->setPaddingTop(3);
    wide->setGap(7);
    // The first box is wider than the group, so it wraps although nothing stands before it. That
    // adds a gap but no row height; the second row then lies at 10 + 20 + 7 = 37.
    auto g2 = group(wide, 100, 0, {{150, 20}, {30, 10}});
    EXPECT_DOUBLE_EQ(g2->getChildAt(0)->y(), 10); // paddingTop + gap
    EXPECT_DOUBLE_EQ(g2->getChildAt(1)->y(), 37); // its own row again (x + w + pr >= width)
}

TEST_F(LayoutTest, TileFillsByRowsOrColumnsAndJustifies)
{
    auto byRows = std::make_shared<TileLayout>();
    byRows->setColumns(2);
    auto g = group(byRows, 300, 300, {{40, 20}, {40, 20}, {40, 20}, {40, 20}, {40, 20}});
    // Index 4 in two columns is row 2, column 0, so y is 2 * 20 = 40.
    EXPECT_DOUBLE_EQ(g->getChildAt(4)->x(), 0);
    EXPECT_DOUBLE_EQ(g->getChildAt(4)->y(), 40);

    auto byCols = std::make_shared<TileLayout>();
    byCols->setRows(2);
    auto g2 = group(byCols, 300, 300, {{40, 20}, {40, 20}, {40, 20}, {40, 20}, {40, 20}});
    // With two rows the columns fill first: index 4 is column 2, row 0, so x is 2 * 40 = 80.
    EXPECT_DOUBLE_EQ(g2->getChildAt(4)->x(), 80);
    EXPECT_DOUBLE_EQ(g2->getChildAt(4)->y(), 0);

    auto justify = std::make_shared<TileLayout>();
    justify->setColumns(2);
    justify->setGap(5);
    justify->setPaddingLeft(10);
    justify->setPaddingRight(10);
    justify->setHorizontalAlgin("justify");
    auto g3 = group(justify, 300, 300, {{40, 20}, {60, 20}, {10, 20}});
    // Each column gets (300 - 10 - 10 - 5) / 2 = 137.5, whatever width the box had, and the second
    // starts at 10 + 137.5 + 5 = 152.5.
    EXPECT_EQ(xs(*g3), (std::vector<double>{10, 152.5, 10}));
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(g3->getChildAt(i)->width(), 137.5);
    EXPECT_DOUBLE_EQ(justify->getLayoutWidth(), 300);

    auto none = std::make_shared<TileLayout>();
    group(none, 100, 100, {{10, 10}, {10, 10}});
    // With neither columns nor rows set, the arrangement settles on one column.
    EXPECT_EQ(none->columns(), 1);
}

TEST_F(LayoutTest, ALayoutKeptAfterItsGroupIsGoneForgetsIt)
{
    auto l = std::make_shared<HorizontalLayout>();
    {
        // The group lives only in this block, while the layout is also held outside it and
        // outlives the group.
        auto g = group(l, 100, 100, {{10, 10}});
        EXPECT_EQ(l->target(), g.get());
        app->removeChild(g.get());
    }
    flush();
    EXPECT_EQ(l->target(), nullptr);
    l->setGap(4); // no container to ask any more
    auto g2 = group(l, 100, 100, {{10, 10}, {10, 10}});
    // The gap set while the layout had no group counts for the next one: 10 + 4.
    EXPECT_DOUBLE_EQ(g2->getChildAt(1)->x(), 14);
}

TEST_F(LayoutTest, InvisibleChildKeepsItsSlotAndBasicGroupMeasuresZero)
{
    auto l = std::make_shared<HorizontalLayout>();
    auto g = rt::make<Group>();
    g->setLayout(l);
    auto a = box(50, 10), b = box(60, 10), c = box(70, 10);
    b->setVisible(false);
    g->addChild(a);
    g->addChild(b);
    g->addChild(c);
    add(g);
    // The hidden box still takes its width: 50 + 60.
    EXPECT_DOUBLE_EQ(c->x(), 110);

    auto basic = rt::make<Group>();
    basic->addChild(box(50, 50));
    add(basic);
    // A group given no layout has a BasicLayout, which does not count the 50 x 50 child in the
    // measured size.
    EXPECT_NE(dynamic_cast<BasicLayout*>(basic->layout()), nullptr);
    EXPECT_DOUBLE_EQ(basic->width(), 0);
    EXPECT_DOUBLE_EQ(basic->height(), 0);
}

TEST_F(LayoutTest, HGroupDefaultsGapAndRegroupOnChildResize)
{
    auto g = rt::make<HGroup>();
    auto a = box(50, 10), b = box(60, 10), c = box(70, 10);
    g->addChild(a);
    g->addChild(b);
    g->addChild(c);
    add(g);
    EXPECT_DOUBLE_EQ(b->x(), 50);
    EXPECT_DOUBLE_EQ(c->x(), 110);
    EXPECT_DOUBLE_EQ(g->width(), 180);
    g->setGap(10);
    flush();
    EXPECT_DOUBLE_EQ(g->gap(), 10);
    // Both gaps push the last box: 50 + 10 + 60 + 10 = 130.
    EXPECT_DOUBLE_EQ(c->x(), 130);
    EXPECT_DOUBLE_EQ(g->width(), 200);

    // A label whose text grows pushes its neighbours in the same frame.
    auto row = rt::make<HGroup>();
    auto label = rt::make<Label>();
    auto after = box(10, 10);
    row->addChild(label);
    row->addChild(after);
    add(row);
    const double before = after->x();
    label->setText("a much longer caption than before");
    flush();
    EXPECT_GT(after->x(), before);
    // The label stands first and the default gap is zero, so the neighbour starts where the label
    // ends.
    EXPECT_DOUBLE_EQ(after->x(), label->width());
}

TEST_F(LayoutTest, RemovingFromVGroupLeavesOthersUntilNextArrangement)
{
    auto g = rt::make<VGroup>();
    auto a = box(10, 10), b = box(10, 20), c = box(10, 30);
    g->addChild(a);
    g->addChild(b);
    g->addChild(c);
    add(g);
    EXPECT_DOUBLE_EQ(c->y(), 30);
    g->removeChild(b.get());
    flush();
    // Removing a child does not arrange the rest, so the last box stays at 10 + 20 with a hole
    // above it.
    EXPECT_DOUBLE_EQ(c->y(), 30);
    g->addChild(box(10, 5));
    flush();
    // Adding a child does arrange them, and the hole closes.
    EXPECT_DOUBLE_EQ(c->y(), 10);
}

TEST_F(LayoutTest, PanelRoutesChildrenIntoItsContent)
{
    auto p = rt::make<Panel>();
    p->setTitle("标题");
    p->setWidth(300);
    p->setHeight(200);
    auto child = box(20, 20);
    child->setY(5);
    p->addChild(child);
    add(p);
    // Only the routed child is counted, not the header or the content that holds it.
    EXPECT_EQ(p->numChildren(), 1);
    EXPECT_EQ(p->getChildAt(0).get(), child.get());
    EXPECT_EQ(child->parent(), p->content());
    // The child's own y of 5 lies under a header of 40, the same 40 that leaves 200 - 40 = 160 for
    // the content.
    EXPECT_DOUBLE_EQ(child->localToGlobal(QPointF(0, 0)).y() - p->localToGlobal(QPointF(0, 0)).y(), 45);
    EXPECT_DOUBLE_EQ(p->contentHeight(), 160);
    EXPECT_EQ(p->header()->text(), QStringLiteral("标题"));
    p->removeAllChild();
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_EQ(child->application(), nullptr);
}

class ViewA : public UIComponent {};
class ViewB : public UIComponent {};
// Used to check that a view of a derived class answers a request for its base.
class ViewA2 : public ViewA {};

TEST_F(LayoutTest, ViewNavigatorMakesOneViewPerClass)
{
    auto nav = rt::make<ViewNavigator>();
    nav->setWidth(400);
    nav->setHeight(300);
    add(nav);
    int changes = 0;
    nav->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    auto* a = nav->show<ViewA>();
    auto* again = nav->show<ViewA>();
    EXPECT_EQ(a, again);
    // Showing the view that is already on show raises no event.
    EXPECT_EQ(changes, 1);
    auto* b = nav->show<ViewB>();
    EXPECT_EQ(nav->show<ViewA>(), a);
    // One change each for A, B and the return to A. The view left behind is hidden but stays a
    // child, so the same object comes back.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(nav->numChildren(), 2);
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_DOUBLE_EQ(a->width(), 400);

    auto nav2 = rt::make<ViewNavigator>();
    add(nav2);
    auto derived = rt::make<ViewA2>();
    nav2->addChild(derived);
    // The view added by hand is a ViewA by inheritance, so it is returned and no new one is made.
    EXPECT_EQ(nav2->show<ViewA>(), derived.get());
}

} // namespace
} // namespace ctl
