/*
 * Checks the rules that turn cooking-requirement groups and items into tabs for a dish, and the
 * chosen items into the texts of an order request. Tables of groups and items are filtered and
 * sorted into tabs, a line's saved codes are matched against those tabs for preselection, and the
 * final choice is joined into codes, wording and a list of priced items. Codes are held in
 * comma-separated strings throughout, so several cases make sure that they are compared whole and
 * never as substrings.
 */
#include "entity/CookingRules.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The defaults describe an active group in first place, so a test spells out only what it is
// about.
std::shared_ptr<PosCondst> group(const char* code, const char* name, const char* sortCode, const char* order = "1",
                                 const char* halt = "F")
{
    auto g = std::make_shared<PosCondst>();
    g->setCode(QString::fromUtf8(code));
    g->setDescript(QString::fromUtf8(name));
    // A null pointer becomes a null QString, which keeps "absent" apart from "empty" for the
    // category test.
    g->setSortCode(sortCode ? QString::fromUtf8(sortCode) : QString());
    g->setListOrder(QString::fromUtf8(order));
    g->setIsHalt(QString::fromUtf8(halt));
    return g;
}

// Price and halt come before order, so a caller that wants another order has to give all three.
std::shared_ptr<PosConddtl> cond(const char* code, const char* name, const char* groupCode, const char* price = "0",
                                 const char* halt = "F", const char* order = "1")
{
    auto c = std::make_shared<PosConddtl>();
    c->setCode(QString::fromUtf8(code));
    c->setDescript(QString::fromUtf8(name));
    c->setCondstCode(QString::fromUtf8(groupCode));
    c->setPrice(QString::fromUtf8(price));
    c->setIsHalt(QString::fromUtf8(halt));
    c->setListOrder(QString::fromUtf8(order));
    return c;
}

QStringList tabNames(const std::vector<std::shared_ptr<CondstDto>>& tabs)
{
    QStringList out;
    for (const auto& t : tabs)
        out << t->type();
    return out;
}

QStringList codesOf(const CondstDto& tab)
{
    QStringList out;
    // The tab holds its items as a general list; recordsOf() brings them back to their record
    // type, in display order.
    for (const auto& i : recordsOf<PosConddtl>(tab.list()))
        out << i->code();
    return out;
}

} // namespace

