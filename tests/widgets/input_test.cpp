// Text inputs, form rows, the on-screen keyboard and the numeric keypad.
#include "WidgetFixture.h"

#include "component/AppSearchTextInput.h"
#include "component/CalculateView.h"
#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/IconTextInput.h"
#include "component/NoButton.h"
#include "component/SearchTextInput.h"
#include "component/SoftKeyBoard.h"
#include "component/SoftKeyBoardBlock.h"
#include "component/SoftKeyBoardController.h"
#include "component/SoftKeyBoardItem.h"
#include "component/SoftKeyBoardLift.h"
#include "component/TitleLabel.h"
#include "component/TitleTextArea.h"
#include "component/TitleTextInput.h"
#include "event/SoftKeyBoardEvent.h"
#include "ruvo/component/Image.h"
#include "ruvo/core/CallLaterMethod.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Trace.h"
#include "ruvo/core/RuvoUI.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TextEvent.h"

using namespace widgets;
using namespace widgetstest;
using model::SoftKeyBoardEvent;

namespace {

// Drives text inputs, form rows, the on-screen keyboard and the numeric keypad as an operator
// would. The helpers add and focus flush after acting, so tests read settled state. KeyboardTest
// and KeypadTest build on this fixture: the first records open and close events of the keyboard
// controller, the second logs the events a row sends when keypad cells are clicked. Checks made
// without a flush are deliberate, as they show that a change takes effect at once.
class InputTest : public WidgetTest {
protected:
    // Makes a component, places it and steps a frame, so it comes back laid out. Height is left to
    // the component; properties set on the result need another flush if they act on layout.
    template <class T>
    std::shared_ptr<T> add(double x = 0, double y = 0, double w = 200)
    {
        auto c = rt::make<T>();
        c->setX(x);
        c->setY(y);
        c->setWidth(w);
        ui.root().addChild(c);
        flush();
        return c;
    }
    void focus(ruvo::UIComponent& c)
    {
        c.setFocus();
        flush();
    }
};

TEST_F(InputTest, PromptFollowsFocusAndText)
{
    auto in = rt::make<CusTextInput>();
    in->setPrompt(QStringLiteral("输入桌号"));
    ui.root().addChild(in);
    flush();
    EXPECT_TRUE(ui.isShown(in->promptLabel()));
    EXPECT_EQ(in->promptLabel()->text(), QStringLiteral("输入桌号"));
    focus(*in);
    EXPECT_FALSE(ui.isShown(in->promptLabel()));
    // Taking the focus away from an input that is still empty must bring the prompt back.
    ui.stage().setFocus(nullptr);
    flush();
    EXPECT_TRUE(ui.isShown(in->promptLabel()));
    // A single space counts as text, so the prompt stays hidden even without the focus.
    in->setText(QStringLiteral(" "));
    flush();
    EXPECT_FALSE(ui.isShown(in->promptLabel()));
}

TEST_F(InputTest, InsertIsImmediateAndSelectAllOnEmptyIsHarmless)
{
    auto in = add<CusTextInput>();
    // Selecting in an empty input must not leave a selection behind that upsets the later edits.
    in->selectAll();
    flush();
    in->setText(QStringLiteral("123"));
    flush();
    in->selectAll();
    flush();
    in->insert(QStringLiteral("5"));
    // Read without a flush: insert replaces the selected "123" in the same call.
    EXPECT_EQ(in->text(), QStringLiteral("5"));
}

TEST_F(InputTest, SearchBoxEmptiesOnFocusOutAndClearSendsOneChange)
{
    auto s = add<SearchTextInput>(0, 0, 250);
    int changes = 0;
    s->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    focus(*s);
    ui.type(QStringLiteral("1"));
    ui.type(QStringLiteral("2"));
    flush();
    EXPECT_EQ(s->text(), QStringLiteral("12"));
    EXPECT_EQ(changes, 2); // one per edit by the operator
    EXPECT_TRUE(ui.isShown(s->clearIcon()));
    ASSERT_TRUE(ui.click(s->clearIcon()));
    flush();
    EXPECT_EQ(s->text(), QString());
    EXPECT_EQ(changes, 3);
    focus(*s);
    ui.type(QStringLiteral("9"));
    flush();
    // Counting starts again after the typing, so anything counted below would come from losing the
    // focus. The box empties itself then without sending a change.
    changes = 0;
    ui.stage().setFocus(nullptr);
    flush();
    EXPECT_EQ(s->text(), QString());
    EXPECT_EQ(changes, 0);
}

TEST_F(InputTest, AppSearchBoxIsSingle)
{
    auto* a = AppSearchTextInput::getInstance();
    EXPECT_EQ(AppSearchTextInput::getInstance(), a);
    try {
        // getInstance has already made the one instance, so the constructor must throw a
        // std::logic_error.
        rt::make<AppSearchTextInput>();
        FAIL() << "second instance was made";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("AppSearchTextInput 必须是单例"));
    }
}

