/*
 * Seeds the local cache with a few rows per test and checks which of them, and in what order, the
 * look-ups of PosIpUtil and SysOptionUtil answer. The fixture's helpers each build one record
 * through add(), which gives it an id, a hotel and a halt flag, fill in the fields the queries
 * filter or sort on, and save it through EntityManager. codes() then reduces an answer to its code
 * strings, so one comparison covers both membership and order. Rows are often saved out of order,
 * so that insertion order alone cannot give the expected result.
 */
#include "UtilFixture.h"

#include "dto/CondstDto.h"
#include "entity/CodeBase.h"
#include "entity/CodeTransaction.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosIp.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"
#include "runtime/value/Array.h"

namespace {

class QueryTest : public UtilFixture {
protected:
    // Raised before each use, so the first id is 1 and records of different entities never share
    // an id within a test. GoogleTest builds a new fixture for each test, which starts the count
    // again.
    int next = 0;
    // Builds a record without storing it: the caller sets the remaining fields and then calls
    // save(). The halt flag is set by name, so the template does not ask T for a typed setter.
    template<class T> std::shared_ptr<T> add(const QString& hotel = "1")
    {
        auto r = std::make_shared<T>();
        r->setId(QString::number(++next));
        r->setHotelGroupId("1");
        r->setHotelId(hotel);
        r->set("isHalt", rt::Value("F"));
        return r;
    }
    void save(const std::shared_ptr<model::Record>& r) { EntityManager::getInstance().save(*r); }

