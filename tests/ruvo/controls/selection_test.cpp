// Cells and the selection helper, through PageList and ButtonGroup.
#include "ControlsFixture.h"

#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/value/Object.h"

namespace ctl {
namespace {

using namespace ruvo;

// Item texts carry their own data index, "item 0" up to "item n-1", so a test can tell from
// selectedItem() which row was picked.
std::shared_ptr<rt::Array> numbers(int n)
{
    auto a = rt::Array::make();
    for (int i = 0; i < n; ++i)
        a->push(rt::Value(QStringLiteral("item %1").arg(i)));
    return a;
}

// Makes an object with "label" as its one property. The literal is read as UTF-8, which keeps the
// Chinese texts used below intact.
rt::Value record(const char* label)
{
    rt::Value v = rt::Value::object();
    v.asObject()->set("label", rt::Value(QString::fromUtf8(label)));
    return v;
}

class SelectionTest : public ControlsTest {
protected:
    // Builds a list that is ready to be clicked: one page holds rows * columns cells, and the
    // height allows 30 pixels a row, which later position checks count on. The closing flush runs
    // the deferred work that creates the cells, so cell() finds them at once.
    std::shared_ptr<PageList> pageList(int n, int rows = 5, int columns = 1)
    {
        auto l = rt::make<PageList>();
        l->setRows(rows);
        l->setColumns(columns);
        l->setWidth(200);
        l->setHeight(rows * 30.0);
        l->setDataProvider(numbers(n));
        add(l);
        flush();
        return l;
    }
    // The shown cell of a data index.
    UIComponent* cell(PageList& l, int index)
    {
        // Looks a cell up by the data index it shows, not by its place on the page, and gives
        // nullptr for an index with no cell at present. With 5 rows on page 3, index 11 is the
        // second cell. The pointer is borrowed from the list, so look it up again once the page or
        // the data has changed.
        for (const auto& c : *l.helper().usedItemRenderers)
            if (asItemRenderer(c.get())->index() == index)
                return c.get();
        return nullptr;
    }
    struct Change { int oldIndex; int newIndex; };
    // Appends every CHANGE of the owner to the member changes, in order of arrival, after emptying
    // it. The listener captures this and casts without a check, so the owner must send CHANGE as a
    // UIEvent.
    std::vector<Change> listen(rt::EventDispatcher& owner)
    {
        changes.clear();
        owner.addEventListener(UIEvent::CHANGE, [this](rt::Event& e) {
            auto& u = static_cast<UIEvent&>(e);
            changes.push_back({u.oldIndex, u.newIndex});
        });
        return {};
    }
    std::vector<Change> changes;
};

TEST_F(SelectionTest, SingleSelectionClicksAndRequestSelection)
{
    auto l = pageList(10);
    listen(*l);
    ASSERT_TRUE(ui.click(cell(*l, 3)));
    // An ASSERT, because changes[0] is read next and would be out of range if no notice had come.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].oldIndex, -1);
    EXPECT_EQ(changes[0].newIndex, 3);
    EXPECT_EQ(l->selectedIndex(), 3);
    EXPECT_EQ(*l->selectedIndices(), std::vector<int>{3});
    EXPECT_EQ(l->selectedItem().toString(), QStringLiteral("item 3"));
    // The index and the indices are current right after the click; the cell's own selected() is
    // read after a flush, since cells follow in the deferred update.
    flush();
    EXPECT_TRUE(asItemRenderer(cell(*l, 3))->selected());
    // A second click on the selected cell takes the selection away: the index falls back to -1,
    // the indices empty, and the notice reads 3 to -1.
    ui.click(cell(*l, 3));
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_TRUE(l->selectedIndices()->empty());
    EXPECT_EQ(changes.back().oldIndex, 3);
    EXPECT_EQ(changes.back().newIndex, -1);

    // With nothing selected, demanding a selection makes the list choose index 0 by the end of the
    // flush.
    l->setRequestSelection(true);
    flush();
    EXPECT_EQ(l->selectedIndex(), 0);
    // The selected cell can no longer be cleared by a click, yet the click still sends a notice,
    // with 0 as both the old and the new index.
    ui.click(cell(*l, 0));
    EXPECT_EQ(l->selectedIndex(), 0);
    EXPECT_EQ(changes.back().oldIndex, 0);
    EXPECT_EQ(changes.back().newIndex, 0);
}

TEST_F(SelectionTest, MultipleSelectionTogglesMembership)
{
    // Ten rows put all ten items on one page, so 2, 5 and 7 each have a cell to click.
    auto l = pageList(10, 10);
    l->setAllowMultipleSelection(true);
    flush();
    for (int i : {2, 5, 7})
        ui.click(cell(*l, i));
    EXPECT_EQ(*l->selectedIndices(), (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(l->selectedIndex(), 7);
    // Clicking a member removes it. selectedIndex then reads 5, the front of {5, 7}, although 7
    // was clicked last.
    ui.click(cell(*l, 2));
    EXPECT_EQ(*l->selectedIndices(), (std::vector<int>{5, 7}));
    EXPECT_EQ(l->selectedIndex(), 5);
    // A demanded selection protects just the last member: 5 may leave while 7 remains, but the
    // click on 7 changes nothing.
    l->setRequestSelection(true);
    ui.click(cell(*l, 5));
    EXPECT_EQ(*l->selectedIndices(), std::vector<int>{7});
    ui.click(cell(*l, 7));
    EXPECT_EQ(*l->selectedIndices(), std::vector<int>{7});
    EXPECT_EQ(l->selectedItems().size(), 1u);
    flush();
    EXPECT_TRUE(asItemRenderer(cell(*l, 7))->selected());
    EXPECT_FALSE(asItemRenderer(cell(*l, 5))->selected());
}

TEST_F(SelectionTest, ProgrammaticIndexJoinsTheIndicesAtTheFront)
{
    auto l = pageList(10);
    // Starting from {1}, setting index 4 gives {4, 1}: the new index goes in front and the earlier
    // one is kept, even though multiple selection is off.
    l->setSelectedIndices(std::make_shared<std::vector<int>>(std::vector<int>{1}));
    l->setSelectedIndex(4);
    flush();
    EXPECT_EQ(*l->selectedIndices(), (std::vector<int>{4, 1}));
    EXPECT_TRUE(asItemRenderer(cell(*l, 4))->selected());
    EXPECT_FALSE(asItemRenderer(cell(*l, 1))->selected()); // single selection shows only the index
}

TEST_F(SelectionTest, VetoAndPressReleaseOnDifferentCells)
{
    auto l = pageList(10);
    listen(*l);
    // The cell sends SELECTED before the list commits to the choice, so preventDefault() there
    // leaves the index at -1 and no CHANGE goes out.
    cell(*l, 2)->addEventListener(UIEvent::SELECTED, [](rt::Event& e) { e.preventDefault(); });
    ui.click(cell(*l, 2));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(l->selectedIndex(), -1);

    // Press on cell 0, release on cell 1: neither is selected, as a click needs both ends on the
    // same cell. Both centres are taken before the press so that the gesture itself cannot affect
    // them.
    const QPointF a = center(*cell(*l, 0));
    const QPointF b = center(*cell(*l, 1));
    stage->mouseDown(a.x(), a.y());
    stage->mouseMove(b.x(), b.y());
    stage->mouseUp(b.x(), b.y());
    EXPECT_TRUE(changes.empty());
}

TEST_F(SelectionTest, DefaultCellTexts)
{
    struct Case { rt::Value item; QString shown; };
    // Null and the number 0 both show nothing, while 12 shows its digits. An object shows its
    // label, and without one falls back to its string form.
    const Case cases[] = {
        {record("炒饭"), QStringLiteral("炒饭")},
        {rt::Value("plain"), QStringLiteral("plain")},
        {rt::Value(), QString()},
        {rt::Value(0), QString()},
        {rt::Value(12), QStringLiteral("12")},
        {rt::Value::object(), QStringLiteral("[object Object]")},
    };
    auto items = rt::Array::make();
    for (const auto& c : cases)
        items->push(c.item);
    auto l = rt::make<PageList>();
    // One row for each case keeps them all on the first page; a case on a later page would have no
    // cell to look up.
    l->setRows(int(items->length()));
    l->setHeight(300);
    l->setDataProvider(items);
    add(l);
    flush();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* c = dynamic_cast<DefaultItemRenderer*>(cell(*l, int(i)));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->label()->text(), cases[i].shown) << i;
    }
}

TEST_F(SelectionTest, PagesFillersAndStoredPage)
{
    auto l = pageList(12);
    // Twelve items at five a page make three pages, the last holding indices 10 and 11. The count
    // is right without a flush.
    EXPECT_EQ(l->totalPage(), 3);
    l->setCurrentPage(3);
    flush();
    EXPECT_EQ(l->helper().usedItemRenderers->size(), 2u);
    EXPECT_TRUE(cell(*l, 10) && cell(*l, 11));
    EXPECT_DOUBLE_EQ(cell(*l, 11)->y(), 30);
    // Fillers bring the last page up to five cells. They carry on the numbering past the data, 12
    // to 14, and take no mouse input, so the click on 13 below selects nothing.
    l->setDisplayItemRendererFull(true);
    flush();
    ASSERT_EQ(l->helper().usedItemRenderers->size(), 5u);
    for (int i : {12, 13, 14}) {
        ASSERT_TRUE(cell(*l, i)) << i;
        EXPECT_FALSE(cell(*l, i)->mouseEnabled());
    }
    listen(*l);
    ui.click(cell(*l, 13));
    EXPECT_TRUE(changes.empty());
    // The number of cells never exceeds a page.
    EXPECT_EQ(l->numChildren(), 5);

    // Reads of currentPage() are held within the existing pages: 0 reads as 1, and 9 reads as 3
    // while there are three pages.
    l->setCurrentPage(0);
    EXPECT_EQ(l->currentPage(), 1);
    l->setCurrentPage(9);
    EXPECT_EQ(l->currentPage(), 3);
    // A page beyond the last comes back into force when the data grows.
    l->setDataProvider(numbers(47));
    // 47 items make ten pages, so the stored 9 is now valid and shows indices 40 to 44.
    flush();
    EXPECT_EQ(l->currentPage(), 9);
    EXPECT_TRUE(cell(*l, 40));

    // A new cell class discards every cell, shown or spare.
    const int before = l->numChildren();
    // Makes sure there were cells to discard before the class is swapped.
    EXPECT_GT(before, 0);
    l->setItemRendererClass(ComponentClass::of<ItemRenderer>());
    flush();
    for (int i = 0; i < l->numChildren(); ++i)
        EXPECT_EQ(rt::className(l->getChildAt(i).get()), QStringLiteral("ItemRenderer"));
    // The loop above would also pass with no children at all; this count shows that a full page
    // was built again.
    EXPECT_EQ(l->numChildren(), 5);
}

TEST_F(SelectionTest, EmptyOrMissingDataWithFillers)
{
    // A list without a data provider counts as one page, and with fillers on it still makes five
    // cells, numbered from 0.
    auto none = rt::make<PageList>();
    none->setDisplayItemRendererFull(true);
    add(none);
    flush();
    EXPECT_EQ(none->totalPage(), 1);
    EXPECT_EQ(none->currentPage(), 1);
    EXPECT_EQ(none->helper().usedItemRenderers->size(), 5u);
    EXPECT_EQ(asItemRenderer(none->helper().usedItemRenderers->front().get())->index(), 0);

    auto empty = rt::make<PageList>();
    // An empty array differs from no array: there are no pages, the current page is 0, no cell is
    // made and UPDATE_COMPLETE is not sent. The listener goes on before the list is added so that
    // an early notice would be counted too.
    empty->setDataProvider(rt::Array::make());
    int completes = 0;
    empty->addEventListener(UIEvent::UPDATE_COMPLETE, [&](rt::Event&) { ++completes; });
    add(empty);
    flush();
    EXPECT_EQ(empty->totalPage(), 0);
    EXPECT_EQ(empty->currentPage(), 0);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(empty->helper().usedItemRenderers->empty());
}

TEST_F(SelectionTest, SelectionShowsOnItsPageOnly)
{
    auto l = pageList(12);
    // Index 7 lies on page 2, which holds 5 to 9. Selecting it does not turn the page, so no cell
    // on page 1 shows as selected until the page is set.
    l->setSelectedIndex(7);
    flush();
    for (const auto& c : *l->helper().usedItemRenderers)
        EXPECT_FALSE(asItemRenderer(c.get())->selected());
    l->setCurrentPage(2);
    flush();
    EXPECT_TRUE(asItemRenderer(cell(*l, 7))->selected());
    EXPECT_EQ(l->selectedIndex(), 7);
}

TEST_F(SelectionTest, NestedOwnerClickAlsoSelectsInTheOuterOwner)
{
    auto outer = pageList(3, 3);
    auto inner = rt::make<PageList>();
    inner->setRows(2);
    inner->setWidth(100);
    // Two rows in a height of 30 let the inner list fit inside one outer cell, which is 30 high as
    // well.
    inner->setHeight(30);
    inner->setDataProvider(numbers(2));
    dynamic_cast<UIComponent*>(cell(*outer, 1))->addChild(inner);
    flush();
    flush();
    int outerChanges = 0, innerChanges = 0;
    outer->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++outerChanges; });
    inner->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++innerChanges; });
    UIComponent* innerCell = nullptr;
    for (const auto& c : *inner->helper().usedItemRenderers)
        if (asItemRenderer(c.get())->index() == 1)
            innerCell = c.get();
    ASSERT_TRUE(innerCell);
    // One click serves both lists: the inner one selects its own cell 1, and the outer one selects
    // 1 because its cell 1 contains the inner list.
    ui.click(innerCell);
    EXPECT_EQ(innerChanges, 1);
    EXPECT_EQ(outerChanges, 1);
    EXPECT_EQ(inner->selectedIndex(), 1);
    EXPECT_EQ(outer->selectedIndex(), 1);
}

