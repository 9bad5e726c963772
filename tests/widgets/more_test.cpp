// Wheel list and the button group with a "更多" button.
#include "WidgetFixture.h"

#include "component/ButtonGroupWithMore.h"
#include "component/ListWithMouseWheel.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Object.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Makes n entries labelled from "项0" to "项(n-1)". The number in a label equals the entry's index,
// so a test can check an index and a label against each other; n = 0 gives an empty array.
std::shared_ptr<rt::Array> items(int n)
{
    auto a = rt::Array::make();
    for (int i = 0; i < n; ++i) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QStringLiteral("项%1").arg(i)));
        a->push(rt::Value(o));
    }
    return a;
}

class MoreTest : public WidgetTest {};

TEST_F(MoreTest, WheelMovesFivePerUnitWithinRange)
{
    auto l = rt::make<ListWithMouseWheel>();
    l->setWidth(300);
    l->setHeight(300);
    l->setDataProvider(items(100));
    ui.root().addChild(l);
    ui.stepFrames(2);
    // The range is set by hand after the layout frames, so the expected numbers do not depend on
    // the height of 100 rows.
    l->setMinVerticalScrollPosition(300);
    l->setMaxVerticalScrollPosition(900);
    l->setVerticalScrollPosition(400);
    // Three units up move the list 3 * 5 = 15 back, from 400 to 385.
    ui.stage().wheel(100, 100, 3);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 385);
    // The way down would end at 385 + 200 * 5 = 1385, so the position stops at the upper limit of
    // 900.
    ui.stage().wheel(100, 100, -200);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), 900);
}

TEST_F(MoreTest, NewDataKeepsThePlace)
{
    auto l = rt::make<ListWithMouseWheel>();
    l->setWidth(300);
    l->setHeight(300);
    auto data = items(100);
    l->setDataProvider(data);
    ui.root().addChild(l);
    ui.stepFrames(2);
    const double mid = l->maxVerticalScrollPosition() / 2;
    // With a maximum of 0 the middle would be 0 as well, and a list that jumps to the top would
    // pass unnoticed.
    ASSERT_GT(mid, 0);
    l->setVerticalScrollPosition(mid);
    l->setDataProvider(data);
    ui.stepFrames(2);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), mid);
    // For equal rows of height h without gaps, the old middle is 50h - 150 and the new maximum 50h
    // - 300. The old place lies past the end, so the list must settle on its new last position.
    l->setDataProvider(items(50));
    ui.stepFrames(2);
    EXPECT_DOUBLE_EQ(l->verticalScrollPosition(), l->maxVerticalScrollPosition());
}

TEST_F(MoreTest, GroupPutsSurplusBehindMore)
{
    auto g = rt::make<ButtonGroupWithMore>();
    g->maxItemRendererCount = 9;
    g->setDataProvider(items(20));
    int heard = 0;
    g->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) { ++heard; });
    ui.root().addChild(g);
    ui.stepFrames(2);
    // A limit of 9 counts the "更多" button too: entries 0 to 7 keep their own buttons and "更多"
    // takes index 8.
    ASSERT_EQ(g->dataProvider()->length(), 9u);
    EXPECT_EQ(g->dataProvider()->at(8).toString(), QStringLiteral("更多"));
    ASSERT_TRUE(ui.clickText(QStringLiteral("更多")));
    ui.stepFrames(2);
    EXPECT_EQ(heard, 0);
    ASSERT_TRUE(g->moreList() && g->moreList()->isPopUp());
    // Setting the index from code and sending CHANGE by hand stands in for a tap in the list. The
    // list is indexed over the full data, so 3 means "项3" and not the third surplus entry.
    g->moreList()->setSelectedIndex(3);
    g->moreList()->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(g->selectedIndex(), 3);
    EXPECT_EQ(g->realSelectedItem().get(QStringLiteral("label")).toString(), QStringLiteral("项3"));
    EXPECT_FALSE(g->moreList()->isPopUp());
    ASSERT_TRUE(ui.clickText(QStringLiteral("更多")));
    ui.stepFrames(2);
    // Entry 15 has no button of its own, so the group reports -1 as its index; realSelectedItem()
    // is then the way to learn what was chosen.
    g->moreList()->setSelectedIndex(15);
    g->moreList()->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    EXPECT_EQ(g->selectedIndex(), -1);
    EXPECT_EQ(g->realSelectedItem().get(QStringLiteral("label")).toString(), QStringLiteral("项15"));
}

TEST_F(MoreTest, NoLimitOrFewItemsShowAll)
{
    // Nine entries at a limit of 9 still fit without "更多", and -1 means no limit. The length is
    // read without a frame, so it must be right as soon as the data is set.
    for (auto [max, n] : {std::pair{9, 9}, std::pair{-1, 20}}) {
        auto g = rt::make<ButtonGroupWithMore>();
        g->maxItemRendererCount = max;
        g->setDataProvider(items(n));
        EXPECT_EQ(int(g->dataProvider()->length()), n);
    }
}

} // namespace
