// Bill line rules: flags, badges, checkout block, order, sums, staged lines.

#include "entity/BillLine.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The test is on the text, not the number: only null, empty and exactly "0" mean an ordinary line,
// so "00" already counts as a component.
TEST(BillLine, ComponentByInumber)
{
    EXPECT_FALSE(bill::isComponent(QString()));
    EXPECT_FALSE(bill::isComponent(QStringLiteral("")));
    EXPECT_FALSE(bill::isComponent(QStringLiteral("0")));
    EXPECT_TRUE(bill::isComponent(QStringLiteral("3")));
    EXPECT_TRUE(bill::isComponent(QStringLiteral("00")));
}

// Positions count from 1, so position 7 is index 6. Setting it in "1000010000" gives "1000011000",
// and clearing it restores the original. Shorter strings are filled with "0" to ten positions
// before the write.
TEST(BillLine, NoTicketFlagTouchesPositionSevenOnly)
{
    const QString before = QStringLiteral("1000010000");
    const QString on = bill::withNoTicket(before, true);
    EXPECT_EQ(on, "1000011000");
    EXPECT_TRUE(bill::noTicket(on));
    EXPECT_EQ(bill::withNoTicket(on, false), before);
    EXPECT_EQ(bill::withNoTicket(QString(), true), "0000001000");
    EXPECT_EQ(bill::withNoTicket(QStringLiteral("10"), true), "1000001000");
}

