// Selection panels, the remark picker, the SQL code list and the overflow toolbar.
#include "WidgetFixture.h"

#include "component/DropDownListPanel3.h"
#include "component/DropDownListPanel4.h"
#include "component/NoButton.h"
#include "component/SQLListPanel.h"
#include "event/ChangeTableEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/value/Object.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Builds an answer in the shape of a query result: an array of rows, each an array of code and
// text by position. An empty list gives an empty array, not a null value.
rt::Value rows(std::initializer_list<std::pair<const char*, const char*>> r)
{
    auto a = rt::Array::make();
    for (auto [c, d] : r)
        a->push(rt::Value::array({rt::Value(c), rt::Value(d)}));
    return rt::Value(a);
}

class PanelTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // Replaces the database service with a recorder. Nothing is answered until a test calls
        // the stored callback, so the test decides when and in which order answers arrive. The
        // failure callback is dropped.
        WidgetServices::get().getDataBySql = [this](const QString& sql, std::function<void(const rt::Value&)> ok,
                                                    std::function<void(const rt::Value&)>) {
            sqls << sql;
            answers.push_back(ok);
        };
    }
    QStringList sqls;
    // answers[i] belongs to the statement in sqls[i], as both lists grow by one with each query.
    std::vector<std::function<void(const rt::Value&)>> answers;
};

TEST_F(PanelTest, RemarkTextRules)
{
    // The typed text comes first and the chosen remarks follow, joined by commas. Blanks alone and
    // the word "null" count as nothing typed. Other text keeps its outer blanks, so " 少辣 " with R1
    // gives " 少辣 ,R1".
    struct Case { QString typed; QStringList chosen; QString out; };
    const Case cases[] = {{"T", {"R1", "R2"}, "T,R1,R2"}, {"T", {}, "T"},       {"", {"R2"}, "R2"},
                          {"   ", {}, ""},                {"null", {}, ""},     {" 少辣 ", {"R1"}, " 少辣 ,R1"},
                          {"null", {"R1"}, "R1"}};
    for (const auto& c : cases)
        EXPECT_EQ(DropDownListPanel4::remarkText(c.typed, c.chosen), c.out) << c.typed.toStdString();
}

TEST_F(PanelTest, RemarkPickerSendsTapOrderAndCloses)
{
    auto p = rt::make<DropDownListPanel4>();
    p->setTitle(QStringLiteral("整单备注"));
    p->setAllowMultipleSelection(true);
    p->setLabelField(QStringLiteral("descript"));
    ruvo::PopUpManager::addPopUp(p, nullptr, false, true);
    ruvo::PopUpManager::centerPopUp(p);
    p->setSql(QStringLiteral("select code, descript from code_base where parent_code = 'pos_remark'"));
    // The query goes out inside setSql() itself, with no frame in between.
    ASSERT_EQ(answers.size(), 1u);
    answers[0](rows({{"01", "少辣"}, {"02", "不要葱"}, {"03", "打包"}}));
    ui.stepFrames(2);
    // The picker takes the focus for its input, so the operator can type without tapping first.
    EXPECT_EQ(ui.stage().focus(), p->input()->textFieldNode());
    EXPECT_EQ(p->pageBar()->label()->text(), QStringLiteral("1/1"));
    QString remark;
    int notices = 0;
    p->addEventListener(QStringLiteral("remarksSure"), [&](rt::Event& e) {
        ++notices;
        // The remark travels in the tableNo field of the event. The cast is unchecked and relies
        // on "remarksSure" being sent as a ChangeTableEvent.
        remark = static_cast<model::ChangeTableEvent&>(e).tableNo;
        EXPECT_EQ(static_cast<model::ChangeTableEvent&>(e).accnt, QString(""));
    });
    // Taps the visible cell with the given text and returns false if there is none. The isShown()
    // test keeps it from tapping a renderer that exists but is hidden.
    auto tapCell = [&](const QString& t) {
        for (auto& c : ui.findAll<HandListRenderer>(p.get()))
            if (ui.isShown(c.get()) && c->label()->text() == t)
                return ui.click(c);
        return false;
    };
    // The second entry is tapped before the first, so the order of tapping differs from the order
    // of the data and the result shows which of the two counts.
    ASSERT_TRUE(tapCell(QStringLiteral("不要葱")));
    ASSERT_TRUE(tapCell(QStringLiteral("少辣")));
    ui.click(p->input());
    // A frame passes between the tap and the typing, so the input has the focus when the text
    // comes.
    ui.stepFrame();
    ui.type(QStringLiteral("快上"));
    ui.stepFrame();
    ASSERT_TRUE(ui.click(p->okButton()));
    EXPECT_EQ(notices, 1);
    // The typed text leads although it was entered last; the remarks follow as they were tapped.
    EXPECT_EQ(remark, QStringLiteral("快上,不要葱,少辣"));
    EXPECT_FALSE(p->isPopUp());
}

