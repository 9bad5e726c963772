// Two-account member payments at the checkout, against the test server's
// cards: VC24003 (pay code VC24PAY0003; gift account 24504 with 100.00,
// main account 24503 with 50.00) reached through the member pay code, and
// VC24007 (proportion "7:3"; gift 24508 with 50.00, main 24507 with
// 200.00) handed over by the member navigator's card search. The charge
// model (option member/accntChargeModel) is read when the form is made.
#include "view/MemberPayFixture.h"

#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "runtime/value/Object.h"
#include "support/LocalRights.h"
#include "view/checkoutview/member/MemberAccountRow.h"
#include "view/checkoutview/member/ModeRcvScanViewOne.h"
#include "view/checkoutview/member/ModeVipRntViewTwo.h"
#include "view/checkoutview/member/ModeVipViewOne.h"
#include "component/ModeSearchTextInput.h"
#include "component/YesButton.h"

namespace {

using views::ModeVipRntViewTwo;

// Two ways lead to the same form: scanTwoAccountCard() goes through the checkout screens with a
// pay code, while handProportionCard() fills the form by its setters. Both return null when a step
// does not appear, so a test has to assert the pointer before using it. The other helpers read the
// outcome from three places: the form's rows, the database and the last call the server received.
class MemberTwoAccount : public MemberPayFixture {
protected:
    void SetUp() override
    {
        MemberPayFixture::SetUp();
        // A fatal assertion in the base SetUp() leaves only that function, so the failure has to
        // be asked for here before the set-up goes on.
        if (HasFatalFailure())
            return;
        setOption("scanpay", "card_account_scan_pay", "T");
    }
    // The pay code of VC24003 scanned at the checkout of a new bill.
    ModeVipRntViewTwo* scanTwoAccountCard(const QString& accnt, const QString& due)
    {
        bill(accnt, due);
        if (!openForCheckout(accnt))
            return nullptr;
        clickTab("扫码");
        clickCode("会员码支付");
        auto* one = step<views::ModeRcvScanViewOne>();
        if (!one)
            return nullptr;
        retype(one->codeRow(), "VC24PAY0003");
        enter();
        return step<ModeVipRntViewTwo>();
    }
    // VC24007 handed to the form by the member navigator as the card search
    // hands it: the accounts, then the card's fields, then init().
    ModeVipRntViewTwo* handProportionCard(const QString& due)
    {
        bill(kBill, due);
        if (!openForCheckout(kBill))
            return nullptr;
        clickTab("现付");
        clickCode("储值卡");
        auto* nav = navigator();
        if (!nav)
            return nullptr;
        auto* form = dynamic_cast<ModeVipRntViewTwo*>(nav->showStep("ModeVipRntViewTwo"));
        if (!form)
            return nullptr;
        // The SELECT order fixes the indexes 0 to 3 below. The row is read from the database at
        // the time of the call, and a missing one makes at(0) throw instead of handing over an
        // empty account.
        const auto account = [this](const QString& tag) {
            const auto r = db("SELECT card_id, accnt, balance, tag FROM member_card_account WHERE card_id = '24007' "
                              "AND tag = ?",
                              {rt::Value(tag)})
                               .at(0);
            auto o = rt::Object::make();
            o->set("cardId", rt::Value(r[0]));
            o->set("accnt", rt::Value(r[1]));
            o->set("balance", rt::Value(r[2]));
            o->set("tag", rt::Value(r[3]));
            return o;
        };
        // The TREAT account becomes the gift row and the BASE account the main row; swapping them
        // would exchange both the balances and the parts of the split.
        form->setTreatCardInfo(account("TREAT"));
        form->setBaseCardInfo(account("BASE"));
        form->setAccnt(nav->accnt());
        // The first number is the main account's part and the second the gift's: of 100 due, 7:3
        // gives main 70 and gift 30.
        form->setChargeProportion("7:3");
        form->setAccnts(nav->accnts());
        form->setAmount(nav->amount());
        form->setTableNo(nav->tableNo());
        form->setPm(nav->pm());
        form->setReason("[VC24007]褚言");
        form->setReasonCode("24007");
        // The card's balance is the sum of its two accounts, 50.00 + 200.00.
        form->setBalance("250.00");
        form->setTa(nav->ta());
        form->setCardInfo("G2/金卡#GOLD/储值计划#主卡#");
        // init() works the proposal out from what the setters stored, so it comes last. Setting
        // another amount or proportion later needs another init() to show in the rows.
        form->init();
        ui->stepFrames(2);
        return form;
    }
    // Gift amount first, main amount second, as in the expectations below. The third entry speaks
    // for the gift row alone; whether the main row can be edited is not looked at.
    static QStringList proposal(ModeVipRntViewTwo* f)
    {
        return {f->giftRow()->amount(), f->mainRow()->amount(), f->giftRow()->amountEditable() ? "editable" : "fixed"};
    }
    QString balance(const QString& account) const
    {
        return db("SELECT balance FROM member_card_account WHERE accnt = ?", {rt::Value(account)}).at(0).at(0);
    }
    // The lines of the two-account posting the server received last: tag, credit, account, card, sign.
    std::vector<QStringList> sentLines() const
    {
        // Tests address the strings by position: 0 to 2 are tag, credit and account, 3 and 4 the
        // two card ids, 5 the card text and 6 the sign. A new field belongs at the end, or mid(3),
        // mid(0, 5) and [6] below shift.
        std::vector<QStringList> out;
        const auto calls = server->callsTo("updateCheckOutForVipTreat");
        // No call gives an empty list, as does an argument that is no array, so callers check the
        // size before they index.
        if (calls.isEmpty())
            return out;
        if (const auto lines = calls.last().arg(4).asArray())
            for (const rt::Value& l : lines->items())
                out.push_back({l.get("tag").toString(), l.get("credit").toString(),
                               l.get("cardAccntMasterId").toString(), l.get("masterId").toString(),
                               l.get("cardNo").toString(), l.get("info2").toString(), l.get("sign").toString()});
        return out;
    }
};

// The gift account pays up to its balance and the main account covers what is left, up to its own.
// For 120 that is 100 from the gift and 20 from the main account. For 200 it is 100 and 50, which
// leaves 50 unpaid, so the bill stays at "I".
TEST_F(MemberTwoAccount, GiftAccountFirstProposesAndPostsOneLinePerAccountThatPays)
{
    setOption("member", "accntChargeModel", "0");
    struct Case {
        const char* accnt;
        const char* due;
        QStringList proposed;
        std::vector<QStringList> kept;   // tag, credit, account of the rows kept
        const char* sta;
    };
    const Case cases[] = {
        {"P2612277411", "80", {"80.00", "0", "fixed"}, {{"TREAT", "80.00", "24504"}}, "O"},
        {"P2612277412", "120", {"100.00", "20.00", "fixed"}, {{"TREAT", "100.00", "24504"}, {"BASE", "20.00", "24503"}}, "O"},
        {"P2612277413", "200", {"100.00", "50.00", "fixed"}, {{"TREAT", "100.00", "24504"}, {"BASE", "50.00", "24503"}}, "I"},
    };
    for (const Case& c : cases) {
        // The posting of the case before has drawn the card down (80 leaves 20.00 on the gift
        // account), so both balances are put back before the next scan reads them.
        server->db().exec("UPDATE member_card_account SET balance = CASE tag WHEN 'TREAT' THEN '100.00' ELSE '50.00' END "
                          "WHERE card_id = '24003'");
        auto* form = scanTwoAccountCard(c.accnt, c.due);
        ASSERT_TRUE(form) << c.accnt;
        EXPECT_EQ(form->giftRow()->balance(), "100.00");
        EXPECT_EQ(form->mainRow()->balance(), "50.00");
        EXPECT_EQ(proposal(form), c.proposed) << c.due;
        if (QString(c.due) == "120") {
            EXPECT_FALSE(ui->savePng("member_two_account").isEmpty());
        }
        post();
        EXPECT_TRUE(boxes().empty()) << boxesText();
        // Ordering by id gives the order of posting, gift before main. In the first case the main
        // amount is 0 and no BASE row may appear.
        EXPECT_EQ(db("SELECT card_tag, credit, card_accnt_master_id FROM pos_account WHERE accnt = ? ORDER BY id",
                     {rt::Value(c.accnt)}),
                  c.kept)
            << c.due;
        EXPECT_EQ(state(c.accnt), c.sta) << c.due;
        const auto call = server->callsTo("updateCheckOutForVipTreat").last();
        // The first argument tells whether the payment settles the bill: "0" for the cases that
        // end at "O", "1" for the one that leaves 50 open.
        EXPECT_EQ(call.arg(0).toString(), c.sta == QString("O") ? "0" : "1") << c.due;
        const auto lines = sentLines();
        ASSERT_FALSE(lines.empty());
        // scanned: the scan sign, the card id, the card text
        EXPECT_EQ(lines[0].mid(3), (QStringList{"24003", "24003", "[VC24003]吴桐", "10000000000000000000"}));
    }
    // These are the balances after the last case alone: 200 due took the whole 100.00 and the
    // whole 50.00.
    EXPECT_EQ(balance("24504"), "0.00");
    EXPECT_EQ(balance("24503"), "0.00");
}

TEST_F(MemberTwoAccount, MainAccountFirstTakesTheMainBalanceAndTheRestFromTheGift)
{
    setOption("member", "accntChargeModel", "1");
    auto* form = scanTwoAccountCard(kBill, "120");
    ASSERT_TRUE(form);
    // The main account is used up first, min(120, 50) = 50, and the gift supplies the other 70.
    // The order of the list stays gift, then main, and so does the order of the posted rows below.
    EXPECT_EQ(proposal(form), (QStringList{"70.00", "50.00", "fixed"}));
    post();
    EXPECT_EQ(db("SELECT card_tag, credit FROM pos_account WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (std::vector<QStringList>{{"TREAT", "70.00"}, {"BASE", "50.00"}}));
    // 100.00 less the 70.00 taken.
    EXPECT_EQ(balance("24504"), "30.00");
    EXPECT_EQ(balance("24503"), "0.00");
    EXPECT_EQ(state(), "O");
}

TEST_F(MemberTwoAccount, TheProportionSplitsInDecimalsAndOnlyTheDiscountRightMayChangeIt)
{
    setOption("member", "accntChargeModel", "2");
    auto* form = handProportionCard("100");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->captionRow()->text(), "储值卡      总消费：100.00");
    // Amounts are compared as text: the gift part comes as "30" without decimals and the main part
    // as "70.00". The same strings are expected in the posted lines below.
    EXPECT_EQ(proposal(form), (QStringList{"30", "70.00", "fixed"}));
    EXPECT_FALSE(ui->savePng("member_two_account_proportion").isEmpty());
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    const auto lines = sentLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].mid(0, 5), (QStringList{"TREAT", "30", "24508", "24007", "24007"}));
    EXPECT_EQ(lines[1].mid(0, 5), (QStringList{"BASE", "70.00", "24507", "24007", "24007"}));
    EXPECT_EQ(lines[0][6], "00000000000000000000");
    EXPECT_EQ(server->callsTo("updateCheckOutForVipTreat").last().arg(0).toString(), "0");
    // 50.00 - 30 and 200.00 - 70.00, so the balances move by the amounts sent and not by the
    // proportion again.
    EXPECT_EQ(balance("24508"), "20.00");
    EXPECT_EQ(balance("24507"), "130.00");
    EXPECT_EQ(state(), "O");

