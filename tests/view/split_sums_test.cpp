// The even split and the moves by hand as a table: whatever the quantities,
// prices, number of bills, set-menu, discounted and service-charged lines,
// the bills add up to the loaded lines to the cent.

#include "view/historyview/SplitBillColumns.h"

#include "dto/PosMasterDto.h"
#include "entity/BillRules.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>

namespace {

using model::bill::dec;
using views::SplitBillColumns;

// The fields are text because the entity setters take text. The amount is given on its own and
// need not equal number times price: 0.5 at 9.99 carries 5.00, and a set-menu line priced 0 can
// carry 7.
struct Line {
    const char* number;
    const char* price;
    const char* amount;
    const char* flag1;
    const char* inumber;
};

// Builds a new bundle at each call, so a test may split it or change its lines without touching
// another case. Line ids run 1, 2, 3 in the order of the input, and sums() uses them to put the
// parts of a line together again.
std::shared_ptr<model::PosMasterDto> bundle(const std::vector<Line>& lines)
{
    auto dto = std::make_shared<model::PosMasterDto>();
    auto h = std::make_shared<model::PosMaster>();
    h->setAccnt(QStringLiteral("P1"));
    h->setTableno(QStringLiteral("A1"));
    h->setGsts(QStringLiteral("6"));
    dto->setPosMaster(h);
    auto list = rt::Array::make();
    int id = 0;
    for (const Line& l : lines) {
        auto d = std::make_shared<model::PosDetail>();
        d->setId(QString::number(++id));
        d->setNumber(QString::fromLatin1(l.number));
        d->setPrice(QString::fromLatin1(l.price));
        d->setAmount(QString::fromLatin1(l.amount));
        d->setFlag1(QString::fromLatin1(l.flag1));
        d->setInumber(QString::fromLatin1(l.inumber));
        d->setAmount5(QStringLiteral("0.12"));
        d->setSrv0(QStringLiteral("0.10"));
        // discount and service as the rates gave them on the whole line, and a tax
        d->setDsc((dec(d->amount()) * rt::Decimal::parse(QStringLiteral("0.12"))).round(2).toFixed(2));
        // Rounded to the cent like the discount, so the loaded line already holds whole cents: an
        // amount of 93.31 gives a service charge of 9.331, kept as 9.33.
        d->setSrv((dec(d->amount()) * rt::Decimal::parse(QStringLiteral("0.10"))).round(2).toFixed(2));
        // Seven cents divide evenly into 1 or 7 bills but into no other count up to 10, so the
        // remainder has to land on some bill without a cent being lost or added.
        d->setTax(QStringLiteral("0.07"));
        list->push(rt::Value(d));
    }
    dto->setList1(list);
    return dto;
}

// quantity and every money field per line id over the bills
const char* const kSummed[] = {"number", "amount", "dsc", "srv", "tax"};
// Adds up the parts of each line over the bills, which works because a part keeps the id of the
// line it came from. The values of a line stand in the order of kSummed, as in loaded(), so the
// two results can be compared directly.
std::map<QString, QStringList> sums(const std::vector<std::shared_ptr<model::PosMasterDto>>& bills)
{
    std::map<QString, std::vector<rt::Decimal>> acc;
    for (const auto& b : bills)
        for (const auto& d : b->placedLines()) {
            // The first part of a line creates its five zero sums; for later parts try_emplace
            // leaves the existing sums alone and returns them.
            auto& s = acc.try_emplace(d->id(), std::size(kSummed), rt::Decimal(0)).first->second;
            for (std::size_t f = 0; f < std::size(kSummed); ++f) s[f] += dec(d->get(QString::fromLatin1(kSummed[f])).toString());
        }
    std::map<QString, QStringList> out;
    for (const auto& [id, s] : acc)
        for (const auto& v : s) out[id] << v.toFixed(2);
    return out;
}
// The expected side of the comparison with sums(): same fields, same order, same two decimals. An
// amount loaded as "7" reads "7.00" here, so differences in spelling don't count as differences in
// money.
QStringList loaded(const model::PosDetail& d)
{
    QStringList out;
    for (const char* f : kSummed) out << dec(d.get(QString::fromLatin1(f)).toString()).toFixed(2);
    return out;
}

// Lines that strain the rounding: 0.03 spread over up to ten bills, a quantity of 0, amounts on
// lines priced 0, and 1.5 at 33.33 with 49.99 as its amount though the product is 49.995. The sums
// are held to the loaded amount, not to number times price.
const std::vector<std::vector<Line>> kBills = {
    {{"1", "10.00", "10.00", "0000000000", "0"}},
    {{"2", "5.00", "10.00", "0000000000", "0"}, {"3", "0.01", "0.03", "0000000000", "0"}},
    {{"7", "13.33", "93.31", "1000000000", "0"}, {"1", "88.88", "88.88", "0000010000", "0"}},
    {{"1", "168.00", "168.00", "0000000000", "0"}, {"1", "0", "0.00", "0000000001", "2"},
     {"2", "0", "7", "0000000001", "2"}},
    {{"0", "12.00", "0.00", "0000000000", "0"}, {"3", "0.00", "0.00", "0000100000", "0"},
     {"0.5", "9.99", "5.00", "0000000000", "0"}},
    {{"1.5", "33.33", "49.99", "1000010000", "0"}, {"11", "2.35", "25.85", "0000000000", "0"}},
};

} // namespace