// Shows where the prompt of an icon input stands.
struct PromptedIconInput : IconTextInput {
    // Reaches an inherited member that tests cannot read from outside. The pointer is not owning
    // and may be null, so check it before use.
    rt::DisplayObject* prompt() const { return promptDisplay.get(); }
};

TEST_F(InputTest, UpperCaseIconInputWithItsPromptRightOfTheIcon)
{
    auto in = add<PromptedIconInput>();
    in->setWidth(300);
    in->setHeight(50);
    in->setPrompt(QStringLiteral("用户名"));
    flush();
    auto* prompt = in->prompt();
    ASSERT_TRUE(prompt && prompt->visible());
    EXPECT_EQ(prompt->x(), 49);
    // The prompt starts at 49, right of the icon, and stops 5 short of the right edge: 246 of the
    // 300.
    EXPECT_EQ(prompt->width(), 300 - 49 - 5);
    in->useUpperCase = true;
    focus(*in);
    ui.type(QStringLiteral("ab"));
    flush();
    EXPECT_EQ(in->text(), QStringLiteral("AB"));
}

TEST_F(InputTest, PasswordTextNeverReachesTheTrace)
{
    QStringList lines;
    // The sink holds a reference to the local list, so it has to be taken out again before the
    // test ends. The debug flag is static and is put back as well.
    rt::setTraceSink([&](const QString& line) { lines << line; });
    ruvo::RuvoUI::useDebug = true;
    auto in = add<CusTextInput>();
    in->setDisplayAsPassword(true);
    focus(*in);
    in->replaceSelectedText(QStringLiteral("s3cr3tPW"));
    flush();
    ruvo::RuvoUI::useDebug = false;
    rt::setTraceSink({});
    // Proves that the text did arrive in the input, so its absence from the trace is not just a
    // failed edit.
    EXPECT_EQ(in->text(), QStringLiteral("s3cr3tPW"));
    for (const auto& l : lines)
        EXPECT_FALSE(l.contains(QStringLiteral("s3cr3tPW"))) << l.toStdString();
}

// ---------------------------------------------------------------- form rows

TEST_F(InputTest, TitleRowLayoutAndSelectAllPutsStoredTextBack)
{
    auto row = rt::make<TitleTextInput>();
    row->setLabel(QStringLiteral("数量:"));
    row->setText(QStringLiteral("1"));
    // The text can be read back before the row is on the stage or has had a frame.
    EXPECT_EQ(row->text(), QStringLiteral("1"));
    ui.root().addChild(row);
    flush();
    EXPECT_DOUBLE_EQ(row->labelDisplay->width(), 100);
    EXPECT_EQ(row->labelDisplay->text(), QStringLiteral("数量:"));
    EXPECT_EQ(row->labelDisplay->textAlign(), QStringLiteral("center"));
    EXPECT_DOUBLE_EQ(row->textinput->x(), 100);
    EXPECT_DOUBLE_EQ(row->textinput->width(), 200);
    row->setFocus();
    flush();
    ui.type(QStringLiteral("2"));
    EXPECT_EQ(row->text(), QStringLiteral("12"));
    // Goes back to the "1" given by setText, dropping the typed "2", then selects it all: from 0
    // to 1, with the focus in the inner text field.
    row->selectAll();
    flush();
    EXPECT_EQ(row->text(), QStringLiteral("1"));
    EXPECT_EQ(row->selectionBeginIndex(), 0);
    EXPECT_EQ(row->selectionEndIndex(), 1);
    EXPECT_EQ(ui.stage().focus(), row->textinput->textFieldNode());
}