    // with the right the operator may change the split; an amount due above
    // both balances (as handed over) proposes the balances
    int id = 24900;
    testsupport::defineRight(id, "pos!posCashier!pluDsc", "单菜折扣");
    testsupport::grantRight(id, "ADMIN", "pos!posCashier!pluDsc");
    // The 7:3 parts would be 100.00 and 233.33, both above the balances, so each is cut to its
    // balance. The form still works with the 50.00 and 200.00 handed over, although the posting
    // above has already lowered the stored balances to 20.00 and 130.00.
    form->setAmount("333.33");
    form->init();
    // The right was granted after the form was made; this init() picks it up and the gift row
    // turns from fixed to editable.
    EXPECT_EQ(proposal(form), (QStringList{"50.00", "200.00", "editable"}));
    // one third each way of 10.00 rounds to cents: 3.33 and 6.67 add up again
    form->setAmount("10");
    form->setChargeProportion("2:1");
    form->init();
    EXPECT_EQ(proposal(form), (QStringList{"3.33", "6.67", "editable"}));
}

// Goes through the real search where handProportionCard() calls the setters itself, and expects
// the same 30 and 70.00. If the hand-over between search and form changes, this test notices it
// and the helper has to follow.
TEST_F(MemberTwoAccount, TheCardSearchHandsATwoAccountCardOverWithItsProportion)
{
    setOption("member", "accntChargeModel", "2");
    bill(kBill, "100");
    ASSERT_TRUE(openForCheckout(kBill));
    clickTab("现付");
    clickCode("储值卡");
    auto* search = step<views::ModeVipViewOne>();
    ASSERT_TRUE(search);
    retype(search->keyRow(), "VC24007");
    enter();
    clickCell(search->list(), 0);
    ASSERT_TRUE(ui->click(search->okButton()));
    ui->stepFrames(2);
    settle();
    auto* form = step<ModeVipRntViewTwo>();
    ASSERT_TRUE(form) << boxesText();
    EXPECT_EQ(form->accountRow()->text(), "[VC24007]褚言");
    EXPECT_EQ(form->giftRow()->balance(), "50.00");
    EXPECT_EQ(form->mainRow()->balance(), "200.00");
    EXPECT_EQ(proposal(form), (QStringList{"30", "70.00", "fixed"}));
    // the account field goes back to the search
    ASSERT_TRUE(ui->click(form->accountRow()));
    ui->stepFrames(2);
    // Compares pointers: the search screen that comes back must be the same object as before, not
    // a newly built one.
    EXPECT_EQ(step<views::ModeVipViewOne>(), search);
}