class ButtonGroupTest : public ControlsTest {};

TEST_F(ButtonGroupTest, ButtonsFromTextsAndRecords)
{
    auto g = rt::make<ButtonGroup>();
    g->setHeight(80);
    auto items = rt::Array::make({rt::Value("早"), rt::Value("中"), rt::Value("晚")});
    g->setDataProvider(items);
    add(g);
    flush();
    ASSERT_EQ(g->numChildren(), 3);
    // The running sum of widths shows that the buttons stand side by side with no gap, each
    // centred in the group's height of 80.
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        auto* b = dynamic_cast<ButtonGroupButton*>(g->getChildAt(i).get());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->label(), items->at(std::size_t(i)).toString());
        EXPECT_DOUBLE_EQ(b->x(), x);
        EXPECT_DOUBLE_EQ(b->y(), (80 - b->height()) / 2);
        x += b->width();
    }
    // An object without a label and the bare number 5 both give an empty button, unlike list
    // cells, which show numbers other than 0 as text.
    auto recs = rt::Array::make({record("甲"), rt::Value::object(), rt::Value(5)});
    g->setDataProvider(recs);
    flush();
    EXPECT_EQ(dynamic_cast<ButtonGroupButton*>(g->getChildAt(0).get())->label(), QStringLiteral("甲"));
    EXPECT_EQ(dynamic_cast<ButtonGroupButton*>(g->getChildAt(1).get())->label(), QString());
    EXPECT_EQ(dynamic_cast<ButtonGroupButton*>(g->getChildAt(2).get())->label(), QString());

    // Taking the data away removes the buttons and brings the width back to 0.
    g->setDataProvider(nullptr);
    flush();
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_DOUBLE_EQ(g->width(), 0);
}

