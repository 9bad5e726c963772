// Payment lines, deposits and checkout request records.

#include "dto/PosCheckOutInfoDto.h"
#include "entity/PosAccount.h"
#include "entity/PosPay.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// A fresh record tells two kinds of unset field apart: some already hold an empty string, others
// are absent. sign starts as twenty zeros, so single positions can be set later.
TEST(CheckOutInfo, FreshRecord)
{
    PosCheckOutInfoDto r;
    EXPECT_EQ(r.sign(), "00000000000000000000");
    for (const QString& f : {QStringLiteral("payCode"), QStringLiteral("reason"), QStringLiteral("info1"),
                             QStringLiteral("info2"), QStringLiteral("cardNo"), QStringLiteral("masterId"),
                             QStringLiteral("raccnt"), QStringLiteral("foliono"), QStringLiteral("orderno")}) {
        // The type is checked before the text so that an absent value cannot pass for an empty
        // string.
        EXPECT_TRUE(r.get(f).isString()) << f.toStdString();
        EXPECT_EQ(r.get(f).toString(), "") << f.toStdString();
    }
    for (const QString& f : {QStringLiteral("credit"), QStringLiteral("balance"), QStringLiteral("tag"),
                             QStringLiteral("cardAccntMasterId")})
        EXPECT_TRUE(r.isAbsent(f)) << f.toStdString();
}

// A scanned card sets position 1 of sign, puts the card number in foliono and joins member number
// and name as "[NO88]张三" in info2. No single account is chosen, so tag stays null.
TEST(CheckOutInfo, ScannedMemberPayment)
{
    auto r = PosCheckOutInfoDto::scannedMemberPayment(QStringLiteral("VIP"), QStringLiteral("85.00"),
                                                     QStringLiteral("6221"), QStringLiteral("C7"),
                                                     QStringLiteral("NO88"), QStringLiteral("张三"));
    EXPECT_EQ(r->payCode(), "VIP");
    EXPECT_EQ(r->credit(), "85.00");
    EXPECT_EQ(r->foliono(), "6221");
    EXPECT_EQ(r->sign(), "10000000000000000000");
    EXPECT_EQ(r->cardNo(), "C7");
    EXPECT_EQ(r->info2(), "[NO88]张三");
    EXPECT_EQ(r->reason(), "");
    EXPECT_TRUE(r->tag().isNull());
}

// One record is made for each account that has an amount, both under the same pay code.
TEST(CheckOutInfo, TwoAccountPayment)
{
    PosCheckOutInfoDto::MemberCard card;
    // Without an id the card's number has to stand in for it in cardNo, which the first half
    // checks. The balance is not set either and comes out as "0".
    card.id = QStringLiteral("");
    card.number = QStringLiteral("NO88");
    card.name = QStringLiteral("张三");
    PosCheckOutInfoDto::MemberAccount gift{QStringLiteral("TREAT"), QStringLiteral("0"), QStringLiteral("T1"),
                                           QStringLiteral("C7")};
    PosCheckOutInfoDto::MemberAccount main{QStringLiteral("BASE"), QStringLiteral("60"), QStringLiteral("B1"),
                                           QStringLiteral("C7")};
    auto only = PosCheckOutInfoDto::memberTwoAccountPayment(QStringLiteral("VIP"), card, gift, main,
                                                            QStringLiteral("note"));
    // The size must hold before any element is read, hence ASSERT: with EXPECT the test would go
    // on and index an empty vector.
    ASSERT_EQ(only.size(), 1u) << "an account with amount 0 posts nothing";
    EXPECT_EQ(only[0]->tag(), "BASE");
    EXPECT_EQ(only[0]->cardNo(), "NO88") << "card number when the card has no id";
    EXPECT_EQ(only[0]->balance(), "0");
    EXPECT_EQ(only[0]->sign(), "00000000000000000000");
    EXPECT_EQ(only[0]->cardAccntMasterId(), "B1");
    EXPECT_EQ(only[0]->masterId(), "C7");
    EXPECT_EQ(only[0]->info1(), "note");

    // Now both accounts have an amount, and the card has an id and a balance, so cardNo switches
    // from the number to the id. foundByPayCode sets position 1 of sign.
    gift.amount = QStringLiteral("25.5");
    card.id = QStringLiteral("ID7");
    card.balance = QStringLiteral("300");
    card.foundByPayCode = true;
    auto both = PosCheckOutInfoDto::memberTwoAccountPayment(QStringLiteral("VIP"), card, gift, main,
                                                            QStringLiteral(""));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->tag(), "TREAT") << "gift account first";
    EXPECT_EQ(both[0]->credit(), "25.5");
    EXPECT_EQ(both[1]->tag(), "BASE");
    EXPECT_EQ(both[1]->cardNo(), "ID7");
    EXPECT_EQ(both[1]->balance(), "300");
    EXPECT_EQ(both[1]->sign(), "10000000000000000000");
    // The two amounts are added before the comparison: 25.5 + 60 = 85.5, which equals 85.50 by
    // value and gives "0". Against 90 the sum falls short and gives "1".
    EXPECT_EQ(PosCheckOutInfoDto::coiForTwoAccounts(gift.amount, main.amount, QStringLiteral("85.50")), "0");
    EXPECT_EQ(PosCheckOutInfoDto::coiForTwoAccounts(gift.amount, main.amount, QStringLiteral("90")), "1");
}

