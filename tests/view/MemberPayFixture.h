#pragma once
// The checkout screen of a bill in the order screen's check-out mode,
// inside the real main window, logged in against the test POS server with
// the member payment codes in the local cache (VC241 points, VC243 member
// coupon, VC244 member pay code, 2301 stored value): a code chosen on its
// tab opens its member navigator in the checkout's form area, and "入账"
// reaches the step the navigator shows.

#include "view/CheckoutScreenFixture.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "dto/UserDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/ButtonGroup.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "service/Service.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/orderview/OrderView.h"

class MemberPayFixture : public CheckoutScreenFixture {
protected:
    static inline const QString kBill = QStringLiteral("P2612277401");

    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        identifyAs("ADMIN");
        ExceptUtil::start();
        // the member codes only, so that each tab shows few tiles
        EntityManager::getInstance().sqlConnection().execute(
            "DELETE FROM CodeTransaction WHERE code NOT IN ('VC241', 'VC243', 'VC244', '2301')", {});
    }

    // A bill of the server with one placed line of that amount.
    void bill(const QString& accnt, const QString& amount, const QString& table = "A09")
    {
        auto master = billRow(accnt, table);
        master["biz_date"] = rt::Value(seedBizDate());
        server->db().insertRow("pos_master", master);
        auto line = lineRow(accnt, amount);
        line["tableno"] = rt::Value(table);
        server->db().insertRow("pos_detail", line);
    }

    // The order screen opened in check-out mode on the bill, as the table map does it.
    views::OrderViewCheckOutView* openForCheckout(const QString& accnt, const QString& table = "A09")
    {
        page = CheckoutScreenFixture::openForCheckout(accnt, table);
        return page;
    }
    void clickTab(const QString& title) { clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), title); }
    void clickCode(const QString& label) { clickCell<widgets::HandListRenderer2>(page->codeTiles(), label); }

    // The member navigator the checkout shows in its form area.
    views::ModeNavigatorBase* navigator() const
    {
        return page ? dynamic_cast<views::ModeNavigatorBase*>(page->modeView()->currentDisplayObject()) : nullptr;
    }
    // The step the member navigator shows.
    template <class Step>
    Step* step() const
    {
        auto* nav = navigator();
        return nav ? dynamic_cast<Step*>(nav->currentDisplayObject()) : nullptr;
    }

    // "入账" after the guard's second has passed, then the remote work it started.
    void post() { pressPost(page); }

    // Replaces an input's text as the operator types it.
    void retype(widgets::TitleTextInput* row, const QString& text)
    {
        ASSERT_TRUE(row && row->textinput);
        ASSERT_TRUE(ui->click(row->textinput));
        ui->stepFrame();
        row->textinput->setText(QString());
        ui->stepFrame();
        if (!text.isEmpty())
            ui->type(text);
        ui->stepFrame();
    }
    // Enter in the input that has the focus.
    void enter()
    {
        ui->key(13);
        ui->stepFrames(2);
        settle();
    }

    // The payment lines the server kept for the bill: code, amount, reason,
    // reason text, card number, remark, partial flag, state.
    std::vector<QStringList> payments(const QString& accnt = kBill)
    {
        return db("SELECT paycode, credit, reason, info1, cardno, info2, flag, sta FROM pos_account WHERE accnt = ? "
                  "ORDER BY id",
                  {rt::Value(accnt)});
    }
    QString state(const QString& accnt = kBill) const
    {
        return db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(accnt)}).at(0).at(0);
    }
    // The texts of the open boxes as "title|text".
    QStringList shownBoxes() const
    {
        QStringList out;
        for (const auto& b : boxes())
            out << b.title + QLatin1Char('|') + b.text;
        return out;
    }

    views::OrderViewCheckOutView* page = nullptr;
};
