// Pager, paged lists, list cells and the drop-down field.
#include "WidgetFixture.h"

#include "component/AppPageList.h"
#include "component/CusDropDownList.h"
#include "component/CusTitleLabel.h"
#include "component/ListSupportLevel.h"
#include "component/PageBar.h"
#include "component/PageListWithKeyboardOperation.h"
#include "renderer/BaseListRenderer.h"
#include "renderer/CodeListOperationHeaderRenderer.h"
#include "renderer/CodeListOperationRenderer.h"
#include "renderer/CodeListRenderer.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Object.h"

using namespace widgets;
using namespace widgetstest;

namespace {

rt::Value rec(std::initializer_list<std::pair<const char*, rt::Value>> fields)
{
    auto o = rt::Object::make();
    for (const auto& [k, v] : fields)
        o->set(QString::fromUtf8(k), v);
    return rt::Value(o);
}

// The labels run from item0 to item(n-1), so a cell's text tells its index in the whole list. With
// n = 0 the result is an empty array, not null.
std::shared_ptr<rt::Array> numbered(int n, const char* field = "label")
{
    auto a = rt::Array::make();
    for (int i = 0; i < n; ++i)
        a->push(rec({{field, rt::Value(QStringLiteral("item%1").arg(i))}}));
    return a;
}

class ListTest : public WidgetTest {
protected:
    // A negative n gives the list no provider at all, while 0 gives it an empty one. No position
    // is set, so lists made in the same test share one place on the stage. The flush lets the
    // cells be built before the caller looks for them.
    template <class L>
    std::shared_ptr<L> makeList(int n, int cols, int rows)
    {
        auto l = rt::make<L>();
        l->setWidth(360);
        l->setHeight(200);
        l->setColumns(cols);
        l->setRows(rows);
        l->setItemRendererClass(ruvo::ComponentClass::of<HandListRenderer>());
        l->setDataProvider(n < 0 ? nullptr : numbered(n));
        ui.root().addChild(l);
        flush();
        return l;
    }
    // A y of 220 puts the bar below the 200 px high lists of makeList, so a click on an arrow does
    // not land on a cell. A null list is passed on as it is.
    std::shared_ptr<PageBar> bar(const std::shared_ptr<ruvo::PageList>& l)
    {
        auto b = rt::make<PageBar>();
        b->setY(220);
        b->setPageList(l);
        ui.root().addChild(b);
        flush();
        return b;
    }
    // Collects the texts of the cells that are on show and not blank, since a list can hold cells
    // that are hidden or carry no item, as on a last page that is not full.
    QStringList shownLabels(ruvo::PageList& l)
    {
        QStringList out;
        for (auto& c : ui.findAll<HandListRenderer>(&l))
            if (ui.isShown(c.get()) && !c->label()->text().isEmpty())
                out << c->label()->text();
        // Shorter labels go first, then alphabetical order, which amounts to numeric order for
        // labels with the same prefix. A plain string sort would put item10 before item6.
        std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
            return a.length() != b.length() ? a.length() < b.length() : a < b;
        });
        return out;
    }
};

TEST_F(ListTest, PagerReadsAndTurnsPages)
{
    // An empty provider reads as 0/0, with no first page to stand on.
    auto empty = makeList<ruvo::PageList>(0, 3, 2);
    auto b0 = bar(empty);
    EXPECT_EQ(b0->label()->text(), QStringLiteral("0/0"));

    // Three columns by two rows make six cells a page, so 11 items need two pages: indices 0 to 5,
    // then 6 to 10.
    auto l = makeList<ruvo::PageList>(11, 3, 2);
    auto b = bar(l);
    EXPECT_EQ(b->label()->text(), QStringLiteral("1/2"));
    // Turning back on the first page must stay there and not wrap round to the last.
    ui.click(b->preArrow());
    flush();
    EXPECT_EQ(b->label()->text(), QStringLiteral("1/2"));
    ui.click(b->nextArrow());
    flush();
    EXPECT_EQ(b->label()->text(), QStringLiteral("2/2"));
    const QStringList page2 = shownLabels(*l);
    EXPECT_EQ(page2, (QStringList{"item6", "item7", "item8", "item9", "item10"}));
    // The cells are compared as well as the text, because the bar could still read 2/2 while the
    // list had moved.
    ui.click(b->nextArrow());
    flush();
    EXPECT_EQ(b->label()->text(), QStringLiteral("2/2"));
    EXPECT_EQ(shownLabels(*l), page2);
    ui.click(b->preArrow());
    flush();
    EXPECT_EQ(b->label()->text(), QStringLiteral("1/2"));
}

