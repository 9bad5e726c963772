// Drop-down form rows.
#include "WidgetFixture.h"

#include "component/TitleDropDownList.h"
#include "component/TitleDropDownList2.h"
#include "runtime/value/Object.h"

using namespace widgets;
using namespace widgetstest;

namespace {

class RowTest : public WidgetTest {};

TEST_F(RowTest, SqlRowLooksUpStoredCode)
{
    std::vector<std::function<void(const rt::Value&)>> answers;
    // Keeps just the success callback, so the test answers when it likes. The hook holds the local
    // vector by reference and is therefore good for the length of this test body only.
    WidgetServices::get().getDataBySql = [&](const QString&, std::function<void(const rt::Value&)> ok,
                                             std::function<void(const rt::Value&)>) { answers.push_back(ok); };
    auto row = rt::make<TitleDropDownList2>();
    row->setLabel(QStringLiteral("市场:"));
    row->setLabelField(QStringLiteral("descript"));
    row->setSql(QStringLiteral("select code, descript from market"));
    ui.root().addChild(row);
    // The row sends its query when it commits, so it needs to be on the stage for a frame before
    // there is anything to answer.
    ui.stepFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    auto a = rt::Array::make();
    // The columns follow the select: code first, then descript, the one named as label field.
    a->push(rt::Value::array({rt::Value("M1"), rt::Value("散客")}));
    a->push(rt::Value::array({rt::Value("M2"), rt::Value("团队")}));
    answers.back()(rt::Value(a));
    // The lookup does more than return the position: it also selects the entry, and the text
    // follows without a frame.
    EXPECT_EQ(row->initialValue(QStringLiteral("M2")), 1);
    EXPECT_EQ(row->text(), QStringLiteral("团队"));
    // An unknown code undoes the earlier choice as well, so neither "团队" nor its index may stay
    // behind.
    EXPECT_EQ(row->initialValue(QStringLiteral("ZZ")), -1);
    EXPECT_EQ(row->text(), QString());
    EXPECT_TRUE(row->selectedIndices()->empty());
    EXPECT_EQ(row->labelDisplay->text(), QStringLiteral("市场:"));
    // The title takes the first 100 px of the row and the list starts right after it.
    EXPECT_DOUBLE_EQ(row->dropDownList->x(), 100);
    EXPECT_DOUBLE_EQ(row->dropDownList->width(), 200);
}

// A form that looks a code up before the row's entries have arrived: the
// entries choose it when they come, unless something chose after the lookup.
// Each case acts on the row between the lookup and the answer (or before the
// lookup, as a form that clears its rows first does); the answer holds 散客
// (M1), 团队 (M2) and 协议 (M3).
TEST_F(RowTest, ACodeLookedUpBeforeTheEntriesIsChosenWhenTheyArrive)
{
    std::vector<std::function<void(const rt::Value&)>> answers;
    WidgetServices::get().getDataBySql = [&](const QString&, std::function<void(const rt::Value&)> ok,
                                             std::function<void(const rt::Value&)>) { answers.push_back(ok); };
    // Builds a fresh answer for each call. The positions 0, 1 and 2 for M1, M2 and M3 are what the
    // index column of the cases refers to.
    const auto entries = [] {
        auto a = rt::Array::make();
        for (auto [c, d] : {std::pair{"M1", "散客"}, std::pair{"M2", "团队"}, std::pair{"M3", "协议"}})
            a->push(rt::Value::array({rt::Value(c), rt::Value(d)}));
        return rt::Value(a);
    };
    using Row = std::shared_ptr<TitleDropDownList2>;
    const auto none = [](const Row&) {};
    struct Case {
        const char* name;
        std::function<void(const Row&)> before;  // before the lookup, uncommitted
        const char* code;
        std::function<void(const Row&)> after;   // after the lookup, before the answer
        // The index expected after the answer; -1 goes with an empty text and means that nothing
        // is chosen.
        int index;
        const char* shown;
    };
    const Case cases[] = {
        {"the looked-up code", none, "M2", none, 1, "团队"},
        {"a code the entries lack", none, "ZZ", none, -1, ""},
        {"an empty code", none, "", none, -1, ""},
        {"the form cleared the row first", [](const Row& r) {
             // Clears the list of indices and the single index, uncommitted. Done before the
             // lookup, this must not wipe out the code that comes after it.
             r->setSelectedIndices(std::make_shared<std::vector<int>>());
             r->setSelectedIndex(-1);
         }, "M2", none, 1, "团队"},
        {"an earlier position set on the row", [](const Row& r) { r->setSelectedIndex(2); }, "M1", none, 0, "散客"},
        {"a later position set on the row", none, "M2", [](const Row& r) { r->setSelectedIndex(2); }, 2, "协议"},
        {"the row cleared later", none, "M2", [](const Row& r) {
             // The same two calls as in the clearing case above, but after the lookup: now they
             // are the later choice and cancel the waiting code, so M2 stays unselected although
             // the answer holds it.
             r->setSelectedIndices(std::make_shared<std::vector<int>>());
             r->setSelectedIndex(-1);
         }, -1, ""},
        {"a later lookup", none, "M2", [](const Row& r) { r->initialValue(QStringLiteral("M3")); }, 2, "协议"},
        {"entries being loaded again", [&](const Row& r) {
             // This case needs a row that has had its entries once. The frames let the first query
             // go out, it is answered, and the colour change starts a second one. The lookup then
             // falls into the time before the second answer and has to wait like a first one.
             ui.stepFrames(2);
             answers.back()(entries());
             r->setColor(0x333333);  // its commit asks for the entries again
             ui.stepFrames(2);
         }, "M3", none, 2, "协议"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Callbacks of the previous case must go, or the check for a sent query would pass without
        // this row having asked.
        answers.clear();
        auto row = rt::make<TitleDropDownList2>();
        row->setLabelField(QStringLiteral("descript"));
        row->setSql(QStringLiteral("select code, descript from market"));
        ui.root().addChild(row);
        c.before(row);
        // With no entries the code cannot be found, so the call returns -1, but the row has to
        // remember the code for later.
        EXPECT_EQ(row->initialValue(QString::fromUtf8(c.code)), -1) << "nothing to find yet";
        EXPECT_EQ(row->text(), QString());
        c.after(row);
        // Commits what the case has set and sends the query, so that the last callback is the one
        // waiting for this row.
        ui.stepFrames(2);
        ASSERT_FALSE(answers.empty());
        answers.back()(entries());
        ui.stepFrames(2);
        EXPECT_EQ(row->selectedIndex(), c.index);
        EXPECT_EQ(row->text(), QString::fromUtf8(c.shown));
        // The first character of an empty string is 0, so the right side is false for cases
        // without a choice; for those no blank text may be among the visible ones.
        EXPECT_EQ(ui.visibleTexts(row.get()).contains(QString::fromUtf8(c.shown)), *c.shown != 0)
            << ui.visibleTexts(row.get()).join('|').toStdString();
        // a later commit of the row (which queries again) keeps the choice
        row->setColor(0x666666);
        ui.stepFrames(2);
        // The second answer replaces the entries with equal but new ones. The choice has to
        // survive that, including the choice of nothing.
        answers.back()(entries());
        ui.stepFrames(2);
        EXPECT_EQ(row->selectedIndex(), c.index);
        EXPECT_EQ(row->text(), QString::fromUtf8(c.shown));
        const auto chosen = row->selectedItems();
        EXPECT_EQ(chosen.size(), c.index < 0 ? 0u : 1u);
        // Takes the row off the stage, so the next case works with its own row alone.
        ui.root().removeChild(row.get());
    }
}

// The operator's confirm in the picker, even of nothing, wins over a code
// still waiting for the entries.
TEST_F(RowTest, TheOperatorsChoiceWinsOverAWaitingCode)
{
    std::vector<std::function<void(const rt::Value&)>> answers;
    WidgetServices::get().getDataBySql = [&](const QString&, std::function<void(const rt::Value&)> ok,
                                             std::function<void(const rt::Value&)>) { answers.push_back(ok); };
    auto row = rt::make<TitleDropDownList2>();
    row->setLabelField(QStringLiteral("descript"));
    row->setSql(QStringLiteral("select code, descript from market"));
    ui.root().addChild(row);
    ui.stepFrames(2);
    // The query is still unanswered here, so M1 is left waiting.
    row->initialValue(QStringLiteral("M1"));
    row->dropDownList->open();
    ui.stepFrames(2);
    // Confirms without having picked anything. That is a decision too, and it must discard the
    // waiting code.
    ASSERT_TRUE(ui.clickText(QStringLiteral("确定")));
    ui.stepFrames(2);
    ASSERT_FALSE(answers.empty());
    auto a = rt::Array::make();
    a->push(rt::Value::array({rt::Value("M1"), rt::Value("散客")}));
    // The answer does contain M1; if the code were still waiting, the row would now jump to index
    // 0.
    answers.back()(rt::Value(a));
    ui.stepFrames(2);
    EXPECT_EQ(row->selectedIndex(), -1);
    EXPECT_EQ(row->text(), QString());
}

TEST_F(RowTest, OwnEntriesDecideTheText)
{
    auto data = rt::Array::make();
    // The entries are plain strings, so the row shows them as they are and no label field is set.
    data->push(rt::Value(QStringLiteral("早班")));
    data->push(rt::Value(QStringLiteral("晚班")));
    auto row = rt::make<TitleDropDownList>();
    row->setDataProvider(data);
    ui.root().addChild(row);
    // Writes into the inner list past the row. The colour change then forces a commit, which
    // derives the text from the selection again; as nothing is selected, the "x" must go.
    row->dropDownList->setText(QStringLiteral("x"));
    row->setColor(0);
    ui.stepFrames(2);
    EXPECT_EQ(row->text(), QString());
    row->setSelectedIndex(1);
    ui.stepFrames(2);
    EXPECT_EQ(row->text(), QStringLiteral("晚班"));
}

} // namespace
