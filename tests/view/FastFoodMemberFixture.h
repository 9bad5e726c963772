#pragma once
// The fast-food counter with its member-card forms: the counter on a new bill
// of 50.00 (宫保鸡丁 38.00 and 拍黄瓜 12.00) with a member type tapped, the
// card found in the search page by key as the cashier types it, a row
// tapped, the card reader and the member service on the fake local
// interface service, and the points rate of the hotel set to 10.

#include "view/FastFoodFixture.h"

#include "component/CusTextInput.h"
#include "component/LoadingView.h"
#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleTextArea.h"
#include "dto/PosMasterDto.h"
#include "ruvo/component/PageList.h"
#include "view/checkoutview/member/ModeVipViewPassCheck.h"
#include "view/fastfood/FastFoodCheckOutViewModeView.h"
#include "view/fastfood/member/FastFoodModeVipRcpViewTwo.h"
#include "view/fastfood/member/FastFoodModeVipView.h"
#include "view/fastfood/member/FastFoodModeVipViewOne.h"
#include "view/fastfood/member/FastFoodModeVipViewTwo.h"

class FastFoodMemberFixture : public FastFoodFixture {
protected:
    void SetUp() override
    {
        FastFoodFixture::SetUp();
        if (HasFatalFailure())
            return;
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_CARD_SERVER, service.hostText());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_MEMBERCARD_SERVER, service.hostText());
        setOption("member", "point_money_rate", "10");
    }
    void TearDown() override
    {
        views::ModeVipViewPassCheck::reset();
        FastFoodFixture::TearDown();
    }
        // The bill may carry a discount mode of its own at the server.
    void sell(const QString& type, const QString& mode = QString())
    {
        ASSERT_TRUE(open());
        if (!mode.isEmpty())
            server->db().exec("UPDATE pos_master SET mode = ? WHERE accnt = ?", {rt::Value(mode), rt::Value(counter->accnt)});
        fillMenu();
        tapDish("0101");
        tapDish("0201");
        tapType(type);
        ASSERT_TRUE(vip()) << boxesText();
        bill = counter->accnt;
        if (!vip()->hasEventListener(QStringLiteral("checkOutEvent")))
            vip()->addEventListener(QStringLiteral("checkOutEvent"), [this](rt::Event&) { ++plainEvents; });
    }
    views::FastFoodModeVipView* vip() const
    {
        return counter && counter->formNavigator()
                   ? dynamic_cast<views::FastFoodModeVipView*>(counter->formNavigator()->currentDisplayObject())
                   : nullptr;
    }
    template <class Page>
    Page* page() const
    {
        auto* v = vip();
        auto* p = v ? dynamic_cast<Page*>(v->currentDisplayObject()) : nullptr;
        return p && testsupport::UiDriver::isShown(p) ? p : nullptr;
    }
    views::FastFoodModeVipViewOne* search() const { return page<views::FastFoodModeVipViewOne>(); }
    // Types the key into the search row and presses Enter.
    void searchFor(const QString& key)
    {
        auto* one = search();
        ASSERT_TRUE(one);
        auto* input = one->keyRow()->textinput.get();
        ui->stepFrames(3);
        // the busy mask of the calls before is down
        ASSERT_TRUE(until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return !mask || !mask->isShown();
        }));
        ASSERT_TRUE(ui->click(input)) << boxesText();
        ui->stepFrames(2);
        input->setText(QString());
        ui->stepFrame();
        ui->type(key);
        ui->key(13, 13);
        settle();
        ui->stepFrames(2);
        settle();
    }
    QStringList listed() const
    {
        QStringList out;
        const auto data = search() ? search()->list()->dataProvider() : nullptr;
        for (std::size_t i = 0; data && i < data->length(); ++i)
            out << data->at(i).get("cardNo").toString();
        return out;
    }
    void tapCard(const QString& cardNo)
    {
        auto* list = search()->list();
        const int at = int(listed().indexOf(cardNo));
        ASSERT_GE(at, 0) << cardNo.toStdString();
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == at) {
                ASSERT_TRUE(ui->click(cell));
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no cell for " << cardNo.toStdString();
    }
    void setAmount(widgets::ModeTitleTextInput* row, const QString& amount)
    {
        row->textinput->setText(amount);
        ui->stepFrames(1);
    }
    QString cardBalance(const QString& cardNo) const
    {
        return db("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", {rt::Value(cardNo)}).at(0).at(0);
    }
    // The rows the server kept for the bill: (paycode, credit, info1, cardno).
    std::vector<QStringList> kept() const
    {
        return db("SELECT paycode, printf('%.2f', credit), IFNULL(info1, ''), IFNULL(cardno, '') FROM pos_account "
                  "WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X' ORDER BY id",
                  {rt::Value(bill)});
    }
    QString bill;
    int plainEvents = 0;
};