TEST_F(MemberTwoAccount, TypedAmountsAreCheckedAndAPaymentOfNothingIsNotSent)
{
    setOption("member", "accntChargeModel", "9");
    auto* form = scanTwoAccountCard(kBill, "120");
    ASSERT_TRUE(form);
    // Under this model nothing is proposed, and the gift amount can be typed although this test
    // grants no right for it.
    EXPECT_EQ(proposal(form), (QStringList{"0", "0", "editable"}));
    post();
    EXPECT_EQ(shownBoxes(), QStringList{"提示|请输入合法的金额！"});
    // The box has to be answered before the next post(), since each check below expects exactly
    // one box.
    answer();
    struct Case {
        const char* gift;
        const char* main;
        const char* refusal;
    };
    // The first two amounts lie one cent above the balances of 100.00 and 50.00, the nearest
    // values that must be refused. The third has two decimal points and is no number.
    const Case cases[] = {{"100.01", "0", "赠送输入金额大于可赠送账户可用金额"},
                          {"0", "50.01", "非赠送输入金额大于主账户可用金额"},
                          {"1.2.3", "0", "请输入合法的金额！"}};
    for (const Case& c : cases) {
        retype(form->giftRow()->amountRow(), c.gift);
        retype(form->mainRow()->amountRow(), c.main);
        post();
        EXPECT_EQ(shownBoxes(), QStringList{QString("提示|") + c.refusal}) << c.gift << " " << c.main;
        answer();
    }
    // Covers the refusals above and the payment of 0 and 0 together; it also means that the call
    // read further down can only come from the accepted payment.
    EXPECT_TRUE(server->callsTo("updateCheckOutForVipTreat").isEmpty());

    // the balance itself passes; an amount short of the amount due is a part payment
    retype(form->giftRow()->amountRow(), "100");
    // An empty amount counts as nothing: no complaint appears and no BASE line is sent.
    retype(form->mainRow()->amountRow(), "");
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(sentLines().size(), 1u);
    // 120 due less 100 paid leaves 20, hence "1" for a part payment and a bill that stays at "I".
    EXPECT_EQ(server->callsTo("updateCheckOutForVipTreat").last().arg(0).toString(), "1");
    EXPECT_EQ(db("SELECT card_tag, credit, flag FROM pos_account WHERE accnt = ?", {rt::Value(kBill)}),
              (std::vector<QStringList>{{"TREAT", "100.00", "1"}}));
    EXPECT_EQ(balance("24504"), "0.00");
    EXPECT_EQ(state(), "I");
}

} // namespace
