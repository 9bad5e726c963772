// Bill bundle: tables, checkout slots, even and manual split.

#include "dto/PosMasterDto.h"
#include "entity/BillLine.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// Builds a line from text figures, as the setters take them. The defaults make an ordinary line:
// no position set in flag1, and an inumber of "0", which bill::isComponent reads as not a
// component.
std::shared_ptr<PosDetail> detail(const char* number, const char* price, const char* amount,
                                  const char* flag1 = "0000000000", const char* inumber = "0")
{
    auto l = std::make_shared<PosDetail>();
    l->setNumber(QLatin1String(number));
    l->setPrice(QLatin1String(price));
    l->setAmount(QLatin1String(amount));
    l->setFlag1(QLatin1String(flag1));
    l->setInumber(QLatin1String(inumber));
    return l;
}

// Only the non-empty pieces between commas count, so a doubled or trailing comma adds no table:
// "A1,,A2" and "A1,A2," both give 2. A null string and an empty one both give 0.
TEST(BillBundle, TableCount)
{
    struct {
        QString tablenos;
        int count;
    } cases[] = {{QString(), 0}, {QStringLiteral(""), 0}, {QStringLiteral("A1"), 1},
                 {QStringLiteral("A1,,A2"), 2}, {QStringLiteral("A1,A2,"), 2}};
    for (const auto& c : cases) {
        PosMasterDto dto;
        dto.setTablenos(c.tablenos);
        EXPECT_EQ(dto.tableCount(), c.count) << c.tablenos.toStdString();
    }
}

// A single account in the list is not a link; it takes a second one, as in "P1,P2". accountList
// keeps the order of the text.
TEST(BillBundle, LinkedAccounts)
{
    PosMasterDto dto;
    dto.setAccnts(QStringLiteral("P1"));
    EXPECT_FALSE(dto.coversLinkedBills());
    dto.setAccnts(QStringLiteral("P1,P2"));
    EXPECT_TRUE(dto.coversLinkedBills());
    EXPECT_EQ(dto.accountList(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
}

TEST(BillBundle, CheckoutSlots)
{
    // With no payments loaded, all four slots are filled with the placeholder text and a credit of
    // "0", so a caller can read four entries without a size check.
    PosMasterDto empty;
    auto slots4 = empty.checkoutSlots();
    ASSERT_EQ(slots4.size(), 4u);
    for (const auto& s : slots4) {
        EXPECT_EQ(s.descript, "付款方式");
        EXPECT_EQ(s.credit, "0");
    }
    // Six payments with credits 10 to 60 go in, two more than there are slots. The first four are
    // shown in list order, so index 3 holds the fourth payment with 40.
    std::vector<std::shared_ptr<PosAccount>> pays;
    for (int i = 1; i <= 6; ++i) {
        auto a = std::make_shared<PosAccount>();
        a->setDescript(QStringLiteral("现金%1").arg(i));
        a->setCredit(QString::number(i * 10));
        pays.push_back(a);
    }
    PosMasterDto dto;
    dto.setList3(listOf(pays));
    const auto shown = dto.checkoutSlots();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].descript, "现金1");
    EXPECT_EQ(shown[3].descript, "现金4");
    EXPECT_EQ(shown[3].credit, "40");
    // list3 feeds the payments alone. With list1 never set, placedLines gives an empty list.
    EXPECT_TRUE(dto.placedLines().empty());
}

