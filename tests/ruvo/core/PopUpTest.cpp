// The pop-up layer: stacking, placement, modal background, outside clicks.
#include "Box.h"
#include "support/UiDriver.h"

#include "ruvo/core/Internal.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ToolkitState.h"
#include "ruvo/core/popup/ApplicationPopUp.h"
#include "ruvo/core/popup/PopUp.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Trace.h"

#include <QColor>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ruvotest;
using ruvo::PopUpManager;
using testsupport::UiDriver;

namespace {

// Googletest builds the fixture anew for every test, so each starts with its own driver, root and
// empty pop-up layer. The root measures 1024 by 769, and the expected centre positions below are
// worked out from that size.
class PopUpTest : public ::testing::Test {
protected:
    UiDriver ui;
    ruvo::ApplicationPopUp& layer() { return ruvo::internal::applicationPopUp(ui.root()); }
};

// Largest difference over the three colour channels, with alpha ignored. Blending at half alpha
// gives 127.5 for a white channel, which may round either way, so the blended pixels are compared
// with a tolerance of 2 instead of exactly.
int channelDistance(quint32 a, quint32 b)
{
    QColor x = QColor::fromRgb(a), y = QColor::fromRgb(b);
    return std::max({std::abs(x.red() - y.red()), std::abs(x.green() - y.green()), std::abs(x.blue() - y.blue())});
}

TEST_F(PopUpTest, ModalBackgroundCoversTheRootAndTheChildIsCentred)
{
    auto under = Box::make(0, 0, 300, 300, 0x0000FF);
    ui.root().addChild(under);
    auto dialog = Box::make(0, 0, 200, 100, 0xFF0000);
    PopUpManager::addPopUp(dialog, nullptr, true, false, 0x000000, 0.5);
    PopUpManager::centerPopUp(dialog);
    ui.stepFrame();
    const QString png = ui.savePng("ruvo_modal_popup");
    EXPECT_FALSE(png.isEmpty());

    EXPECT_LE(channelDistance(ui.pixel(900, 700), 0x808080), 2);   // white under half black
    EXPECT_LE(channelDistance(ui.pixel(100, 100), 0x000080), 2);   // blue under half black
    // The dialog spans 412 to 612 across and 334.5 to 434.5 down, so this point is well inside it
    // and shows the undimmed red: the background is drawn below the child.
    EXPECT_EQ(ui.pixel(512, 384), 0xFF0000u);                       // the dialog itself
    // (1024 - 200) / 2 = 412 and (769 - 100) / 2 = 334.5. The half pixel is kept, so placement
    // must not round.
    EXPECT_EQ(dialog->x(), 412);
    EXPECT_EQ(dialog->y(), 334.5);
    EXPECT_TRUE(dialog->isPopUp());

    // A click on the background lands on the wrapper, not on what lies below.
    ui.clickAt(100, 100);
    EXPECT_EQ(under->clicks, 0);
    PopUpManager::removePopUp(dialog);
    ui.stepFrame();
    EXPECT_FALSE(dialog->isPopUp());
    EXPECT_EQ(ui.pixel(900, 700), 0xFFFFFFu);
    ui.clickAt(100, 100);
    // The same click now counts, which proves that the zero above came from the modal background
    // and not from a box that does not listen.
    EXPECT_EQ(under->clicks, 1);
}

TEST_F(PopUpTest, ModalBackgroundOfAlphaZeroIsInvisibleAndStillBlocks)
{
    auto under = Box::make(0, 0, 300, 300, 0x0000FF);
    ui.root().addChild(under);
    // The child is kept to 10 by 10 at the corner, so that the click at (100, 100) can be stopped
    // by the background alone and not by the child.
    auto mask = Box::make(0, 0, 10, 10, 0x00FF00);
    PopUpManager::addPopUp(mask, nullptr, true, false, 0, 0);
    ui.stepFrame();
    EXPECT_EQ(ui.pixel(100, 100), 0x0000FFu);
    ui.clickAt(100, 100);
    EXPECT_EQ(under->clicks, 0);
}

TEST_F(PopUpTest, CentredChildStaysCentredWhenItGrows)
{
    auto dialog = Box::make(0, 0, 200, 100, 0xFF0000);
    PopUpManager::addPopUp(dialog);
    PopUpManager::centerPopUp(dialog);
    EXPECT_EQ(dialog->x(), 412);   // placed at once
    ui.stepFrame();
    // There is no second centerPopUp call: the size change by itself must bring a new placement.
    // (1024 - 400) / 2 = 312 and (769 - 300) / 2 = 234.5.
    dialog->setWidth(400);
    dialog->setHeight(300);
    ui.stepFrame();
    EXPECT_EQ(dialog->x(), 312);
    EXPECT_EQ(dialog->y(), 234.5);
}

TEST_F(PopUpTest, CentredOverANodeAtTheWindowsEdgeItStaysInsideTheWindow)
{
    // a form at the right edge, narrower than the box centred over it
    auto form = Box::make(660, 600, 364, 169, 0xCCCCCC);
    ui.root().addChild(form);
    ui.stepFrame();
    auto box = Box::make(0, 0, 400, 110, 0xFF0000);
    PopUpManager::addPopUp(box, form.get());
    PopUpManager::centerPopUp(box);
    ui.stepFrame();
    // Plain centring gives 660 + 364 / 2 - 400 / 2 = 642, and the right edge would then be at
    // 1042, 18 beyond the window. The box is pushed back until it ends at 1024.
    EXPECT_EQ(box->x(), 624);   // 1024 - 400, not 642
    // 600 + 169 / 2 - 110 / 2 = 629.5. The lower edge is at 739.5, above 769, so this axis needs
    // no correction; the two axes are limited independently.
    EXPECT_EQ(box->y(), 629.5); // still centred where it fits
    // The last pixel column of the window is red, so the box is really drawn up to the edge and
    // not just reported there.
    EXPECT_EQ(ui.pixel(1023, 680), 0xFF0000u);
}

TEST_F(PopUpTest, PlacedAgainstAParentNode)
{
    auto anchor = Box::make(100, 50, 300, 200, 0xCCCCCC);
    ui.root().addChild(anchor);
    ui.stepFrame();

    auto centred = Box::make(0, 0, 100, 50, 0xFF0000);
    PopUpManager::addPopUp(centred, anchor.get());
    PopUpManager::centerPopUp(centred);
    // Set before showing: the offset from the parent, as a drop-down list does.
    auto list = Box::make(0, 200, 300, 80, 0x00FF00);
    PopUpManager::addPopUp(list, anchor.get());
    ui.stepFrame();
    // Centred over the anchor: 100 + (300 - 100) / 2 = 200 and 50 + (200 - 50) / 2 = 125.
    EXPECT_EQ(centred->x(), 200);
    EXPECT_EQ(centred->y(), 125);
    // Without centerPopUp the child's own position is added to the anchor's: 100 + 0 and 50 + 200,
    // directly below the anchor.
    EXPECT_EQ(list->x(), 100);
    EXPECT_EQ(list->y(), 250);

    // A parent that moved carries its pop-ups at the next placement.
    anchor->setX(150);
    // The resize asks for a placement, and that placement reads the anchor's new x too: 150 + 100
    // = 250, and 50 + (200 - 60) / 2 = 120.
    centred->setHeight(60);
    ui.stepFrame();
    EXPECT_EQ(centred->x(), 250);
    EXPECT_EQ(centred->y(), 120);
}

// One row of the table: the first three flags set up the two pop-ups, the point is where the stage
// is clicked, and the last three flags are what must hold afterwards. The text goes into the
// failure message, because the test name carries just an index.
struct OutsideClickCase {
    const char* what;
    bool lowerCloses, upperCloses, upperModal;
    QPointF at;
    bool lowerOpen, upperOpen, belowClicked;
};

class OutsideClickTest : public ::testing::TestWithParam<OutsideClickCase> {};

// The lower pop-up is added first, so the upper one is on top. A click outside concerns the
// topmost pop-up alone: if that one did not ask to close, a lower one that did ask stays open, and
// if both asked, one click closes one of them.
TEST_P(OutsideClickTest, OnlyTheTopmostPopUpThatAskedCloses)
{
    const OutsideClickCase& c = GetParam();
    UiDriver ui;
    auto below = Box::make(0, 0, 50, 50, 0x0000FF);
    ui.root().addChild(below);
    auto lower = Box::make(100, 100, 100, 100, 0x00FF00);
    auto upper = Box::make(400, 400, 100, 100, 0xFF0000);
    auto inner = Box::make(25, 25, 50, 50, 0xFFFF00);
    upper->addChild(inner);
    PopUpManager::addPopUp(lower, nullptr, false, c.lowerCloses);
    PopUpManager::addPopUp(upper, nullptr, c.upperModal, c.upperCloses);
    ui.stepFrame();

    ui.clickAt(c.at.x(), c.at.y());
    ui.stepFrame();
    auto& layer = ruvo::internal::applicationPopUp(ui.root());
    // A pop-up counts as open for as long as the layer has a wrapper for its child.
    EXPECT_EQ(layer.wrapperOf(lower.get()) != nullptr, c.lowerOpen) << c.what;
    EXPECT_EQ(layer.wrapperOf(upper.get()) != nullptr, c.upperOpen) << c.what;
    // Without a modal background the click that closes a pop-up still reaches the control below
    // it; with one it closes the pop-up and goes no further.
    EXPECT_EQ(below->clicks > 0, c.belowClicked) << c.what;
}

// (700, 100) hits bare stage, (25, 25) the box below and (150, 150) the lower pop-up. The inner
// box spans 425 to 475 on the stage, so (450, 450) hits it, while (405, 405) hits the upper box
// beside it. Test names may hold just letters, digits and underscores, hence the index as name.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideClickTest,
    ::testing::Values(
        OutsideClickCase{"closable on top, click on the bare stage", false, true, false, {700, 100}, true, false, false},
        OutsideClickCase{"closable on top, click on a control below", false, true, false, {25, 25}, true, false, true},
        OutsideClickCase{"closable on top, click on a node inside it", false, true, false, {450, 450}, true, true, false},
        OutsideClickCase{"closable on top, click on the child itself", false, true, false, {405, 405}, true, true, false},
        OutsideClickCase{"two closable: only the upper closes", true, true, false, {700, 100}, true, false, false},
        OutsideClickCase{"upper did not ask: nothing closes", true, false, false, {700, 100}, true, true, false},
        OutsideClickCase{"upper did not ask, click on the lower", true, false, false, {150, 150}, true, true, false},
        OutsideClickCase{"modal closable: background click closes", false, true, true, {25, 25}, true, false, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PopUpTest, ShowingTheSameChildTwiceKeepsOneWrapperOnTopAndTracesTheCounts)
{
    ruvo::RuvoUI::useDebug = true;
    rt::TraceCapture trace;
    auto a = Box::make(0, 0, 10, 10, 0xFF0000);
    auto b = Box::make(0, 0, 10, 10, 0x00FF00);
    PopUpManager::addPopUp(a);
    PopUpManager::addPopUp(b);
    // Showing a child that is already shown takes its old wrapper away and adds a new one with the
    // new options at the end of the list, which is the top of the stack.
    PopUpManager::addPopUp(a, nullptr, true, true, 0x123456, 0.3);
    ASSERT_EQ(layer().popUpCount(), 2);
    auto* top = dynamic_cast<ruvo::PopUp*>(layer().children().back().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->child.get(), a.get());
    EXPECT_TRUE(top->modal);
    EXPECT_TRUE(top->closeWhenMouseClickOutside);
    EXPECT_EQ(top->backgroundColor, 0x123456u);
    EXPECT_EQ(top->backgroundAlpha, 0.3);
    PopUpManager::centerPopUp(a);
    PopUpManager::removePopUp(a);
    PopUpManager::removePopUp(b);
    PopUpManager::removePopUp(b);   // not shown: nothing

    QStringList popUpLines;
    for (const QString& l : trace.lines())
        if (l.contains("PopUpUI"))
            popUpLines << l;
    const QString p = "[ruvoui3.0.6][Debug] [ApplicationPopUp] ";
    // The number is the count after the operation. Adding the first box again therefore gives two
    // lines, down to 1 and back to 2; centring leaves 2, and the last removal, of a child no
    // longer shown, writes no line at all.
    EXPECT_EQ(popUpLines, (QStringList{
                              p + "addPopUpUI [" + a->name() + "] PopUpUI Num: 1",
                              p + "addPopUpUI [" + b->name() + "] PopUpUI Num: 2",
                              p + "removePopUpUI [" + a->name() + "] PopUpUI Num: 1",
                              p + "addPopUpUI [" + a->name() + "] PopUpUI Num: 2",
                              p + "centerPopUpUI [" + a->name() + "] PopUpUI Num: 2",
                              p + "removePopUpUI [" + a->name() + "] PopUpUI Num: 1",
                              p + "removePopUpUI [" + b->name() + "] PopUpUI Num: 0",
                          }));
    // Removal detaches the child completely, so it can be shown again or added elsewhere.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->application(), nullptr);
}

TEST_F(PopUpTest, DefaultsOfAddPopUp)
{
    auto a = Box::make(30, 40, 10, 10, 0xFF0000);
    PopUpManager::addPopUp(a);
    ruvo::PopUp* w = layer().wrapperOf(a.get());
    ASSERT_NE(w, nullptr);
    // With no parent given the wrapper's weak reference is empty, and the placement is relative to
    // the root.
    EXPECT_TRUE(w->childParent.expired());
    EXPECT_FALSE(w->modal);
    EXPECT_FALSE(w->closeWhenMouseClickOutside);
    EXPECT_EQ(w->backgroundColor, 0u);
    EXPECT_EQ(w->backgroundAlpha, 0.1);
    EXPECT_EQ(w->width(), 1024);
    EXPECT_EQ(w->height(), 769);
    ui.stepFrame();
    EXPECT_EQ(a->x(), 30);   // the position it had: the offset from the root
    EXPECT_EQ(a->y(), 40);
    EXPECT_EQ(a->application(), &ui.root());
    // The wrapper lives in the pop-up layer, which the root leaves out when it counts its
    // children.
    EXPECT_EQ(ui.root().numChildren(), 0);   // pop-ups are not content
}

TEST(PopUpManagerTest, WithoutARootNothingIsShown)
{
    ruvo::resetToolkitState();
    auto a = Box::make(0, 0, 10, 10, 0);
    // The calls hand back their argument even when there is no root, so a caller may use the
    // result without checking for one.
    EXPECT_EQ(PopUpManager::addPopUp(a), a);
    EXPECT_EQ(PopUpManager::centerPopUp(a), a);
    EXPECT_EQ(PopUpManager::removePopUp(a), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->isPopUp());
}

TEST(PopUpManagerTest, ASecondRootIsRefused)
{
    UiDriver ui;
    try {
        rt::make<ruvo::Application>();
        // Reached if no exception came; it ends the test here, so the checks below run after a
        // refusal.
        FAIL() << "a second root was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "PopUpManager must be singleton");
    }
    EXPECT_EQ(ruvo::Application::topApplication(), &ui.root());
    EXPECT_EQ(PopUpManager::application(), &ui.root());
    // The refused root must not have disturbed the first one: pop-ups still find a layer to go to.
    auto a = Box::make(0, 0, 10, 10, 0);
    PopUpManager::addPopUp(a);
    EXPECT_NE(a->parent(), nullptr);
}

} // namespace