TEST_F(InputTest, RowShorthandsSetBothParts)
{
    auto row = add<TitleTextInput>(0, 0, 300);
    row->setBlod(true);
    row->setFontSize(18);
    flush();
    EXPECT_TRUE(row->labelDisplay->bold());
    EXPECT_TRUE(row->textinput->bold());
    EXPECT_EQ(row->labelDisplay->fontSize(), 18);
    EXPECT_EQ(row->textinput->fontSize(), 18);
    row->setRestrict(QStringLiteral("0-9"));
    flush();
    // A new restrict does not reach the inner input by itself; it is passed on with the next label
    // change, as the lines below show.
    EXPECT_EQ(row->textinput->restrict(), QString());
    row->setLabel(QStringLiteral("x"));
    flush();
    EXPECT_EQ(row->textinput->restrict(), QStringLiteral("0-9"));
}

// ---------------------------------------------------------------- on-screen keyboard

class KeyboardTest : public InputTest {
protected:
    // The base set-up comes first because it resets the widget state; the switch and listeners set
    // before it could be lost. The listeners capture this, so they must not outlive the fixture.
    void SetUp() override
    {
        InputTest::SetUp();
        WidgetServices::get().useSoftKeyBoard = [] { return true; };
        auto* c = SoftKeyBoardController::getInstance();
        c->addEventListener(SoftKeyBoardEvent::OPEN, [this](rt::Event& e) {
            opens.push_back(static_cast<SoftKeyBoardEvent&>(e).moveY);
        });
        c->addEventListener(SoftKeyBoardEvent::CLOSE, [this](rt::Event&) { ++closes; });
    }
    // Searches the left block, then the right, by code and not by label, so "A" finds the same key
    // after the case has changed. The keyboard must have been opened before. The result is null if
    // no key matches and belongs to its block.
    SoftKeyBoardItem* key(const QString& label)
    {
        auto* kb = SoftKeyBoard::instance.get();
        for (auto* block : {static_cast<SoftKeyBoardBlock*>(kb->left()), static_cast<SoftKeyBoardBlock*>(kb->right())})
            for (auto& k : block->items())
                if (k->codeString() == label)
                    return k.get();
        return nullptr;
    }
    void press(const QString& label)
    {
        auto* k = key(label);
        ASSERT_TRUE(k) << label.toStdString();
        ASSERT_TRUE(ui.click(k)) << label.toStdString();
        flush();
    }
    // The moveY of each OPEN event, in order; its size is the number of times the keyboard opened.
    std::vector<double> opens;
    int closes = 0;
};

TEST_F(KeyboardTest, MoveYAndPlacement)
{
    auto high = add<CusTextInput>(100, 360, 200); // bottom at 400
    focus(*high);
    ASSERT_EQ(opens.size(), 1u);
    // moveY is the input's bottom edge less the keyboard's top edge: 400 - 478 = -78. Negative
    // means the input is clear of the keyboard. The low input below gives 700 - 478 = 222.
    EXPECT_DOUBLE_EQ(opens[0], -78);
    auto* kb = SoftKeyBoard::instance.get();
    EXPECT_DOUBLE_EQ(kb->localToGlobal(QPointF(0, 0)).y(), 478);
    EXPECT_DOUBLE_EQ(kb->width(), 1024);
    EXPECT_DOUBLE_EQ(kb->height(), 290);
    auto low = add<CusTextInput>(100, 660, 200); // bottom at 700
    focus(*low);
    EXPECT_EQ(opens.size(), 1u); // already open: only a new target
    EXPECT_EQ(kb->targetInput, low.get());
    press(QStringLiteral("确认"));
    EXPECT_EQ(closes, 1);
    // After the confirm key has closed the keyboard, the same input can open it again, which sends
    // a second OPEN.
    focus(*low);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_DOUBLE_EQ(opens[1], 222);
}

