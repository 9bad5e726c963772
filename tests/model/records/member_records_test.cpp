// The member-card, member and card-account records: their start values,
// computed balances and status text, the extra-setting lookup, the rounded
// amounts of an account line, and the wire form by alias.
#include "dto/card/CardInfoDto.h"
#include "dto/card/MemberWithCardDto.h"
#include "dto/member/CardAccountMasterDto.h"
#include "dto/member/MemberInfoDto.h"
#include "entity/ModelAliases.h"
#include "entity/card/CardAccountMaster.h"
#include "entity/card/CardBase.h"
#include "entity/card/CardLevelExtra.h"
#include "entity/card/CardPromotion.h"
#include "entity/card/CardType.h"
#include "entity/member/Account.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace model;

namespace {

class MemberRecords : public ::testing::Test {
protected:
    // This runs before each test, so registerModelAliases() has to tolerate being called
    // repeatedly in one process. The round trip in the last test needs the aliases to turn bytes
    // back into these classes.
    void SetUp() override { registerModelAliases(); }
};

TEST_F(MemberRecords, ANewCardStartsInitialWithNothingToSpend)
{
    CardBase card;
    EXPECT_EQ(card.sta(), "R");
    EXPECT_EQ(card.staDescript(), "初始");
    EXPECT_EQ(card.BalanceUsable().toString(), "0");
    EXPECT_EQ(card.balanceReceipt().toString(), "0");
    EXPECT_EQ(card.pay(), "0");
    EXPECT_EQ(card.cardNo(), "");
    EXPECT_TRUE(card.dateBegin().isValid());
    EXPECT_EQ(card.dateBegin(), card.dateEnd());
    // The begin and end dates are filled in on creation, but the date of the last status change
    // stays invalid until it is set.
    EXPECT_FALSE(card.staTransDate().isValid());
    EXPECT_EQ(card.hotelGroupId(), "0");
    CardType type;
    EXPECT_EQ(type.pointValidDays(), "10958");
    EXPECT_EQ(type.activeWay(), "AUTO");
    CardPromotion promotion;
    // The list exists from the start and is merely empty, so callers can ask for its length
    // without a null check. ASSERT protects the next line if that ever changes.
    ASSERT_TRUE(promotion.lstPromotionParameter());
    EXPECT_EQ(promotion.lstPromotionParameter()->length(), 0u);
}

TEST_F(MemberRecords, TheCardStatusLetterInWords)
{
    // The letters are case-sensitive: "Y" has a text and "y" has none. An unknown letter gives an
    // empty text and is not shown itself.
    const std::pair<const char*, const char*> cases[] = {{"I", "有效"}, {"Y", "在用"}, {"U", "预发"}, {"R", "初始"},
                                                         {"L", "挂失"}, {"O", "停用"}, {"S", "休眠"}, {"y", ""},
                                                         {"X", ""}};
    CardBase card;
    for (const auto& [sta, text] : cases) {
        card.setSta(sta);
        EXPECT_EQ(card.staDescript(), QString::fromUtf8(text)) << sta;
    }
    // A null status must behave like an unknown letter.
    card.setSta(QString());
    EXPECT_EQ(card.staDescript(), "");
}

TEST_F(MemberRecords, BalancesAreExactAndNoNumberMakesThemNaN)
{
    CardBase card;
    card.setPay("100.10");
    card.setCharge("30.05");
    card.setCredit("10");
    card.setFreeze("5");
    card.setRealPay("80");
    // An empty amount counts as zero, so the receipt balance stays at 80.
    card.setReceipt("");
    // 100.10 - 30.05 + 10 - 5 = 75.05, with pay and credit added and charge and freeze taken off.
    EXPECT_EQ(card.BalanceUsable().toString(), "75.05");
    EXPECT_EQ(card.balanceReceipt().toString(), "80");
    // Text that is no number is not read as zero. It turns the balance into NaN, so a damaged
    // amount cannot pass for an empty account.
    card.setPay("abc");
    EXPECT_TRUE(card.BalanceUsable().isNaN());

    CardAccountMaster account;
    account.setPay("100.005");
    account.setCharge("0");
    account.setCredit("1");
    account.setChargeLimit("2");
    account.setFreeze("0.5");
    // The half cent in 100.005 is rounded up.
    EXPECT_EQ(account.Balance().toFixed(2), "100.01");
    // The account also counts its charge limit: 100.005 + 1 + 2 - 0.5 is 102.505, which comes back
    // as 102.51.
    EXPECT_EQ(account.BalanceUsable().toString(), "102.51");
    account.setTimesPay(3);
    account.setTimesCharge(5);
    // 3 - 5 = -2: more uses than were paid for show as a negative number and are not cut off at
    // zero.
    EXPECT_EQ(account.BalanceTimes(), -2);
    account.setPay("x");
    EXPECT_TRUE(account.Balance().isNaN());
}

TEST_F(MemberRecords, TheExtraSettingOfTheWantedFlagWinsElseTheLastOfTheItem)
{
    // The helper takes the item name, the "T" or "F" flag that the lookup's last argument selects
    // by, and the value.
    auto row = [](const char* item, const char* self, const char* value) {
        auto r = std::make_shared<CardLevelExtra>();
        r->setExtraItem(item);
        r->setIsSelf(self);
        r->setExtraItemValue(value);
        return r;
    };
    // The names differ in case on purpose, as the lookup ignores it.
    const auto both = listOf<CardLevelExtra>({row("disc", "F", "1"), row("DISC", "T", "2")});
    EXPECT_EQ(CardInfoDto::getExtraValue(both, "disc", true), "2");
    // The "F" row is found although the "T" row comes later, so the flag decides before the
    // position does.
    EXPECT_EQ(CardInfoDto::getExtraValue(both, "disc", false), "1");
    const auto first = listOf<CardLevelExtra>({row("disc", "F", "1")});
    // No row carries the wanted flag, so the value of the same item under the other flag is used.
    EXPECT_EQ(CardInfoDto::getExtraValue(first, "disc", true), "1");
    // An unknown item and a missing list both give a null string, which a caller can tell from a
    // setting that is present but empty.
    EXPECT_TRUE(CardInfoDto::getExtraValue(both, "rate", true).isNull());
    EXPECT_TRUE(CardInfoDto::getExtraValue(nullptr, "disc", true).isNull());
}

TEST_F(MemberRecords, AccountAmountsAreKeptToTheCent)
{
    Account line;
    EXPECT_EQ(line.accnt(), 0.0);
    EXPECT_EQ(line.number(), 0);
    EXPECT_EQ(line.charge(), 0.0);
    // These fields start as NaN, not as the zero of accnt and charge, so "never set" differs from
    // 0. NaN is unequal to itself, hence std::isnan() and not EXPECT_EQ.
    for (double v : {line.subaccnt(), line.inumber(), line.transAccnt(), line.cardId(), line.closeId(), line.pkgNumber()})
        EXPECT_TRUE(std::isnan(v));
    // The setters round to two decimals on the way in, so the getter never sees the longer value;
    // 7.999 is stored as 8.
    line.setCharge(3.14159);
    EXPECT_EQ(line.charge(), 3.14);
    line.setQuantity(7.999);
    EXPECT_EQ(line.quantity(), 8.0);
    // Setting a field by name goes through the same rounding as the typed setter: 12.345678
    // becomes 12.35.
    line.set("pay", rt::Value(12.345678));
    EXPECT_EQ(line.pay(), 12.35);
    // Rounding must let NaN through and not turn it into some amount.
    line.setBalance(std::nan(""));
    EXPECT_TRUE(std::isnan(line.balance()));
}

TEST_F(MemberRecords, ANewMemberBundleHoldsSixEmptyRecordsOfItsOwn)
{
    // Two bundles are built so that their parts can be compared at the end.
    MemberInfoDto a, b;
    ASSERT_TRUE(a.memberBase() && a.memberLinkBase() && a.memberPrefer() && a.memberType() && a.memberWeb() &&
                a.memberLinkReferrer() && a.memberLinkAddrs());
    EXPECT_EQ(a.memberBase()->sex(), "1");
    EXPECT_EQ(a.memberBase()->language(), "C");
    EXPECT_EQ(a.memberBase()->nation(), "CN");
    EXPECT_EQ(a.memberBase()->isSave(), "F");
    EXPECT_TRUE(a.memberBase()->innerId().isNull());
    EXPECT_EQ(a.memberType()->sta(), "I");
    EXPECT_EQ(a.memberLinkAddrs()->length(), 0u);
    // These are pointer comparisons: each bundle must create its own records, or editing one
    // member would change another.
    EXPECT_NE(a.memberBase(), b.memberBase());
    EXPECT_NE(a.memberType(), b.memberType());
}

TEST_F(MemberRecords, RecordsTravelUnderTheirAliases)
{
    auto card = std::make_shared<CardBase>();
    card->setCardNo("VC2301");
    auto info = std::make_shared<CardInfoDto>();
    info->setCardBase(card);
    auto bundle = std::make_shared<MemberWithCardDto>();
    bundle->setCardInfoDto(info);
    bundle->setMemberInfoDto(std::make_shared<MemberInfoDto>());
    // The whole tree is encoded and read back into new objects. Each nested record needs its alias
    // too, or its typed getter would have nothing of the right class to return.
    const rt::Value back = rt::amf3Decode(rt::amf3Encode(rt::Value(bundle)));
    auto got = back.as<MemberWithCardDto>();
    // as() yields null when the decoded object is of another class, so this has to hold before the
    // fields are read.
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->cardInfoDto() && got->cardInfoDto()->cardBase());
    EXPECT_EQ(got->cardInfoDto()->cardBase()->cardNo(), "VC2301");
    EXPECT_EQ(got->memberInfoDto()->memberBase()->nation(), "CN");

    auto row = std::make_shared<CardAccountMasterDto>();
    row->setTag("TREAT");
    row->setBalance("100.00");
    auto r = rt::amf3Decode(rt::amf3Encode(rt::Value(row))).as<CardAccountMasterDto>();
    ASSERT_TRUE(r);
    // className() is the name that identifies the record on the wire, so it must match the other
    // side letter by letter.
    EXPECT_EQ(r->className(), "com.zarvelle.member.dto.CardAccountMasterDto");
    EXPECT_EQ(r->balance(), "100.00");
}

} // namespace