TEST_F(PanelTest, EmptyResultReadsZeroPagesAndCancelSendsNothing)
{
    auto p = rt::make<DropDownListPanel4>();
    ruvo::PopUpManager::addPopUp(p);
    p->setSql(QStringLiteral("select 1"));
    answers[0](rows({}));
    ui.stepFrames(2);
    // Without rows the bar reads page 0 of 0, not "1/1" as for a single filled page.
    EXPECT_EQ(p->pageBar()->label()->text(), QStringLiteral("0/0"));
    int notices = 0;
    p->addEventListener(QStringLiteral("remarksSure"), [&](rt::Event&) { ++notices; });
    ASSERT_TRUE(ui.click(p->cancelButton()));
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(p->isPopUp());
}

TEST_F(PanelTest, SqlListPreselectsAndIgnoresStaleAnswers)
{
    auto p = rt::make<SQLListPanel>();
    ui.root().addChild(p);
    p->selCode = QStringLiteral("02");
    p->setSql(QStringLiteral("select a"));
    p->setSql(QStringLiteral("select b"));
    ASSERT_EQ(answers.size(), 2u);
    answers[1](rows({{"01", "a"}, {"02", "b"}, {"03", "c"}}));
    // The answer to the first statement arrives after that of the second. It must be dropped, or
    // its single row would replace the three that belong to the current query.
    answers[0](rows({{"09", "stale"}}));
    ui.stepFrames(2);
    EXPECT_EQ(p->dataProvider()->length(), 3u);
    // Code "02" stands in the second row, hence index 1.
    EXPECT_EQ(p->selectedIndex(), 1);
    // The new rows hold no "09", so the selection must fall to -1 instead of keeping the earlier
    // index 1.
    p->selCode = QStringLiteral("09");
    p->setSql(QStringLiteral("select c"));
    answers[2](rows({{"01", "a"}}));
    ui.stepFrames(2);
    EXPECT_EQ(p->selectedIndex(), -1);
}

TEST_F(PanelTest, SelectAllAndInvertCoverEveryPage)
{
    auto p = rt::make<DropDownListPanel3>();
    auto data = rt::Array::make();
    for (int i = 0; i < 25; ++i) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::number(i)));
        data->push(rt::Value(o));
    }
    p->setDataProvider(data);
    p->setAllowMultipleSelection(true);
    ui.root().addChild(p);
    ui.stepFrames(2);
    EXPECT_TRUE(ui.isShown(p->selectAllButton()));
    ASSERT_TRUE(ui.click(p->selectAllButton()));
    EXPECT_EQ(p->selectedIndices()->size(), 25u);
    // With all 25 entries chosen there is no single index to report, so selectedIndex() reads -1
    // and the list of indices holds the answer.
    EXPECT_EQ(p->selectedIndex(), -1);
    // Inverting a full selection leaves nothing selected.
    ASSERT_TRUE(ui.click(p->invertButton()));
    EXPECT_TRUE(p->selectedIndices()->empty());
    // Both buttons make sense for multiple selection only, so they must vanish once it is turned
    // off.
    p->setAllowMultipleSelection(false);
    ui.stepFrames(2);
    EXPECT_FALSE(ui.isShown(p->selectAllButton()));
    EXPECT_FALSE(ui.isShown(p->invertButton()));
}

