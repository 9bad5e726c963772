// Message boxes, automatic close and the busy mask.
#include "WidgetFixture.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "component/CusAlert.h"
#include "component/CusAlertWithFunction.h"
#include "component/CusTextInput.h"
#include "component/LoadingView.h"

#include <cmath>

using namespace widgets;
using namespace widgetstest;

namespace {

// Drives message boxes and the busy mask on a simulated stage and checks place, texts, close
// events and timing. A test typically shows a box, calls flush so that layout has run, then clicks
// or advances the test clock and reads the box again through its shared pointer, which stays valid
// after the box has left the screen. Expected positions come from centring on the point (512,
// 384.5). The automatic-close tests rest on CusAlert keeping one pending close for the class, not
// one per box.
class AlertTest : public WidgetTest {};

// Maps the local origin to the stage but takes width and height as they are, so the result is
// right only for components that are not scaled. Call it after a flush, when the layout is
// settled.
QRectF stageRect(const ruvo::UIComponent* c)
{
    const QPointF p = c->localToGlobal(QPointF(0, 0));
    return QRectF(p.x(), p.y(), c->width(), c->height());
}

TEST_F(AlertTest, TextOnlyBoxHasOneFullWidthOk)
{
    int closes = 0, detail = 0;
    auto box = CusAlert::show(QStringLiteral("已保存"), QString(), 4, nullptr,
                              [&](ruvo::UIEvent& e) { ++closes; detail = e.detail; });
    flush();
    // Centred: 392 + 240 / 2 = 512 and 309.5 + 150 / 2 = 384.5. The button fills the bottom 50 of
    // the 150, hence its y of 309.5 + 100 = 409.5.
    EXPECT_EQ(stageRect(box.get()), QRectF(392, 309.5, 240, 150));
    EXPECT_FALSE(box->header());
    ASSERT_TRUE(box->okButtonNode());
    EXPECT_EQ(box->cancelButtonNode(), nullptr);
    EXPECT_EQ(box->okButtonNode()->label(), QStringLiteral("确定"));
    EXPECT_EQ(stageRect(box->okButtonNode()), QRectF(392, 409.5, 239, 50));
    ASSERT_TRUE(ui.clickText(QStringLiteral("确定")));
    EXPECT_EQ(closes, 1);
    // The close event carries the flag of the pressed button, the same 4 that was passed to show;
    // cancel reports 8.
    EXPECT_EQ(detail, 4);
    EXPECT_FALSE(box->isPopUp());
    EXPECT_FALSE(ui.findByText(QStringLiteral("已保存")));
}

TEST_F(AlertTest, QuestionReportsCancelBeforeRemoval)
{
    bool shownInHandler = false;
    int detail = 0;
    // Declared before the call because the handler captures it by reference and reads it. It is
    // filled by the time the handler runs, as that happens only on the later click.
    std::shared_ptr<ruvo::Alert> box;
    box = CusAlert::show(QStringLiteral("确认删除?"), QStringLiteral("提示"), 4 | 8, nullptr, [&](ruvo::UIEvent& e) {
        detail = e.detail;
        shownInHandler = box->isPopUp();
    });
    flush();
    ASSERT_TRUE(box->header());
    auto* ok = box->okButtonNode();
    auto* cancel = box->cancelButtonNode();
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(cancel->label(), QStringLiteral("取消"));
    EXPECT_DOUBLE_EQ(ok->x(), 0);
    EXPECT_DOUBLE_EQ(ok->width(), box->width() / 2);
    // The two buttons overlap by one pixel: in a box 240 wide, OK covers 0 to 120 and cancel
    // starts at 119.
    EXPECT_DOUBLE_EQ(cancel->x(), box->width() / 2 - 1);
    EXPECT_DOUBLE_EQ(ok->height(), 50);
    EXPECT_DOUBLE_EQ(cancel->height(), 50);
    ASSERT_TRUE(ui.click(cancel));
    EXPECT_EQ(detail, 8);
    // The handler still saw the box on screen, so the event is sent first and the removal follows.
    EXPECT_TRUE(shownInHandler);
    EXPECT_FALSE(box->isPopUp());
}

TEST_F(AlertTest, RelabelledButtonsShowNewTexts)
{
    // The labels are changed between show and the first flush, so the new texts must win over the
    // default ones when the buttons are built.
    auto box = CusAlert::show(QStringLiteral("打印?"), QStringLiteral("提示"), 4 | 8);
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
    flush();
    EXPECT_EQ(box->okButtonNode()->label(), QStringLiteral("是"));
    EXPECT_EQ(box->cancelButtonNode()->label(), QStringLiteral("否"));
}

TEST_F(AlertTest, BlankTitleStillDragsFromTopStrip)
{
    auto box = CusAlert::show(QStringLiteral("拖动"), QStringLiteral("   "));
    flush();
    EXPECT_FALSE(box->header());
    const QRectF r = stageRect(box.get());
    // The press lands 10 below the top edge, inside the strip that drags. The box must then follow
    // the pointer by the same (100, 50).
    ui.stage().mouseDown(r.x() + 50, r.y() + 10);
    ui.stage().mouseMove(r.x() + 150, r.y() + 60);
    ui.stage().mouseUp(r.x() + 150, r.y() + 60);
    EXPECT_EQ(stageRect(box.get()).topLeft(), r.topLeft() + QPointF(100, 50));
    // After the release the box stays put; a press lower in the box does not drag.
    ui.stage().mouseMove(r.x() + 300, r.y() + 300);
    const QRectF moved = stageRect(box.get());
    // 60 below the top edge is outside the strip, so this press and move must leave the box where
    // it is.
    ui.stage().mouseDown(moved.x() + 50, moved.y() + 60);
    ui.stage().mouseMove(moved.x() + 10, moved.y() + 10);
    ui.stage().mouseUp(moved.x() + 10, moved.y() + 10);
    EXPECT_EQ(stageRect(box.get()).topLeft(), moved.topLeft());
}

TEST_F(AlertTest, OutsideClickRemovesWithoutHandler)
{
    int closes = 0;
    auto box = CusAlert::show(QStringLiteral("外部"), QString(), 4, nullptr, [&](ruvo::UIEvent&) { ++closes; }, true);
    flush();
    // (20, 20) lies well outside the centred box. The close handler is for the buttons and stays
    // silent here.
    ui.clickAt(20, 20);
    flush();
    EXPECT_FALSE(box->isPopUp());
    EXPECT_EQ(closes, 0);
}

TEST_F(AlertTest, AutoCloseSlidesAwayOnTheTestClock)
{
    int closes = 0;
    auto box = CusAlert::show(QStringLiteral("自动"), QString(), 4, nullptr, [&](ruvo::UIEvent&) { ++closes; }, false, 1000);
    flush();
    // 900 ms is just short of the 1000 ms delay. The next 200 pass it, and the slide then needs
    // 400 more, during which the box still counts as a pop-up.
    ui.advance(900);
    EXPECT_TRUE(box->isPopUp());
    ui.advance(200); // timer fires, slide starts
    EXPECT_TRUE(box->isPopUp());
    ui.advance(600); // 400 ms slide done
    flush();
    EXPECT_FALSE(box->isPopUp());
    EXPECT_EQ(closes, 0);
}

TEST_F(AlertTest, ZeroOrNegativeAutoCloseKeepsTheBox)
{
    for (int t : {0, -5}) {
        auto box = CusAlert::show(QStringLiteral("保持"), QString(), 4, nullptr, {}, false, t);
        ui.advance(5000);
        EXPECT_TRUE(box->isPopUp()) << t;
        // Removed by hand so that the box of the first round is gone before the second is shown.
        ruvo::PopUpManager::removePopUp(box.get());
    }
}

TEST_F(AlertTest, ClosingAnotherBoxCancelsPendingAutoClose)
{
    auto a = CusAlert::show(QStringLiteral("A"), QString(), 4, nullptr, {}, false, 1000);
    auto b = CusAlert::show(QStringLiteral("B"));
    flush();
    ASSERT_TRUE(ui.click(b->okButtonNode()));
    // Long past the 1000 ms delay and the slide of box A. Closing B has dropped A's pending close,
    // so A stays.
    ui.advance(3000);
    EXPECT_TRUE(a->isPopUp());
    EXPECT_FALSE(b->isPopUp());
}

TEST_F(AlertTest, SecondStartCloseWins)
{
    auto a = CusAlert::show(QStringLiteral("A"));
    auto b = CusAlert::show(QStringLiteral("B"));
    flush();
    CusAlert::startClose(a, 500);
    CusAlert::startClose(b, 1500);
    // A's own close would have been over at about 500 + 400 = 900 ms, so finding it here proves
    // that the second call replaced the first. B follows at about 1500 + 400 = 1900 ms, before the
    // 2200 reached below.
    ui.advance(1200);
    EXPECT_TRUE(a->isPopUp());
    EXPECT_TRUE(b->isPopUp());
    ui.advance(1000);
    flush();
    EXPECT_TRUE(a->isPopUp());
    EXPECT_FALSE(b->isPopUp());
}

TEST_F(AlertTest, SlotsArePerClass)
{
    // The pending close of CusAlertWithFunction is kept apart from that of CusAlert, so closing B
    // does not cancel it and A still goes away.
    auto a = CusAlertWithFunction::show(QStringLiteral("A"), QString(), 4, nullptr, {}, false, 500);
    auto b = CusAlert::show(QStringLiteral("B"));
    flush();
    ASSERT_TRUE(ui.click(b->okButtonNode()));
    ui.advance(1500);
    flush();
    EXPECT_FALSE(a->isPopUp());
}

// ---------------------------------------------------------------- busy mask

class MaskTest : public WidgetTest {};

TEST_F(MaskTest, PercentTexts)
{
    // Negative and NaN values mean no percentage and give an empty text, while 0 is a real value
    // and is shown.
    EXPECT_EQ(LoadingView::percentText(-1), QString());
    EXPECT_EQ(LoadingView::percentText(std::nan("")), QString());
    EXPECT_EQ(LoadingView::percentText(0), QStringLiteral("0%"));
    EXPECT_EQ(LoadingView::percentText(50), QStringLiteral("50%"));
    EXPECT_EQ(LoadingView::percentText(37.5), QStringLiteral("37.5%"));
}

TEST_F(MaskTest, OpensCentredWithCaptionAndClosesOnFirstClose)
{
    auto* mask = LoadingView::getInstance();
    mask->setText(QStringLiteral("正在同步数据..."));
    mask->setValue(37.5);
    mask->open();
    // Opening twice is not counted: the single close below is enough to take the mask down.
    mask->open();
    flush();
    EXPECT_EQ(stageRect(mask), QRectF(412, 284.5, 200, 200));
    EXPECT_EQ(mask->percentLabel()->text(), QStringLiteral("37.5%"));
    EXPECT_EQ(mask->captionLabel()->text(), QStringLiteral("正在同步数据..."));
    EXPECT_DOUBLE_EQ(mask->captionLabel()->y(), 150);
    mask->close();
    EXPECT_FALSE(mask->isPopUp());
    mask->close(); // nothing happens
}

TEST_F(MaskTest, SpinnerTurnsOnceASecond)
{
    auto* mask = LoadingView::getInstance();
    const double start = mask->phase();
    ui.stepFrames(2);
    // Adding 360 before the remainder keeps the difference positive if the phase has wrapped past
    // zero. Two frames give 30 degrees, so 2 + 22 = 24 frames make the full 360.
    EXPECT_DOUBLE_EQ(std::fmod(mask->phase() - start + 360, 360), 30);
    ui.stepFrames(22);
    EXPECT_DOUBLE_EQ(mask->phase(), start);
}

TEST_F(MaskTest, BlocksPointerAndKeysUntilClosed)
{
    int closes = 0;
    auto box = CusAlert::show(QStringLiteral("对话框"), QString(), 4, nullptr, [&](ruvo::UIEvent&) { ++closes; });
    auto input = rt::make<CusTextInput>();
    input->setWidth(200);
    ui.root().addChild(input);
    flush();
    input->setFocus();
    flush();
    auto* mask = LoadingView::getInstance();
    mask->open();
    flush();
    // The result is not asserted because the mask is expected to swallow the click. The same click
    // after close must work, which shows that the mask alone was blocking it.
    ui.click(box->okButtonNode());
    EXPECT_EQ(closes, 0);
    int keys = 0;
    ui.stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event&) { ++keys; });
    ui.key(65, 65);
    ui.type(QStringLiteral("abc"));
    flush();
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(input->text(), QString());
    mask->close();
    flush();
    ASSERT_TRUE(ui.click(box->okButtonNode()));
    EXPECT_EQ(closes, 1);
}

} // namespace