// Checks just the sums over all bills, not how much each bill gets; the next test pins the shares.
TEST(SplitSums, EvenSplitsIntoOneToTenBillsAddUpToTheLoadedLines)
{
    for (std::size_t b = 0; b < kBills.size(); ++b)
        for (int n = 1; n <= 10; ++n) {
            // Built anew for each n, so no split starts from the result of the one before.
            const auto dto = bundle(kBills[b]);
            SplitBillColumns columns;
            columns.load(dto, QStringLiteral("A1"));
            columns.splitEvenly(n);
            const auto bills = columns.billsToSave();
            // A bill is expected for each part even when there are fewer cents than bills, as with
            // the 0.03 line split into ten.
            ASSERT_EQ(int(bills.size()), n);
            const auto got = sums(bills);
            for (const auto& d : dto->placedLines()) {
                const auto it = got.find(d->id());
                ASSERT_NE(it, got.end());
                EXPECT_EQ(it->second, loaded(*d)) << "bill " << b << " N " << n << " line " << d->id().toStdString();
            }
            // the loaded bundle is left as it was
            EXPECT_EQ(dto->posMaster()->tableno(), "A1");
        }
}

TEST(SplitSums, TheEdgeCasesOfTheEvenSplit)
{
    struct Case {
        Line line;
        int n;
        // Quantity, then amount, expected on the first bill; the next field holds the same pair
        // for each of the others.
        const char* first[2];
        const char* other[2];
    };
    const std::vector<Case> cases = {
        {{"1", "10.00", "10.00", "0000000000", "0"}, 3, {"0.34", "3.34"}, {"0.33", "3.33"}},
        {{"2", "5.00", "10.00", "0000000000", "0"}, 3, {"0.66", "3.34"}, {"0.67", "3.33"}},
        {{"1", "0", "7.00", "0000000001", "3"}, 3, {"0.34", "-7.00"}, {"0.33", "7.00"}},
    };
    for (const auto& c : cases) {
        SplitBillColumns columns;
        columns.load(bundle({c.line}), QStringLiteral("A1"));
        columns.splitEvenly(c.n);
        const auto bills = columns.billsToSave();
        for (int k = 0; k < c.n; ++k) {
            const auto d = bills[std::size_t(k)]->placedLines()[0];
            const auto& want = k == 0 ? c.first : c.other;
            // The quantity is compared as the exact text, while the amount is first brought to two
            // decimals.
            EXPECT_EQ(d->number(), want[0]) << k;
            EXPECT_EQ(dec(d->amount()).toFixed(2), want[1]) << k;
        }
    }
}

