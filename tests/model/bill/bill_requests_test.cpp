// Header requests the client builds: opening a table, fast food, status changes.

#include "entity/BillLine.h"
#include "entity/PosMaster.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// A form with the basic fields filled and no optional choice made. Tests copy it and add choices,
// so anything set here affects both the plain request and the follow-up rule.
PosMaster::OpenTableForm form()
{
    PosMaster::OpenTableForm f;
    f.hotelGroupId = QStringLiteral("2");
    f.hotelId = QStringLiteral("9");
    f.bizDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC);
    f.shift = QStringLiteral("2");
    f.pccode = QStringLiteral("010");
    f.tableno = QStringLiteral("A1");
    f.exttableno = QStringLiteral("");
    f.gsts = QStringLiteral("4");
    f.info = QStringLiteral("");
    f.createUser = QStringLiteral("U1");
    f.empid = QStringLiteral("W1,");
    return f;
}

// Unmade choices go out as empty strings, not nulls, so they appear in the JSON. Fields left null,
// such as accnt and children, are missing from it altogether.
TEST(OpenTable, PlainRequestNeedsNoFollowUp)
{
    const auto f = form();
    auto m = PosMaster::openingRequest(f);
    EXPECT_EQ(m->extra(), "0000000000");
    EXPECT_EQ(m->type2(), "");
    EXPECT_EQ(m->type3(), "");
    EXPECT_EQ(m->market(), "");
    EXPECT_EQ(m->empid(), "W1,");
    EXPECT_TRUE(m->accnt().isNull());
    // The comparison covers the whole text, so field order counts as well. The business date is
    // midnight UTC and is written eight hours ahead, as 08:00:00.
    EXPECT_EQ(m->toJson(), R"({"hotelGroupId":"2","hotelId":"9","createUser":"U1","modifyUser":"",)"
                           R"("type2":"","type3":"","pccode":"010","shift":"2","empid":"W1,",)"
                           R"("bizDate":"2024-03-05 08:00:00","tableno":"A1","exttableno":"","gsts":"4",)"
                           R"("market":"","source":"","saleid":"","saleinfo":"","extra":"0000000000","info":""})");
    // With no choice made there is nothing to move afterwards, so the caller can skip the second
    // step.
    EXPECT_FALSE(PosMaster::openingNeedsUpdate(f));
}

// While opening, type2 and type3 carry the menu type and the copy marker. Once the bill exists
// they shift: menu type to type1, marker to type2, statistics code to type3.
TEST(OpenTable, ChoicesMoveToTheirFieldsAfterOpening)
{
    auto f = form();
    f.menuType = QStringLiteral("M2");
    f.copiedTable = QStringLiteral("B7");
    f.statisticsCode = QStringLiteral("S1");
    f.chefArranges = true;
    f.market = QStringLiteral("MK");
    auto request = PosMaster::openingRequest(f);
    EXPECT_EQ(request->type2(), "M2") << "the request carries the menu type in type2";
    EXPECT_EQ(request->type3(), "CP-B7") << "and the copy marker in type3";
    EXPECT_EQ(request->extra(), "1000000000");
    ASSERT_TRUE(PosMaster::openingNeedsUpdate(f));

    // Stands for the bill as it is after opening, with the request's values still in type2 and
    // type3. Both must be overwritten, or the menu type would stay where the copy marker belongs.
    PosMaster stored;
    stored.setType1(QStringLiteral("OLD"));
    stored.setType2(QStringLiteral("M2"));
    stored.setType3(QStringLiteral("CP-B7"));
    stored.setSource(QStringLiteral("SRC"));
    PosMaster::applyOpeningChoices(stored, f);
    EXPECT_EQ(stored.type1(), "M2");
    EXPECT_EQ(stored.type2(), "CP-B7");
    EXPECT_EQ(stored.type3(), "S1");
    EXPECT_EQ(stored.market(), "MK");
    EXPECT_EQ(stored.source(), "SRC") << "kept when none was chosen";
    EXPECT_EQ(stored.extra(), "1000000000");

    // With no menu type chosen, type1 keeps what the bill already had instead of being cleared.
    f.menuType.clear();
    PosMaster kept;
    kept.setType1(QStringLiteral("OLD"));
    PosMaster::applyOpeningChoices(kept, f);
    EXPECT_EQ(kept.type1(), "OLD");
}

