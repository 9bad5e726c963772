/*
 * Checks the rules that decide which menu items are shown and how: flag characters, main items and
 * variants, category and recommended pages, search, validity dates of menu books, sold-out marks
 * and the history of open dishes. Most are plain functions that read an item and answer yes or no.
 * Two write into the records they are given: applySoldOutRows() has to run before the sold-out
 * filters can read its marks, and useOpenFoodName() raises the count of a reused entry in place.
 */
#include "entity/MenuRules.h"

#include "runtime/value/Array.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// Flag and uid are null unless given, which stands for fields that the record does not have.
std::shared_ptr<PosPluAll> item(const QString& code, const QString& flag = QString(), const QString& uid = QString())
{
    auto p = std::make_shared<PosPluAll>();
    p->setCode(code);
    p->setFlag(flag);
    p->setUidCode(uid);
    return p;
}

QDateTime day(int y, int m, int d)
{
    // Midnight is the base, so the validity tests can add seconds to reach a moment within the
    // day.
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

} // namespace

TEST(MenuFlag, PositionsAreCountedFromOneAndMissingOnesMatchNothing)
{
    // The ones stand at positions 1, 5, 10 and 14. The seventh character is 0, and it is this zero
    // that puts the item on its category page.
    const QString flag = QStringLiteral("10001000010001");
    EXPECT_TRUE(PluFlag::isSetMenuMain(flag));
    EXPECT_FALSE(PluFlag::startsAtZero(flag));
    EXPECT_FALSE(PluFlag::isOpenDish(flag));
    EXPECT_TRUE(PluFlag::isTimedDish(flag));
    EXPECT_FALSE(PluFlag::isRecommended(flag));
    EXPECT_TRUE(PluFlag::isOnCategoryPage(flag));
    EXPECT_TRUE(PluFlag::isSetMenuComponent(flag));
    EXPECT_TRUE(PluFlag::allowsSalesman(flag));
    // The text has 14 characters, so position 15 is just past the end. It gives an empty string
    // and not an out-of-range read.
    EXPECT_EQ(PluFlag::at(flag, 15), QString());

    // Shorter than seven characters, or absent: never on its category's page.
    EXPECT_FALSE(PluFlag::isOnCategoryPage(QStringLiteral("000000")));
    EXPECT_FALSE(PluFlag::isOnCategoryPage(QString()));
    // Seven characters are the shortest flag that can pass, since the zero must really be there.
    EXPECT_TRUE(PluFlag::isOnCategoryPage(QStringLiteral("0000000")));
}

TEST(MenuItems, MainItemsAndPriceVariants)
{
    // An item is a main item when its uid is absent, empty or its own code. Item 102 pointing to
    // 101 is a price variant of it.
    EXPECT_TRUE(isMainItem(*item("101")));
    EXPECT_TRUE(isMainItem(*item("101", {}, "")));
    EXPECT_TRUE(isMainItem(*item("101", {}, "101")));
    EXPECT_FALSE(isMainItem(*item("102", {}, "101")));
}

