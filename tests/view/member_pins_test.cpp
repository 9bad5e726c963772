// Member payments at the checkout where binary fractions or a hung bill
// would trip them: a two-account split whose parts are 0.10 and 0.20 of an
// amount due of 0.30 settles the bill; a member pay code scanned on a hung
// bill by a cashier who may not settle hung bills is refused before anything
// is looked up or posted.
#include "view/MemberPayFixture.h"

#include "support/LocalRights.h"

#include "view/checkoutview/member/MemberAccountRow.h"
#include "view/checkoutview/member/ModeRcvScanViewOne.h"
#include "view/checkoutview/member/ModeVipRntViewTwo.h"

namespace {

class MemberPins : public MemberPayFixture {
protected:
    void SetUp() override
    {
        MemberPayFixture::SetUp();
        if (HasFatalFailure())
            return;
        setOption("scanpay", "card_account_scan_pay", "T");
    }
    views::ModeRcvScanViewOne* openPayCode(const QString& accnt, const QString& due)
    {
        bill(accnt, due);
        if (!openForCheckout(accnt))
            return nullptr;
        clickTab("扫码");
        clickCode("会员码支付");
        return step<views::ModeRcvScanViewOne>();
    }
    QString balance(const QString& account) const
    {
        return db("SELECT balance FROM member_card_account WHERE accnt = ?", {rt::Value(account)}).at(0).at(0);
    }
};

// The charge model that leaves both amounts to the cashier: 0.10 from the
// gift account and 0.20 from the main one pay the 0.30 due exactly (in
// binary floating point they would not), so the posting settles the bill.
TEST_F(MemberPins, ASplitOfTenAndTwentyCentsSettlesThirtyCentsDue)
{
    setOption("member", "accntChargeModel", "9");
    auto* one = openPayCode(kBill, "0.30");
    ASSERT_TRUE(one);
    retype(one->codeRow(), "VC24PAY0003");
    enter();
    auto* form = step<views::ModeVipRntViewTwo>();
    ASSERT_TRUE(form) << boxesText();
    retype(form->giftRow()->amountRow(), "0.10");
    retype(form->mainRow()->amountRow(), "0.20");
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    const auto calls = server->callsTo("updateCheckOutForVipTreat");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.at(0).arg(0).toString(), "0") << "the whole amount due, not a part payment";
    EXPECT_EQ(db("SELECT card_tag, credit, flag FROM pos_account WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (std::vector<QStringList>{{"TREAT", "0.10", "0"}, {"BASE", "0.20", "0"}}));
    EXPECT_EQ(state(), "O");
    EXPECT_EQ(balance("24504"), "99.90");
    EXPECT_EQ(balance("24503"), "49.80");
}

// A hung bill ("S"): Enter of the scanner asks for the right to settle hung
// bills as "入账" does, and without it nothing is looked up or posted.
TEST_F(MemberPins, APayCodeOnAHungBillNeedsTheRightToSettleHungBills)
{
    struct Case {
        const char* what;
        bool right;
    };
    const Case cases[] = {{"without the right", false}, {"with the right", true}};
    int n = 0, rightId = 5990;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.right)
            EntityManager::getInstance().sqlConnection().execute(
                "DELETE FROM UserPosAuthUserAuth WHERE authCode = 'pos!posCashier!checkOutS'", {});
        else
            testsupport::grantRight(rightId, "ADMIN", "pos!posCashier!checkOutS");
        const QString accnt = QStringLiteral("P261227842%1").arg(++n);
        bill(accnt, "20");
        server->db().exec("UPDATE pos_master SET sta = 'S' WHERE accnt = ?", {rt::Value(accnt)});
        ASSERT_TRUE(openForCheckout(accnt));
        clickTab("扫码");
        clickCode("会员码支付");
        auto* form = step<views::ModeRcvScanViewOne>();
        ASSERT_TRUE(form);
        server->clearRecords();
        retype(form->amountRow(), "5");
        retype(form->codeRow(), "VC24PAY0002");
        enter();
        if (!c.right) {
            EXPECT_EQ(shownBoxes(),
                      QStringList{"提示信息:|您的权限不足！\n权限代码：pos!posCashier!checkOutS 权限描述：S单结账"});
            EXPECT_FALSE(ui->savePng("member_paycode_hung_bill_refused").isEmpty());
            answer();
            EXPECT_TRUE(server->callsTo("findCardInfoByCardPayCode").isEmpty());
            EXPECT_TRUE(server->callsTo("updateCheckOutWithDto").isEmpty());
            EXPECT_TRUE(payments(accnt).empty());
        } else {
            EXPECT_TRUE(boxes().empty()) << boxesText();
            EXPECT_EQ(server->callsTo("updateCheckOutWithDto").size(), 1);
            EXPECT_EQ(payments(accnt).size(), 1u);
        }
    }
}

} // namespace
