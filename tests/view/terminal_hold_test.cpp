// A terminal charge held after its posting met a time-out, on a bill as real
// bills come (two dishes with service charge, discount and tax, a cash part
// payment before the card): the server kept the posting and keeps the
// charge's voucher number in foliono alone. Wherever the program asks whether
// that charge is on the bill (the next "入账", the screen opening on the bill
// after a restart, the line voided on the terminal from its tile), it finds
// the line by that number: the charge is posted once, and a voided charge is
// never posted again.

#include "view/TerminalCheckoutFixture.h"

#include "runtime/storage/SettingsStore.h"

namespace {

using views::TerminalPayment;

// 100.00 of dishes + 10.00 service charge - 6.00 discount = 104.00, of which
// 24.00 paid in cash
const QString kFullBill = QStringLiteral("P2612276201");

class TerminalHold : public TerminalCheckoutFixture {
protected:
    void SetUp() override
    {
        TerminalCheckoutFixture::SetUp();
        if (HasFatalFailure())
            return;
        accnt = kFullBill;
        auto bill = billRow(kFullBill, "A10");
        bill["amount"] = rt::Value(QString("100.00"));
        bill["srvamount"] = rt::Value(QString("10.00"));
        bill["dscamount"] = rt::Value(QString("6.00"));
        bill["taxamount"] = rt::Value(QString("5.89"));
        bill["credit"] = rt::Value(QString("24.00"));
        server->db().insertRow("pos_master", bill);
        auto dish = lineRow(kFullBill, "60", "6", "2");
        dish["tax"] = rt::Value(QString("3.53"));
        server->db().insertRow("pos_detail", dish);
        auto wine = lineRow(kFullBill, "40", "4", "4");
        wine["code"] = rt::Value(QString("0102"));
        wine["descript"] = rt::Value(QString("干红"));
        wine["tax"] = rt::Value(QString("2.36"));
        server->db().insertRow("pos_detail", wine);
        server->db().insertRow("pos_account", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                               {"accnt", rt::Value(kFullBill)}, {"number", rt::Value(QString("1"))},
                                               {"paycode", rt::Value(QString("5002"))},
                                               {"descript", rt::Value(QString("人民币"))},
                                               {"credit", rt::Value(QString("24.00"))}, {"flag", rt::Value(QString("1"))},
                                               {"sign", rt::Value(QString("00000000000000000000"))},
                                               {"sta", rt::Value(QString("I"))}});
    }

    // The bill's money at the server: amount, service charge, discount, tax,
    // paid, the sum of its live lines, and what is still due.
    QStringList money()
    {
        const auto m = db("SELECT printf('%.2f', amount), printf('%.2f', srvamount), printf('%.2f', dscamount), "
                          "printf('%.2f', taxamount), printf('%.2f', credit), "
                          "(SELECT printf('%.2f', IFNULL(SUM(credit), 0)) FROM pos_account WHERE accnt = ?1 "
                          "AND IFNULL(sta, 'I') <> 'X'), "
                          "printf('%.2f', amount + srvamount - dscamount - credit) FROM pos_master WHERE accnt = ?1",
                          {rt::Value(accnt)});
        return m.empty() ? QStringList() : m.at(0);
    }

    // 40.00 of the 80.00 due by terminal, approved; the posting the server
    // keeps is answered after the client gave up on it: the charge is held,
    // the screen shows what the server holds.
    views::ModeVyt2View* payKeptButAnsweredLate()
    {
        auto* form = openTerminal();
        if (!form)
            return nullptr;
        RemoteConn::requestTimeout = 1;
        server->scriptDelay("updateCheckOut", 2500);
        if (!pay(form, "40"))
            return nullptr;
        approve();
        until([&] { return !boxes().empty(); });
        finish();
        EXPECT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_TRUE(boxesText().find("入账失败") != std::string::npos) << boxesText();
        answer();
        // the late answer arrives and changes nothing
        waitFor([] { return false; }, 2000);
        RemoteConn::requestTimeout = savedTimeout;
        settle();
        return form;
    }
    QString posted(const QString& voucher) const
    {
        return TerminalPayment::postedText({QStringLiteral("40.00"), voucher, QStringLiteral("5005")});
    }
};