TEST(Cooking, GroupServesCategoryByWholeCode)
{
    // An absent or empty list serves every category. Otherwise the text is split at commas and
    // blanks around a code are ignored, so " 01 , 02" serves "02". "1,2" does not serve "12", and
    // "010,011" does not serve "01".
    struct Case {
        const char* groupSort;
        const char* category;
        bool serves;
    } cases[] = {
        {nullptr, "7", true}, {"", "7", true},   {"1,2", "1", true},  {"1,2", "2", true},
        {"1,2", "12", false}, {"12", "1", false}, {"12", "2", false}, {"12", "12", true},
        {" 01 , 02", "02", true}, {"010,011", "01", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(condstServesCategory(*group("G", "g", c.groupSort), QString::fromUtf8(c.category)), c.serves)
            << (c.groupSort ? c.groupSort : "(absent)") << " / " << c.category;
}

TEST(Cooking, TabsOfOneLine)
{
    auto plu = std::make_shared<PosPluAll>();
    plu->setCode(QStringLiteral("D1"));
    plu->setSortCode(QStringLiteral("S1"));
    // The dish names C1, C9 and X0 and its category adds C1 and C3. Merged without repeats, halted
    // or unknown codes, that leaves C1 and C3 for the dish's own tab.
    plu->setCondgp1(QStringLiteral("C1,C9,X0"));
    auto sort = std::make_shared<PosSortAll>();
    sort->setCode(QStringLiteral("S1"));
    sort->setCondst(QStringLiteral("C1,C3"));

    // The table is deliberately out of order: G2 stands before G1 but has the higher list order.
    // Halted G3 has order 0 and would lead the group tabs if it were not dropped, and G5 serves
    // only S9.
    const std::vector<std::shared_ptr<PosCondst>> groups{
        group("G2", "口味", "S1", "2"),
        group("G1", "做法", "", "1"),
        group("G3", "停用组", "", "0", "T"),
        group("G4", "无项组", "", "3"),  // all its items halted
        group("G5", "别的类", "S9", "4"),
    };
    // C1 has order 2 and C2 order 1, so the tab for G1 must show C2 first. C5 is the only item of
    // G4 and is halted, which removes that whole tab.
    const std::vector<std::shared_ptr<PosConddtl>> items{
        cond("C1", "清蒸", "G1", "0", "F", "2"), cond("C2", "红烧", "G1", "0", "F", "1"), cond("C3", "微辣", "G2"),
        cond("C4", "x", "G3"), cond("C5", "y", "G4", "0", "T"), cond("C6", "z", "G5"), cond("C9", "停用", "G1", "0", "T"),
    };
    const auto tabs = buildCookingTabs(groups, items, {plu}, {sort}, QStringLiteral("D1"), QStringLiteral("S1"));
    // The own tab comes first, then the groups by list order. ASSERT is needed because the tabs
    // are indexed next.
    ASSERT_EQ(tabNames(tabs), (QStringList{QStringLiteral("私有烧法"), QStringLiteral("做法"), QStringLiteral("口味")}));
    // C1 named by both dish and category shows once; halted C9 and unknown X0 are left out.
    EXPECT_EQ(codesOf(*tabs[0]), (QStringList{QStringLiteral("C1"), QStringLiteral("C3")}));
    EXPECT_EQ(codesOf(*tabs[1]), (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    EXPECT_EQ(codesOf(*tabs[2]), (QStringList{QStringLiteral("C3")}));

    // A code listed in two tabs is preselected only in the first.
    const auto pre = preselectCooking(tabs, QStringLiteral("C1,C2,"));
    // There is one entry for each tab, even when nothing is selected in it, so the result can be
    // read with the same index as the tabs.
    ASSERT_EQ(pre.size(), 3u);
    EXPECT_EQ(pre[0], QStringList{QStringLiteral("C1")});
    EXPECT_EQ(pre[1], QStringList{QStringLiteral("C2")});
    EXPECT_TRUE(pre[2].isEmpty());

    // The batch form: every active group with active items, in table order, no own tab.
    EXPECT_EQ(tabNames(buildBatchCookingTabs(groups, items)),
              (QStringList{QStringLiteral("口味"), QStringLiteral("做法"), QStringLiteral("别的类")}));
}

TEST(Cooking, DishWithoutOwnRequirementsHasNoOwnTab)
{
    auto plu = std::make_shared<PosPluAll>();
    plu->setCode(QStringLiteral("D2"));
    // Neither the dish nor the empty category table names a code, so the own tab is left out
    // instead of being shown empty.
    const auto tabs = buildCookingTabs({group("G1", "做法", "")}, {cond("C1", "清蒸", "G1")}, {plu}, {},
                                       QStringLiteral("D2"), QStringLiteral("S1"));
    EXPECT_EQ(tabNames(tabs), QStringList{QStringLiteral("做法")});
}

TEST(Cooking, RequestTextsSendAnItemChosenTwiceOnce)
{
    // Two separate objects share code C1, so the repeat has to be recognised by code and not by
    // pointer.
    auto c1 = cond("C1", "加辣", "G1", "2");
    auto c1again = cond("C1", "加辣", "G1", "2");
    auto c2 = cond("C2", "加蛋", "G1", "3.5");
    auto c3 = cond("C3", "去葱", "G1", "0");
    // Each inner list holds what was chosen in one tab; the remark is typed freely and ends the
    // wording.
    const CookingRequest r = buildCookingRequest({{c1}, {c1again, c2, c3}}, QStringLiteral("少盐"));
    EXPECT_EQ(r.codes, QStringLiteral("C1,C2,C3,"));
    EXPECT_EQ(r.cook, QStringLiteral("加辣,加蛋,去葱,少盐"));
    EXPECT_EQ(r.remark, QStringLiteral("少盐"));
    // C3 costs nothing: it is sent in the codes and the wording but stays out of cookList, which
    // keeps only priced items.
    ASSERT_EQ(r.cookList.size(), 2u);
    EXPECT_EQ(r.cookList[0], c1);
    EXPECT_EQ(r.cookList[1], c2);

    EXPECT_TRUE(cookingItemShowsPrice(*c1));
    EXPECT_FALSE(cookingItemShowsPrice(*c3));
    EXPECT_FALSE(cookingItemShowsPrice(*cond("C4", "", "G1", "")));
}

TEST(Cooking, CodesCompareAsWholeCodes)
{
    // C1 is the beginning of C10, so a plain substring search would take one for the other.
    auto c1 = cond("C1", "加辣", "G1", "2");
    auto c10 = cond("C10", "加蛋", "G1", "3");
    auto tab = std::make_shared<CondstDto>();
    tab->setType(QStringLiteral("做法"));
    tab->setList(listOf(std::vector<std::shared_ptr<PosConddtl>>{c1, c10}));
    // The result follows the order of the tab, not that of the line: "C10,C1," still gives C1
    // before C10.
    struct Case {
        const char* lineCodes;
        QStringList preselected;
    } cases[] = {
        {"C10,", {QStringLiteral("C10")}},
        {"C1,", {QStringLiteral("C1")}},
        {"XC1,C100,", {}},
        {"C10,C1,", {QStringLiteral("C1"), QStringLiteral("C10")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preselectCooking({tab}, QString::fromUtf8(c.lineCodes)).at(0), c.preselected) << c.lineCodes;

    // C1 after C10 is a code of its own: both are sent and both priced.
    const CookingRequest r = buildCookingRequest({{c10, c1}}, QString());
    EXPECT_EQ(r.codes, QStringLiteral("C10,C1,"));
    // Each name brings its own comma and the remark follows, so an empty remark leaves the comma
    // at the end.
    EXPECT_EQ(r.cook, QStringLiteral("加蛋,加辣,"));
    EXPECT_EQ(r.cookList.size(), 2u);
}
