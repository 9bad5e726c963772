// A field keeps its laid-out lines while nothing that shapes them changes and
// moves them when only its width does. What it draws after any sequence of
// changes must equal what a field made directly in the final state draws.
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace rt;

namespace {

QImage drawn(const std::shared_ptr<TextField>& field)
{
    Stage stage(240, 60);
    stage.addChild(field);
    QImage img = stage.renderToImage();
    stage.removeChild(field.get());
    return img;
}

TextFormat format(const QString& align, double size = 14, quint32 color = 0x000000)
{
    TextFormat f;
    f.align = align;
    f.size = size;
    f.color = color;
    return f;
}

std::shared_ptr<TextField> field(const TextFormat& f, double width, const QString& text, bool wrap = false)
{
    auto t = make<TextField>();
    t->setWordWrap(wrap);
    t->setMultiline(true);
    t->setDefaultTextFormat(f);
    t->setWidth(width);
    t->setHeight(60);
    t->setText(text);
    return t;
}

struct WidthCase {
    const char* name;
    QString align;
    double leftMargin;
    double indent;
    bool wrap;
};

class WidthChange : public ::testing::TestWithParam<WidthCase> {};

} // namespace

TEST_P(WidthChange, DrawsAsAFieldMadeAtTheNewWidth)
{
    const auto& c = GetParam();
    TextFormat f = format(c.align);
    f.leftMargin = c.leftMargin;
    f.indent = c.indent;
    const QString text = QStringLiteral("大厅12号 (4人)\nT007 占用 and some words");
    auto changed = field(f, 100, text, c.wrap);
    EXPECT_GT(changed->textWidth(), 0);   // laid out at the first width
    const QImage first = drawn(changed);
    for (double w : {230.0, 61.5, 180.0}) {
        changed->setWidth(w);
        auto fresh = field(f, w, text, c.wrap);
        EXPECT_EQ(changed->textWidth(), fresh->textWidth()) << w;
        EXPECT_EQ(changed->textHeight(), fresh->textHeight()) << w;
        EXPECT_EQ(changed->numLines(), fresh->numLines()) << w;
        EXPECT_EQ(drawn(changed), drawn(fresh)) << "width " << w;
    }
    changed->setWidth(100);
    EXPECT_EQ(drawn(changed), first);
}