TEST_F(TerminalHold, APostingTheServerKeptIsFoundByItsVoucherInFolionoAndNotPostedAgain)
{
    EXPECT_EQ(money(), (QStringList{"100.00", "10.00", "6.00", "5.89", "24.00", "24.00", "80.00"}));
    auto* form = payKeptButAnsweredLate();
    ASSERT_TRUE(form);
    const QString voucher = voucherNo();
    ASSERT_FALSE(voucher.isEmpty());
    ASSERT_TRUE(TerminalPayment::heldFor(accnt));
    EXPECT_EQ(page->rowText("付款："), "64.00") << "the screen shows what the server holds";
    // the server keeps the voucher number in foliono, and nowhere else
    EXPECT_EQ(db("SELECT foliono, IFNULL(info1, ''), IFNULL(info2, ''), IFNULL(reason, '') FROM pos_account "
                 "WHERE accnt = ? AND paycode = '5005'",
                 {rt::Value(accnt)}),
              (std::vector<QStringList>{{voucher, "", "", ""}}));

    // "入账" again: the held charge is on the bill, nothing is posted or charged
    ASSERT_FALSE(pay(form, "40")) << "no new purchase";
    finish();
    EXPECT_EQ(boxes(), onlyBox(posted(voucher), "提示")) << boxesText();
    EXPECT_FALSE(ui->savePng("terminal_hold_found_in_foliono").isEmpty());
    answer();
    EXPECT_EQ(purchases().size(), 1);
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"5002", "24.00", ""}, {"5005", "40.00", voucher}}));
    EXPECT_FALSE(TerminalPayment::heldFor(accnt));
    EXPECT_EQ(money(), (QStringList{"100.00", "10.00", "6.00", "5.89", "64.00", "64.00", "40.00"}));
    EXPECT_EQ(page->rowText("付款："), "64.00");
    EXPECT_EQ(page->rowText("应收："), "40.00");
}

// What follows the hold: the program restarts and the screen opens on the
// bill, or the cashier voids the line on the terminal from its tile. Either
// way the next "入账" is a new purchase, and the charge held is never posted.
TEST_F(TerminalHold, AHeldChargeOnTheBillIsDroppedWhenTheScreenOpensOrItsLineIsVoided)
{
    struct Case {
        const char* what;
        std::function<void()> then;
        QString shown;   // the box shown by then; "" none
        QStringList money;
        std::vector<QStringList> linesAfter;
    };
    QString voucher;
    const Case cases[] = {
        {"a restart, the screen opens on the bill",
         [&] {
             TerminalPayment::reset();
             rt::SettingsStore::reset();
             page = openForCheckout(accnt);
         },
         "posted", {"100.00", "10.00", "6.00", "5.89", "64.00", "64.00", "40.00"},
         {{"5002", "24.00", ""}, {"5005", "40.00", "*"}}},
        {"the line voided on the terminal from its tile",
         [&] {
             ui->advance(IntSocketUtil::kPaceMs);
             ASSERT_TRUE(ui->click(page->tile(1)->closeIcon()));
             ui->stepFrames(2);
             ASSERT_TRUE(answer("是")) << boxesText();
             settle();
             ASSERT_TRUE(answer("确定")) << boxesText();
             settle();
             ASSERT_TRUE(until([&] { return lines().size() == 1; })) << boxesText();
             finish();
         },
         "", {"100.00", "10.00", "6.00", "5.89", "24.00", "24.00", "80.00"}, {{"5002", "24.00", ""}}},
    };
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->db().exec("DELETE FROM pos_account WHERE accnt = ? AND paycode = '5005'", {rt::Value(accnt)});
        server->db().exec("DELETE FROM pos_sign_requisitions");
        server->clearRecords();
        service.clearRecord();
        TerminalPayment::reset();
        ui->advance(IntSocketUtil::kPaceMs);
        auto* form = payKeptButAnsweredLate();
        ASSERT_TRUE(form);
        voucher = voucherNo();
        ASSERT_TRUE(TerminalPayment::heldFor(accnt));

        c.then();
        if (HasFatalFailure())
            return;
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
        } else {
            EXPECT_EQ(boxes(), onlyBox(posted(voucher), "提示")) << boxesText();
            if (!pictured)
                EXPECT_FALSE(ui->savePng("terminal_hold_posted_on_open").isEmpty());
            pictured = true;
            answer();
        }
        EXPECT_FALSE(TerminalPayment::heldFor(accnt));
        EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
        auto expected = c.linesAfter;
        for (auto& l : expected)
            if (l.value(2) == "*")
                l[2] = voucher;
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(money(), c.money);

        // the next "入账" is a purchase of its own
        ui->advance(IntSocketUtil::kPaceMs);
        form = openTerminal();
        ASSERT_TRUE(form);
        EXPECT_TRUE(boxes().empty()) << "the hold is not shown again: " << boxesText();
        EXPECT_TRUE(pay(form, "40")) << "a new purchase, not the held charge: " << boxesText();
        EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
        if (auto ch = choice()) {
            ASSERT_TRUE(ui->click(ch->cancelButton()));
            ui->stepFrames(2);
        }
        while (!boxes().empty())
            answer(boxes().front().buttons.value(0));
    }
}

} // namespace
