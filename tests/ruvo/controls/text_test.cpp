// Label, TextInput and TextArea: the properties pass, measuring, deferred edits,
// typing through the field (keys, input method, restrict, maxChars, password).
#include "ControlsFixture.h"

#include "ruvo/component/TextInput.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"

namespace ctl {
namespace {

using namespace ruvo;

class TextTest : public ControlsTest {};

TEST_F(TextTest, SameTextQueuesNothingAndNoneReadsEmpty)
{
    auto label = make<Label>();
    label->setText("abc");
    flush();
    // Counted after a flush, so that the label's own first validations are out of the queue and
    // any rise must come from the repeated setText().
    const int before = app->queuedCallCount();
    label->setText("abc");
    EXPECT_EQ(app->queuedCallCount(), before);
    // Qt treats a null and an empty QString as equal, so these checks prove that no text is left,
    // not which of the two is returned.
    label->setText(QString());
    flush();
    EXPECT_EQ(label->text(), QString(""));
    EXPECT_EQ(label->textFieldNode()->text(), QString(""));
}

TEST_F(TextTest, MaxCharsCutsAtThePassWithoutSplittingASurrogatePair)
{
    struct Case { QString text; int max; QString shown; };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    // Limits count UTF-16 units, and 0 or less means no limit. "ab", the emoji and "c" make five
    // units: a limit of 3 would keep half of the pair, so the cut moves back to "ab", while 4
    // keeps the emoji whole.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abcdef", 0, "abcdef"},
        {"abcdef", -1, "abcdef"},
        {"ab" + emoji + "c", 3, "ab"},
        {"ab" + emoji + "c", 4, "ab" + emoji},
        {QStringLiteral("中文输入"), 2, QStringLiteral("中文")},
    };
    for (const auto& c : cases) {
        auto label = make<Label>();
        label->setMaxChars(c.max);
        label->setText(c.text);
        flush();
        // The field is read, not the label, because the cut is made when the pass hands the text
        // over.
        EXPECT_EQ(label->textFieldNode()->text(), c.shown) << c.text.toStdString() << " " << c.max;
        // A negative limit is stored as 0, so -1 reads back as 0.
        EXPECT_EQ(label->maxChars(), c.max < 0 ? 0 : c.max);
    }
}

TEST_F(TextTest, SingleLineInputEscapesLineBreaks)
{
    auto input = make<TextInput>();
    // The line break turns into a backslash and an "n", so three characters become four. The
    // multi-line area below keeps the break as it is.
    input->setText("a\nb");
    flush();
    EXPECT_EQ(input->text(), QStringLiteral("a\\nb"));
    EXPECT_EQ(input->text().size(), 4);

    auto area = make<TextArea>();
    area->setText("a\nb");
    flush();
    EXPECT_EQ(area->text(), QStringLiteral("a\nb"));
}

TEST_F(TextTest, MeasuresOfTheThreeControls)
{
    auto input = make<TextInput>();
    // The default size of an input can be read without a flush.
    EXPECT_DOUBLE_EQ(input->width(), 200);
    EXPECT_DOUBLE_EQ(input->height(), 40);
    auto area = make<TextArea>();
    // A text this long would show up in the size if the area measured its content; it stays at 200
    // by 200.
    area->setText("many words that would need far more room than a small box to show at all, many times");
    flush();
    EXPECT_DOUBLE_EQ(area->width(), 200);
    EXPECT_DOUBLE_EQ(area->height(), 200);
    auto label = make<Label>();
    label->setText("Label");
    flush();
    // A label, by contrast, takes its size from its text, plus 4 in each direction.
    EXPECT_DOUBLE_EQ(label->width(), label->textFieldNode()->textWidth() + 4);
    EXPECT_DOUBLE_EQ(label->height(), label->textFieldNode()->textHeight() + 4);
}

TEST_F(TextTest, FontScaleAppliesAtTheFormatPass)
{
    RuvoUI::fontScale = 1.5;
    auto label = make<Label>();
    label->setText("x");
    flush();
    // The unscaled size is 12, and 12 * 1.5 gives 18. A format without a size would read as 0 and
    // fail.
    EXPECT_DOUBLE_EQ(label->textFieldNode()->defaultTextFormat().size.value_or(0), 18);
    // A label made before a change of fontSize keeps its size.
    RuvoUI::fontScale = 1;
    RuvoUI::fontSize = 20;
    // Setting bold calls for a new format pass. That pass picks up the scale of 1 again but not
    // the new fontSize of 20, so the label returns to 12.
    label->setBold(true);
    flush();
    EXPECT_DOUBLE_EQ(label->textFieldNode()->defaultTextFormat().size.value_or(0), 12);
}

TEST_F(TextTest, DeferredEditsRunInQueueOrderAndBeforeALaterChangeNotice)
{
    auto input = rt::make<TextInput>();
    // -1 stands for no selection while the input has not been set up yet.
    EXPECT_EQ(input->selectionBeginIndex(), -1);
    EXPECT_EQ(input->selectionEndIndex(), -1);
    input->setText("hello");
    input->setSelection(0, 5); // queued before the input is added: runs after its first pass
    add(input);
    // No flush is called here: by the time add() returns, the first pass and the queued selection
    // have both run.
    EXPECT_EQ(input->selectionBeginIndex(), 0);
    EXPECT_EQ(input->selectionEndIndex(), 5);

    input->setText("world");
    // Positions 1 to 3 of "world" cover "or", which the replacement turns into "w中ld". The order
    // matters, as each edit works on the result of the one before.
    input->setSelection(1, 3);
    input->replaceSelectedText(QStringLiteral("中"));
    QString seen;
    input->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { seen = input->text(); });
    // The notice is itself queued behind the edits, so its listener must already see the edited
    // text.
    input->callLater([&] { input->dispatchEvent(std::make_shared<UIEvent>(UIEvent::CHANGE)); });
    flush();
    EXPECT_EQ(input->text(), QStringLiteral("w中ld"));
    EXPECT_EQ(seen, QStringLiteral("w中ld"));

