/*
 * Drives text fields as a user would, with keys, committed text, clicks and the wheel, and checks
 * the text, caret, events and layout that result. The Input fixture puts one focused input field
 * on a stage and logs its events in order; tests that type depend on that focus and field type.
 * Other tests build their own fields to look at HTML, formats, sizing, tab order, geometry and
 * scrolling.
 */
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/TextEvent.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

struct Input : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(300, 100);
    std::shared_ptr<TextField> tf = make<TextField>();
    QStringList events;

    void SetUp() override
    {
        tf->setType(TextField::INPUT);
        tf->setWidth(200);
        tf->setHeight(24);
        stage->addChild(tf);
        stage->setFocus(tf.get());
        // Logged before the edit is made, with the text about to go in; the change entry below
        // reads the field after it. Typing "a" therefore gives "textInput:a", then "change:a".
        tf->addEventListener(TextEvent::TEXT_INPUT, [this](Event& e) {
            events << "textInput:" + static_cast<TextEvent&>(e).text;
        });
        tf->addEventListener(Event::CHANGE, [this](Event&) { events << "change:" + tf->text(); });
    }
    // Sends one key press per UTF-16 unit, with the upper-case letter as key code and the
    // character itself as char code: "a" goes out as 65 and 97. Characters made of two units have
    // to go through inputText() instead.
    void type(const QString& s)
    {
        for (QChar c : s)
            stage->keyDown(c.toUpper().unicode(), c.unicode());
    }
};

struct RestrictCase {
    const char* restrict;
    const char* typed;
    const char* kept;
};

class Restrict : public Input, public ::testing::WithParamInterface<RestrictCase> {};

TEST_P(Restrict, FiltersTypedCharacters)
{
    const auto& c = GetParam();
    tf->setRestrict(QString::fromUtf8(c.restrict));
    stage->inputText(QString::fromUtf8(c.typed));
    EXPECT_EQ(tf->text(), QString::fromUtf8(c.kept));
}

// A "^" switches from allowing to excluding: "A-Z^Q" admits A to Z, then takes Q out, so "AQZq"
// leaves "AZ" (q was never admitted). A leading "^" starts from everything allowed. A backslash
// makes the next character literal and is doubled again for C++, so the "\\\\" case is one literal
// backslash. A hyphen in first place is literal too, and an empty string admits nothing.
INSTANTIATE_TEST_SUITE_P(
    TextField, Restrict,
    ::testing::Values(RestrictCase{"0-9", "a1b2-3", "123"}, RestrictCase{"0-9.", "12.5x", "12.5"},
                      RestrictCase{"^0-9", "a1b2", "ab"}, RestrictCase{"A-Z^Q", "AQZq", "AZ"},
                      RestrictCase{"0-9\\-", "-12-", "-12-"}, RestrictCase{"a\\^b", "a^bc", "a^b"},
                      RestrictCase{"\\\\", "a\\b", "\\"}, RestrictCase{"", "abc", ""},
                      RestrictCase{"\u4e00-\u9fa5", "中a文", "中文"}, RestrictCase{"-a", "-ab", "-a"}));

TEST_F(Input, NullRestrictAcceptsEverything)
{
    // A null string lifts the restriction, while the empty one in the table above blocks all
    // input. Setter code must keep the two apart, which isEmpty() alone cannot do.
    tf->setRestrict(QString());
    stage->inputText("a-^1中");
    EXPECT_EQ(tf->text(), "a-^1中");
}

TEST_F(Input, TypingSendsTextInputThenChangeAndCodeEditsSendNothing)
{
    type("ab");
    EXPECT_EQ(events, QStringList({"textInput:a", "change:a", "textInput:b", "change:ab"}));
    events.clear();
    tf->setText("xyz");
    // Nothing is selected, so this inserts at the caret; "xyz!" shows that setText() left the
    // caret at the end.
    tf->replaceSelectedText("!");
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(tf->text(), "xyz!");
}

TEST_F(Input, PreventingTextInputBlocksTheEdit)
{
    // Each key sends its own event, so cancelling "x" leaves "a" and "b" untouched.
    tf->addEventListener(TextEvent::TEXT_INPUT, [](Event& e) {
        if (static_cast<TextEvent&>(e).text == "x")
            e.preventDefault();
    });
    type("axb");
    EXPECT_EQ(tf->text(), "ab");
}