    void plu(const QString& code, const QString& sort, const QString& flag, const QString& order,
             const QString& uid = QString(), const QString& halt = "F")
    {
        auto p = add<model::PosPluAll>();
        p->setCode(code);
        p->setSortCode(sort);
        p->setFlag(flag);
        p->setListOrder(order);
        p->setUidCode(uid);
        p->setIsHalt(halt);
        save(p);
    }
    void sort(const QString& code, const QString& book, const QString& order, const QString& type = "X")
    {
        auto s = add<model::PosSortAll>();
        s->setCode(code);
        s->setPluCode(book);
        s->setListOrder(order);
        s->setCodeType(type);
        save(s);
    }
    // Tests isNull() rather than isEmpty(), so leaving the argument out copies the code into the
    // description, while a given text is kept as it is.
    void code(const QString& parent, const QString& c, const QString& order, const QString& descript = QString())
    {
        auto b = add<model::CodeBase>();
        b->setParentCode(parent);
        b->setCode(c);
        b->setListOrder(order);
        b->setDescript(descript.isNull() ? c : descript);
        save(b);
    }
    // Nothing here checks that the note exists, which lets a test link an outlet to a code that
    // has no CodeBase row.
    void link(const QString& pccode, const QString& note)
    {
        auto l = add<model::PosPccodeNote>();
        l->setPccode(pccode);
        l->setNoteCode(note);
        save(l);
    }
    // A null list and a list without rows both come out empty here, so tests that expect a null
    // answer check the pointer itself.
    static QStringList codes(const PosIpUtil::List& l)
    {
        QStringList out;
        if (l)
            for (const rt::Value& v : l->items())
                out << v.as<model::Record>()->get("code").toString();
        return out;
    }
};

TEST_F(QueryTest, CategoriesOfAnOutletComeByMenuBook)
{
    code("pos_note", "B", "2");
    code("pos_note", "A", "1");
    link("100", "B");
    link("100", "A");
    link("100", "NOCODE");
    sort("a2", "A", "2");
    sort("a1", "A", "1");
    sort("b1", "B", "1");
    sort("n1", "NOCODE", "1");
    // Sorted by the note's order, then the category's: A has 1 and B has 2, so a1 and a2 precede
    // b1. n1 is missing because NOCODE has no CodeBase row.
    EXPECT_EQ(codes(PosIpUtil::getPosSortAllByPccode("100")), QStringList({"a1", "a2", "b1"}));
    EXPECT_FALSE(PosIpUtil::getPosSortAllByPccode("200"));
    EXPECT_EQ(codes(PosIpUtil::getPosSortAllByPccode("")).size(), 4);
    EXPECT_EQ(codes(PosIpUtil::getPosSortAllByPccodePad("100")).size(), 4); // the link without a code counts
    // Here the note's order plays no part: a1 and b1 both have list order 1 and come before a2
    // with 2.
    EXPECT_EQ(codes(PosIpUtil::getPosSortAllByPccodeNote("A,B")), QStringList({"a1", "b1", "a2"}));
    EXPECT_EQ(codes(PosIpUtil::getPosNotesByPccode("100")), QStringList({"NOCODE", "A", "B"}));
}

// Only the pad type is left out of the pad lists: a category without a type stays.
TEST_F(QueryTest, PadCategoriesKeepThoseWithoutACodeType)
{
    sort("p1", "A", "1", "PAD-TY");
    // In SQL a plain "not equal" is not true for NULL, so a filter written that way would lose
    // this row as well.
    sort("p2", "A", "2", QString());
    sort("p3", "A", "3");
    EXPECT_EQ(codes(PosIpUtil::getPosSortAllByPccodeNotePad("A")), QStringList({"p2", "p3"}));
}

TEST_F(QueryTest, MenuItemsByFlagsAndMainItems)
{
    plu("m1", "01", "000001000", "2");
    plu("m2", "01", "00000000", "10");      // flag 7 "0", recommended no
    plu("m3", "01", "000000", "1");         // shorter than 7: never in its category's list
    plu("v1", "01", "000000000", "3", "m1"); // a price variant
    plu("h1", "01", "000000000", "4", {}, "T");
    plu("m4", "02", "000001001", "1", "m4");
    // List orders 2 and 10 must compare as numbers, since as text "10" would come before "2". m3
    // fails on its short flag, v1 belongs to m1, and h1 is halted.
    EXPECT_EQ(codes(PosIpUtil::getPosPluAllByCode("01")), QStringList({"m1", "m2"}));
    // This query does not look at the flag, so m3 appears, first with list order 1. The variant v1
    // and the halted h1 stay out here too.
    EXPECT_EQ(codes(PosIpUtil::getPosPluAllByCodeInit({"01"})), QStringList({"m3", "m1", "m2"}));
    EXPECT_EQ(codes(PosIpUtil::getPosPluAllByCodeInit({})), QStringList({"m3", "m1", "m2", "m4"}));
    EXPECT_EQ(codes(PosIpUtil::getPosPluAllManyPriceInfoByAccnt("m1")), QStringList({"v1"}));
    // m1 and m4 are the two items with a '1' at flag index 5, counted from 0. List order 1 puts m4
    // before m1 with 2, although m4 is in the later category.
    EXPECT_EQ(codes(PosIpUtil::getPosPluAllRecommendBySort(false, {})), QStringList({"m4", "m1"}));
    EXPECT_EQ(codes(PosIpUtil::getPosPluAllRecommend(true)), QStringList({"m1"}));
    EXPECT_FALSE(PosIpUtil::getPosPluAllByCode("none"));
    // A code with a quote is a bound value.
    EXPECT_FALSE(PosIpUtil::getPosPluAllByCodeInit({"01' OR '1'='1"}));
}

TEST_F(QueryTest, PaymentCodesAndServerRows)
{
    const std::pair<const char*, const char*> arrange[] = {{"c90", "90"}, {"cA1", "A1"}, {"c10", "10"}, {"c9", "9"}};
    int order = 0;
    for (const auto& a : arrange) {
        auto t = add<model::CodeTransaction>();
        t->setCode(a.first);
        t->setArrangeCode(a.second);
        // order is raised on the next line, so it still counts the rows before this one: 1 means
        // the second row, cA1.
        t->setAppScope(order == 1 ? "kp" : "PK");
        t->setListOrder(QString::number(++order));
        save(t);
    }
    // The arrange codes behave as text: "10" and "9" sort before "90", "A1" after it. cA1 carries
    // "kp" where c90 has "PK", so neither the case nor the order of the letters may matter.
    EXPECT_EQ(codes(PosIpUtil::getCodeTranSaction()), QStringList({"c90", "cA1"}));
    EXPECT_EQ(codes(PosIpUtil::getCodeTranSactionByCode("cA1")), QStringList({"cA1"}));
    for (const char* ip : {"http://a", "http://b"}) {
        auto p = add<model::PosIp>();
        p->setCode("POS");
        p->setServerIp(ip);
        save(p);
    }
    auto other = add<model::PosIp>("2");
    other->setCode("PMS");
    save(other);
    // Two rows share the code, and the one saved first is answered.
    EXPECT_EQ(PosIpUtil::getPosIpByCode("POS")->serverIp(), "http://a");
    EXPECT_FALSE(PosIpUtil::getPosIpByCode("PMS")); // another hotel's row
}

TEST_F(QueryTest, CookingRequirementBundles)
{
    EXPECT_EQ(PosIpUtil::getCondstDto()->length(), 0u);
    auto group = [&](const QString& c, const QString& sortCode, const QString& order) {
        auto g = add<model::PosCondst>();
        g->setCode(c);
        g->setDescript("G" + c);
        g->setSortCode(sortCode);
        g->setListOrder(order);
        save(g);
    };
    group("g1", "0102", "2");
    group("g2", "", "1");
    group("g3", "05", "3");
    group("g4", "", "4"); // without requirements
    // One requirement for each of three groups; g4 gets none, which is why the last check counts 3
    // bundles and not 4.
    for (const char* g : {"g1", "g2", "g3"}) {
        auto d = add<model::PosConddtl>();
        d->setCondstCode(g);
        d->setCode(QString("d_") + g);
        save(d);
    }
    auto types = [](const PosIpUtil::List& l) {
        QStringList out;
        for (auto& d : model::recordsOf<model::CondstDto>(l))
            out << d->type();
        return out;
    };
    EXPECT_EQ(types(PosIpUtil::getCondstRealitonSortCodeDto(1, "x", "01")), QStringList({"Gg2", "Gg1"}));
    EXPECT_EQ(types(PosIpUtil::getCondstRealitonSortCodeDto(1, "x", "")), QStringList({"Gg2", "Gg1", "Gg3"}));
    EXPECT_EQ(PosIpUtil::getCondstDto()->length(), 3u);
}

TEST_F(QueryTest, SystemOptions)
{
    auto opt = [&](const QString& item, const QString& value, const QString& halt, const QString& hotel = "1") {
        auto o = add<model::SysOption>(hotel);
        o->setCatalog("pos");
        o->setItem(item);
        o->setSetValue(value);
        o->setIsHalt(halt);
        save(o);
    };
    opt("halted", "T", "T");
    opt("five", " 5 ", "F");
    opt("nullText", "null", "F");
    opt("absent", QString(), "F");
    opt("other", "X", "F", "2");
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "halted"), "T");
    // The raw look-up above still gives a halted option's value "T", while this one answers "F"
    // for it. It also trims, as " 5 " becomes "5" below.
    EXPECT_EQ(SysOptionUtil::getStringSysOptionByCatalogAndItem("pos", "halted"), "F");
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "five"), " 5 ");
    EXPECT_EQ(SysOptionUtil::getStringSysOptionByCatalogAndItem("pos", "five"), "5");
    EXPECT_EQ(SysOptionUtil::getIntSysOptionByCatalogAndItem("pos", "five"), 5);
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "nullText"), "null");
    // The stored text "null" counts as no value, so the caller's default 9 comes back.
    EXPECT_EQ(SysOptionUtil::getIntSysOptionByCatalogAndItem("pos", "nullText", 9), 9);
    EXPECT_TRUE(SysOptionUtil::getSysOptionString("pos", "absent").isNull());
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "absent"), "");
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem("pos", "other"), "");
    EXPECT_EQ(SysOptionUtil::getSysOptionByCatalogItem2("pos", "other", "1", "2"), "X");
    EXPECT_TRUE(SysOptionUtil::getSysOptionByCatalogItem2("pos", "none", "1", "2").isNull());
    // The halted option is counted, hotel 2's is not: halted, five, nullText and absent make 4.
    EXPECT_EQ(SysOptionUtil::getSysOptionsByCatalog("pos")->length(), 4u);
    // The callback must have run by the time the call returns, because the next line reads what it
    // stored.
    rt::Value got = rt::Value(1);
    SysOptionUtil::findSysOptionByCatalogItem("pos", "five", [&](const rt::Value& v) { got = v; });
    EXPECT_EQ(got.as<model::SysOption>()->item(), "five");

    EXPECT_TRUE(SysOptionUtil::getCateringColor("I").isNull()); // option still empty
    // The colours were asked for once before this row existed, so an answer of "nothing" must not
    // be remembered.
    auto colours = add<model::SysOption>();
    colours->setCatalog("sales");
    colours->setItem("catering_colors");
    colours->setSetValue("I:16711680,O:255");
    save(colours);
    EXPECT_EQ(SysOptionUtil::getCateringColor("I"), "16711680");
    EXPECT_EQ(SysOptionUtil::getCateringColor("O"), "255");
    EXPECT_TRUE(SysOptionUtil::getCateringColor("S").isNull());
}

} // namespace
