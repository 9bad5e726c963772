/*
 * Checks how a user's rights turn into an answer: "1" when the action is allowed, otherwise the
 * text for the operator. The fixture logs in WANG at hotel 11 and defines two codes; the tests
 * then add the grants they need and query both forms of the check.
 */
#include "ShellFixture.h"

#include "shell/UserPosAuthUtil.h"
#include "support/LocalRights.h"

namespace {

class RightsCheck : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        loginAs("WANG", "11", "1");
        define("pos!posCashier!checkOut", "结账");
        define("pos!posOrder!create", "开台");
    }
    int next = 0;
    // The default hotel is the one WANG is logged in to, so a grant counts unless a test names
    // another.
    void grant(const QString& user, const QString& code, const QString& hotel = "11")
    {
        testsupport::grantRight(next, user, code, hotel);
    }
    void define(const QString& code, const QString& descript) { testsupport::defineRight(next, code, descript); }
};

TEST_F(RightsCheck, GrantedDefinedAndUndefinedCodes)
{
    grant("WANG", "pos!posOrder!create");
    grant("WANG", "pos!posCashier!checkOut", "12"); // another hotel of the group: no effect
    // Held by a different user, so WANG is still refused below.
    grant("ADMIN", "pos!posCashier!checkOut");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode("pos!posOrder!create"), "1");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode("pos!posCashier!checkOut"),
              "您的权限不足！\n权限代码：pos!posCashier!checkOut 权限描述：结账");
    // This code was not defined in SetUp, which gives a different text from a defined code without
    // a grant.
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode("pos!posCashier!revoke"), "权限未定义,请联系工程师检查!");

    auto refused = UserPosAuthUtil::checkUserPosAuthByCode2("pos!posCashier!checkOut");
    ASSERT_TRUE(refused.posAuth);
    // Here "1" accompanies a refusal, whereas "1" in msg means allowed.
    EXPECT_EQ(refused.posAuth->authFlag(), "1");
    auto allowed = UserPosAuthUtil::checkUserPosAuthByCode2("pos!posOrder!create");
    EXPECT_EQ(allowed.msg, "1");
    EXPECT_FALSE(allowed.posAuth);
    auto undefined = UserPosAuthUtil::checkUserPosAuthByCode2("pos!posCashier!revoke");
    EXPECT_EQ(undefined.msg, "权限未定义,请联系工程师检查!");
    EXPECT_FALSE(undefined.posAuth);
}

TEST_F(RightsCheck, StarGrantAllowsEveryCodeAndCodesAreNotSql)
{
    grant("WANG", "*");
    // The star wins even over a missing definition: the same code is answered as undefined in the
    // test above.
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode("pos!posCashier!revoke"), "1");
    // Pasted into query text, this code would make the condition true for any row and find the
    // star grant; the undefined answer shows it is compared as a plain value.
    UserManager::getUser()->setCode("X' OR '1'='1");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode("pos!posCashier!revoke"), "权限未定义,请联系工程师检查!");
}

} // namespace