    // The "!" is added at the end first, then position 0 to 1 is replaced. Both edits build on
    // "w中ld" from the previous flush.
    input->appendText("!");
    input->replaceText(0, 1, "W");
    flush();
    EXPECT_EQ(input->text(), QStringLiteral("W中ld!"));
}

TEST_F(TextTest, TypingThroughTheFieldHonoursRestrictMaxCharsAndInputMethod)
{
    auto input = make<TextInput>();
    input->setRestrict("0-9");
    input->setMaxChars(4);
    input->setFocus();
    flush();
    // Focus given to the input lands on its inner field. Typed text goes to the focused object, so
    // the rest of the test has no meaning unless this holds.
    ASSERT_EQ(stage->focus(), input->textFieldNode());
    int changes = 0;
    input->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    // Restrict is applied before the limit: the letters drop out first, leaving 12345, and the
    // limit of 4 then cuts that to 1234. Letters do not use up any of the room.
    stage->inputText("a1b2c3d4e5");
    EXPECT_EQ(input->text(), QStringLiteral("1234"));
    // At least one, as the number of notices for one piece of typed text is not laid down here.
    EXPECT_GE(changes, 1);

    // A character outside the BMP is never cut in half by the limit.
    auto emoji = make<TextInput>();
    emoji->setMaxChars(3);
    emoji->setFocus();
    flush();
    // The emoji would need units 3 and 4, but the limit is 3, so it is dropped whole.
    stage->inputText(QString::fromUtf8("ab\xF0\x9F\x98\x80"));
    EXPECT_EQ(emoji->text(), QStringLiteral("ab"));

    auto cn = make<TextInput>();
    cn->setFocus();
    flush();
    // Text still being composed does not count as content, so text() stays empty. The empty
    // preedit ends the composition before the finished characters arrive.
    stage->inputMethodPreedit("zhong", 5);
    EXPECT_EQ(cn->text(), QString());
    stage->inputMethodPreedit(QString());
    stage->inputText(QStringLiteral("中文"));
    EXPECT_EQ(cn->text(), QStringLiteral("中文"));
}

TEST_F(TextTest, PasswordDisplayReachesTheField)
{
    auto input = make<TextInput>();
    // Hiding affects the display alone: text() still returns the real characters, while
    // debugText() gives one asterisk for each of the six.
    input->setDisplayAsPassword(true);
    input->setText("secret");
    flush();
    EXPECT_TRUE(input->textFieldNode()->displayAsPassword());
    EXPECT_EQ(input->text(), QStringLiteral("secret"));
    EXPECT_EQ(input->debugText(), QStringLiteral("******"));
}

TEST_F(TextTest, EnterIsReportedOncePerKeyOnlyBySingleLineInputs)
{
    auto input = make<TextInput>();
    auto area = make<TextArea>();
    int inputEnters = 0, areaEnters = 0;
    input->addEventListener(UIEvent::ENTER, [&](rt::Event&) { ++inputEnters; });
    area->addEventListener(UIEvent::ENTER, [&](rt::Event&) { ++areaEnters; });
    input->setFocus();
    flush();
    stage->keyDown(13, 13);
    // The release is sent too, to show that one full key stroke gives one ENTER and not two.
    stage->keyUp(13, 13);
    EXPECT_EQ(inputEnters, 1);
    area->setFocus();
    flush();
    stage->keyDown(13, 13);
    EXPECT_EQ(areaEnters, 0);
}