// Several flags can be set at once but one badge is shown, so the order of the checks matters.
// Position 5 of flag1 wins over position 1, which wins over position 6, and the timed mark in
// position 5 of flag comes last. For position 6, srv0 picks the text: zero or empty gives 免服, a
// rate such as 0.10 gives 加服.
TEST(BillLine, Badges)
{
    struct {
        const char *flag, *flag1, *srv0, *badge;
    } cases[] = {
        {"0000000000", "1000100000", "0", "赠"},
        {"0000000000", "1000010000", "0.10", "折"},
        {"0000000000", "0000010000", "0.00", "免服"},
        {"0000000000", "0000010000", "", "免服"},
        {"0000000000", "0000010000", "0.10", "加服"},
        {"0000100000", "0000010000", "0.10", "加服"},
        {"0000100000", "0000000000", "", "计"},
        {"0000000000", "0000000000", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bill::badge(QLatin1String(c.flag), QLatin1String(c.flag1), QLatin1String(c.srv0)),
                  QString::fromUtf8(c.badge))
            << c.flag << " " << c.flag1;
}

// Position 5 of flag marks a timed line, and position 3 of flag1 holds its timing state. Only "9"
// there means ended, so a timed line still at "0" blocks as well as one at "1". Without the timed
// mark the state is ignored.
TEST(BillLine, TimedLinesBlockCheckoutUntilEnded)
{
    struct {
        const char *flag, *flag1;
        bool blocks;
    } cases[] = {
        {"0000100000", "0010000000", true},
        {"0000100000", "0000000000", true},
        {"0000100000", "0090000000", false},
        {"0000000000", "0010000000", false},
        {"", "", false},
    };
    std::vector<std::shared_ptr<PosDetail>> placed;
    for (const auto& c : cases) {
        EXPECT_EQ(bill::blocksCheckout(QLatin1String(c.flag), QLatin1String(c.flag1)), c.blocks)
            << c.flag << " " << c.flag1;
        auto l = std::make_shared<PosDetail>();
        l->setFlag(QLatin1String(c.flag));
        l->setFlag1(QLatin1String(c.flag1));
        // Only lines that do not block are collected, so the first check on the list must be
        // false. One running line added afterwards is enough to turn it true.
        if (!c.blocks)
            placed.push_back(l);
    }
    EXPECT_FALSE(bill::anyBlocksCheckout(placed));
    auto running = std::make_shared<PosDetail>();
    running->setFlag(QStringLiteral("0000100000"));
    running->setFlag1(QStringLiteral("0010000000"));
    placed.push_back(running);
    EXPECT_TRUE(bill::anyBlocksCheckout(placed));
}

// Sets just the fields the sort looks at. The id also serves to read the resulting order back.
std::shared_ptr<PosDetail> line(const char* id, const char* tnumber, const char* inumber, const char* flag)
{
    auto l = std::make_shared<PosDetail>();
    l->setId(QLatin1String(id));
    l->setTnumber(QLatin1String(tnumber));
    l->setInumber(QLatin1String(inumber));
    l->setFlag(QLatin1String(flag));
    return l;
}

// Plain lines come first, by tnumber and then by id, both as numbers: 9 before 10, and id 3 before
// id 12. The set-menu main follows although its tnumber 2 is lower, and then its components, whose
// inumber "2" names the main's tnumber. They are ordered by their own tnumber, so 8 precedes 7.
TEST(BillLine, OrderScreenOrder)
{
    std::vector<std::shared_ptr<PosDetail>> lines = {
        line("5", "10", "0", "0000000000"),      // plain
        line("6", "2", "0", "1000000000"),       // set-menu main, tnumber 2
        line("7", "3", "2", "0000000001"),       // its component
        line("3", "9", "0", "0000000000"),       // plain, tnumber 9 < 10 numerically
        line("12", "9", "0", "0000000000"),      // same tnumber, id 12 after id 3
        line("8", "1", "2", "0000000001"),       // component with lower tnumber
    };
    bill::sortForOrderScreen(lines);
    QStringList ids;
    for (const auto& l : lines)
        ids << l->id();
    EXPECT_EQ(ids.join(','), "3,12,5,6,8,7");
}

// A placed line adds its total with service charge and discount, an unplaced one its bare amount:
// 21.00 + 6 = 27.00. The 9 in the unplaced srv must not appear in the sum. Quantities of both
// kinds add up: 2 + 0.5 = 2.50.
TEST(BillLine, SumsAndTotals)
{
    auto placed = std::make_shared<PosDetail>();
    placed->setNumber(QStringLiteral("2"));
    placed->setAmount(QStringLiteral("20.005"));
    placed->setSrv(QStringLiteral("2.004"));
    placed->setDsc(QStringLiteral("1.005"));
    EXPECT_EQ(placed->lineTotal(), "21.00") << "20.01 + 2.00 − 1.01";
    auto unplaced = std::make_shared<PosOrder>();
    unplaced->setNumber(QStringLiteral("0.5"));
    unplaced->setAmount(QStringLiteral("6"));
    unplaced->setSrv(QStringLiteral("9"));
    const auto sums = bill::sumLines({placed}, {unplaced});
    EXPECT_EQ(sums.quantity, "2.50");
    EXPECT_EQ(sums.amount, "27.00") << "an unplaced line counts its amount alone";
    // With no lines at all the sums are "0.00" texts, not empty strings.
    const auto none = bill::sumLines({}, {});
    EXPECT_EQ(none.quantity, "0.00");
    EXPECT_EQ(none.amount, "0.00");

    placed->setTax(QStringLiteral("1.2"));
    placed->setTax0(QStringLiteral("0.3"));
    // The tax shown is the sum of tax and tax0: 1.2 + 0.3.
    EXPECT_EQ(placed->taxShown(), "1.50");
}

// The rate given is the part to pay; the line stores its complement in amount5 and the money in
// dsc. For 88 at 0.85 that is 88 × 0.15 = 13.20, and for 33.33 at 0.9 it is 3.333, rounded to
// 3.33.
TEST(BillLine, LineDiscountRate)
{
    PosDetail l;
    l.setAmount(QStringLiteral("88"));
    EXPECT_TRUE(l.applyDiscountRate(QStringLiteral("0.85")));
    EXPECT_EQ(l.amount5(), "0.15");
    EXPECT_EQ(l.dsc(), "13.20");
    l.setAmount(QStringLiteral("33.33"));
    EXPECT_TRUE(l.applyDiscountRate(QStringLiteral("0.9")));
    EXPECT_EQ(l.dsc(), "3.33");
    EXPECT_FALSE(l.applyDiscountRate(QStringLiteral("1.5")));
    // The refused rate of 1.5 leaves the 0.10 from the previous call in place.
    EXPECT_EQ(l.amount5(), "0.10");
}

// A staged line starts with quantity 1, so its amount equals the price. The work station goes to
// pcid, the user to empid, and flag1 starts as ten zeros.
TEST(BillLine, StagedLine)
{
    PosOrder::StagedItem item;
    item.hotelGroupId = QStringLiteral("2");
    item.hotelId = QStringLiteral("9");
    item.workStationId = QStringLiteral("WS1");
    item.userCode = QStringLiteral("U1");
    item.pluCode = QStringLiteral("D001");
    item.descript = QStringLiteral("宫保鸡丁");
    item.price = QStringLiteral("28.50");
    item.unit = QStringLiteral("份");
    item.flag = QStringLiteral("0000000000000000");
    auto o = PosOrder::staged(item);
    EXPECT_EQ(o->amount(), "28.50");
    EXPECT_EQ(o->number(), "1");
    EXPECT_EQ(o->accnt(), "");
    // A null QString also compares equal to "", so this check is what tells a set but empty
    // account from an absent one.
    EXPECT_FALSE(o->accnt().isNull());
    EXPECT_EQ(o->orderno(), "0");
    EXPECT_EQ(o->type(), "1");
    EXPECT_EQ(o->sta(), "I");
    EXPECT_EQ(o->flag1(), "0000000000");
    EXPECT_EQ(o->pcid(), "WS1");
    EXPECT_EQ(o->empid(), "U1");
    EXPECT_EQ(o->pluCode(), "D001");
    EXPECT_FALSE(o->cook().isNull());
    EXPECT_TRUE(o->logdate().isValid());

    // The arguments are quantity, price and name. The amount is computed again as 3 × 12.5 = 37.5,
    // and the name goes into both language fields.
    o->editStaged(QStringLiteral("3"), QStringLiteral("12.5"), QStringLiteral("例汤"));
    // Compared as a decimal, so the number of decimals in the text does not matter here.
    EXPECT_EQ(bill::dec(o->amount()), rt::Decimal::parse(QStringLiteral("37.5")));
    EXPECT_EQ(o->descript(), "例汤");
    EXPECT_EQ(o->descriptEn(), "例汤");
    o->editStaged(QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("x"));
    EXPECT_EQ(o->amount(), "0.02") << "exact, never through double";
}

} // namespace
