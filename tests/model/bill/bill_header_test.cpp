// Bill header rules: status letters, rates, extra flags, amount due, split refusal.

#include "dto/PosMasterDto.h"
#include "entity/BillRules.h"
#include "entity/PosMaster.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The due figure is amount + srv − dsc − credit, written with two decimals: 100 + 10 − 5 − 20 =
// 85.00. Empty figures count as 0, half a cent rounds up (10.005 gives 10.01), and a bill paid
// beyond its total goes negative: 50 − 80 = −30.00.
TEST(BillAmountDue, FromTheFourFigures)
{
    struct {
        const char *amount, *srv, *dsc, *credit, *due;
    } cases[] = {
        {"100", "10", "5", "20", "85.00"},
        {"", "", "", "", "0.00"},
        {"10.005", "0", "0", "0", "10.01"},
        {"99.99", "0.015", "0", "0", "100.01"},
        {"50", "0", "0", "80", "-30.00"},
        {"12345678901234.56", "0.01", "0", "0", "12345678901234.57"},
    };
    for (const auto& c : cases) {
        PosMasterDto dto;
        dto.setAmount(QString::fromLatin1(c.amount));
        dto.setSrvamount(QString::fromLatin1(c.srv));
        dto.setDscamount(QString::fromLatin1(c.dsc));
        dto.setCredit(QString::fromLatin1(c.credit));
        EXPECT_EQ(dto.amountDue(), QLatin1String(c.due)) << c.amount;
        // The bundle and the header each have their own figures and their own amountDue. The same
        // table runs through both so that the two cannot drift apart.
        PosMaster pm;
        pm.setAmount(QString::fromLatin1(c.amount));
        pm.setSrvamount(QString::fromLatin1(c.srv));
        pm.setDscamount(QString::fromLatin1(c.dsc));
        pm.setCredit(QString::fromLatin1(c.credit));
        EXPECT_EQ(pm.amountDue(), QLatin1String(c.due)) << c.amount;
    }
    EXPECT_EQ(PosMasterDto().amountDue(), "0.00") << "absent figures count 0";
    // The two amounts are compared by value, not as text: "85.00" and "85" match and give "0",
    // while 80 against 85.00 gives "1".
    EXPECT_EQ(bill::coiFor(QStringLiteral("85.00"), QStringLiteral("85")), "0");
    EXPECT_EQ(bill::coiFor(QStringLiteral("80"), QStringLiteral("85.00")), "1");
}

