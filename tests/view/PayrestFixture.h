#pragma once
// The checkout screen in the order screen's check-out mode, logged in against
// the test POS server with its payment codes in the local cache (the seed's
// "预订订金" deposit code 9851, "票券支付" ticket code 9852 and "客户券"
// coupon code 9853 among them): bills of the test's own, the code tiles
// clicked as the cashier clicks them, "入账" pressed, and the payment lines
// the server kept.

#include "view/CheckoutScreenFixture.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/LoadingView.h"
#include "dto/UserDto.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/ButtonGroup.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/OrderView.h"

class PayrestFixture : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        identifyAs("ADMIN");
        // a login starts the general fault routing
        ExceptUtil::start();
    }
    // The session of that user, and every call carrying it as a login leaves it.
    static void identifyAs(const QString& user)
    {
        testsupport::loginAs(user);
        CheckoutScreenFixture::identifyAs(user);
    }
    void TearDown() override
    {
        StaticVar::isCloud = false;
        CheckoutScreenFixture::TearDown();
    }

    // An open bill of the server at table A09 with one placed line of that
    // amount, of the reservation `resno` ("" for none).
    void addBill(const QString& accnt, const QString& amount, const QString& resno = QString())
    {
        auto master = billRow(accnt);
        master["resno"] = resno.isEmpty() ? rt::Value::null() : rt::Value(resno);
        server->db().insertRow("pos_master", master);
        server->db().insertRow("pos_detail", lineRow(accnt, amount, "0", "0"));
    }

    // Clicks the cell of that label below `from` (a tab of the tab bar, a code tile).
    template <class Cell>
    void clickCell(const rt::DisplayObject* from, const QString& label)
    {
        for (auto& cell : ui->findAll<Cell>(from))
            if (cell->labelText() == label && testsupport::UiDriver::isShown(cell.get())) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no " << label.toStdString();
    }
    // Chooses a payment code the way the cashier does: its tab, then its tile.
    void chooseCode(views::OrderViewCheckOutView* page, const QString& tab, const QString& code)
    {
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), tab);
        // a tile already highlighted: the first press clears it
        auto* chosen = page->codeTiles()->selectedItem().as<model::CodeTransaction>().get();
        if (chosen && chosen->descript() == code)
            clickCell<widgets::HandListRenderer2>(page->codeTiles(), code);
        clickCell<widgets::HandListRenderer2>(page->codeTiles(), code);
    }
    // The general fault routing's box, once the busy mask is gone, closed;
    // false when there was none.
    bool dismissFault()
    {
        until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return Service::num == 0 && (!mask || !mask->isShown());
        });
        settle();
        const bool shown = !boxes().empty();
        ui->answerAll("确定");
        ui->stepFrames(2);
        return shown && boxes().empty();
    }
    template <class Form>
    Form* shownForm(views::OrderViewCheckOutView* page) const
    {
        return dynamic_cast<Form*>(page->modeView()->currentDisplayObject());
    }
    // A pop-up of that class on the stage, nullptr when none is shown.
    template <class T>
    std::shared_ptr<T> shownPopUp() const
    {
        for (auto& p : ui->findAll<T>())
            if (testsupport::UiDriver::isShown(p.get()))
                return p;
        return nullptr;
    }
    void press(const rt::DisplayObject* b)
    {
        ASSERT_TRUE(b);
        ASSERT_TRUE(ui->click(b));
        ui->stepFrames(2);
        settle();
    }

    // The payment lines the server kept for the bill: code, amount, reason,
    // reason text, card number, remark, partial flag.
    std::vector<QStringList> payments(const QString& accnt) const
    {
        return db("SELECT paycode, credit, reason, info1, cardno, info2, flag FROM pos_account WHERE accnt = ? ORDER BY id",
                  {rt::Value(accnt)});
    }
    QString state(const QString& accnt) const
    {
        return db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(accnt)}).at(0).at(0);
    }
};