TEST(MenuItems, Pages)
{
    // The sixth character is 1, which recommends the item, and the seventh is 0, which admits it
    // to the category page.
    auto listed = item("1", "000001000", "");
    listed->setIsHalt(QStringLiteral("F"));
    listed->setSortCode(QStringLiteral("S1"));
    EXPECT_TRUE(isOnCategoryPage(*listed, QStringLiteral("S1")));
    EXPECT_FALSE(isOnCategoryPage(*listed, QStringLiteral("S2")));
    EXPECT_TRUE(isOnRecommendedPage(*listed));

    // With six characters the recommendation can still be read, but the seventh is missing, so the
    // two pages answer differently.
    auto shortFlag = item("2", "000001");
    shortFlag->setIsHalt(QStringLiteral("F"));
    shortFlag->setSortCode(QStringLiteral("S1"));
    EXPECT_FALSE(isOnCategoryPage(*shortFlag, QStringLiteral("S1")));
    EXPECT_TRUE(isOnRecommendedPage(*shortFlag));

    // The flag is the same as for the first item; only the uid "1" on code "3" makes it a variant
    // and keeps it off both pages.
    auto variant = item("3", "000001000", "1");
    variant->setIsHalt(QStringLiteral("F"));
    variant->setSortCode(QStringLiteral("S1"));
    EXPECT_FALSE(isOnCategoryPage(*variant, QStringLiteral("S1")));
    EXPECT_FALSE(isOnRecommendedPage(*variant));

    auto halted = item("4", "000001000");
    halted->setIsHalt(QStringLiteral("T"));
    halted->setSortCode(QStringLiteral("S1"));
    EXPECT_FALSE(isOnCategoryPage(*halted, QStringLiteral("S1")));

    EXPECT_TRUE(isInTieredCategoryList(QStringLiteral("1")));
    EXPECT_FALSE(isInTieredCategoryList(QStringLiteral("PAD-TY")));
    EXPECT_FALSE(isInTieredCategoryList(QString()));
}

TEST(MenuItems, SearchMatchesMnemonicCodeScanCodeAndNameIgnoringCase)
{
    auto p = item("A17");
    p->setHelpcode(QStringLiteral("GBJD"));
    p->setScanCode(QStringLiteral("6901234"));
    p->setDescript(QStringLiteral("宫保鸡丁"));
    // Each term hits a different field: "gbj" the mnemonic code, "a1" the item code A17, "0123"
    // the middle of the scan code and "鸡丁" the name. An empty term matches, so an empty search box
    // hides nothing.
    for (const char* t : {"gbj", "a1", "0123", "鸡丁", ""})
        EXPECT_TRUE(menuItemMatches(*p, QString::fromUtf8(t))) << t;
    EXPECT_FALSE(menuItemMatches(*p, QStringLiteral("xyz")));
    p->setPrice(QStringLiteral("38"));
    p->setUnit(QStringLiteral("份"));
    // The price is stored as the text "38" and gets two decimals for display.
    EXPECT_EQ(menuPriceText(*p), QStringLiteral("38.00/份"));
}

TEST(MenuBooks, ValidityOnTheBusinessDate)
{
    const QDateTime biz = day(2024, 3, 5);
    // A missing date leaves that side open. Both days are included: a book starting or expiring on
    // March 5 is valid at midnight of that day.
    struct Case {
        QDateTime from, to;
        bool kept;
    } cases[] = {
        {{}, {}, true},
        {day(2024, 3, 5), {}, true},
        {day(2024, 3, 6), {}, false},
        {{}, day(2024, 3, 5), true},  // expires on the business date itself
        {{}, day(2024, 3, 4), false},
        {day(2024, 3, 1), day(2024, 3, 31), true},
        {day(2024, 3, 6), day(2024, 3, 31), false},
    };
    for (const Case& c : cases) {
        PosPccodeNote n;
        n.setEffectiveDate(c.from);
        n.setExpiryDate(c.to);
        EXPECT_EQ(isMenuBookValidOn(n, biz), c.kept) << c.from.toString().toStdString() << " / "
                                                     << c.to.toString().toStdString();
    }
    // The last second of the expiry day still counts, the next one not.
    PosPccodeNote n;
    n.setExpiryDate(day(2024, 3, 5));
    // 86398 seconds past midnight is 23:59:58, which is accepted; 86399 is 23:59:59, which is
    // refused.
    EXPECT_TRUE(isMenuBookValidOn(n, day(2024, 3, 5).addSecs(86398)));
    EXPECT_FALSE(isMenuBookValidOn(n, day(2024, 3, 5).addSecs(86399)));
}