TEST_F(ButtonGroupTest, ClicksSelectAndButtonsShowItAfterTheQueuedUpdate)
{
    auto g = rt::make<ButtonGroup>();
    g->setDataProvider(rt::Array::make({rt::Value("a"), rt::Value("b")}));
    add(g);
    flush();
    std::vector<std::pair<int, int>> changes;
    g->addEventListener(UIEvent::CHANGE, [&](rt::Event& e) {
        auto& u = static_cast<UIEvent&>(e);
        changes.push_back({u.oldIndex, u.newIndex});
    });
    auto* b1 = dynamic_cast<ButtonGroupButton*>(g->getChildAt(1).get());
    ui.click(b1);
    EXPECT_EQ(g->selectedIndex(), 1);
    flush();
    EXPECT_TRUE(b1->selected());
    // As in the list, a click on the selected button clears it, reported as 1 to -1.
    ui.click(b1);
    EXPECT_EQ(changes.back(), std::make_pair(1, -1));
    g->setRequestSelection(true);
    g->setSelectedIndex(0);
    auto* b0 = dynamic_cast<ButtonGroupButton*>(g->getChildAt(0).get());
    EXPECT_FALSE(b0->selected()); // not yet: the update is queued
    flush();
    EXPECT_TRUE(b0->selected());
    // With a selection demanded, the click leaves 0 selected but is still reported, as 0 to 0.
    ui.click(b0);
    EXPECT_EQ(changes.back(), std::make_pair(0, 0));
}

} // namespace
} // namespace ctl
