// The paged searchable drop-down.
#include "WidgetFixture.h"

#include "component/CusDropDownList2.h"
#include "component/CusDropDownList3.h"
#include "component/DropDownListPanel2.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Object.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Builds one choice with a code and a text. The search looks at both, so a test can find an entry
// by either.
rt::Value entry(const char* code, const char* descript)
{
    auto o = rt::Object::make();
    o->set(QStringLiteral("code"), rt::Value(code));
    o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(descript)));
    return rt::Value(o);
}

// Each test starts with the field on the stage and its picker open over five entries.
class SearchTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        field = rt::make<CusDropDownList2>();
        field->setLabelField(QStringLiteral("descript"));
        // The entries are picked for the searches: one code has a capital letter, "微信" exists both
        // alone and followed by a blank, and "支付" occurs in two texts.
        auto data = rt::Array::make();
        data->push(entry("a01", "现金"));
        data->push(entry("B02", "银行卡"));
        data->push(entry("c03", "微信 支付"));
        data->push(entry("d04", "支付宝"));
        data->push(entry("e05", "微信"));
        field->setDataProvider(data);
        ui.root().addChild(field);
        ui.stepFrame();
        field->open();
        ui.stepFrames(2);
        // Fetched after the picker has been opened and laid out. It is a plain pointer that owns
        // nothing, so it is good only as long as the field keeps its panel.
        panel = field->panel();
    }
    // Reads the texts from the list's data and not from the screen, so it gives all results of a
    // search, even those without a visible cell; a list without data gives an empty result.
    QStringList shown()
    {
        QStringList out;
        if (auto d = panel->list()->dataProvider())
            for (const auto& v : d->items())
                out << v.get(QStringLiteral("descript")).toString();
        return out;
    }
    // Types one character at a time with a step of 50 after each, the last included. The steps are
    // shorter than the pause the search waits for, so typing alone does not start it.
    void typeSearch(const QString& t)
    {
        panel->searchInput->setFocus();
        ui.stepFrame();
        for (QChar c : t) {
            ui.type(QString(c));
            ui.advance(50);
        }
    }
    std::shared_ptr<CusDropDownList2> field;
    DropDownListPanel2* panel = nullptr;
};

TEST_F(SearchTest, OneSearchAfterThePauseCaseSensitive)
{
    typeSearch(QStringLiteral("b0"));
    EXPECT_FALSE(panel->searchMode());
    // Together with the last typing step, 250 have now passed since the last key, which is past
    // the pause.
    ui.advance(200);
    EXPECT_TRUE(panel->searchMode());
    EXPECT_TRUE(shown().isEmpty()); // "B02" holds a capital B only
    // Typed characters are added to what the box holds, so it has to be emptied before the next
    // search.
    panel->searchInput->setText(QString());
    ui.stepFrame();
    typeSearch(QStringLiteral("B0"));
    ui.advance(250);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("银行卡")}); // found by its code
}

TEST_F(SearchTest, TrailingBlankAndConfirmMapsBack)
{
    typeSearch(QStringLiteral("微信 "));
    ui.advance(250);
    // The trailing blank counts: the plain "微信" does not contain it and drops out.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("微信 支付")});
    panel->searchInput->setText(QString());
    ui.stepFrame();
    typeSearch(QStringLiteral("支付"));
    ui.advance(250);
    ASSERT_EQ(shown(), (QStringList{QStringLiteral("微信 支付"), QStringLiteral("支付宝")}));
    int changes = 0;
    field->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    // The cells for the new results need a frame before they can be found and tapped.
    ui.stepFrames(2);
    bool tapped = false;
    // Stops after the first tap. A second one on the same text could take the choice back.
    for (auto& c : ui.findAll<HandListRenderer>(panel))
        if (!tapped && ui.isShown(c.get()) && c->label()->text() == QStringLiteral("支付宝"))
            tapped = ui.click(c);
    ASSERT_TRUE(tapped);
    ASSERT_TRUE(ui.click(panel->okButton()));
    EXPECT_EQ(changes, 1);
    // "支付宝" is number 1 among the two results but number 3 in the full data; the field must report
    // the latter.
    EXPECT_EQ(field->selectedIndex(), 3);
    ui.stepFrames(2);
    EXPECT_EQ(field->text(), QStringLiteral("支付宝"));
    EXPECT_FALSE(panel->isPopUp());
}

TEST_F(SearchTest, ConfirmWithNothingEmptiesAndIsOpenFalseBlocksPress)
{
    // The text has no entry behind it. Confirming with nothing chosen must remove it along with
    // any selection.
    field->setText(QStringLiteral("旧"));
    ui.stepFrame();
    ASSERT_TRUE(ui.click(panel->okButton()));
    ui.stepFrames(2);
    EXPECT_EQ(field->selectedIndex(), -1);
    EXPECT_TRUE(field->selectedIndices()->empty());
    EXPECT_EQ(field->text(), QString());
    // The flag blocks opening by a press on the field, but not an open() call from code, as the
    // last two lines show.
    field->isOpen = false;
    ui.click(field);
    EXPECT_FALSE(panel->isPopUp());
    field->open();
    EXPECT_TRUE(panel->isPopUp());
}

