// Pop-ups opened over the checkout screen stay inside the window: the
// terminal's request choice, opened from the checkout's form at the right
// edge, keeps its whole frame (its right border included) on the stage.
#include "view/CheckoutScreenFixture.h"

#include "renderer/ButtonGroupButtonForFlagInPractice.h"
#include "renderer/HandListRenderer2.h"
#include "component/ButtonGroupWithMore.h"
#include "ruvo/component/ButtonGroup.h"
#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtil.h"
#include "theme/Theme.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"

namespace {

class PopUpInWindow : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
        identifyAs("ADMIN");
    }
    void TearDown() override
    {
        CheckoutScreenFixture::TearDown();
        service.close();
    }
    fake::InterfaceService service;
};

TEST_F(PopUpInWindow, TheTerminalsRequestChoiceOverTheCheckoutStaysInsideTheWindow)
{
    auto* page = openForCheckout("P2612270001", "A02");
    ASSERT_TRUE(page);
    ui->answerAll("是");
    settle();
    clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), "银行卡");
    clickCell<widgets::HandListRenderer2>(page->codeTiles(), "银行卡终端");
    pressPost(page);
    auto choice = ui->find<views::PosCheckOutModeSelected>();
    ASSERT_TRUE(choice && testsupport::UiDriver::isShown(choice.get())) << boxesText();
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("checkout_terminal_choice").isEmpty());
    const QRectF r = rectOf(choice.get());
    EXPECT_GE(r.left(), 0);
    EXPECT_GE(r.top(), 0);
    EXPECT_LE(r.right(), 1024);
    EXPECT_LE(r.bottom(), 769);
    // its frame, a line of one pixel, is whole on the stage: the last column
    // of the pop-up is the frame's own blue
    const int mid = int(r.top() + r.height() / 2);
    EXPECT_EQ(ui->pixel(int(r.right()) - 1, mid) & 0xFFFFFF, widgets::Theme::THEME_COLOR_BLUE);
    EXPECT_EQ(ui->pixel(int(r.left()), mid) & 0xFFFFFF, widgets::Theme::THEME_COLOR_BLUE);
}

} // namespace
