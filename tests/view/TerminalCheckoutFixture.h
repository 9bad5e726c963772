#pragma once
// The checkout screen on a bill with the bank-card terminal code chosen on
// its "银行卡" tab, the fake local interface service as the terminal: "入账"
// with an amount, "正常入账" and the approval, the purchases the terminal
// received, the voucher number kept and the bill's live payment lines at the
// server.

#include "view/CheckoutScreenFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckOutItem.h"
#include "component/ModeTitleTextInput.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "runtime/events/InputSwitch.h"
#include "service/RemoteConn.h"
#include "shell/ExceptUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"

class TerminalCheckoutFixture : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
        identifyAs("ADMIN");
        ExceptUtil::start();
        views::TerminalPayment::reset();
        server->db().insertRow("pos_master", billRow(kBill));
        server->db().insertRow("pos_detail", lineRow(kBill, "68"));
    }
    void TearDown() override
    {
        RemoteConn::requestTimeout = savedTimeout;
        PosMisService::reset();
        StaticVar::socket303 = false;
        rt::InputSwitch::setEnabled(true);
        page = nullptr;
        CheckoutScreenFixture::TearDown();
        service.close();
    }

    // The screen on the bill, the terminal code chosen on the "银行卡" tab.
    views::ModeVyt2View* openTerminal()
    {
        page = openForCheckout(accnt);
        if (!page)
            return nullptr;
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), "银行卡");
        clickCell<widgets::HandListRenderer2>(page->codeTiles(), "银行卡终端");
        return dynamic_cast<views::ModeVyt2View*>(page->modeView()->currentDisplayObject());
    }
    // "入账" with that amount typed; true when the request-mode choice opened.
    bool pay(views::ModeVyt2View* form, const QString& amount)
    {
        form->amountRow()->textinput->setText(amount);
        ui->stepFrames(1);
        pressPost(page);
        return choice() != nullptr;
    }
    // "正常入账" on the choice, then the terminal's approval and the posting sent.
    void approve()
    {
        auto c = choice();
        ASSERT_TRUE(c);
        ASSERT_TRUE(ui->click(c->normalButton()));
        ui->stepFrames(2);
        ASSERT_TRUE(until([&] { return !purchases().isEmpty(); }));
        ASSERT_TRUE(until([&] { return !server->callsTo("updateCheckOut").isEmpty(); })) << boxesText();
    }
    std::shared_ptr<views::PosCheckOutModeSelected> choice() const
    {
        auto c = ui->find<views::PosCheckOutModeSelected>();
        return c && testsupport::UiDriver::isShown(c.get()) ? c : nullptr;
    }
    QStringList purchases() const
    {
        QStringList out;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("303|")))
                out << b.mid(4);
        return out;
    }
    QString voucherNo()
    {
        const auto rows = db("SELECT voucher_no FROM pos_sign_requisitions ORDER BY id");
        return rows.empty() ? QString() : rows.back().at(0);
    }
    // The bill's live payment lines: code, credit, the voucher they carry.
    std::vector<QStringList> lines()
    {
        return db("SELECT paycode, credit, foliono FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X' ORDER BY id",
                  {rt::Value(accnt)});
    }
    // The request out ended and every call answered.
    void finish()
    {
        until([] { return !StaticVar::socket303 && Service::num == 0; });
        settle();
    }
    // a bill of 68.00 every test starts with, and the bill the helpers open and read
    static inline const QString kBill = QStringLiteral("P2612276001");
    QString accnt = kBill;
    views::OrderViewCheckOutView* page = nullptr;
    fake::InterfaceService service;
    int savedTimeout = RemoteConn::requestTimeout;
};

