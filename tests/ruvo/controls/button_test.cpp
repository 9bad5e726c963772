// Button, ToggleButton and NumericStepper.
#include "ControlsFixture.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/NumericStepper.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"

namespace ctl {
namespace {

using namespace ruvo;

class ButtonTest : public ControlsTest {};

TEST_F(ButtonTest, MeasureFollowsTheCaption)
{
    auto empty = make<Button>();
    EXPECT_DOUBLE_EQ(empty->width(), 120);
    EXPECT_DOUBLE_EQ(empty->height(), 40);
    auto wide = make<Button>();
    wide->setLabel("a caption that is certainly wider than one hundred and six pixels");
    flush();
    const double textWidth = wide->caption()->textFieldNode()->textWidth();
    // The width is text + 4 + 10, so only text wider than 120 - 14 = 106 takes the button past its
    // least width of 120.
    ASSERT_GT(textWidth, 106);
    EXPECT_DOUBLE_EQ(wide->width(), textWidth + 4 + 10);
    // The caption is centred.
    EXPECT_DOUBLE_EQ(wide->caption()->x(), (wide->width() - wide->caption()->width()) / 2);
}

TEST_F(ButtonTest, CaptionChangesCoalesceIntoOneUpdate)
{
    RuvoUI::useDebug = true;
    app->callLater([] {}); // an entry so the flush writes traces
    flush();
    auto b = make<Button>();
    // The capture starts after the button's first flush, so updates from its creation are not
    // counted.
    rt::TraceCapture trace;
    b->setLabel("OK");
    b->setBold(true);
    b->setFontSize(20);
    flush();
    int updates = 0;
    for (const auto& l : trace.lines())
        updates += l.contains("updateText()");
    // Three setters ran before the flush, so a count of 3 would mean that each one updated the
    // caption at once.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(b->caption()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(b->caption()->bold());
    EXPECT_EQ(b->caption()->fontSize(), 20);
}

TEST_F(ButtonTest, ToggleFlipsOnClickBeforeOutsideListenersAndNotByCode)
{
    auto t = make<ToggleButton>();
    bool seenInClick = false;
    int changes = 0;
    // Added after the button was built, this listener must already see the new state: the button
    // flips itself in its own handling of the click, ahead of listeners from outside.
    t->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { seenInClick = t->selected(); });
    t->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    ASSERT_TRUE(ui.click(t.get()));
    EXPECT_TRUE(t->selected());
    EXPECT_TRUE(seenInClick);
    EXPECT_EQ(changes, 1);
    t->setSelected(false);
    flush();
    // Setting the state by code sends no change event, so code that mirrors a value into the
    // button does not trigger its own listener.
    EXPECT_EQ(changes, 1);
    // Selected face: the selected colour fills the inside of the button.
    t->setSelected(true);
    flush();
    const QPointF p = at(*t, 5, 5);
    EXPECT_EQ(ui.pixel(int(p.x()), int(p.y())), RuvoUI::themeSelectedColor);
}

class StepperTest : public ControlsTest {
protected:
    // Bounds, step and value are set before adding, so the first flush takes them together. The
    // member make would add the stepper with its default bounds first.
    std::shared_ptr<NumericStepper> stepper(int min, int max, int step, int value)
    {
        auto s = rt::make<NumericStepper>();
        s->setMinimum(min);
        s->setMaximum(max);
        s->setStepSize(step);
        s->setValue(value);
        return add(s);
    }
    void typeAndEnter(NumericStepper& s, const QString& text)
    {
        // Setting the text stands in for typing. The field then needs the focus so that the Enter
        // key, code 13, reaches it, and the last flush lets the shown text catch up with the
        // value.
        s.input()->setText(text);
        flush();
        s.input()->setFocus();
        flush();
        stage->keyDown(13, 13);
        flush();
    }
};

TEST_F(StepperTest, TypedEntriesAreSteppedAndClamped)
{
    struct Case { int step; QString typed; QString shown; };
    // With step 5, 12 falls back to 10 and 107 stops at the maximum of 100. Leading zeros are
    // dropped, an empty entry counts as 0, and -3 ends at the minimum of 0. 4294967297 is 2³² + 1
    // and comes out as 1, so large entries wrap at 32 bits.
    const Case cases[] = {
        {5, "12", "10"}, {5, "107", "100"}, {1, "007", "7"}, {1, "", "0"}, {1, "4294967297", "1"}, {5, "-3", "0"},
    };
    for (const auto& c : cases) {
        auto s = stepper(0, 100, c.step, 50);
        typeAndEnter(*s, c.typed);
        EXPECT_EQ(s->input()->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(s->value(), c.shown.toInt()) << c.typed.toStdString();
        app->removeChild(s.get());
    }
}

TEST_F(StepperTest, ButtonsStepInsideTheBoundsAndReportAtOnce)
{
    auto s = stepper(0, 100, 1, 99);
    int changes = 0;
    int seen = -1;
    // The value is read inside the listener, which shows that it has already changed when the
    // event is sent.
    s->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++changes; seen = s->value(); });
    ASSERT_TRUE(ui.click(s->increment()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, 100);
    flush();
    ui.click(s->increment());
    EXPECT_EQ(changes, 1); // at the maximum: nothing
    ui.click(s->decrement());
    flush();
    EXPECT_EQ(s->value(), 99);
    EXPECT_EQ(s->input()->text(), QStringLiteral("99"));
}

TEST_F(StepperTest, CrossedBoundsAndZeroStep)
{
    auto fresh = stepper(0, 100, 1, 0);
    fresh->setMinimum(150);
    flush();
    // The minimum asked for was 150, but here it gives way to the maximum of 100.
    EXPECT_EQ(fresh->minimum(), 100);
    auto moved = stepper(0, 100, 1, 0);
    moved->setMaximum(50);
    flush();
    moved->setMinimum(150);
    flush();
    // The opposite outcome: after the maximum was changed to 50 in a flush of its own, a minimum
    // of 150 pulls the maximum up with it. Keep that flush, since the two setters are meant to be
    // handled separately.
    EXPECT_EQ(moved->maximum(), 150);
    auto zero = stepper(10, 20, 0, 15);
    EXPECT_EQ(zero->value(), 10); // 0 by the step, then clamped
}

TEST_F(StepperTest, ButtonsAreSquareAndTheInputKeepsItsHeight)
{
    auto s = rt::make<NumericStepper>();
    s->setWidth(300);
    s->setHeight(60);
    add(s);
    // The buttons take their width from the height of 60, which leaves 300 - 2 × 60 = 180 for the
    // input, starting at x 60. Only the input does not grow with the stepper and stays 40 high.
    EXPECT_DOUBLE_EQ(s->decrement()->width(), 60);
    EXPECT_DOUBLE_EQ(s->increment()->height(), 60);
    EXPECT_DOUBLE_EQ(s->increment()->x(), 240);
    EXPECT_DOUBLE_EQ(s->input()->x(), 60);
    EXPECT_DOUBLE_EQ(s->input()->width(), 180);
    EXPECT_DOUBLE_EQ(s->input()->y(), 0);
    EXPECT_DOUBLE_EQ(s->input()->height(), 40);
    EXPECT_EQ(s->input()->restrict(), QStringLiteral("0-9"));
}

} // namespace
} // namespace ctl
