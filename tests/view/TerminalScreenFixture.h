#pragma once
// The checkout screen with the fake local interface service as the bank-card
// terminal: the service listening where the workstation calls its terminal,
// the operator ADMIN, the terminal's held payments cleared; the terminal
// form of the "银行卡" tab, the request-mode choice, the requests the terminal
// received, the four payment tiles and cash part payments at the server.

#include "view/CheckoutScreenFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckOutItem.h"
#include "component/CusLabel.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "renderer/HandListRenderer2.h"
#include "runtime/events/InputSwitch.h"
#include "shell/ExceptUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"

class TerminalScreenFixture : public CheckoutScreenFixture {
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
    }
    void TearDown() override
    {
        PosMisService::reset();
        StaticVar::socket303 = false;
        rt::InputSwitch::setEnabled(true);
        page = nullptr;
        CheckoutScreenFixture::TearDown();
        service.close();
    }

    // On the open screen, the terminal code chosen on the "银行卡" tab: its form.
    views::ModeVyt2View* terminalForm()
    {
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), "银行卡");
        clickCell<widgets::HandListRenderer2>(page->codeTiles(), "银行卡终端");
        return dynamic_cast<views::ModeVyt2View*>(page->modeView()->currentDisplayObject());
    }
    // The request-mode choice, while shown.
    std::shared_ptr<views::PosCheckOutModeSelected> choice() const
    {
        auto c = ui->find<views::PosCheckOutModeSelected>();
        return c && testsupport::UiDriver::isShown(c.get()) ? c : nullptr;
    }
    // The terminal's requests of that transaction type, as "^"-separated fields.
    std::vector<QStringList> requests(const QString& type) const
    {
        std::vector<QStringList> out;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("303|"))) {
                const QStringList r = b.mid(4).split('^');
                if (r.value(8) == type)
                    out.push_back(r);
            }
        return out;
    }
    // The request out ended and every call answered.
    void finish()
    {
        until([] { return !StaticVar::socket303 && Service::num == 0; });
        settle();
    }
    // The four payment tiles: each one's note and price.
    QStringList tiles() const
    {
        QStringList out;
        for (int n = 0; n < 4; ++n)
            out << page->tile(n)->noteLabel()->text() + " " + page->tile(n)->priceLabel()->text();
        return out;
    }
    // A part payment in cash on the bill, the `number`th; of that id unless 0.
    void cashLine(const QString& accnt, int number, const QString& credit, int id = 0)
    {
        std::map<QString, rt::Value> row{{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                         {"accnt", rt::Value(accnt)}, {"number", rt::Value(QString::number(number))},
                                         {"paycode", rt::Value(QString("5001"))},
                                         {"descript", rt::Value(QString("现金"))}, {"credit", rt::Value(credit)},
                                         {"flag", rt::Value(QString("1"))},
                                         {"sign", rt::Value(QString("00000000000000000000"))},
                                         {"sta", rt::Value(QString("I"))}};
        if (id != 0)
            row["id"] = rt::Value(id);
        server->db().insertRow("pos_account", row);
    }

    views::OrderViewCheckOutView* page = nullptr;
    fake::InterfaceService service;
};