TEST_F(KeyboardTest, ContentIsLiftedAndPutBack)
{
    auto low = add<CusTextInput>(100, 660, 200); // bottom at 700
    auto* content = low->parent();
    // Makes the parent of the inputs the content that moves. The keyboard itself must stay at 478
    // while the content shifts.
    SoftKeyBoardLift::install(std::dynamic_pointer_cast<rt::DisplayObject>(content->sharedFromThis()));
    focus(*low);
    EXPECT_DOUBLE_EQ(content->y(), -222);
    // Lifted by 222, the bottom edge at 700 lands exactly on the keyboard's top edge.
    EXPECT_DOUBLE_EQ(low->localToGlobal(QPointF(0, low->height())).y(), 478);
    EXPECT_DOUBLE_EQ(SoftKeyBoard::instance->localToGlobal(QPointF(0, 0)).y(), 478);
    press("确认");
    EXPECT_DOUBLE_EQ(content->y(), 0);
    auto high = add<CusTextInput>(100, 360, 200); // bottom at 400: no lift
    focus(*high);
    // Here moveY is -78, and a negative value must not push the content down.
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

TEST_F(KeyboardTest, KeyLayoutRows)
{
    auto in = add<CusTextInput>();
    focus(*in);
    // Keys stand 76 apart across and 66 apart down: Q at 10, W at 86, and rows at 488, 554, 620
    // and 686.
    EXPECT_EQ(key("Q")->localToGlobal(QPointF()).toPoint(), QPoint(10, 488));
    EXPECT_EQ(key("W")->localToGlobal(QPointF()).toPoint(), QPoint(86, 488));
    EXPECT_EQ(key("A")->localToGlobal(QPointF()).toPoint(), QPoint(10, 554));
    EXPECT_EQ(key("确认")->localToGlobal(QPointF()).toPoint(), QPoint(618, 620));
    // Wide keys span several places including the gaps of 5: 2 * 71 + 5 = 147 for this one and 3 *
    // 71 + 2 * 5 = 223 for the space bar.
    EXPECT_DOUBLE_EQ(key("确认")->width(), 147);
    EXPECT_EQ(key("中文")->localToGlobal(QPointF()).toPoint(), QPoint(10, 686));
    EXPECT_DOUBLE_EQ(key("空格")->width(), 223);
    EXPECT_EQ(key("1")->localToGlobal(QPointF()).toPoint(), QPoint(790, 488));
}

TEST_F(KeyboardTest, TypingCapsAndEdits)
{
    auto in = add<CusTextInput>();
    int changes = 0;
    in->addEventListener(ruvo::UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    focus(*in);
    press("A");
    EXPECT_EQ(in->text(), QStringLiteral("A"));
    press("大小写");
    // The case key changes the letters only; keys with a word on them keep their label.
    EXPECT_EQ(key("A")->label(), QStringLiteral("a"));
    EXPECT_EQ(key("中文")->label(), QStringLiteral("中文"));
    EXPECT_EQ(key("删除")->label(), QStringLiteral("删除"));
    press("A");
    EXPECT_EQ(in->text(), QStringLiteral("Aa"));
    changes = 0;
    for (const char* inert : {"上", "左", "下", "右", "代码"})
        press(QString::fromUtf8(inert));
    EXPECT_EQ(in->text(), QStringLiteral("Aa"));
    // These five keys leave the text alone, yet each press still sends one change event.
    EXPECT_EQ(changes, 5);
    press("清空");
    EXPECT_EQ(in->text(), QString());
}

TEST_F(KeyboardTest, DoubleZeroAtCaretAndDeleteTakesLastChar)
{
    auto in = add<CusTextInput>();
    in->setText(QStringLiteral("12"));
    focus(*in);
    // With the caret between 1 and 2, both zeros go in there and the caret ends behind them, at 1
    // + 2 = 3.
    in->textFieldNode()->setSelection(1, 1);
    press("00");
    EXPECT_EQ(in->text(), QStringLiteral("1002"));
    EXPECT_EQ(in->textFieldNode()->caretIndex(), 3);
    in->setText(QStringLiteral("123"));
    flush();
    // The caret is put at the very start to show that the delete key ignores it and takes the last
    // character.
    in->textFieldNode()->setSelection(0, 0);
    press("删除");
    EXPECT_EQ(in->text(), QStringLiteral("12"));
}

TEST_F(KeyboardTest, ClicksOutsideCloseButNotOnTarget)
{
    auto in = add<CusTextInput>(100, 100, 200);
    auto other = add<NoButton>(500, 100);
    focus(*in);
    ASSERT_TRUE(SoftKeyBoard::isOpen());
    // A click on the input being edited must leave the keyboard open; only the click on the other
    // component closes it.
    ui.click(in);
    flush();
    EXPECT_TRUE(SoftKeyBoard::isOpen());
    EXPECT_EQ(closes, 0);
    ui.click(other);
    flush();
    EXPECT_FALSE(SoftKeyBoard::isOpen());
    EXPECT_EQ(closes, 1);
}

TEST_F(KeyboardTest, ChineseKeyOpensConfiguredProgramDirectly)
{
    QStringList opened;
    auto& s = WidgetServices::get();
    s.openWithDefaultProgram = [&](const QString& p) { opened << p; return true; };
    QString setting;
    // Answers for this one store and key. It reads setting by reference, so filling that variable
    // later changes what the next key press finds.
    s.readSetting = [&](const QString& store, const QString& key) {
        return store == QLatin1String("nolt_pc") && key == QLatin1String("softKeyBoardFileUrl") ? setting : QString();
    };
    auto in = add<CusTextInput>();
    focus(*in);
    press("中文");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ui.findByText(QStringLiteral("请先设置软键盘程序")));
    ASSERT_TRUE(ui.clickText(QStringLiteral("确定")));
    // The keyboard has to be open for the next press, since key looks the keys up in the open one.
    focus(*in);
    setting = QStringLiteral("C:/tools/pinyin & calc.exe");
    press("中文");
    // The path arrives as one piece, with its space and ampersand unchanged.
    EXPECT_EQ(opened, QStringList{setting});
    EXPECT_TRUE(SoftKeyBoard::isOpen());
}

TEST_F(KeyboardTest, SwitchOffOrNonEditableNeverOpens)
{
    auto ro = add<CusTextInput>();
    ro->setEditable(false);
    flush();
    focus(*ro);
    EXPECT_TRUE(opens.empty());
    auto search = add<SearchTextInput>(0, 100, 250);
    search->setEditable(false);
    flush();
    ui.click(search);
    // A read-only search box differs from the plain read-only input above: clicking it does open
    // the keyboard.
    EXPECT_EQ(opens.size(), 1u);
    // Closed first, so that the unchanged count below comes from the switch being off and not from
    // a keyboard that was already open.
    SoftKeyBoard::close();
    WidgetServices::get().useSoftKeyBoard = [] { return false; };
    auto in = add<CusTextInput>(0, 200);
    focus(*in);
    EXPECT_EQ(opens.size(), 1u);
}

// ---------------------------------------------------------------- keypad

class KeypadTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        pad = add<CalculateView>(400, 100, 320);
        row = add<TitleTextInput>(0, 100, 300);
        pad->setInput(row.get());
        row->addEventListener(rt::TextEvent::TEXT_INPUT, [this](rt::Event& e) {
            // Counts only events sent by the row itself; those that come up from parts inside it
            // are left out.
            if (e.target() == row.get())
                log << QStringLiteral("text");
        });
        row->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { log << QStringLiteral("enter"); });
        row->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { log << QStringLiteral("cancel"); });
    }
    // Gives the row a text and then a selection from b to e; equal values just place the caret.
    // The flush between them lets the text reach the field before the selection is set on it.
    void set(const QString& t, int b, int e)
    {
        row->setText(t);
        flush();
        row->textinput->textFieldNode()->setSelection(b, e);
    }
    // Clicks the first cell whose visible text matches and fails the test if there is none.
    // Backspace is clicked through its index, 3, instead.
    void tap(const QString& t)
    {
        for (auto& c : pad->cells())
            if (ui.visibleText(c.get()) == t) {
                ASSERT_TRUE(ui.click(c));
                flush();
                return;
            }
        FAIL() << "no cell " << t.toStdString();
    }
    std::shared_ptr<CalculateView> pad;
    std::shared_ptr<TitleTextInput> row;
    // Events in the order they came, which lets tests check the sequence as well as the number.
    QStringList log;
};