// Each row is one status letter with everything it permits. "X" permits nothing, and "O" alone
// counts as settled. "C" still allows rates and line operations but takes no new dishes, and it is
// the one letter here that can be registered again.
TEST(BillStatus, WhatEachLetterAllows)
{
    struct {
        const char* sta;
        bool newDishes, rates, hang, reRegister, recover, settled;
    } cases[] = {
        {"I", true, true, true, false, false, false},
        {"C", false, true, true, true, false, false},
        {"S", true, true, false, false, true, false},
        {"O", false, false, false, false, false, true},
        {"X", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        PosMaster pm;
        pm.setSta(QString::fromLatin1(c.sta));
        EXPECT_EQ(pm.acceptsNewDishes(), c.newDishes) << c.sta;
        EXPECT_EQ(pm.ratesEditable(), c.rates) << c.sta;
        // Line operations follow the same column as the rates, so a letter that opens one opens
        // the other.
        EXPECT_EQ(pm.allowsLineOperations(), c.rates) << c.sta;
        EXPECT_EQ(pm.canHang(), c.hang) << c.sta;
        EXPECT_EQ(pm.canReRegister(), c.reRegister) << c.sta;
        EXPECT_EQ(pm.canRecover(), c.recover) << c.sta;
        EXPECT_EQ(pm.isSettled(), c.settled) << c.sta;
    }
    EXPECT_EQ(PosMaster::reRegisterRefusal(), "该单不是撤销状态，不能重登!");
    EXPECT_EQ(PosMaster::recoverRefusal(), "该单不是S状态，不能追回!");
    EXPECT_EQ(PosMaster::newDishRefusal(), "非有效状态，不能入账！");
}

// dsc stores the part taken off while the payable rate is its complement: a rate of 0.85 is stored
// as 0.15 and read back as 1 − 0.15 = 0.85. With dsc null or empty the full price is payable.
TEST(BillHeader, DiscountRate)
{
    PosMaster pm;
    EXPECT_EQ(pm.payableRate(), "1.00") << "absent dsc";
    pm.setDsc(QStringLiteral(""));
    EXPECT_EQ(pm.payableRate(), "1.00");
    EXPECT_TRUE(pm.setPayableRate(QStringLiteral("0.85")));
    EXPECT_EQ(pm.dsc(), "0.15");
    EXPECT_EQ(pm.payableRate(), "0.85");
    EXPECT_TRUE(pm.setPayableRate(QStringLiteral("0.875")));
    EXPECT_EQ(pm.dsc(), "0.13") << "1 − 0.875 = 0.125, half away from zero";
    // A rate of exactly 1 is within range and clears the discount to "0.00".
    EXPECT_TRUE(pm.setPayableRate(QStringLiteral("1")));
    EXPECT_EQ(pm.dsc(), "0.00");
    // Above 1 the discount would be negative, so the setter returns false, as it does for text
    // that is no number. The caller must look at the result, because dsc keeps its earlier value.
    EXPECT_FALSE(pm.setPayableRate(QStringLiteral("1.2")));
    EXPECT_FALSE(pm.setPayableRate(QStringLiteral("abc")));
    EXPECT_EQ(pm.dsc(), "0.00") << "a refused rate changes nothing";
    EXPECT_EQ(PosMaster::invalidRateMessage(), "折扣输入不合法!");
}

// The choice lives in position 1 of extra, and the other positions must survive a change:
// "0101010101" becomes "1101010101" and back. An empty string is filled to ten positions first,
// even when the choice is off.
TEST(BillHeader, ChefArrangementInExtra)
{
    struct {
        const char* before;
        bool arranges;
        const char* after;
    } cases[] = {
        {"", true, "1000000000"},
        {"", false, "0000000000"},
        {"0101010101", true, "1101010101"},
        {"1101010101", false, "0101010101"},
    };
    for (const auto& c : cases) {
        PosMaster pm;
        pm.setExtra(QString::fromLatin1(c.before));
        pm.setChefArranges(c.arranges);
        EXPECT_EQ(pm.extra(), QLatin1String(c.after)) << c.before;
        EXPECT_EQ(pm.chefArranges(), c.arranges);
    }
    // extra is null here, not empty, and is filled to ten positions in the same way.
    PosMaster absent;
    absent.setChefArranges(true);
    EXPECT_EQ(absent.extra(), "1000000000");
}

// The count shown is gsts plus children, so 4 and 2 give 6, and a null children field counts as 0.
// The comma at the end of the waiter text yields no empty code.
TEST(BillHeader, GuestsAndWaiters)
{
    PosMaster pm;
    pm.setGsts(QStringLiteral("4"));
    EXPECT_EQ(pm.guestCountShown(), "4") << "absent children add nothing";
    pm.setChildren(QStringLiteral("2"));
    EXPECT_EQ(pm.guestCountShown(), "6");
    pm.setEmpid(QStringLiteral("W01,W02,"));
    EXPECT_EQ(pm.waiterCodes(), (QStringList{QStringLiteral("W01"), QStringLiteral("W02")}));
}

// An empty text means the bill may be split, so callers test for emptiness.
TEST(BillHeader, SplitRefusals)
{
    PosMaster pm;
    EXPECT_TRUE(pm.splitRefusal().isEmpty());
    pm.setExttableno(QStringLiteral("A2,A3"));
    EXPECT_EQ(pm.splitRefusal(), "该桌号存在辅桌A2,A3,请先删除辅桌,再进行分单操作");
    // exttableno is still set at this point, so both reasons apply. The linked bill in pcrec is
    // reported first.
    pm.setPcrec(QStringLiteral("P0009"));
    EXPECT_EQ(pm.splitRefusal(), "该单存在联单,不能分单,请先撤联！");
}

// Both the right and the question depend on whether the user asking is the one in modifyUser. For
// anyone else a different right is needed, and the question names the user who checked the bill
// out.
TEST(BillHeader, RevokeCheckoutRightAndQuestion)
{
    PosMaster pm;
    pm.setModifyUser(QStringLiteral("U1"));
    EXPECT_EQ(pm.revokeRight(QStringLiteral("U1")), "pos!posCashier!checkRe");
    EXPECT_EQ(pm.revokeQuestion(QStringLiteral("U1")), "确定要撤销结账?");
    EXPECT_EQ(pm.revokeRight(QStringLiteral("U2")), "pos!posCashier!checkReOth");
    EXPECT_EQ(pm.revokeQuestion(QStringLiteral("U2")), "该主单是由U1结账的,\n确定要撤销结账?");
}

TEST(BillHeader, KeyHeaderAndOpeningAnswer)
{
    PosMaster pm;
    pm.setAccnt(QStringLiteral("P0001"));
    pm.setHotelGroupId(QStringLiteral("2"));
    pm.setHotelId(QStringLiteral("9"));
    pm.setTableno(QStringLiteral("A1"));
    pm.setPccode(QStringLiteral("010"));
    pm.setInfo(QStringLiteral("remark"));
    // The key header carries the hotel pair and the account only. In the JSON, null fields are
    // left out, while createUser and modifyUser appear as empty strings even when unset.
    auto key = pm.keyHeader();
    EXPECT_EQ(key->toJson(), R"({"hotelGroupId":"2","hotelId":"9","createUser":"","modifyUser":"","accnt":"P0001"})");
    // Passing true adds the table and the pccode. The remark stays null, so a key header never
    // carries info from the bill.
    auto withTable = pm.keyHeader(true);
    EXPECT_EQ(withTable->tableno(), "A1");
    EXPECT_EQ(withTable->pccode(), "010");
    EXPECT_TRUE(withTable->info().isNull());

    // The account is the text before the first comma, or the whole answer when there is none. An
    // answer that starts with 无效 is a refusal and gives an empty account rather than the word
    // itself.
    EXPECT_EQ(PosMaster::accntFromOpeningAnswer(QStringLiteral("P0001,A1,ok")), "P0001");
    EXPECT_EQ(PosMaster::accntFromOpeningAnswer(QStringLiteral("P0001")), "P0001");
    EXPECT_EQ(PosMaster::accntFromOpeningAnswer(QStringLiteral("无效,桌台")), "");
    EXPECT_EQ(PosMaster::accntFromOpeningAnswer(QString()), "");
}

} // namespace
