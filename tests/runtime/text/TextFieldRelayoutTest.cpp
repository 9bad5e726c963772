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