TEST_F(TextTest, LabelFieldNeverTakesTheMouse)
{
    auto label = make<Label>();
    // Even a selectable label keeps the mouse away from its field, whereas an input must let it
    // through for the user to place the cursor.
    label->setSelectable(true);
    flush();
    EXPECT_FALSE(label->mouseChildren());
    auto input = make<TextInput>();
    EXPECT_TRUE(input->mouseChildren());
    EXPECT_TRUE(input->focusEnabled());
    EXPECT_EQ(input->textAlign(), QStringLiteral("left"));
}

} // namespace
} // namespace ctl

namespace ctl {
namespace {

class HtmlTextTest : public ControlsTest {};

TEST_F(HtmlTextTest, HtmlModeComesAndGoesWithTheAssignment)
{
    auto label = make<ruvo::Label>();
    label->setText("plain");
    flush();
    label->setHtmlText("<b>粗体</b>");
    flush();
    EXPECT_EQ(label->htmlText(), QStringLiteral("<b>粗体</b>"));
    // The field's text() holds what is shown, without the tags, while the label's text() returns
    // the field's HTML as long as HTML mode is on.
    EXPECT_EQ(label->textFieldNode()->text(), QStringLiteral("粗体"));
    EXPECT_EQ(label->text(), label->textFieldNode()->htmlText());
    // A plain assignment ends HTML mode; without that, text() would go on returning markup.
    label->setText("again plain");
    flush();
    EXPECT_EQ(label->text(), QStringLiteral("again plain"));
    EXPECT_EQ(label->textFieldNode()->text(), QStringLiteral("again plain"));
}

} // namespace
} // namespace ctl

namespace ctl {
namespace {

// A label shown, then one of its text properties set: the stage draws what it
// draws with a label made with that property from the start, and not what it
// drew before.
struct LabelChange {
    // Becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there, such as letters and digits.
    const char* name;
    // Run on a label already on the stage or on one not yet added; both ways must lead to the same
    // picture.
    std::function<void(ruvo::Label&)> apply;
};

class LabelChangeTest : public ControlsTest, public ::testing::WithParamInterface<LabelChange> {
protected:
    std::shared_ptr<ruvo::Label> shown(bool changed)
    {
        auto label = rt::make<ruvo::Label>();
        // The size is fixed because a measured label is just as wide as its text plus 4, which
        // would leave textAlign no room to show a difference.
        label->setWidth(150);
        label->setHeight(40);
        label->setText(QStringLiteral("大厅5号 (6人) open"));
        // The change goes in before add(), so the label's first drawing already includes it. This
        // is the reference picture.
        if (changed)
            GetParam().apply(*label);
        return add(label);
    }
    QImage drawnAlone(const std::shared_ptr<ruvo::Label>& label)
    {
        // Draws first, then removes the label and flushes, which leaves the stage empty for the
        // next one. Otherwise two labels would lie on top of each other in the second picture.
        const QImage img = stage->renderToImage();
        app->removeChild(label.get());
        flush();
        return img;
    }
};

TEST_P(LabelChangeTest, DrawsAsALabelMadeWithTheProperty)
{
    auto label = shown(false);
    const QImage before = stage->renderToImage();
    GetParam().apply(*label);
    flush();
    const QImage after = drawnAlone(label);
    // Both checks are needed: this one catches a change that never reaches the screen, the next
    // one a redraw that leaves something of the old look behind.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, drawnAlone(shown(true)));
}

// Each property runs as a test of its own, named after it, for example
// TextTest/LabelChangeTest.DrawsAsALabelMadeWithTheProperty/bold.
INSTANTIATE_TEST_SUITE_P(
    TextTest, LabelChangeTest,
    ::testing::Values(LabelChange{"text", [](ruvo::Label& l) { l.setText(QStringLiteral("大厅6号 (6人) open")); }},
                      LabelChange{"fontFamily", [](ruvo::Label& l) { l.setFontFamily(QStringLiteral("DejaVu Serif")); }},
                      LabelChange{"fontSize", [](ruvo::Label& l) { l.setFontSize(16); }},
                      LabelChange{"bold", [](ruvo::Label& l) { l.setBold(true); }},
                      LabelChange{"italic", [](ruvo::Label& l) { l.setItalic(true); }},
                      LabelChange{"underline", [](ruvo::Label& l) { l.setUnderline(true); }},
                      LabelChange{"letterSpacing", [](ruvo::Label& l) { l.setLetterSpacing(2); }},
                      LabelChange{"textAlign", [](ruvo::Label& l) { l.setTextAlign(QStringLiteral("right")); }},
                      LabelChange{"color", [](ruvo::Label& l) { l.setColor(0xCC0000); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ctl
