/*
 * Pins who may do what: whether a user holds a right, and how far a role may discount a bill, a
 * line or a treat before someone else must approve. Rights are decided from two lists, the grants
 * per user and hotel and the catalogue that describes each right. Discount checks read their
 * limits from one PosRoleDiscounts, and a null role is the strictest case. Most limits are tested
 * exactly on the boundary and just beyond it.
 */
#include "entity/RightsRules.h"
#include "entity/RoleDiscountRules.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The default hotel "9" is the one the evaluation asks about. Passing another hotel makes a grant
// that must not count there.
std::shared_ptr<UserPosAuthUserAuth> grant(const char* user, const char* code, const char* hotel = "9")
{
    auto g = std::make_shared<UserPosAuthUserAuth>();
    g->setHotelGroupId(QStringLiteral("2"));
    g->setHotelId(QString::fromUtf8(hotel));
    g->setUserCode(QString::fromUtf8(user));
    g->setAuthCode(QString::fromUtf8(code));
    return g;
}

// The flag is what later separates a plain refusal from one a supervisor may override: "0" does
// not allow it, "10" does.
std::shared_ptr<UserPosAuth> right(const char* code, const char* descript, const char* flag = "0")
{
    auto a = std::make_shared<UserPosAuth>();
    a->setHotelGroupId(QStringLiteral("2"));
    a->setHotelId(QStringLiteral("9"));
    a->setCode(QString::fromUtf8(code));
    a->setDescript(QString::fromUtf8(descript));
    a->setAuthFlag(QString::fromUtf8(flag));
    return a;
}

} // namespace

TEST(Rights, Evaluation)
{
    const std::vector<std::shared_ptr<UserPosAuth>> catalogue{
        right("pos!posOrder!create", "开台"), right("pos!posCashier!addInvoice", "开发票", "10"),
        right("pos!posCashier!checkOut", "结账")};
    // "*" stands for every right. ANN is even granted a code missing from the catalogue, so a
    // grant is enough without a catalogue entry.
    const std::vector<std::shared_ptr<UserPosAuthUserAuth>> grants{
        grant("ANN", "*"), grant("BOB", "pos!posOrder!create"), grant("BOB", "pos!posCashier!checkOut", "8")};
    const QString undefined = QStringLiteral("权限未定义,请联系工程师检查!");
    struct Case {
        const char* user;
        const char* code;
        bool granted;
        QString msg;
        bool supervisor;
    } cases[] = {
        {"ANN", "pos!posOrder!create", true, QStringLiteral("1"), false},
        {"ANN", "pos!not!inCatalogue", true, QStringLiteral("1"), false},
        {"BOB", "pos!posOrder!create", true, QStringLiteral("1"), false},
        // granted in another hotel of the group only
        {"BOB", "pos!posCashier!checkOut", false,
         QStringLiteral("您的权限不足！\n权限代码：pos!posCashier!checkOut 权限描述：结账"), false},
        {"BOB", "pos!posCashier!addInvoice", false,
         QStringLiteral("您的权限不足！\n权限代码：pos!posCashier!addInvoice 权限描述：开发票"), true},
        {"BOB", "pos!not!inCatalogue", false, undefined, false},
        {"CAT", "pos!posOrder!create", false,
         QStringLiteral("您的权限不足！\n权限代码：pos!posOrder!create 权限描述：开台"), false},
    };
    // CAT appears in no grant and gets the same refusal as a user who lacks just this one right. A
    // code absent from both lists gives the "undefined" message instead.
    for (const Case& c : cases) {
        const RightCheck r = checkRight(QString::fromUtf8(c.code), QString::fromUtf8(c.user), QStringLiteral("2"),
                                        QStringLiteral("9"), grants, catalogue);
        EXPECT_EQ(r.granted, c.granted) << c.user << " " << c.code;
        EXPECT_EQ(r.msg, c.msg) << c.user << " " << c.code;
        EXPECT_EQ(r.supervisorMayAuthorise(), c.supervisor) << c.user << " " << c.code;
        // The catalogue entry comes back just for a refusal of a known right. It is null when the
        // right is granted, and null when the code is undefined because there is no entry to
        // return.
        EXPECT_EQ(r.posAuth != nullptr, !c.granted && c.msg != undefined) << c.user << " " << c.code;
    }
}

