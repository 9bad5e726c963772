// Tween, Juggler and the two easing curves on the test clock.
#include "ControlsFixture.h"

#include "ruvo/animation/Ease.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "runtime/core/Trace.h"

namespace ctl {
namespace {

using ruvo::Juggler;
using ruvo::Tween;

struct EaseCase {
    double p;
    double inOut;
    double out;
};

// Ease is 4p³ in the first half and mirrored in the second: 4 × 0.25³ = 0.0625 and 1 - 0.0625 =
// 0.9375. EaseOut is 1 - (1 - p)³, so 0.25 gives 1 - 0.421875 = 0.578125.
TEST(EaseCurves, KnownValues)
{
    const EaseCase cases[] = {
        {0, 0, 0}, {0.25, 0.0625, 0.578125}, {0.5, 0.5, 0.875}, {0.75, 0.9375, 0.984375}, {1, 1, 1},
    };
    ruvo::Ease inOut;
    ruvo::EaseOut out;
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(inOut.getRatio(c.p), c.inOut) << c.p;
        EXPECT_DOUBLE_EQ(out.getRatio(c.p), c.out) << c.p;
    }
}

class AnimationTest : public ControlsTest {};

TEST_F(AnimationTest, TweenOfXFollowsTheEaseAtGivenMilliseconds)
{
    auto box = make<ruvo::UIComponent>();
    auto t = std::make_shared<Tween>(std::static_pointer_cast<rt::DisplayObject>(box), 500);
    t->animate("x", 372);
    int completed = 0;
    t->onComplete = [&] { ++completed; };
    const double start = clock.now();
    Juggler::add(t);
    // Frames come every 1000/24 ms; read x at the frames nearest the given times
    // by stepping the clock to exact instants instead.
    struct Step { double at; double x; };
    // A quarter, half and three quarters of 500 ms, eased by the values above: 372 × 0.0625 =
    // 23.25, 372 × 0.5 = 186 and 372 × 0.9375 = 348.75.
    const Step steps[] = {{125, 23.25}, {250, 186}, {375, 348.75}};
    for (const auto& s : steps) {
        // Advance takes a distance, so the step is worked out from the fixed start; errors do not
        // add up from one step to the next.
        clock.advance(start + s.at - clock.now());
        Juggler::tick();
        EXPECT_DOUBLE_EQ(box->x(), s.x) << s.at;
        EXPECT_EQ(completed, 0);
    }
    // 100 ms past the end, where x must stop at the target exactly instead of running on.
    clock.advance(start + 600 - clock.now());
    Juggler::tick();
    EXPECT_DOUBLE_EQ(box->x(), 372);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Juggler::contains(t.get()));
    // Once complete it stays complete: registered again it neither moves nor calls back.
    box->setX(5);
    Juggler::add(t);
    frames(2);
    EXPECT_DOUBLE_EQ(box->x(), 5);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, ZeroLengthTweenEndsAtOnceAndCompletesOnce)
{
    auto box = make<ruvo::UIComponent>();
    auto t = std::make_shared<Tween>(std::static_pointer_cast<rt::DisplayObject>(box), 0);
    t->animate("y", 40);
    int completed = 0;
    t->onComplete = [&] { ++completed; };
    Juggler::add(t);
    // One frame is enough: a tween of length 0 goes straight to its target, and the juggler stops
    // because nothing else is registered.
    flush();
    EXPECT_DOUBLE_EQ(box->y(), 40);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Juggler::isRunning());
    frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, StartIsTakenAtTheFirstStepAndDuplicatesAreOneRegistration)
{
    auto box = make<ruvo::UIComponent>();
    auto t = std::make_shared<Tween>(std::static_pointer_cast<rt::DisplayObject>(box), 1000);
    t->animate("x", 100);
    box->setX(50); // changed after animate: the first step starts here
    Juggler::add(t);
    Juggler::add(t);
    EXPECT_EQ(Juggler::count(), 1);
    const double start = clock.now();
    clock.advance(start + 500 - clock.now());
    Juggler::tick();
    // Halfway the ease is 0.5, so x is 50 + (100 - 50) × 0.5 = 75. A start value taken when
    // animate was called would have been 0 and given 50.
    EXPECT_DOUBLE_EQ(box->x(), 75);
}

TEST_F(AnimationTest, EarlierRegisteredTweenOnTheSamePropertyWinsTheFrame)
{
    auto box = make<ruvo::UIComponent>();
    auto first = std::make_shared<Tween>(std::static_pointer_cast<rt::DisplayObject>(box), 100);
    first->animate("x", 10);
    auto second = std::make_shared<Tween>(std::static_pointer_cast<rt::DisplayObject>(box), 100);
    second->animate("x", 90);
    Juggler::add(first);
    Juggler::add(second);
    // Ten frames last about 417 ms, so both 100 ms tweens finish, and they do so in the same tick.
    // The later one writes 90 first and the earlier one then writes 10.
    frames(10);
    EXPECT_DOUBLE_EQ(box->x(), 10); // stepped last in every tick
}

TEST_F(AnimationTest, RemovedTweenStaysWhereItWasAndTickerStopsOnce)
{
    ruvo::RuvoUI::useDebug = true;
    // Must exist before the tween is added, or the juggler's start line would be missed.
    rt::TraceCapture trace;
    auto box = make<ruvo::UIComponent>();
    auto t = std::make_shared<Tween>(std::static_pointer_cast<rt::DisplayObject>(box), 1000);
    t->animate("x", 1000);
    int completed = 0;
    t->onComplete = [&] { ++completed; };
    Juggler::add(t);
    // Five frames are about 208 ms of the 1000, so the tween is removed while it is still moving.
    frames(5);
    const double x = box->x();
    EXPECT_GT(x, 0);
    Juggler::remove(t);
    frames(3);
    EXPECT_DOUBLE_EQ(box->x(), x);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Juggler::isRunning());
    int stops = 0;
    for (const auto& l : trace.lines())
        stops += l.contains("[Juggler] Stop");
    EXPECT_EQ(stops, 1);
    int starts = 0;
    for (const auto& l : trace.lines())
        starts += l.contains("[Juggler] Start");
    EXPECT_EQ(starts, 1);
}

} // namespace
} // namespace ctl