TEST(MenuSoldOut, RowsMarkTheItemsAndTheFiltersReadThem)
{
    auto a = item("1"), b = item("2"), c = item("3"), d = item("4");
    // Each row is a pair of item code and remaining count, and the count may arrive as a number or
    // as text.
    const rt::Value rows = rt::Value::array({rt::Value::array({rt::Value("1"), rt::Value(0)}),
                                             rt::Value::array({rt::Value("2"), rt::Value(2)}),
                                             rt::Value::array({rt::Value("3"), rt::Value("5")})});
    // The marks are written into the shared items themselves, so the checks below read them
    // without a return value.
    applySoldOutRows({a, b, c, d}, rows);
    EXPECT_TRUE(a->itemClear());
    EXPECT_EQ(a->itemNum(), QStringLiteral("0"));
    EXPECT_TRUE(isSoldOut(*a));
    EXPECT_FALSE(isNearlySoldOut(*a));
    // A count of 2 is nearly sold out, 5 is neither, and 0 counts as sold out but not as nearly
    // so. The filters therefore do not overlap here.
    EXPECT_TRUE(isNearlySoldOut(*b));
    EXPECT_FALSE(isSoldOut(*c));
    EXPECT_FALSE(isNearlySoldOut(*c));
    // Item 4 has no row and keeps its empty count, which is different from the "0" of a sold-out
    // item.
    EXPECT_FALSE(d->itemClear());
    EXPECT_EQ(d->itemNum(), QStringLiteral(""));
}

TEST(OpenFoodHistory, ReuseRaisesTheCountAndAnotherUnitMakesANewEntry)
{
    auto h = std::make_shared<PosOpenFoodHistory>();
    h->setCode(QStringLiteral("OPEN1"));
    h->setDescript(QStringLiteral("时价海鲜"));
    h->setHelpcode(QStringLiteral("SJHX"));
    h->setUnit(QStringLiteral("斤"));
    h->setNumber(QStringLiteral("4"));

    // The search ignores case in the mnemonic code and also looks inside the name; "q" occurs in
    // neither.
    EXPECT_EQ(filterOpenFoodHistory({h}, QStringLiteral("sjh")).size(), 1u);
    EXPECT_EQ(filterOpenFoodHistory({h}, QStringLiteral("海鲜")).size(), 1u);
    EXPECT_TRUE(filterOpenFoodHistory({h}, QStringLiteral("q")).empty());

    // Name and unit agree with the entry, so the same object is returned and its count goes from 4
    // to 5. The caller has nothing new to add.
    auto same = useOpenFoodName(h, QStringLiteral("OPEN1"), QStringLiteral("时价海鲜"), QStringLiteral("斤"),
                                QStringLiteral("2"), QStringLiteral("9"));
    EXPECT_FALSE(same.isNew);
    EXPECT_EQ(same.entry, h);
    EXPECT_EQ(h->number(), QStringLiteral("5"));

    // Only the unit differs, and that is enough for a separate entry. Its count starts at 1
    // instead of continuing from 5, its price at "0", and the last two arguments become its hotel
    // group and hotel.
    auto other = useOpenFoodName(h, QStringLiteral("OPEN1"), QStringLiteral("时价海鲜"), QStringLiteral("份"),
                                 QStringLiteral("2"), QStringLiteral("9"));
    ASSERT_TRUE(other.isNew);
    EXPECT_NE(other.entry, h);
    EXPECT_EQ(other.entry->code(), QStringLiteral("OPEN1"));
    EXPECT_EQ(other.entry->unit(), QStringLiteral("份"));
    EXPECT_EQ(other.entry->price(), QStringLiteral("0"));
    EXPECT_EQ(other.entry->number(), QStringLiteral("1"));
    EXPECT_EQ(other.entry->cook(), QStringLiteral(""));
    EXPECT_EQ(other.entry->hotelGroupId(), QStringLiteral("2"));
    EXPECT_EQ(other.entry->hotelId(), QStringLiteral("9"));
}