TEST_F(ListTest, PagerMeasuresAtOnceAndNeverBelow100)
{
    auto b = rt::make<PageBar>();
    ui.root().addChild(b);
    // Both sizes are read before any flush, so the bar has to measure itself when asked and not
    // wait for a layout pass.
    EXPECT_DOUBLE_EQ(b->height(), 50);
    EXPECT_DOUBLE_EQ(b->width(), 100);
    auto l = makeList<ruvo::PageList>(100, 1, 1);
    b->setPageList(l);
    l->setCurrentPage(10);
    flush();
    flush();
    EXPECT_EQ(b->label()->text(), QStringLiteral("10/100"));
    // The 64 stands for two arrows of 32 px each. The label therefore widens the bar only once it
    // is over 36 px wide; below that the minimum of 100 holds.
    EXPECT_DOUBLE_EQ(b->width(), std::max(100.0, 64 + b->label()->width()));
    // The block of three is centred in the bar.
    const double left = b->preArrow()->x();
    // The right gap is what remains after the next arrow's far edge, its x plus its 32 px width.
    // The half pixel of tolerance allows for rounding when the spare width is split in two.
    const double right = b->width() - (b->nextArrow()->x() + 32);
    EXPECT_NEAR(left, right, 0.5);
}

TEST_F(ListTest, PagerWithoutListIsInert)
{
    // With no list the text is empty, unlike the 0/0 of a list without items, and a click on an
    // arrow must leave it so.
    auto b = bar(nullptr);
    EXPECT_EQ(b->label()->text(), QString());
    ui.click(b->nextArrow());
    flush();
    EXPECT_EQ(b->label()->text(), QString());
}

TEST_F(ListTest, KeyboardListMovesAndTurns)
{
    auto l = makeList<PageListWithKeyboardOperation>(10, 3, 2);
    // The index starts at a value no notice would carry, so the 0 found at the end must have been
    // written by the listener.
    int changes = 0, idx = -9;
    l->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event& e) {
        ++changes;
        idx = static_cast<ruvo::UIEvent&>(e).newIndex;
    });
    // Pages hold six cells, so the step from 5 to 6 crosses to the first cell of page 2 and the
    // page has to follow the selection.
    l->setSelectedIndex(5);
    l->keyDown(39);
    EXPECT_EQ(l->selectedIndex(), 6);
    EXPECT_EQ(l->currentPage(), 2);
    // One row down from 7 would be 10, past the last index 9, so the move is refused whole and not
    // cut back to 9.
    l->setSelectedIndex(7);
    l->keyDown(40);
    EXPECT_EQ(l->selectedIndex(), 7);
    // One row up is three back: 6 becomes 3, which lies on page 1, so the page turns back too.
    l->setSelectedIndex(6);
    l->keyDown(38);
    EXPECT_EQ(l->selectedIndex(), 3);
    EXPECT_EQ(l->currentPage(), 1);
    // Neither setSelectedIndex nor the moving keys raise CHANGE; key 13 alone does here. Its
    // notice carries newIndex 0 while the selection stays at 3, so a listener that wants the
    // position must ask the list for it.
    EXPECT_EQ(changes, 0);
    l->keyDown(13);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(l->selectedIndex(), 3);
    l->keyDown(65);
    EXPECT_EQ(l->selectedIndex(), 3);
}