// Fast food has no table, so tableno and exttableno stay null, the guest count is "1", and the
// user who opens the bill is also its waiter.
TEST(OpenTable, FastFoodAndMallHeaders)
{
    const QDateTime biz(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC);
    auto ff = PosMaster::fastFoodRequest(QStringLiteral("2"), QStringLiteral("9"), biz, QStringLiteral("1"),
                                         QStringLiteral("020"), QStringLiteral("U1"));
    EXPECT_EQ(ff->type1(), "KC");
    EXPECT_EQ(ff->info(), "FastFood");
    EXPECT_EQ(ff->gsts(), "1");
    EXPECT_EQ(ff->empid(), "U1");
    EXPECT_TRUE(ff->tableno().isNull());
    EXPECT_TRUE(ff->exttableno().isNull());
    // The last argument picks the mall variant: another type1 and info text, and an exttableno
    // that is empty rather than null.
    auto mall = PosMaster::fastFoodRequest(QStringLiteral("2"), QStringLiteral("9"), biz, QStringLiteral("1"),
                                           QStringLiteral("020"), QStringLiteral("U1"), true);
    EXPECT_EQ(mall->type1(), "WM");
    EXPECT_EQ(mall->info(), "TakeAway");
    EXPECT_EQ(mall->exttableno(), "");
}

// Each change has its own flag and its own answer for success: "1" for revoking a checkout, "2"
// for the other three. An answer must therefore be compared with the rule of the change that was
// sent, not with a fixed value.
TEST(StatusChange, FlagsAnswersAndBillNumbers)
{
    PosMaster pm;
    pm.setAccnt(QStringLiteral("P1"));
    pm.setBillno(QStringLiteral("B77"));
    using C = PosMaster::StatusChange;
    struct {
        C change;
        const char *flag, *ok, *billno, *title;
    } cases[] = {
        {C::RevokeCheckout, "C", "1", "B77", "撤销失败"},
        {C::ReRegister, "I", "2", "B77", "重新登记失败"},
        {C::Hang, "T", "2", "P1", "挂S账失败"},
        {C::Recover, "S", "2", "P1", "追回失败"},
    };
    for (const auto& c : cases) {
        const auto rule = PosMaster::statusChangeRule(c.change);
        EXPECT_EQ(rule.flag, QLatin1String(c.flag));
        EXPECT_EQ(rule.okAnswer, QLatin1String(c.ok));
        // Revoking and registering again refer to the bill number, B77, whereas hanging and
        // recovering pass the account, P1, in its place.
        EXPECT_EQ(pm.statusChangeBillno(c.change), QLatin1String(c.billno));
        EXPECT_EQ(rule.failureTitle, QString::fromUtf8(c.title));
    }
    EXPECT_EQ(PosMaster::statusChangeRule(C::Recover).successQuestion, "账单追回成功, 是否重新结账?");
    // Whatever text the failure gave is shown unchanged behind the prefix.
    EXPECT_EQ(PosMaster::statusChangeFailureText(QStringLiteral("bill locked")), "提示信息:bill locked");
}

// Lines are ordered by sortCode, then tnumber, then anumber. tnumber compares as a number, so 9
// comes before 10.
TEST(BillLine, CategoryOrder)
{
    // The id is put together from the three sort keys, so the expected strings below show directly
    // which key decided the order.
    auto mk = [](const char* sort, const char* t, const char* a) {
        auto l = std::make_shared<PosOrder>();
        l->setSortCode(QLatin1String(sort));
        l->setTnumber(QLatin1String(t));
        l->setAnumber(QLatin1String(a));
        l->setId(QStringLiteral("%1/%2/%3").arg(QLatin1String(sort), QLatin1String(t), QLatin1String(a)));
        return l;
    };
    std::vector<std::shared_ptr<PosOrder>> lines = {mk("02", "1", "0"), mk("01", "10", "0"), mk("01", "9", "2"),
                                                    mk("01", "9", "1")};
    // Captures lines by reference, so each call reads the order left by the latest sort.
    auto ids = [&] {
        QStringList out;
        for (const auto& l : lines)
            out << l->id();
        return out.join(' ');
    };
    bill::sortByCategory(lines);
    EXPECT_EQ(ids(), "01/9/1 01/9/2 01/10/0 02/1/0");
    // The second argument reverses the categories only: "02" now leads, while inside "01" the
    // lines still run 9/1, 9/2, 10/0.
    bill::sortByCategory(lines, true);
    EXPECT_EQ(ids(), "02/1/0 01/9/1 01/9/2 01/10/0");
}

} // namespace
