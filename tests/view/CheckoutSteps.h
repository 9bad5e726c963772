#pragma once
// Steps of the checkout screen as the cashier takes them, mixed into a
// fixture of the real main window: 折扣 pressed and a discount mode chosen
// in the dialog it opens.

#include "component/CheckoutButton.h"
#include "support/UiDriver.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/PriceDecView.h"

#include <gtest/gtest.h>

template <class Fixture>
class CheckoutSteps : public Fixture {
protected:
    // 折扣 on the checkout (after its button's guard against a double
    // press), the discount mode of that name tapped in the dialog, 确定 and
    // "是" to the question that follows.
    void chooseDiscountMode(views::OrderViewCheckOutView* page, const QString& mode)
    {
        ASSERT_TRUE(page);
        this->ui->advance(1100);
        ASSERT_TRUE(this->ui->click(page->upperButton()));
        this->ui->stepFrames(2);
        this->settle();
        auto dialog = this->ui->template find<views::PriceDecView>();
        ASSERT_TRUE(dialog);
        auto cell = this->ui->findByText(mode, dialog->modeGrid());
        ASSERT_TRUE(cell && testsupport::UiDriver::isShown(cell.get())) << mode.toStdString();
        const QPointF at = testsupport::UiDriver::centreOf(cell.get());
        this->ui->clickAt(at.x(), at.y());
        this->ui->stepFrames(2);
        ASSERT_TRUE(this->ui->click(dialog->okButton()));
        this->ui->stepFrames(2);
        this->settle();
        this->ui->answerAll("是");
        this->settle();
    }
};
