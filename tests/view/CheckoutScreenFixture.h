#pragma once
// The order screen in check-out mode on a bill of the test POS server, logged
// in with the local cache downloaded: the session every call carries, the
// screen opened on a bill as the table map opens it, a code cell clicked by
// its label, and "入账" pressed once the checkout's double-press guard has
// passed.

#include "view/OrderEntryFixture.h"

#include "support/LoginAs.h"

#include "component/CheckoutButton.h"
#include "service/Service.h"
#include "shell/LoginView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/OrderView.h"

#include <map>

class CheckoutScreenFixture : public OrderEntryFixture {
protected:
    void TearDown() override
    {
        order = nullptr;
        OrderEntryFixture::TearDown();
    }

    // Every call carries that user as a login leaves it.
    static void identifyAs(const QString& user)
    {
        Service::userDto = testsupport::requestIdentity(user);
    }

    // The columns of an open bill of the server at that table (the test adds
    // or changes the ones of its own).
    static std::map<QString, rt::Value> billRow(const QString& accnt, const QString& table = "A09",
                                                const QString& sta = "I")
    {
        return {{"hotel_group_id", rt::Value(1)},
                {"hotel_id", rt::Value(11)},
                {"accnt", rt::Value(accnt)},
                {"tableno", rt::Value(table)},
                {"pccode", rt::Value(QString("100"))},
                {"sta", rt::Value(sta)},
                {"shift", rt::Value(QString("1"))},
                {"gsts", rt::Value(QString("2"))},
                {"biz_date", rt::Value(QString("2026-12-27 00:00:00"))}};
    }
    // The columns of one placed line of that amount on the bill.
    static std::map<QString, rt::Value> lineRow(const QString& accnt, const QString& amount)
    {
        return {{"hotel_group_id", rt::Value(1)},
                {"hotel_id", rt::Value(11)},
                {"accnt", rt::Value(accnt)},
                {"code", rt::Value(QString("0101"))},
                {"descript", rt::Value(QString("宫保鸡丁"))},
                {"number", rt::Value(QString("1"))},
                {"price", rt::Value(amount)},
                {"amount", rt::Value(amount)},
                {"flag", rt::Value(QString("0000000000"))},
                {"orderno", rt::Value(QString("1"))},
                {"sta", rt::Value(QString("I"))}};
    }
    // A line row with its service charge and discount.
    static std::map<QString, rt::Value> lineRow(const QString& accnt, const QString& amount, const QString& srv,
                                                const QString& dsc)
    {
        auto row = lineRow(accnt, amount);
        row["srv"] = rt::Value(srv);
        row["dsc"] = rt::Value(dsc);
        return row;
    }

    // The order screen opened in check-out mode on the bill, as the table map does it.
    views::OrderViewCheckOutView* openForCheckout(const QString& accnt, const QString& table = "A09")
    {
        auto* v = LoginView::show<views::OrderView>();
        if (!v)
            return nullptr;
        order = v;
        v->accnt = accnt;
        v->tableNo = table;
        v->pcCode = "100";
        v->initPageForCo();
        settle();
        return dynamic_cast<views::OrderViewCheckOutView*>(v->checkOutPage());
    }

    using OrderEntryFixture::clickCell;
    // Clicks the cell of that label below `from` (a tab of the tab bar, a code tile).
    template <class Cell>
    void clickCell(const rt::DisplayObject* from, const QString& label)
    {
        for (auto& cell : ui->findAll<Cell>(from))
            if (cell->labelText() == label) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no " << label.toStdString();
    }

    // "入账" after the button's double-press guard has passed, then the remote work it started.
    void pressPost(views::OrderViewCheckOutView* page)
    {
        ui->advance(1100);
        ASSERT_TRUE(ui->click(page->lowerButton()));
        ui->stepFrames(2);
        settle();
    }

    views::OrderView* order = nullptr;
};