TEST(SplitSums, MovesByHandKeepTheLinesWhole)
{
    // quantity 5 at 8.00 with a discount and a service charge: 2 move out
    const auto dto = bundle({{"5", "8.00", "40.00", "1000010000", "0"}, {"0.5", "6.00", "3.00", "0000000000", "0"},
                             {"1.5", "4.00", "6.00", "0000000000", "0"}});
    // The shares checked below rest on these two values: moving 2 of 5 takes 4.80 × 0.4 = 1.92 and
    // 4.00 × 0.4 = 1.60.
    dto->placedLines()[0]->setDsc(QStringLiteral("4.80"));
    dto->placedLines()[0]->setSrv(QStringLiteral("4.00"));
    SplitBillColumns columns;
    columns.load(dto, QStringLiteral("A1"));
    // A quantity above 1 isn't moved by the tap itself; the answer AskQuantity tells the caller to
    // get a number and pass it to moveQuantity with the same target and index.
    EXPECT_EQ(columns.tapTarget(SplitBillColumns::kTarget1, 0), SplitBillColumns::Tap::AskQuantity);
    columns.moveQuantity(SplitBillColumns::kTarget1, 0, QStringLiteral("2"));
    const auto src = columns.lines(SplitBillColumns::kSource)->at(0);
    const auto moved = columns.lines(SplitBillColumns::kTarget1)->at(0);
    // The rest is written with two decimals, while the moved part keeps the quantity as it was
    // typed.
    EXPECT_EQ(src.get("number").toString() + " " + src.get("amount").toString(), "3.00 24.00");
    EXPECT_EQ(moved.get("number").toString() + " " + moved.get("amount").toString(), "2 16.00");
    // the part takes its share of the discount and service charge, the line keeps the rest
    EXPECT_EQ(moved.get("dsc").toString() + " " + moved.get("srv").toString(), "1.92 1.60");
    EXPECT_EQ(src.get("dsc").toString() + " " + src.get("srv").toString(), "2.88 2.40");
    // 0.5 moves whole; 1.5 asks; 1.5 of 1.5 leaves the source
    EXPECT_EQ(columns.tapTarget(SplitBillColumns::kTarget2, 1), SplitBillColumns::Tap::Moved);
    // Index 1 again, but another line: the 0.5 has left the source, so the 1.5 has moved up into
    // its place.
    EXPECT_EQ(columns.tapTarget(SplitBillColumns::kTarget2, 1), SplitBillColumns::Tap::AskQuantity);
    columns.moveQuantity(SplitBillColumns::kTarget2, 1, QStringLiteral("1.5"));
    EXPECT_EQ(columns.lines(SplitBillColumns::kSource)->length(), 1u);
    EXPECT_EQ(columns.totalNumber(SplitBillColumns::kTarget2), "2.00");
    EXPECT_EQ(columns.totalAmount(SplitBillColumns::kTarget2), "9.00");
    const auto bills = columns.billsToSave();
    // The source and the two targets in use give a bill each; targets without lines give none.
    ASSERT_EQ(bills.size(), 3u);
    // The source's bill keeps the gsts of the loaded header, while a split-off bill starts with 1.
    EXPECT_EQ(bills[0]->posMaster()->gsts(), "6");
    EXPECT_EQ(bills[1]->posMaster()->tableno(), "A1-2");
    EXPECT_EQ(bills[1]->posMaster()->gsts(), "1");
    const auto got = sums(bills);
    EXPECT_EQ(got.at("1"), (QStringList{"5.00", "40.00", "4.80", "4.00", "0.07"}));
    // everything moved to one target: the source gives no bill
    SplitBillColumns one;
    // Quantity 1 moves on the tap alone, so no moveQuantity follows.
    one.load(bundle({{"1", "8.00", "8.00", "0000000000", "0"}}), QStringLiteral("A1"));
    one.tapTarget(SplitBillColumns::kTarget1, 0);
    EXPECT_EQ(one.billsToSave().size(), 1u);
}