INSTANTIATE_TEST_SUITE_P(TextFieldRelayout, WidthChange,
                         ::testing::Values(WidthCase{"left", "left", 0, 0, false},
                                           WidthCase{"center", "center", 0, 0, false},
                                           WidthCase{"right", "right", 0, 0, false},
                                           WidthCase{"centerMarginIndent", "center", 7, 5, false},
                                           WidthCase{"rightMargin", "right", 3, 0, false},
                                           WidthCase{"wrappedCenter", "center", 0, 0, true},
                                           WidthCase{"wrappedLeft", "left", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same text set again after the default format changed takes the new
// format, as a tile that turns bold and red on the same text does.
TEST(TextFieldRelayout, SameTextWithANewFormatDrawsTheNewFormat)
{
    auto t = field(format("center"), 200, QStringLiteral("T001 (4人)"));
    const QImage plain = drawn(t);
    TextFormat red = format("center", 14, 0xCC0000);
    red.bold = true;
    t->setDefaultTextFormat(red);
    t->setText(t->text());
    const QImage shown = drawn(t);
    EXPECT_NE(shown, plain);
    EXPECT_EQ(shown, drawn(field(red, 200, QStringLiteral("T001 (4人)"))));
    // and back: the plain format again draws as at first
    t->setDefaultTextFormat(format("center"));
    t->setText(t->text());
    EXPECT_EQ(drawn(t), plain);
}

// A text changed and changed back, a range format, and a composition at a
// moved caret: each draws as a field made in that state.
TEST(TextFieldRelayout, EditsDrawAsAFreshField)
{
    const TextFormat f = format("left");
    auto t = field(f, 200, QStringLiteral("abc"));
    drawn(t);
    t->setText(QStringLiteral("abd"));
    EXPECT_EQ(drawn(t), drawn(field(f, 200, QStringLiteral("abd"))));
    t->setText(QStringLiteral("abc"));
    EXPECT_EQ(drawn(t), drawn(field(f, 200, QStringLiteral("abc"))));

    TextFormat bold;
    bold.bold = true;
    t->setTextFormat(bold, 1, 2);
    auto fresh = field(f, 200, QStringLiteral("abc"));
    fresh->setTextFormat(bold, 1, 2);
    EXPECT_EQ(drawn(t), drawn(fresh));

    auto typed = field(f, 200, QStringLiteral("abc"));
    typed->setType(TextField::INPUT);
    typed->setSelection(1, 1);
    typed->setPreedit(QStringLiteral("zh"));
    const QImage atOne = drawn(typed);
    typed->setSelection(3, 3);
    const QImage atThree = drawn(typed);
    EXPECT_NE(atOne, atThree);
    auto typedFresh = field(f, 200, QStringLiteral("abc"));
    typedFresh->setType(TextField::INPUT);
    typedFresh->setSelection(3, 3);
    typedFresh->setPreedit(QStringLiteral("zh"));
    EXPECT_EQ(atThree, drawn(typedFresh));
}

namespace {

// A field drawn once, then changed in one thing that shapes, places or
// colours its text: drawn and measured, it must equal a field made in the
// changed state, and differ from what it drew before.
struct Change {
    const char* name;
    bool wrap;
    QString html;   // the field's text as HTML when set
    std::function<void(TextField&)> apply;
};

std::shared_ptr<TextField> startField(const Change& c)
{
    auto t = field(format("left", 14, 0x202020), 180, QStringLiteral("大厅5号 (6人) open"), c.wrap);
    if (!c.html.isEmpty())
        t->setHtmlText(c.html);
    return t;
}

void withFormat(TextField& t, const std::function<void(TextFormat&)>& edit)
{
    TextFormat f = t.defaultTextFormat();
    edit(f);
    t.setDefaultTextFormat(f);
    t.setText(t.text());
}

class ChangeAfterDrawing : public ::testing::TestWithParam<Change> {};

} // namespace

TEST_P(ChangeAfterDrawing, DrawsAndMeasuresAsAFieldMadeChanged)
{
    const Change& c = GetParam();
    auto changed = startField(c);
    const QImage before = drawn(changed);
    c.apply(*changed);
    auto fresh = startField(c);
    c.apply(*fresh);
    const QImage after = drawn(changed);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, drawn(fresh));
    EXPECT_EQ(changed->textWidth(), fresh->textWidth());
    EXPECT_EQ(changed->textHeight(), fresh->textHeight());
    EXPECT_EQ(changed->numLines(), fresh->numLines());
}

INSTANTIATE_TEST_SUITE_P(
    TextFieldRelayout, ChangeAfterDrawing,
    ::testing::Values(
        Change{"text", false, {}, [](TextField& t) { t.setText(QStringLiteral("大厅6号 (6人) open")); }},
        Change{"htmlText", false, QStringLiteral("<b>大厅</b>5号"),
               [](TextField& t) { t.setHtmlText(QStringLiteral("<b>大厅</b><i>5号</i>")); }},
        Change{"fontFace", false, {},
               [](TextField& t) { withFormat(t, [](TextFormat& f) { f.font = QStringLiteral("DejaVu Serif"); }); }},
        Change{"size", false, {}, [](TextField& t) { withFormat(t, [](TextFormat& f) { f.size = 16; }); }},
        Change{"bold", false, {}, [](TextField& t) { withFormat(t, [](TextFormat& f) { f.bold = true; }); }},
        Change{"italic", false, {}, [](TextField& t) { withFormat(t, [](TextFormat& f) { f.italic = true; }); }},
        Change{"underline", false, {}, [](TextField& t) { withFormat(t, [](TextFormat& f) { f.underline = true; }); }},
        Change{"letterSpacing", false, {},
               [](TextField& t) { withFormat(t, [](TextFormat& f) { f.letterSpacing = 2; }); }},
        Change{"align", false, {}, [](TextField& t) { withFormat(t, [](TextFormat& f) { f.align = "right"; }); }},
        Change{"wrappedWidth", true, {}, [](TextField& t) { t.setWidth(80); }},
        Change{"colour", false, {}, [](TextField& t) { withFormat(t, [](TextFormat& f) { f.color = 0xCC0000; }); }},
        Change{"textColor", false, {}, [](TextField& t) { t.setTextColor(0x0000CC); }},
        Change{"rangeColour", false, {},
               [](TextField& t) {
                   TextFormat red;
                   red.color = 0xCC0000;
                   t.setTextFormat(red, 0, 2);
               }},
        Change{"htmlColour", false, QStringLiteral("<font color='#202020'>大厅</font>5号"),
               [](TextField& t) { t.setHtmlText(QStringLiteral("<font color='#00aa00'>大厅</font>5号")); }},
        Change{"colourOfMixedRuns", false, QStringLiteral("<b>大厅</b>5号"),
               [](TextField& t) { t.setTextColor(0x00AA00); }},
        Change{"password", false, {}, [](TextField& t) { t.setDisplayAsPassword(true); }}),
    [](const auto& info) { return std::string(info.param.name); });