// ---------------------------------------------------------------- overflow toolbar

class ToolbarTest : public WidgetTest {
protected:
    // Puts n equal buttons of size bw by bh into a bar 60 high and lets the layout place them; pl
    // and pr are the side paddings. The layout and the buttons stay in the fixture for the checks.
    // The buttons are appended, so a test calls this once, or its indices would no longer start at
    // the new bar.
    std::shared_ptr<ruvo::Group> bar(double w, double pl, double pr, double gap, int n, double bw, double bh)
    {
        auto g = rt::make<ruvo::Group>();
        g->setWidth(w);
        g->setHeight(60);
        // Leaves room above the bar, because surplus buttons are stacked upwards to negative y
        // values.
        g->setY(300);
        layout = std::make_shared<MoreLayout2>();
        layout->setPaddingLeft(pl);
        layout->setPaddingRight(pr);
        layout->setGap(gap);
        g->setLayout(layout);
        for (int i = 0; i < n; ++i) {
            auto b = rt::make<NoButton>();
            b->setLabel(QStringLiteral("操作%1").arg(i + 1));
            b->setWidth(bw);
            b->setHeight(bh);
            buttons.push_back(b);
            g->addChild(b);
        }
        ui.root().addChild(g);
        ui.stepFrames(2);
        return g;
    }
    std::shared_ptr<MoreLayout2> layout;
    std::vector<std::shared_ptr<NoButton>> buttons;
};

TEST_F(ToolbarTest, AllFitRightAligned)
{
    bar(300, 15, 5, 10, 2, 120, 40);
    EXPECT_FALSE(layout->needMoreButton);
    // Each button takes its width plus a gap, the last one too: 300 - 5 - 2 * (120 + 10) = 35, and
    // the next stands 130 further on. The 260 needed fit into 300 - 15 - 5 = 280. Vertically the
    // button is centred: (60 - 40) / 2 = 10.
    EXPECT_DOUBLE_EQ(buttons[0]->x(), 35);
    EXPECT_DOUBLE_EQ(buttons[1]->x(), 165);
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 10);
}

TEST_F(ToolbarTest, OverflowStacksBehindMore)
{
    bar(500, 140, 20, 10, 5, 80, 35);
    ASSERT_TRUE(layout->needMoreButton);
    ASSERT_TRUE(layout->moreButton);
    // Five slots of 80 + 10 need 450, but 500 - 140 - 20 leaves 340, which holds three. The last
    // slot goes to the more button at 480 - 90 = 390, and the first two buttons stand before it at
    // 300 and 210.
    EXPECT_DOUBLE_EQ(layout->moreButton->x(), 390);
    EXPECT_DOUBLE_EQ(layout->moreButton->y(), 12.5);
    EXPECT_EQ(layout->moreButton->label(), QStringLiteral("更多..."));
    EXPECT_DOUBLE_EQ(buttons[0]->x(), 210);
    EXPECT_DOUBLE_EQ(buttons[1]->x(), 300);
    // The stack climbs from the more button's y of 12.5 in steps of 35 + 10 = 45, so buttons[2] is
    // the nearest to the bar: 12.5 - 45 = -32.5.
    const double ys[] = {-32.5, -77.5, -122.5};
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(buttons[i]->visible());
        // The stacked buttons end at the inner right edge without a gap: 480 - 80 = 400.
        EXPECT_DOUBLE_EQ(buttons[i]->x(), 400);
        EXPECT_DOUBLE_EQ(buttons[i]->y(), ys[i - 2]);
    }
    ASSERT_TRUE(ui.click(layout->moreButton));
    EXPECT_TRUE(buttons[3]->visible());
    // The point lies outside both the bar and the stack; a click there must fold the stack away
    // again.
    ui.clickAt(10, 10);
    EXPECT_FALSE(buttons[3]->visible());
}

} // namespace