TEST_F(ListTest, KeyboardListFromNothingSelected)
{
    // Nothing selected counts as -1. Moves to -2 or -4 fall outside the list and are refused,
    // while one row down gives -1 + 3 = 2, the last cell of the first row.
    auto l = makeList<PageListWithKeyboardOperation>(10, 3, 2);
    l->keyDown(37);
    l->keyDown(38);
    EXPECT_EQ(l->selectedIndex(), -1);
    l->keyDown(40);
    EXPECT_EQ(l->selectedIndex(), 2);
}

TEST_F(ListTest, AppPageListRemembersPressedCell)
{
    auto l = makeList<AppPageList>(20, 2, 3);
    // The padding keeps the lowest 40 px of the 200 px high list free of cells, which gives the
    // later press at y = 195 an empty place to land.
    l->setPaddingBottom(40);
    // Two by three cells make six a page, so page 3 holds indices 12 to 17. The remembered index
    // counts through the whole list, not within the page.
    l->setCurrentPage(3);
    flush();
    auto cells = ui.findAll<HandListRenderer>(l.get());
    HandListRenderer* row14 = nullptr;
    for (auto& c : cells)
        if (ui.isShown(c.get()) && c->index() == 14)
            row14 = c.get();
    ASSERT_TRUE(row14);
    const QPointF p = ui.centreOf(row14);
    ui.stage().mouseDown(p.x(), p.y());
    ui.stage().mouseUp(p.x(), p.y());
    EXPECT_EQ(l->clickIndex, 14);
    // A press on the list that meets no cell has to clear the remembered index, or the last cell
    // would still seem pressed.
    ui.stage().mouseDown(355, 195); // empty area of the list
    ui.stage().mouseUp(355, 195);
    EXPECT_EQ(l->clickIndex, -1);
}

// A list and a title take the pointer over their whole area through a clear
// fill; laid out again at a smaller size, the place they left takes it no
// more (and a day of layouts keeps one fill, not one per pass).
TEST_F(ListTest, ShrunkListAndTitleTakeThePointerOnlyWhereTheyStand)
{
    auto list = makeList<AppPageList>(2, 1, 2);
    auto title = rt::make<CusTitleLabel>();
    title->setText(QStringLiteral("title"));
    title->setY(300);
    title->setWidth(360);
    title->setHeight(40);
    ui.root().addChild(title);
    flush();
    struct Case {
        const char* what;
        ruvo::UIComponent* node;
        QPointF inside, leftBehind;
    };
    // Each node starts 360 wide and ends 100 wide. The point at x = 40 lies inside both widths,
    // the one at x = 300 only inside the first; the y values fall within the list (0 to 200) and
    // the title (300 to 340).
    const Case cases[] = {{"list", list.get(), {40, 150}, {300, 150}}, {"title", title.get(), {40, 320}, {300, 320}}};
    // The stage may report a child as the target, so the walk goes up through the parents until it
    // meets the node or runs out.
    const auto hits = [&](const Case& c, QPointF p) {
        for (const rt::DisplayObject* n = ui.stage().hitTarget(p.x(), p.y()); n; n = n->parent())
            if (n == c.node)
                return true;
        return false;
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(hits(c, c.inside)) << c.what;
        EXPECT_TRUE(hits(c, c.leftBehind)) << c.what;
    }
    // The widths are 360, 359 and 100, each laid out before the next, so the clear fill has been
    // drawn for larger sizes before the shrink.
    for (int pass = 0; pass < 3; ++pass) {
        for (const Case& c : cases)
            c.node->setWidth(pass == 2 ? 100 : 360 - pass);
        flush();
    }
    for (const Case& c : cases) {
        EXPECT_TRUE(hits(c, c.inside)) << c.what;
        EXPECT_FALSE(hits(c, c.leftBehind)) << c.what;
    }
    // The list has two items, so 7 cannot come from a press. Had the press reached the list, it
    // would have replaced the 7 with a cell's index or -1.
    list->clickIndex = 7;
    ui.stage().mouseDown(300, 150);
    ui.stage().mouseUp(300, 150);
    EXPECT_EQ(list->clickIndex, 7) << "the press beside the shrunk list reached it";
}