TEST_F(Input, MaxCharsNeverSplitsASurrogatePair)
{
    // The limit counts UTF-16 units and an emoji takes two: "ab" plus one emoji fills the 4, and
    // the second is dropped whole.
    tf->setMaxChars(4);
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    stage->inputText("ab");
    stage->inputText(emoji + emoji);   // room for 2 units: one whole pair
    EXPECT_EQ(tf->text(), "ab" + emoji);
    tf->setText("abc");
    stage->inputText(emoji);   // one unit of room: nothing fits
    EXPECT_EQ(tf->text(), "abc");
    // Two of the three units are selected, so one stays and three are free: "XYZ" fits exactly.
    tf->setSelection(1, 3);   // replacing the selection frees room
    stage->inputText("XYZ");
    EXPECT_EQ(tf->text(), "aXYZ");
    tf->setText("toolongtext");   // code is not limited
    EXPECT_EQ(tf->length(), 11);
}

TEST_F(Input, BackspaceAndDeleteRemoveWholeCharacters)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    stage->inputText("a" + emoji + "b");
    events.clear();
    // The caret steps over "b" to just behind the emoji. Backspace must then remove both its
    // units, or half a surrogate pair would stay in the text.
    stage->keyDown(Keyboard::LEFT);
    stage->keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(tf->text(), "ab");
    EXPECT_EQ(events, QStringList({"change:ab"}));   // no textInput for a deletion
    stage->keyDown(Keyboard::HOME);
    stage->keyDown(Keyboard::DELETE);
    EXPECT_EQ(tf->text(), "b");
    stage->keyDown(Keyboard::HOME);
    events.clear();
    stage->keyDown(Keyboard::BACKSPACE);   // nothing before the caret
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Input, CaretAndSelectionEditing)
{
    stage->inputText("hello");
    EXPECT_EQ(tf->caretIndex(), 5);
    // The anchor stays at 5 while the caret moves to 4, then 3. That selects "lo", which "p!"
    // replaces to give "help!".
    stage->keyDown(Keyboard::LEFT, 0, MOD_SHIFT);
    stage->keyDown(Keyboard::LEFT, 0, MOD_SHIFT);
    EXPECT_EQ(tf->selectionBeginIndex(), 3);
    EXPECT_EQ(tf->selectionEndIndex(), 5);
    stage->inputText("p!");
    EXPECT_EQ(tf->text(), "help!");
    tf->setSelection(0, 4);
    stage->keyDown(Keyboard::A, 'a');   // typing replaces the selection
    EXPECT_EQ(tf->text(), "a!");
}

TEST_F(Input, InputMethodCommitGoesThroughTheTypingPath)
{
    // The composition "jie" is outside this range yet is still shown, as the filter applies on
    // commit. There "a" is dropped before the event is sent, so textInput carries the filtered
    // text, once for the whole commit.
    tf->setRestrict(QStringLiteral("\u4e00-\u9fa5"));
    stage->inputMethodPreedit("jie", 3);
    EXPECT_EQ(tf->text(), "");          // composition is not text
    EXPECT_EQ(tf->preedit(), "jie");
    stage->inputText(QStringLiteral("结账a"));
    EXPECT_EQ(tf->text(), QStringLiteral("结账"));
    EXPECT_EQ(tf->preedit(), "");
    EXPECT_EQ(events, QStringList({QStringLiteral("textInput:结账"), QStringLiteral("change:结账")}));
}

TEST_F(Input, DynamicFieldsAndUnfocusedFieldsTakeNoTyping)
{
    stage->setFocus(nullptr);
    type("a");
    EXPECT_EQ(tf->text(), "");
    stage->setFocus(tf.get());
    // Focus alone is not enough: the field has it again here, but a dynamic field ignores typing.
    tf->setType(TextField::DYNAMIC);
    type("a");
    EXPECT_EQ(tf->text(), "");
}

TEST_F(Input, ClickFocusesAndPlacesTheCaret)
{
    stage->setFocus(nullptr);
    tf->setText("abcdef");
    stage->click(2, 10);
    EXPECT_EQ(stage->focus(), tf.get());
    EXPECT_EQ(tf->caretIndex(), 0);
    // Just inside the 200 wide field and far right of the text, so the caret goes behind the last
    // character.
    stage->click(199, 10);
    EXPECT_EQ(tf->caretIndex(), 6);
}

TEST_F(Input, SingleLineDropsLineBreaksMultilineKeepsThem)
{
    stage->inputText("a\nb");
    EXPECT_EQ(tf->text(), "ab");
    stage->keyDown(Keyboard::ENTER, 13);
    EXPECT_EQ(tf->text(), "ab");
    tf->setMultiline(true);
    // The key arrives as character 13 but is stored as a line feed, as the text below shows.
    stage->keyDown(Keyboard::ENTER, 13);
    stage->inputText("c");
    EXPECT_EQ(tf->text(), "ab\nc");
    EXPECT_EQ(tf->numLines(), 2);
}