TEST_F(KeypadTest, GridIsFourByFourOf80)
{
    ASSERT_EQ(pad->cells().size(), 16u);
    // Cells run row by row, four to a row: index 5 is the second cell of the second row, at (80,
    // 80).
    EXPECT_DOUBLE_EQ(pad->cells()[5]->x(), 80);
    EXPECT_DOUBLE_EQ(pad->cells()[5]->y(), 80);
    EXPECT_DOUBLE_EQ(pad->cells()[15]->width(), 80);
    EXPECT_EQ(ui.visibleText(pad->cells()[15].get()), QStringLiteral("OK"));
    // The pad stands at (400, 100), so this is (680, 190): fourth column, second row.
    EXPECT_EQ(ui.pixel(400 + 3 * 80 + 40, 100 + 80 + 10), 0xECECECu); // grey fourth column
    EXPECT_EQ(ui.pixel(400 + 10, 100 + 10), 0xFFFFFFu);
}

TEST_F(KeypadTest, TypingReplacesSelection)
{
    set("123", 0, 3);
    tap("5");
    EXPECT_EQ(row->text(), QStringLiteral("5"));
    EXPECT_EQ(row->selectionBeginIndex(), 1);
    set("789", 1, 2);
    tap("5");
    // Only the selected 8 is replaced, and the caret lands behind the new digit, at 2.
    EXPECT_EQ(row->text(), QStringLiteral("759"));
    EXPECT_EQ(row->selectionBeginIndex(), 2);
}