// Parts after the first get the figure divided by the number of parts and rounded to two decimals;
// the first gets what is left. For 10.00 over three that is 3.33 twice and 10.00 − 6.66 = 3.34, so
// the parts add up exactly.
TEST(BillSplit, EvenSplitIntoThreeTakesRemainderInFirstPart)
{
    PosMasterDto dto;
    auto header = std::make_shared<PosMaster>();
    header->setAccnt(QStringLiteral("P9"));
    header->setTableno(QStringLiteral("A8"));
    header->setGsts(QStringLiteral("6"));
    dto.setPosMaster(header);
    auto plain = detail("1", "10", "10.00");
    // Position 1 of flag1 is set, with a rate of 0.10 in amount5: 0.10 of 10.00 is the 1.00 in
    // dsc.
    auto discounted = detail("2", "5", "10.00", "1000000000");
    discounted->setAmount5(QStringLiteral("0.10"));
    discounted->setDsc(QStringLiteral("1.00"));
    // Position 6 of flag1 is set, with a rate of 0.10 in srv0: 0.10 of 20.00 is the 2.00 in srv.
    auto service = detail("1", "20", "20.00", "0000010000");
    service->setSrv0(QStringLiteral("0.10"));
    service->setSrv(QStringLiteral("2.00"));
    // a part payment of 10.00
    auto paid = std::make_shared<PosAccount>();
    paid->setCredit(QStringLiteral("10.00"));
    dto.setList3(listOf<PosAccount>({paid}));
    header->setCredit(QStringLiteral("10.00"));
    // An inumber other than "0" makes this a component. Its amount is then set to 7, with no
    // decimals, so that an unscaled copy can be told from a computed figure.
    auto component = detail("1", "0", "0.00", "0000000001", "4");
    component->setAmount(QStringLiteral("7"));
    dto.setList1(listOf<PosDetail>({plain, discounted, service, component}));
    dto.setList2(listOf<PosOrder>({std::make_shared<PosOrder>()}));

    const auto parts = dto.splitEvenly(3);
    ASSERT_EQ(parts.size(), 3u);
    const char* quantities[] = {"0.34", "0.33", "0.33"};
    const char* amounts[] = {"3.34", "3.33", "3.33"};
    for (int p = 0; p < 3; ++p) {
        const auto& part = parts[size_t(p)];
        // Each part is given one guest; the header's 6 is not shared out as 2 each.
        EXPECT_EQ(part->posMaster()->gsts(), "1");
        EXPECT_EQ(part->posMaster()->tableno(), QStringLiteral("A8-%1").arg(p + 1));
        EXPECT_EQ(part->posMaster()->type2(), "FD");
        EXPECT_EQ(part->posMaster()->accnt(), "P9");
        EXPECT_EQ(part->unplacedLines().size(), 1u) << "a full copy";
        const auto lines = part->placedLines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0]->number(), QLatin1String(quantities[p]));
        EXPECT_EQ(lines[0]->amount(), QLatin1String(amounts[p]));
        // 2 × 5 = 10 over three parts; the discount and the service charge
        // in shares too, the first part taking the remainder
        EXPECT_EQ(lines[1]->number(), p == 0 ? "0.66" : "0.67");
        // The amount is split from the line's own amount, not rebuilt from the rounded quantity:
        // 0.67 × 5 would give 3.35 here, not 3.33.
        EXPECT_EQ(lines[1]->amount(), QLatin1String(amounts[p]));
        EXPECT_EQ(lines[1]->dsc(), p == 0 ? "0.34" : "0.33");
        // Here the first part takes less than the others: 20.00 / 3 rounds up to 6.67, which
        // leaves 20.00 − 13.34 = 6.66.
        EXPECT_EQ(lines[2]->amount(), p == 0 ? "6.66" : "6.67");
        EXPECT_EQ(lines[2]->srv(), p == 0 ? "0.66" : "0.67");
        // the payment stays with the first part alone
        EXPECT_EQ(part->paymentLines().size(), p == 0 ? 1u : 0u);
        EXPECT_EQ(part->posMaster()->credit(), p == 0 ? "10.00" : "0.00");
        // component amounts are not scaled; the first part takes the
        // difference so that the three parts add up to the line's 7
        EXPECT_EQ(lines[3]->amount(), p == 0 ? "-7.00" : "7") << "component";
        EXPECT_EQ(lines[3]->number(), quantities[p]);
    }
    // The loaded bundle is left as it was.
    EXPECT_EQ(header->tableno(), "A8");
    // The bundle holds the same header and line objects as this test, so writing a part's table,
    // guests or amounts into them would show up here. The split must work on copies.
    EXPECT_EQ(header->gsts(), "6");
    EXPECT_EQ(plain->amount(), "10.00");
    // Zero parts gives an empty result.
    EXPECT_TRUE(dto.splitEvenly(0).empty());
    // one part: the whole bill under its first part's table
    const auto one = dto.splitEvenly(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->posMaster()->tableno(), "A8-1");
    // With one part the remainder is the whole line, but the figure is still written with two
    // decimals: "2" comes back as "2.00".
    EXPECT_EQ(one[0]->placedLines()[1]->number(), "2.00");
    EXPECT_EQ(one[0]->placedLines()[1]->amount(), "10.00");
}

// A manual part takes a copy of the header with its table numbered by the part, one guest and
// type2 "FD", plus the lines handed in. The bundle's totals and unplaced lines stay behind: amount
// is null although the bundle has 100.
TEST(BillSplit, ManualPartCarriesHeaderAndLinesOnly)
{
    PosMasterDto dto;
    auto header = std::make_shared<PosMaster>();
    header->setTableno(QStringLiteral("B2"));
    header->setGsts(QStringLiteral("4"));
    dto.setPosMaster(header);
    dto.setAmount(QStringLiteral("100"));
    auto l = detail("1", "10", "10");
    auto part = dto.manualSplitPart(2, {l});
    EXPECT_EQ(part->posMaster()->tableno(), "B2-2");
    EXPECT_EQ(part->posMaster()->gsts(), "1");
    EXPECT_EQ(part->posMaster()->type2(), "FD");
    EXPECT_EQ(part->placedLines().size(), 1u);
    EXPECT_TRUE(part->amount().isNull());
    EXPECT_EQ(part->list2(), nullptr);
    EXPECT_EQ(header->tableno(), "B2");
    // One part is not a split, so sending needs at least two. Passing the same part twice is
    // accepted, which shows that the parts are not compared with each other.
    EXPECT_FALSE(PosMasterDto::maySendSplit({part}));
    EXPECT_TRUE(PosMasterDto::maySendSplit({part, part}));
    EXPECT_EQ(PosMasterDto::splitAnswerText(QStringLiteral("1")), "1\n同时注意分单后人数");
}

} // namespace
