/*
 * Checks the session facade, UserManager, and the container behind it. Until a login it answers
 * built-in test values; after loginAs it answers from the held user, hotel and group records.
 * SessionScope, which scopes the local cache, must report the same ids and business date.
 * Replacing the container drops the records but does not bring the test values back.
 */
#include "ShellFixture.h"
#include "shell/UserManagerContainer.h"

#include <stdexcept>

namespace {

class SessionContext : public ShellFixture {};

TEST_F(SessionContext, AnswersTestValuesBeforeTheFirstLogin)
{
    EXPECT_EQ(UserManager::getHotelGroupId(), "1");
    EXPECT_EQ(UserManager::getHotelId(), "1");
    EXPECT_EQ(UserManager::getCashier(), "1");
    EXPECT_TRUE(UserManager::getUserCode().isEmpty());
    EXPECT_EQ(UserManager::getLoginType(), "LOGIN_TYPE_HOTEL");
    EXPECT_EQ(UserManager::getBuildingStr(), "*");
    EXPECT_EQ(UserManager::getUserId(), "651");
    EXPECT_EQ(UserManager::getToken().size(), 32);
    EXPECT_TRUE(UserManager::container().getAuthCodeString().startsWith("appid!1,"));
    // split() keeps empty parts, so a trailing or doubled comma in the list would change this
    // count.
    EXPECT_EQ(UserManager::container().getAuthCodeString().split(',').size(), 722);
    // the local cache is scoped by the same values
    EXPECT_EQ(SessionScope::hotelGroupId(), "1");
    EXPECT_EQ(SessionScope::hotelId(), "1");
}

TEST_F(SessionContext, TestTokenIsAWorkstationSettingWithTheBuiltInDefault)
{
    // Read before the override, so the last check can show that removing the setting restores the
    // same value. The token is looked up on each call, not remembered from the first.
    const QString builtIn = UserManager::getToken();
    auto store = rt::SettingsStore::getLocal("nolt_pc");
    store->setValue("testToken", "ffffffffffffffffffffffffffffffff");
    EXPECT_EQ(UserManager::getToken(), "ffffffffffffffffffffffffffffffff");
    store->remove("testToken");
    EXPECT_EQ(UserManager::getToken(), builtIn);
}

TEST_F(SessionContext, AnswersTheHeldRecordsAfterAGroupLogin)
{
    loginAs("ADMIN", "0", "7");
    UserManager::setLoginType("LOGIN_TYPE_GROUP");
    EXPECT_EQ(UserManager::getLoginType(), "LOGIN_TYPE_GROUP");
    EXPECT_EQ(UserManager::getHotelGroupId(), "7");
    EXPECT_EQ(UserManager::getHotelId(), "0");
    EXPECT_EQ(UserManager::getUserCode(), "ADMIN");
    EXPECT_EQ(UserManager::getUserId(), "1001");
    EXPECT_EQ(UserManager::getToken(), "TK");
    EXPECT_EQ(SessionScope::hotelGroupId(), "7");
}

TEST_F(SessionContext, BizDateNoticeOnEveryCall)
{
    int notices = 0;
    UserManager::dispatcher().addEventListener(UserManager::BIZ_DATE_CHANGED, [&](rt::Event&) { ++notices; });
    const QDateTime d(QDate(2026, 12, 27), QTime(0, 0));
    UserManager::setBizDate(d);
    // Setting an equal date still notifies, so listeners cannot take a notice to mean that the
    // value differs.
    UserManager::setBizDate(d);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(UserManager::bizDate(), d);
    EXPECT_EQ(SessionScope::bizDate(), d);
}

TEST_F(SessionContext, RightCodeChecks)
{
    loginAs("ADMIN");
    UserManager::setAuthCodeString("a,b");
    // The result has one digit per requested code, in request order, ignoring case and the blanks
    // around commas. With "a,b" held, "A, c" gives "10"; passing true folds this into a single
    // digit that is "1" only when both codes are held.
    EXPECT_EQ(UserManager::checkAuth("A, c"), "10");
    EXPECT_EQ(UserManager::checkAuth("A, c", true), "0");
    EXPECT_FALSE(UserManager::checkAuthAndAlert("A, c"));
    UserManager::appendAuthCodeString("c");
    EXPECT_EQ(UserManager::container().getAuthCodeString(), "a,b,c");
    EXPECT_EQ(UserManager::checkAuth("A, c"), "11");
    EXPECT_EQ(UserManager::checkAuth("A, c", true), "1");
    EXPECT_TRUE(UserManager::checkAuthAndAlert("A, c"));
}

TEST_F(SessionContext, ShiftCodeLivesInTheUserRecord)
{
    loginAs("ADMIN");
    UserManager::setCashier("3");
    EXPECT_EQ(UserManager::getCashier(), "3");
    auto fresh = std::make_shared<model::User>();
    fresh->setCode("WANG");
    fresh->setCashier("1");
    // The shift code goes with the record: the "3" set above is gone once another user is
    // installed, and that user's own "1" is answered.
    UserManager::setUser(fresh);
    EXPECT_EQ(UserManager::getCashier(), "1");
}

TEST_F(SessionContext, WorkstationIpIsTheBracketedPartOfTheComputerInfo)
{
    loginAs("ADMIN");
    auto ws = std::make_shared<model::WorkStation>();
    ws->setComputerInfo("POS01[192.168.1.20;10.0.0.5]");
    UserManager::setWorkStation(ws);
    // The cast is unchecked and holds only while the installed container is a
    // UserManagerContainer. Both entries between the brackets come back as one text, with the
    // semicolon kept.
    auto& c = static_cast<UserManagerContainer&>(UserManager::container());
    EXPECT_EQ(c.getWorkStationIp(), "192.168.1.20;10.0.0.5");
}

TEST_F(SessionContext, CannotBeInstantiatedAndContainerCanBeReplaced)
{
    try {
        UserManager m;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can't new an UserManager instance!");
    }
    loginAs("ADMIN");
    UserManager::clearUserManager();
    UserManager::setUserManager();
    // isFormal stays on; the fresh container holds nothing yet
    EXPECT_TRUE(UserManager::getUserCode().isEmpty());
    // Before any login this would be "*"; the empty text shows that the facade still reads held
    // records, not test values.
    EXPECT_EQ(UserManager::getBuildingStr(), "");
}

} // namespace