TEST_F(ListTest, TwoLevelListOpensOneGroupAtATime)
{
    auto kids = [](std::initializer_list<const char*> names) {
        auto a = rt::Array::make();
        for (auto* n : names)
            a->push(rec({{"descript", rt::Value(QString::fromUtf8(n))}}));
        return rt::Value(a);
    };
    auto data = rt::Array::make();
    data->push(rec({{"descript", rt::Value("A")}, {"child", kids({"a1", "a2"})}}));
    data->push(rec({{"descript", rt::Value("B")}, {"child", kids({"b1"})}}));
    data->push(rec({{"descript", rt::Value("C")}}));
    auto l = rt::make<ListSupportLevel>();
    l->setWidth(140);
    l->setHeight(400);
    l->setRows(10);
    l->setRequestSelection(true);
    l->setDataProvider(data);
    int heard = 0;
    l->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) { ++heard; });
    ui.root().addChild(l);
    flush();
    auto names = [&] {
        // The rows are read from the list's own provider, because opening a group puts its
        // children there as rows right after it, and closing takes them out.
        QStringList s;
        for (auto& v : l->dataProvider()->items())
            s << v.get(QStringLiteral("descript")).toString();
        return s.join(',');
    };
    // A failed ASSERT inside a lambda leaves only the lambda, so the test goes on after a missed
    // tap and later checks may fail as well.
    auto tapRow = [&](const QString& t) {
        ASSERT_TRUE(ui.clickText(t)) << t.toStdString();
        flush();
    };
    tapRow("A");
    EXPECT_EQ(names(), "A,a1,a2,B,C");
    EXPECT_EQ(l->selectedIndex(), 0);
    tapRow("A");
    EXPECT_EQ(names(), "A,B,C");
    // B's child comes in after B; the tap on A that follows must remove it again before a1 and a2
    // go in.
    tapRow("B");
    EXPECT_EQ(names(), "A,B,b1,C");
    tapRow("A");
    EXPECT_EQ(names(), "A,a1,a2,B,C");
    // Opening and closing groups is silent. Only a row without children, such as a1, counts as a
    // choice and raises CHANGE.
    EXPECT_EQ(heard, 0);
    tapRow("a1");
    EXPECT_EQ(heard, 1);
    tapRow("B"); // at position 3
    EXPECT_EQ(names(), "A,B,b1,C");
    EXPECT_EQ(l->selectedIndex(), 3); // the highlight now stands on C
}

// ---------------------------------------------------------------- cells

TEST_F(ListTest, HandListRendererTextsAndSelectedLook)
{
    auto c = rt::make<HandListRenderer>();
    c->setData(rt::Value(QStringLiteral("早餐")));
    ui.root().addChild(c);
    flush();
    EXPECT_EQ(c->label()->text(), QStringLiteral("早餐"));
    EXPECT_DOUBLE_EQ(c->width(), 120);
    EXPECT_DOUBLE_EQ(c->height(), 45);
    EXPECT_EQ(ui.pixel(10, 10), 0xFFFFFFu);
    // The cell takes its text from a plain string or from the label field; a record with only
    // descript shows blank, and the earlier text must not linger.
    c->setData(rec({{"descript", rt::Value("x")}}));
    flush();
    EXPECT_EQ(c->label()->text(), QString());
    c->setSelected(true);
    flush();
    EXPECT_EQ(c->label()->color(), 0xFFFFFFu);
    EXPECT_EQ(ui.pixel(10, 10), 0x307AFBu);
}