TEST_F(KeypadTest, PointRules)
{
    set("1.5", 3, 3);
    log.clear();
    tap(".");
    EXPECT_EQ(row->text(), QStringLiteral("1.5"));
    // The second point is refused, but the row still sends its text event.
    EXPECT_EQ(log, QStringList{"text"});
    set("1.5", 0, 3);
    tap(".");
    // The selection covers the old point, so the new one is allowed.
    EXPECT_EQ(row->text(), QStringLiteral("."));
}

TEST_F(KeypadTest, BackspaceOkAndCancel)
{
    set("", 0, 0);
    log.clear();
    ASSERT_TRUE(ui.click(pad->cells()[3]));
    flush();
    EXPECT_EQ(row->text(), QString());
    // Backspace on an empty text sends nothing.
    EXPECT_TRUE(log.isEmpty());
    set("120", 1, 1);
    ASSERT_TRUE(ui.click(pad->cells()[3]));
    flush();
    // The caret stood after the 1, yet the last character went, not the one before the caret.
    EXPECT_EQ(row->text(), QStringLiteral("12"));
    tap("OK");
    tap("CE");
    // The list begins with OK's enter, so the backspace before it sent no text event. OK and CE
    // each send their own event and then a text event.
    EXPECT_EQ(log, (QStringList{"enter", "text", "cancel", "text"}));
}

TEST_F(KeypadTest, NoInputNoAction)
{
    // Without an input the cells can still be clicked, but the row keeps its text and no event is
    // sent.
    pad->setInput(nullptr);
    set("7", 1, 1);
    tap("C");
    tap("9");
    EXPECT_EQ(row->text(), QStringLiteral("7"));
    EXPECT_TRUE(log.isEmpty());
}

} // namespace

namespace {

TEST_F(InputTest, TitleAreaKeepsTypedTextForSameNonBlankText)
{
    auto row = rt::make<TitleTextArea>();
    row->setText(QStringLiteral("备注"));
    ui.root().addChild(row);
    flush();
    row->textinput->setFocus();
    flush();
    // Puts the caret at the end, so the typed character follows the two already there.
    row->textinput->textFieldNode()->setSelection(2, 2);
    ui.type(QStringLiteral("多"));
    row->setText(QStringLiteral("备注"));
    flush();
    // Setting the same text again is no change, so what the operator typed survives.
    EXPECT_EQ(row->text(), QStringLiteral("备注多"));
    row->setText(QStringLiteral(""));
    flush();
    EXPECT_EQ(row->text(), QString());
    ui.type(QStringLiteral("新"));
    // An empty text is applied even though the last one set was empty too, so here the typed
    // character is dropped.
    row->setText(QStringLiteral(""));
    row->setLabel(QStringLiteral("说明"));
    flush();
    EXPECT_EQ(row->text(), QString());
}

TEST_F(InputTest, TitleLabelCentresWrappedText)
{
    auto row = rt::make<TitleLabel>();
    row->setHeight(120);
    row->setText(QStringLiteral("这是一段很长很长的说明文字，它会在内容列中折成好几行显示出来，并且保持在行中竖直居中。"));
    ui.root().addChild(row);
    flush();
    flush();
    auto labels = ui.findAll<CusLabel>(row.get());
    // The first label is the title, the second the content.
    ASSERT_EQ(labels.size(), 2u);
    auto& content = labels[1];
    EXPECT_DOUBLE_EQ(content->x(), 100);
    // More than 40 high shows that the text wrapped. With a height of 60, for example, y would be
    // (120 - 60) / 2 = 30.
    EXPECT_GT(content->height(), 40);
    EXPECT_NEAR(content->y(), (120 - content->height()) / 2, 0.01);
}

} // namespace