TEST_F(SearchTest, SelectedIndexAloneReadsAsList)
{
    field->close();
    field->setSelectedIndex(2);
    // The list of indices follows the single index at once; the text needs a commit first.
    EXPECT_EQ(*field->selectedIndices(), std::vector<int>{2});
    ui.stepFrames(2);
    EXPECT_EQ(field->text(), QStringLiteral("微信 支付"));
}

TEST_F(SearchTest, PaymentCodesFromTheCache)
{
    // The service answers directly instead of through a callback. It has to be in place before the
    // field is made, because the entries are expected as soon as the field is on the stage.
    WidgetServices::get().getCodeTranSaction = [] {
        auto a = rt::Array::make();
        a->push(entry("9A", "现金"));
        a->push(entry("9B", "挂账"));
        return rt::Value(a);
    };
    auto f3 = rt::make<CusDropDownList3>();
    ui.root().addChild(f3);
    ASSERT_TRUE(f3->dataProvider());
    EXPECT_EQ(f3->dataProvider()->length(), 2u);
    f3->setInitialValue(QStringLiteral("9B"));
    // The position of "9B" is kept as a string, not as a number.
    EXPECT_EQ(f3->initSelectItem.index, QStringLiteral("1"));
    WidgetServices::get().getCodeTranSaction = [] { return rt::Value(); };
    auto empty = rt::make<CusDropDownList3>();
    ui.root().addChild(empty);
    // A null answer must still lead to an empty array, so the field has a data provider to read
    // from.
    EXPECT_EQ(empty->dataProvider()->length(), 0u);
}

// The search box stands in the blue title band, 5 px below the panel's top
// and centred; the first row of choices below the band takes its own taps.
TEST_F(SearchTest, SearchBoxLiesInTheTitleBand)
{
    ui.stepFrames(2);
    const QPointF at = panel->localToGlobal(QPointF(0, 0));
    const QPointF box = panel->searchInput->localToGlobal(QPointF(0, 0));
    EXPECT_EQ(panel->width(), 450);
    EXPECT_EQ(box.y() - at.y(), 5);
    // Centred means equal space on both sides, so the left offset is half of what the box leaves
    // free of 450.
    EXPECT_EQ(box.x() - at.x(), (450 - panel->searchInput->width()) / 2);
    EXPECT_LE(box.y() + panel->searchInput->height(), at.y() + panel->headerHeight());
    ui.savePng(QStringLiteral("widgets_picker_search_band"));

    // The top strip of the middle cell of the first row, where the box lay
    // when it was put into the content.
    std::shared_ptr<HandListRenderer> middle;
    for (auto& c : ui.findAll<HandListRenderer>(panel))
        if (ui.isShown(c.get()) && c->label()->text() == QStringLiteral("银行卡"))
            middle = c;
    ASSERT_TRUE(middle);
    // A point 3 px below the cell's upper edge, at half its width: the place where an overlapping
    // search box would catch the tap.
    const QPointF top = middle->localToGlobal(QPointF(middle->width() / 2, 3));
    EXPECT_GE(top.y(), at.y() + panel->headerHeight());
    ui.clickAt(top.x(), top.y());
    // The tap must not give the focus to the search box; the index checked after the confirm shows
    // that the cell got it.
    EXPECT_FALSE(panel->searchInput->contains(ui.stage().focus()));
    ASSERT_TRUE(ui.click(panel->okButton()));
    EXPECT_EQ(field->selectedIndex(), 1);

    // The box itself takes a tap and searches what is typed.
    field->open();
    // The confirm closed the picker, so it is opened again and given time to lay out before the
    // box is tapped.
    ui.stepFrames(2);
    ASSERT_TRUE(ui.click(panel->searchInput));
    ui.type(QStringLiteral("宝"));
    ui.advance(250);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("支付宝")});
}

// The picker's size is a property of the field: set while the picker is
// shown, it takes effect at the next commit.
TEST_F(SearchTest, ListSizeIsCommittedToThePicker)
{
    EXPECT_EQ(field->listWidth(), 450);
    EXPECT_EQ(field->listHeight(), 400);
    EXPECT_EQ(panel->width(), 450);
    // The picker is still open here with its default size, so both new values have to reach a
    // panel that is already laid out.
    field->setListWidth(360);
    field->setListHeight(480);
    ui.stepFrames(2);
    EXPECT_EQ(panel->width(), 360);
    EXPECT_EQ(panel->height(), 480);
}

} // namespace
