#pragma once
// The checkout screen on a bill with the bank-card terminal code chosen on
// its "银行卡" tab, the fake local interface service as the terminal: "入账"
// with an amount, "正常入账" and the approval, the purchases the terminal
// received, the voucher number kept and the bill's live payment lines at the
// server.

#include "view/TerminalScreenFixture.h"

#include "component/ModeTitleTextInput.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "service/RemoteConn.h"

class TerminalCheckoutFixture : public TerminalScreenFixture {
protected:
    void SetUp() override
    {
        TerminalScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        server->db().insertRow("pos_master", billRow(kBill));
        server->db().insertRow("pos_detail", lineRow(kBill, "68"));
    }
    void TearDown() override
    {
        RemoteConn::requestTimeout = savedTimeout;
        TerminalScreenFixture::TearDown();
    }

    // The screen on the bill, the terminal code chosen on the "银行卡" tab.
    views::ModeVyt2View* openTerminal()
    {
        page = openForCheckout(accnt);
        return page ? terminalForm() : nullptr;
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
    // a bill of 68.00 every test starts with, and the bill the helpers open and read
    static inline const QString kBill = QStringLiteral("P2612276001");
    QString accnt = kBill;
    int savedTimeout = RemoteConn::requestTimeout;
};