TEST(TextFieldRender, PasswordShowsOneStarPerCharacter)
{
    Stage stage(200, 40);
    auto secret = make<TextField>();
    secret->setDisplayAsPassword(true);
    secret->setText("abc");
    auto stars = make<TextField>();
    stars->setText("***");
    // Puts the stars in the lower 20 pixel band, so both halves of the image can be compared pixel
    // by pixel.
    stars->setY(20);
    stage.addChild(secret);
    stage.addChild(stars);
    EXPECT_EQ(secret->text(), "abc");
    const QImage img = stage.renderToImage();
    EXPECT_EQ(img.copy(0, 0, 200, 20), img.copy(0, 20, 200, 20));
    // Masking happens in drawing only; text() and htmlText() still return the real characters.
    EXPECT_NE(secret->htmlText().indexOf("abc"), -1);
}

TEST(TextFieldHtml, SimpleTagsBecomeFormatsAndBreaks)
{
    auto tf = make<TextField>();
    tf->setMultiline(true);
    // Offsets below count the resulting text, not the markup: "Bold" is 0 to 4, "red" 5 to 8, the
    // break is one character at 8, the entity one at 14, and "last" 16 to 20.
    tf->setHtmlText("<b>Bold</b> <font color=\"#FF0000\" size=\"20\">red</font><br>next &amp; <i>last</i>");
    EXPECT_EQ(tf->text(), "Bold red\nnext & last");
    EXPECT_TRUE(tf->getTextFormat(0, 4).bold.value_or(false));
    // The fallback is the value that fails the check, so a missing member cannot pass for false.
    EXPECT_FALSE(tf->getTextFormat(5, 8).bold.value_or(true));
    EXPECT_EQ(tf->getTextFormat(5, 8).color.value_or(0), 0xFF0000u);
    EXPECT_EQ(tf->getTextFormat(5, 8).size.value_or(0), 20);
    EXPECT_TRUE(tf->getTextFormat(16, 20).italic.value_or(false));
    EXPECT_FALSE(tf->getTextFormat(0, 20).bold.has_value());   // mixed range
    EXPECT_EQ(tf->numLines(), 2);

    // A paragraph end breaks the line only between paragraphs; none follows the last.
    tf->setHtmlText("<p align=\"center\">one</p><p>two</p>");
    EXPECT_EQ(tf->text(), "one\ntwo");
    EXPECT_EQ(tf->getTextFormat(0, 1).align.value_or(""), "center");
}

TEST(TextFieldFormat, SetTextFormatChangesOnlyTheRangeAndItsMembers)
{
    auto tf = make<TextField>();
    TextFormat def;
    def.size = 14;
    def.color = 0x112233;
    tf->setDefaultTextFormat(def);
    tf->setText("abcdef");
    // Only bold is set here. Unset members mean "leave as it is", so size and colour survive. The
    // end index is exclusive: 2 to 4 covers "cd".
    TextFormat bold;
    bold.bold = true;
    tf->setTextFormat(bold, 2, 4);
    EXPECT_TRUE(tf->getTextFormat(2, 4).bold.value_or(false));
    EXPECT_EQ(tf->getTextFormat(2, 4).size.value_or(0), 14);   // left alone
    EXPECT_FALSE(tf->getTextFormat(0, 2).bold.value_or(true));
    EXPECT_EQ(tf->getTextFormat(0, 6).color.value_or(0), 0x112233u);
}

TEST(TextFieldSize, AutoSizeFollowsTheTextAndWordWrapBreaksLines)
{
    auto tf = make<TextField>();
    tf->setAutoSize("left");
    tf->setText("short");
    const double shortW = tf->width();
    tf->setText("a considerably longer line of text");
    EXPECT_GT(tf->width(), shortW);
    // The width is the text width rounded up plus 4 pixels of margin: a text 30.2 wide gives 31 +
    // 4 = 35.
    EXPECT_DOUBLE_EQ(tf->width(), std::ceil(tf->textWidth()) + 4);
    EXPECT_EQ(tf->numLines(), 1);

    auto wrap = make<TextField>();
    wrap->setWidth(60);
    wrap->setWordWrap(true);
    wrap->setMultiline(true);
    wrap->setText("several words that cannot fit on one line");
    EXPECT_GT(wrap->numLines(), 2);
    // The same margin leaves 56 of the 60 pixels for text; the half pixel is tolerance.
    EXPECT_LE(wrap->textWidth(), 56.5);
}

} // namespace