TEST(RoleDiscounts, WholeBill)
{
    PosRoleDiscounts role;
    role.setFullDsc(QStringLiteral("0.9"));
    role.setMode(QStringLiteral("M1"));
    // The role's value is the lowest rate it may give: 0.9 and 0.95 pass, while 0.85 is a deeper
    // discount and needs a supervisor.
    EXPECT_FALSE(billDiscountNeedsSupervisor(&role, QStringLiteral("0.9")));
    EXPECT_FALSE(billDiscountNeedsSupervisor(&role, QStringLiteral("0.95")));
    EXPECT_TRUE(billDiscountNeedsSupervisor(&role, QStringLiteral("0.85")));
    // Without a role even rate 1, which takes nothing off, asks for a supervisor.
    EXPECT_TRUE(billDiscountNeedsSupervisor(nullptr, QStringLiteral("1")));
    EXPECT_EQ(billRateRefusal(QStringLiteral("1.01")), QStringLiteral("折扣不允许大于1"));
    EXPECT_TRUE(billRateRefusal(QStringLiteral("1")).isEmpty());

    // A real discount records the user as its reason and takes over the role's mode. At 1.00 there
    // is nothing to mark, so apply is false.
    const BillDiscountMarks below = billDiscountMarks(role, QStringLiteral("0.95"), QStringLiteral("U01"));
    EXPECT_TRUE(below.apply);
    EXPECT_EQ(below.reason, QStringLiteral("U01"));
    EXPECT_EQ(below.mode, QStringLiteral("M1"));
    EXPECT_FALSE(billDiscountMarks(role, QStringLiteral("1.00"), QStringLiteral("U01")).apply);
}

TEST(RoleDiscounts, OneLine)
{
    // The flag decides how singleDsc is read. With "0" it is the largest amount off: on a line of
    // 100.00, rate 0.80 takes off exactly 20.00 and passes, while 0.75 takes off 25.00 and does
    // not.
    PosRoleDiscounts byAmount;
    byAmount.setFlag(QStringLiteral("0"));
    byAmount.setSingleDsc(QStringLiteral("20"));
    // With "1" it is the lowest rate, so 0.8 passes and 0.75 needs a supervisor.
    PosRoleDiscounts byRate;
    byRate.setFlag(QStringLiteral("1"));
    byRate.setSingleDsc(QStringLiteral("0.8"));
    // With "2" the limit is ignored: rate 0.1 passes although 0.99 is stored.
    PosRoleDiscounts unlimited;
    unlimited.setFlag(QStringLiteral("2"));
    unlimited.setSingleDsc(QStringLiteral("0.99"));
    // The role pointers refer to the locals above, and nullptr stands for a user without a role.
    struct Case {
        const PosRoleDiscounts* role;
        const char* rate;
        bool supervisor;
        const char* discount;
        const char* reason;
    } cases[] = {
        {&byAmount, "0.85", false, "15.00", "U01"},
        {&byAmount, "0.75", true, "25.00", "U01"},
        {&byAmount, "0.80", false, "20.00", "U01"},
        {&byRate, "0.8", false, "20.00", "U01"},
        {&byRate, "0.75", true, "25.00", "U01"},
        {&byRate, "1.00", false, "0.00", ""},
        {&unlimited, "0.1", false, "90.00", "U01"},
        {nullptr, "0.95", true, "5.00", "U01"},
    };
    for (const Case& c : cases) {
        // The discount is 100.00 less the line at the given rate, so 0.85 gives 15.00. It is
        // filled in even when a supervisor is needed. At 1.00 it is 0.00 and the reason stays
        // empty.
        const LineDiscountCheck r =
            checkLineDiscount(c.role, QString::fromUtf8(c.rate), QStringLiteral("100.00"), QStringLiteral("U01"));
        EXPECT_EQ(r.needsSupervisor, c.supervisor) << c.rate;
        EXPECT_EQ(r.discount, QString::fromUtf8(c.discount)) << c.rate;
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason)) << c.rate;
    }
    // A limit that is not a number asks for a supervisor.
    PosRoleDiscounts broken;
    broken.setFlag(QStringLiteral("1"));
    broken.setSingleDsc(QStringLiteral("abc"));
    EXPECT_TRUE(checkLineDiscount(&broken, QStringLiteral("0.9"), QStringLiteral("100"), QStringLiteral("U01")).needsSupervisor);
}

TEST(RoleDiscounts, TreatQuotas)
{
    // The category picks the quota: ENT uses 500 and DSC uses 100.
    PosRoleDiscounts role;
    role.setQuotaEnt(QStringLiteral("500"));
    role.setQuotaDsc(QStringLiteral("100"));
    // The two amounts are added before the comparison. 300 + 200 = 500 just fits, and 300.01 + 200
    // goes over by one hundredth.
    EXPECT_TRUE(treatPostsDirectly(&role, QStringLiteral("ENT"), QStringLiteral("300"), QStringLiteral("200")));
    EXPECT_FALSE(treatPostsDirectly(&role, QStringLiteral("ENT"), QStringLiteral("300.01"), QStringLiteral("200")));
    EXPECT_TRUE(treatPostsDirectly(&role, QStringLiteral("DSC"), QStringLiteral("100"), QStringLiteral("0")));
    // 60 and 50 each fit the quota of 100, but their sum of 110 does not.
    EXPECT_FALSE(treatPostsDirectly(&role, QStringLiteral("DSC"), QStringLiteral("60"), QStringLiteral("50")));
    EXPECT_FALSE(treatPostsDirectly(nullptr, QStringLiteral("ENT"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_EQ(batchDiscountRefusal(), QStringLiteral("启用折扣优惠权限不能进行批量折扣操作！"));
}
