#pragma once
// A bill in the real checkout screen of the main window, logged in against
// the test POS server with the local cache downloaded (the hotel-account
// codes 5010 挂房账 TF, 5011 挂AR账 TA, H2501 转他店房账 TOF and H2502 转他店AR
// TOA on the "转账" tab), the fake local interface service as the key-card
// writer, and helpers that read and tap the hotel-account lists.

#include "view/CheckoutScreenFixture.h"
#include "interfaceservice/InterfaceService.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/FillGroup.h"
#include "component/TitleTextInput.h"
#include "dto/UserDto.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "event/CheckOutEvent.h"
#include "posInterface/IntSocketUtil.h"
#include "renderer/HandListRenderer2.h"
#include "renderer/TextColumns.h"
#include "ruvo/component/ButtonGroup.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/checkoutview/CheckOutPmsAddView.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/orderview/OrderView.h"

class HotelFixture : public CheckoutScreenFixture {
protected:
    static inline const QString kBill = QStringLiteral("P2612272501");
    static inline const QString kDue = QStringLiteral("128.00");

    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        identifyAs("ADMIN");
        ExceptUtil::start();
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_DOOR_SERVER, service.doorCardHostText());
        // the "转账" tab holds the four hotel-account codes only
        EntityManager::getInstance().sqlConnection().execute(
            "DELETE FROM CodeTransaction WHERE CAST(id AS INTEGER) NOT BETWEEN 5001 AND 5011 "
            "AND CAST(id AS INTEGER) NOT BETWEEN 25001 AND 25999", {});
        server->db().insertRow("pos_master", billRow(kBill));
        server->db().insertRow("pos_detail", lineRow(kBill, kDue));
    }
    void TearDown() override
    {
        page = nullptr;
        IntSocketUtil::reset();
        CheckoutScreenFixture::TearDown();
        service.close();
    }

    // The order screen in check-out mode on the bill, as the table map opens it.
    views::OrderViewCheckOutView* openCheckout()
    {
        page = CheckoutScreenFixture::openForCheckout(kBill);
        return page;
    }
    // Taps the "转账" tab and the code tile of that label.
    void chooseCode(const QString& label)
    {
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), QStringLiteral("转账"));
        clickCell<widgets::HandListRenderer2>(page->codeTiles(), label);
    }
    template <class Cell>
    void clickCell(const rt::DisplayObject* from, const QString& label)
    {
        for (auto& cell : ui->findAll<Cell>(from))
            if (cell->labelText() == label && testsupport::UiDriver::isShown(cell.get())) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no " << label.toStdString();
    }
    // The navigator the checkout shows in its form area, and its step on show.
    views::ModeNavigatorBase* navigator() const
    {
        return page ? dynamic_cast<views::ModeNavigatorBase*>(page->modeView()->currentDisplayObject()) : nullptr;
    }
    template <class Step>
    Step* step() const
    {
        auto* nav = navigator();
        return nav ? dynamic_cast<Step*>(nav->currentDisplayObject()) : nullptr;
    }
    // The rows a list shows on its page: each row's cell texts.
    template <class Row>
    std::vector<QStringList> shownRows(const rt::DisplayObject* list) const
    {
        std::vector<QStringList> out;
        for (auto& r : ui->findAll<Row>(list))
            if (r->data().asObject() && testsupport::UiDriver::isShown(r.get()))
                out.push_back(r->texts());
        return out;
    }
    // Taps the shown row whose column `column` reads `text`.
    template <class Row>
    void tapRow(const rt::DisplayObject* list, int column, const QString& text)
    {
        for (auto& r : ui->findAll<Row>(list))
            if (r->data().asObject() && testsupport::UiDriver::isShown(r.get()) && r->texts().value(column) == text) {
                ASSERT_TRUE(ui->click(r)) << text.toStdString();
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no row " << text.toStdString();
    }
    // Types a key into a key row and presses Enter.
    void searchFor(widgets::TitleTextInput* row, const QString& key)
    {
        row->setText(QString());
        row->textinput->setText(QString());
        ui->stepFrame();
        if (!key.isEmpty())
            typeInto(row->textinput.get(), key);
        ASSERT_TRUE(ui->click(row->textinput.get()));
        ui->key(13);
        settle();
    }
    void retype(widgets::TitleTextInput* row, const QString& text)
    {
        row->setText(QString());
        row->textinput->setText(QString());
        ui->stepFrame();
        if (!text.isEmpty())
            typeInto(row->textinput.get(), text);
    }
    void press(rt::DisplayObject* button)
    {
        ASSERT_TRUE(ui->click(button));
        ui->stepFrames(2);
        settle();
    }
    // "入账" once the checkout's double-click guard has passed.
    void post() { pressPost(page); }
    // What the info panel holds, and whether its group is shown.
    QString fact(const QString& name) const
    {
        auto* p = dynamic_cast<views::CheckOutPmsAddView*>(views::OrderViewCheckOutView::pmsAdd());
        return p ? p->fact(name) : QStringLiteral("(no panel)");
    }
    bool panelShown() const
    {
        auto* g = views::OrderViewCheckOutView::fillGroup1();
        return g && testsupport::UiDriver::isShown(g);
    }
    // The payments the server kept for the bill: code, amount, reason, reason
    // text, card number, remark, partial flag, balance, target hotel.
    std::vector<QStringList> payments() const
    {
        return db("SELECT paycode, credit, reason, info1, cardno, info2, flag, IFNULL(printf('%.2f', bal), ''), "
                  "IFNULL(hotel_transfer, '') FROM pos_account WHERE accnt = ? ORDER BY id",
                  {rt::Value(kBill)});
    }
    QString billState() const
    {
        return db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(kBill)}).at(0).at(0);
    }
    // The argument texts of every call of an operation.
    QList<QStringList> argsOf(const QString& operation) const
    {
        QList<QStringList> out;
        for (const auto& c : server->callsTo(operation)) {
            QStringList a;
            for (const auto& v : c.args)
                a << (v.asObject() ? QStringLiteral("{%1}").arg(text(v.get("transferHotelCode")).isEmpty()
                                                                     ? text(v.get("accnt"))
                                                                     : text(v.get("transferHotelCode")))
                                   : text(v));
            out << a;
        }
        return out;
    }

    views::OrderViewCheckOutView* page = nullptr;
    fake::InterfaceService service;
};
