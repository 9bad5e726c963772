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
#include "view/checkoutview/OrderCheckOutVytTraceNoInPut.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "shell/ScreenRegistry.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "component/CheckOutItem.h"
#include "view/checkoutview/CheckOutViewModeView.h"

#include <functional>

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

// Every pop-up the checkout screen, the line panel and the batch panel open,
// opened as they open it (modal or not, centred over the node they give or
// over the window) with that node at each edge of the window: its whole box
// stays on the stage.
TEST_F(PopUpInWindow, EveryPopUpOfTheCheckoutLineAndBatchPanelsStaysInsideTheWindow)
{
    auto* page = openForCheckout("P2612270001", "A02");
    ASSERT_TRUE(page);
    ui->answerAll("是");
    settle();
    using Make = std::function<std::shared_ptr<rt::DisplayObject>()>;
    auto registered = [](const char* name) -> Make {
        return [name] { return ScreenRegistry::makePopUp(QString::fromUtf8(name)); };
    };
    const struct {
        const char* what;
        Make make;
        bool modal;
    } popUps[] = {
        // the checkout screen's
        {"terminal request choice", [] { return rt::make<views::PosCheckOutModeSelected>(); }, true},
        {"terminal trace number", [] { return rt::make<views::OrderCheckOutVytTraceNoInPut>(); }, true},
        {"bill discount", registered("PriceDecView"), true},
        {"bill discount by role", registered("PriceDecView2"), true},
        {"price detail", registered("PriceDetailView"), false},
        {"deposit chooser", registered("PosPayChooseView"), true},
        {"hotel chooser", registered("HotelTransferView"), true},
        {"customer coupon", registered("ModeBreloxCouPonCheck"), true},
        // the line and batch panels'
        {"timed dish", registered("TimingFoodControlView"), true},
        {"copies of a dish", registered("NumberOfCompyFoodView"), false},
        {"supervisor password", registered("FunctionPasswordView"), false},
    };
    // owners at the window's edges: the lower action button (bottom right),
    // the first payment tile, the form navigator (upper right), the window
    const std::pair<const char*, rt::DisplayObject*> owners[] = {
        {"the lower button", page->lowerButton()}, {"the first tile", page->tile(0)},
        {"the form navigator", page->modeView()}, {"the window", nullptr}};
    for (const auto& p : popUps) {
        for (const auto& [where, owner] : owners) {
            SCOPED_TRACE(std::string(p.what) + " over " + where);
            auto pop = p.make();
            ASSERT_TRUE(pop) << p.what;
            ruvo::PopUpManager::addPopUp(pop, owner, p.modal, false);
            ruvo::PopUpManager::centerPopUp(pop.get());
            ui->stepFrames(2);
            const QRectF r = rectOf(pop.get());
            EXPECT_GT(r.width(), 0);
            EXPECT_GE(r.left(), 0);
            EXPECT_GE(r.top(), 0);
            EXPECT_LE(r.right(), 1024);
            EXPECT_LE(r.bottom(), 769);
            ruvo::PopUpManager::removePopUp(pop.get());
            ui->stepFrames(1);
        }
    }
}

} // namespace