namespace {

TEST(Focus, TabMovesThroughTabEnabledNodesAndSendsFocusEvents)
{
    Stage stage(300, 100);
    auto a = make<TextField>();
    auto b = make<TextField>();
    auto skipped = make<TextField>();
    skipped->setTabEnabled(false);
    // The field that takes no tab stop is added between the other two, so reaching b from a proves
    // it was passed over.
    for (auto& f : {a, skipped, b}) {
        f->setType(TextField::INPUT);
        stage.addChild(f);
    }
    QStringList log;
    a->addEventListener(FocusEvent::FOCUS_OUT, [&](Event& e) {
        log << "a-out:" + QString(static_cast<FocusEvent&>(e).relatedObject == b.get() ? "b" : "?");
    });
    b->addEventListener(FocusEvent::FOCUS_IN, [&](Event&) { log << "b-in"; });
    stage.setFocus(a.get());
    stage.keyDown(Keyboard::TAB);
    EXPECT_EQ(stage.focus(), b.get());
    EXPECT_EQ(log, QStringList({"a-out:b", "b-in"}));
    stage.keyDown(Keyboard::TAB);
    EXPECT_EQ(stage.focus(), a.get());   // wraps around
    // Going backwards from the first field wraps to the last.
    stage.keyDown(Keyboard::TAB, 0, MOD_SHIFT);
    EXPECT_EQ(stage.focus(), b.get());
}

} // namespace

namespace {

TEST(TextFieldSize, EmptyFieldMeasuresOneLine)
{
    auto tf = make<TextField>();
    TextFormat f;
    f.size = 16;
    tf->setDefaultTextFormat(f);
    const double empty = tf->textHeight();
    // "W" and "j" differ in height and depth, yet the line must measure as the empty one did: its
    // height comes from the format, not from the glyphs.
    tf->setText("Wj");
    EXPECT_DOUBLE_EQ(empty, tf->textHeight());
    EXPECT_GT(empty, 14);
    tf->setText("");
    EXPECT_DOUBLE_EQ(tf->textWidth(), 0);
}

} // namespace

namespace {

TEST_F(Input, SingleLineScrollsToKeepTheCaretInView)
{
    tf->setWidth(60);
    // Forty digits are far wider than 60 pixels, so the field must scroll to show the caret at the
    // end; Home brings the scroll back to 0.
    stage->inputText("0123456789012345678901234567890123456789");
    EXPECT_GT(tf->scrollH(), 0);
    EXPECT_LE(tf->caretRect().x(), 60);
    stage->keyDown(Keyboard::HOME);
    EXPECT_EQ(tf->scrollH(), 0);
}

TEST(TextFieldGeometry, CharacterBoxesAndPointLookupAgree)
{
    auto tf = make<TextField>();
    tf->setWidth(300);
    tf->setText("abc");
    const QRectF b = tf->getCharBoundaries(1);
    ASSERT_TRUE(b.isValid());
    EXPECT_GT(b.left(), tf->getCharBoundaries(0).left());
    // The middle of the box is used so that rounding at its edges cannot pick a neighbour.
    EXPECT_EQ(tf->getCharIndexAtPoint(b.center().x(), b.center().y()), 1);
    // Inside the 300 wide field but right of the text: the lookup gives -1, not the nearest
    // character.
    EXPECT_EQ(tf->getCharIndexAtPoint(250, b.center().y()), -1);
    EXPECT_EQ(tf->getLineText(0), "abc");
}

} // namespace

namespace {

TEST(TextFieldScroll, WheelScrollsAFieldWithHiddenLines)
{
    Stage stage(200, 100);
    auto tf = make<TextField>();
    tf->setMultiline(true);
    tf->setWidth(150);
    tf->setHeight(40);
    tf->setText("1\n2\n3\n4\n5\n6");
    stage.addChild(tf);
    ASSERT_GT(tf->maxScrollV(), 1);
    // A negative delta scrolls down, one line per unit: 1 + 2 = 3. scrollV counts from 1 and
    // getLineText() from 0, hence the minus one below.
    stage.wheel(10, 10, -2);
    EXPECT_EQ(tf->scrollV(), 3);
    EXPECT_EQ(tf->getLineText(tf->scrollV() - 1), "3");
    stage.wheel(10, 10, 10);
    EXPECT_EQ(tf->scrollV(), 1);
}

} // namespace