// The coupon code goes in brackets before the remark in info1, and the fourth argument goes to
// info2 unchanged. foliono is left empty.
TEST(CheckOutInfo, CouponPayment)
{
    auto r = PosCheckOutInfoDto::breloxCouponPayment(QStringLiteral("BX"), QStringLiteral("50"),
                                                    QStringLiteral("CP01"), QStringLiteral("S3CR3T"),
                                                    QStringLiteral("备注"));
    EXPECT_EQ(r->credit(), "50");
    EXPECT_EQ(r->sign(), "10000000000000000000");
    EXPECT_EQ(r->foliono(), "");
    EXPECT_EQ(r->info1(), "[CP01]备注");
    EXPECT_EQ(r->info2(), "S3CR3T");
}

// An empty text means the payment may be cancelled. The status must be "I", and position 2 of sign
// must not be set; position 1, which the member payments use, does not prevent it.
TEST(PaymentLine, Cancellation)
{
    struct {
        const char *sta, *sign, *refusal;
    } cases[] = {
        {"I", "00000000000000000000", ""},
        {"I", "01000000000000000000", "该付款不允许撤销!"},
        {"I", "10000000000000000000", ""},
        {"O", "00000000000000000000", "状态不对，不能删除付款!"},
        {"X", "00000000000000000000", "状态不对，不能删除付款!"},
    };
    for (const auto& c : cases) {
        PosAccount a;
        a.setSta(QLatin1String(c.sta));
        a.setSign(QLatin1String(c.sign));
        EXPECT_EQ(a.cancelRefusal(), QString::fromUtf8(c.refusal)) << c.sta << " " << c.sign;
    }
    // orderno alone is not enough for a refund; once foliono is filled as well, the payment both
    // refunds the guest and needs a void on the terminal.
    PosAccount wallet;
    wallet.setOrderno(QStringLiteral("T1"));
    EXPECT_FALSE(wallet.refundsGuest());
    wallet.setFoliono(QStringLiteral("T2"));
    EXPECT_TRUE(wallet.refundsGuest());
    EXPECT_TRUE(wallet.needsTerminalVoid());
    EXPECT_FALSE(PosAccount().needsTerminalVoid());
    wallet.setReason(QStringLiteral("M-T"));
    EXPECT_TRUE(wallet.isTicketPayment());
}

// The credit is multiplied by 100 and rounded to a whole number: 0.015 becomes 1.5 and then 2.
// Empty credit gives "0", and the sign is kept, so −5.5 becomes −550.
TEST(PaymentLine, TerminalVoidAmountInCents)
{
    struct {
        const char *credit, *cents;
    } cases[] = {{"12.34", "1234"}, {"85", "8500"}, {"0.015", "2"}, {"", "0"}, {"-5.5", "-550"}};
    for (const auto& c : cases) {
        PosAccount a;
        a.setCredit(QLatin1String(c.credit));
        EXPECT_EQ(a.creditInCents(), QLatin1String(c.cents)) << c.credit;
    }
}

// The last argument of query limits the search to status "I". When it is false, sta stays null, so
// no status is asked for.
TEST(Deposit, QueryAndPosting)
{
    auto q = PosPay::query(QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("R100"), true);
    EXPECT_EQ(q->accnt(), "R100");
    EXPECT_EQ(q->sta(), "I");
    EXPECT_TRUE(PosPay::query(QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("R100"), false)->sta().isNull());

    PosPay p;
    p.setAccnt(QStringLiteral("R100"));
    p.setFoliono(QStringLiteral("D7"));
    p.setCredit(QStringLiteral("100"));
    p.setInfo1(QStringLiteral("订金"));
    // The argument is the figure to be paid, and it becomes the posting's pay text as given. The
    // description is built from account, foliono and the deposit's credit, joined by commas.
    auto post = p.posting(QStringLiteral("100.00"));
    EXPECT_EQ(post.pay, "100.00");
    EXPECT_EQ(post.reason, "CDJ");
    EXPECT_EQ(post.reasonDesc, "R100,D7,100") << "the deposit's own text, not the two-decimal form";
    EXPECT_EQ(post.cardno, "");
    EXPECT_EQ(post.remark, "定金单号:D7 备注:订金");
    EXPECT_EQ(post.balance, "");
    EXPECT_EQ(post.coi, "0");
    // The deposit of 100 does not cover 150, so coi changes to "1". Against 100.00 it was "0", as
    // the two are equal by value.
    EXPECT_EQ(p.posting(QStringLiteral("150")).coi, "1");
}

} // namespace
