#pragma once
// The checkout screen of the order screen's check-out mode on a bill of the
// test POS server, logged in with the local cache downloaded, the member
// payment codes of the seed as the only codes, and the fake local interface
// service as the card reader. A payment code is chosen on its tile as the
// operator does; "入账" is the checkout's lower button.

#include "view/CheckoutScreenFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/CheckoutButton.h"
#include "component/FillGroup.h"
#include "component/ModeSearchTextInput.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "dto/UserDto.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "posInterface/IntSocketUtil.h"
#include "renderer/HandListRenderer2.h"
#include "component/ButtonGroupWithMore.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/IPmsAddPanel.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/checkoutview/member/ModeVipView.h"
#include "view/checkoutview/member/ModeVipViewOne.h"
#include "view/orderview/OrderView.h"

class MemberFixture : public CheckoutScreenFixture {
protected:
    static inline const QString kBill = QStringLiteral("P2612272301");
    // one more code of the seed kept for the station (its id), set before SetUp
    int alsoKept = 0;

    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        for (const QString& key : {IntSocketUtil::SYS_PRINT_SERVER, IntSocketUtil::SYS_MEMBERCARD_SERVER,
                                   IntSocketUtil::SYS_POS303, IntSocketUtil::SYS_CARD_SERVER})
            EncryptedLocalStoreUtil::setItem(key, service.hostText());
        identifyAs("ADMIN");
        ExceptUtil::start();
        // the member codes of the seed are the station's codes
        EntityManager::getInstance().sqlConnection().execute(
            "DELETE FROM CodeTransaction WHERE CAST(id AS INTEGER) NOT BETWEEN 23001 AND 23999 "
            "AND CAST(id AS INTEGER) <> ?",
            {QString::number(alsoKept)});
    }
    void TearDown() override
    {
        CheckoutScreenFixture::TearDown();
        service.close();
    }

    // An open bill of the server with one placed line per amount.
    void bill(const QStringList& amounts, const QString& accnt = kBill, const QString& dsc = QStringLiteral("0"))
    {
        server->db().insertRow("pos_master", billRow(accnt));
        for (const QString& a : amounts)
            server->db().insertRow("pos_detail", lineRow(accnt, a, "0", dsc));
    }

    // The order screen opened in check-out mode on the bill, as the table map does it.
    views::OrderViewCheckOutView* openForCheckout(const QString& accnt = kBill)
    {
        page = CheckoutScreenFixture::openForCheckout(accnt);
        return page;
    }
    // Presses the code tile of that label (twice when it is highlighted already).
    void chooseCode(const QString& label)
    {
        for (int round = 0; round < 2; ++round) {
            for (auto& cell : ui->findAll<widgets::HandListRenderer2>(page->codeTiles()))
                if (cell->labelText() == label) {
                    ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                    settle();
                    break;
                }
            if (navigator() && navigator()->ta() && navigator()->ta()->descript() == label &&
                dynamic_cast<views::ModeVipViewOne*>(navigator()->currentDisplayObject()))
                return;
        }
        FAIL() << "no member form for " << label.toStdString();
    }
    views::ModeVipView* vip() const
    {
        return page ? dynamic_cast<views::ModeVipView*>(page->modeView()->currentDisplayObject()) : nullptr;
    }
    // The member navigator the checkout shows, of any member code (stored value, QC, points).
    views::ModeNavigatorBase* navigator() const
    {
        return page ? dynamic_cast<views::ModeNavigatorBase*>(page->modeView()->currentDisplayObject()) : nullptr;
    }
    views::ModeVipViewOne* search() const
    {
        return navigator() ? dynamic_cast<views::ModeVipViewOne*>(navigator()->currentDisplayObject()) : nullptr;
    }
    template <class Step>
    Step* step() const
    {
        return navigator() ? dynamic_cast<Step*>(navigator()->currentDisplayObject()) : nullptr;
    }
    // Types the key into the search row and presses Enter.
    void searchFor(const QString& key)
    {
        auto* one = search();
        ASSERT_TRUE(one);
        auto* input = one->keyRow()->textinput.get();
        // (a message box just closed gives the focus back on a later frame)
        ui->stepFrames(3);
        ASSERT_TRUE(ui->click(input));
        ui->stepFrames(2);
        input->setText(QString());
        ui->stepFrame();
        ui->type(key);
        ASSERT_EQ(input->text(), key);
        ui->key(13, 13);
        settle();
    }
    // Taps the row of the card list showing that card number.
    void pickCard(const QString& cardNo)
    {
        auto* list = search()->list();
        const auto data = list->dataProvider();
        for (std::size_t i = 0; data && i < data->length(); ++i)
            if (text(data->at(i).get("cardNo")) == cardNo) {
                clickCell(list, int(i));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no card " << cardNo.toStdString();
    }
    // "确定" of the card search.
    void takeCard()
    {
        ASSERT_TRUE(ui->click(search()->okButton()));
        ui->stepFrames(2);
        settle();
    }
    // "入账" after the checkout's double-press guard.
    void post() { pressPost(page); }
    QStringList listed() const
    {
        QStringList out;
        const auto data = search()->list()->dataProvider();
        for (std::size_t i = 0; data && i < data->length(); ++i)
            out << text(data->at(i).get("cardNo"));
        return out;
    }
    QString cardBalance(const QString& cardNo) const
    {
        return db("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", {rt::Value(cardNo)}).at(0).at(0);
    }
    // (paycode, credit, flag, info1, cardno) of the bill's payment rows.
    std::vector<QStringList> payments(const QString& accnt = kBill) const
    {
        return db("SELECT paycode, printf('%.2f', credit), flag, info1, cardno FROM pos_account WHERE accnt = ? "
                  "ORDER BY id",
                  {rt::Value(accnt)});
    }
    static views::IPmsAddPanel* infoPanel()
    {
        return dynamic_cast<views::IPmsAddPanel*>(views::OrderViewCheckOutView::pmsAdd());
    }
    static bool infoShown()
    {
        auto* g = views::OrderViewCheckOutView::fillGroup1();
        return g && g->visible();
    }

    fake::InterfaceService service;
    views::OrderViewCheckOutView* page = nullptr;
};