TEST_F(ListTest, BaseListRendererTexts)
{
    // One cell serves all the cases in turn, so the blanks that follow 12 and 午餐 also prove that
    // old text is cleared. The number 0 shows blank, just like null and an empty string.
    auto c = rt::make<BaseListRenderer>();
    ui.root().addChild(c);
    struct Case { rt::Value data; QString shown; };
    const Case cases[] = {{rt::Value(12), "12"}, {rt::Value(0), ""}, {rt::Value(QString()), ""},
                          {rec({{"label", rt::Value("午餐")}}), "午餐"}, {rt::Value(), ""}};
    for (const auto& k : cases) {
        c->setData(k.data);
        flush();
        EXPECT_EQ(c->label()->text(), k.shown) << k.data.dump().toStdString();
    }
}

TEST_F(ListTest, CodeListShowsIndexCodeAndDescription)
{
    auto data = rt::Array::make();
    data->push(rec({{"code", rt::Value("01")}, {"descript", rt::Value("现金")}}));
    data->push(rec({{"code", rt::Value("A1")}}));
    data->push(rt::Value(QStringLiteral("纯文本")));
    auto list = rt::make<ruvo::List>();
    list->setWidth(300);
    list->setHeight(300);
    list->setItemRendererClass(ruvo::ComponentClass::of<CodeListRenderer>());
    list->setDataProvider(data);
    ui.root().addChild(list);
    flush();
    flush();
    auto cells = ui.findAll<CodeListRenderer>(list.get());
    // The list may hold more cells than items, and findAll promises no row order, hence the lower
    // bound and the sort by index before cells are picked by position.
    ASSERT_GE(cells.size(), 3u);
    std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a->index() < b->index(); });
    auto texts = [](CodeListRenderer& c) {
        QStringList s;
        for (auto& col : c.columns())
            s << col->label();
        return s.join('|');
    };
    EXPECT_EQ(texts(*cells[0]), QStringLiteral("0|01|现金"));
    EXPECT_EQ(texts(*cells[1]), QStringLiteral("1|A1|"));
    // Plain text has no fields, so it fills both the code and the description column.
    EXPECT_EQ(texts(*cells[2]), QStringLiteral("2|纯文本|纯文本"));
}

TEST_F(ListTest, OperationListRefusesChooseZero)
{
    auto data = rt::Array::make();
    data->push(rec({{"code", rt::Value("01")}, {"descript", rt::Value("本桌")}, {"choose", rt::Value("0")}}));
    data->push(rec({{"code", rt::Value("02")}, {"descript", rt::Value("其他")}, {"choose", rt::Value("2")}}));
    auto list = rt::make<ruvo::List>();
    list->setWidth(400);
    list->setHeight(300);
    list->setItemRendererClass(ruvo::ComponentClass::of<CodeListOperationRenderer>());
    list->setDataProvider(data);
    int changes = 0;
    list->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    ui.root().addChild(list);
    flush();
    flush();
    // The click is asserted to land, so the selection that stays at -1 is the work of choose "0"
    // and not of a missed tap.
    ASSERT_TRUE(ui.clickText(QStringLiteral("本桌")));
    flush();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(ui.clickText(QStringLiteral("其他")));
    flush();
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListTest, OperationHeaderGeometry)
{
    auto h = rt::make<CodeListOperationHeaderRenderer>();
    h->setWidth(500);
    ui.root().addChild(h);
    flush();
    ASSERT_EQ(h->columns().size(), 4u);
    EXPECT_EQ(h->columns()[3]->label(), QStringLiteral("状态"));
    EXPECT_DOUBLE_EQ(h->columns()[3]->x(), 450);
    EXPECT_DOUBLE_EQ(h->columns()[2]->width(), 350);
}

// ---------------------------------------------------------------- drop-down field

class DropDownTest : public ListTest {};

TEST_F(DropDownTest, PickAndConfirmShowsLabel)
{
    auto f = rt::make<CusDropDownList>();
    f->setWidth(200);
    auto data = rt::Array::make();
    data->push(rec({{"label", rt::Value("早班")}}));
    data->push(rec({{"label", rt::Value("晚班")}}));
    data->push(rt::Value(3));
    f->setDataProvider(data);
    QString textAtEvent;
    int changes = 0;
    f->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) {
        ++changes;
        textAtEvent = f->text();
    });
    ui.root().addChild(f);
    flush();
    ui.stage().mouseDown(50, 20);
    ui.stage().mouseUp(50, 20);
    flush();
    auto* panel = f->panel();
    ASSERT_TRUE(panel->isPopUp());
    EXPECT_DOUBLE_EQ(panel->width(), 450);
    ASSERT_TRUE(ui.clickText(QStringLiteral("晚班")));
    flush();
    EXPECT_EQ(changes, 0); // confirm-only
    ASSERT_TRUE(ui.click(panel->okButton()));
    EXPECT_EQ(changes, 1);
    // CHANGE goes out during the click, before the field commits its new text, so a listener still
    // reads the old one. The text follows at the next flush.
    EXPECT_EQ(textAtEvent, QString());
    flush();
    EXPECT_EQ(f->text(), QStringLiteral("晚班"));
    EXPECT_EQ(f->selectedIndex(), 1);
    EXPECT_FALSE(panel->isPopUp());
    // Cancel closes without a notice.
    f->open();
    flush();
    ASSERT_TRUE(ui.click(panel->cancelButton()));
    EXPECT_FALSE(panel->isPopUp());
    EXPECT_EQ(changes, 1);
    // The picker's size follows the field at its next commit.
    f->setListWidth(320);
    f->setListHeight(360);
    flush();
    EXPECT_DOUBLE_EQ(panel->width(), 320);
    EXPECT_DOUBLE_EQ(panel->height(), 360);
}

TEST_F(DropDownTest, SqlLoadsRowsAndOlderAnswersAreDropped)
{
    std::vector<std::pair<QString, std::function<void(const rt::Value&)>>> pending;
    WidgetServices::get().getDataBySql = [&](const QString& sql, std::function<void(const rt::Value&)> ok,
                                             std::function<void(const rt::Value&)>) { pending.push_back({sql, ok}); };
    auto rows = [](std::initializer_list<std::pair<const char*, const char*>> r) {
        auto a = rt::Array::make();
        for (auto [c, d] : r)
            a->push(rt::Value::array({rt::Value(c), rt::Value(d), rt::Value("extra")}));
        return rt::Value(a);
    };
    auto f = rt::make<CusDropDownList>();
    ui.root().addChild(f);
    f->setSql(QStringLiteral("select code, descript from shift"));
    f->setSql(QStringLiteral("select code, descript from shift"));
    ASSERT_EQ(pending.size(), 2u);
    // The newer request is answered first. The late answer to the older one has a single row, so a
    // length still at 2 shows that it was dropped.
    pending[1].second(rows({{"01", "早班"}, {"02", "晚班"}}));
    pending[0].second(rows({{"99", "旧"}}));
    ASSERT_TRUE(f->dataProvider());
    ASSERT_EQ(f->dataProvider()->length(), 2u);
    // The value is matched against the first column of each row: 02 is found in the second row,
    // giving index "1" as text. A code that is not there gives "-1".
    f->setInitialValue(QStringLiteral("02"));
    EXPECT_EQ(f->initSelectItem.index, QStringLiteral("1"));
    EXPECT_EQ(f->initSelectItem.descript, QStringLiteral("晚班"));
    f->setInitialValue(QStringLiteral("77"));
    EXPECT_EQ(f->initSelectItem.index, QStringLiteral("-1"));
    // An empty text sends nothing.
    f->setSql(QString());
    EXPECT_EQ(pending.size(), 2u);
}

} // namespace
