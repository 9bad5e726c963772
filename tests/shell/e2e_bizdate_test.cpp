// The business day at the end of a login, through the whole window against
// the test POS server: the box that asks for the night audit appears exactly
// when the workstation's calendar day differs from the business day.
#include "support/AppFixture.h"

#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "service/Service.h"

#include "component/LoadingView.h"
#include "dto/UserDto.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/List.h"
#include "shell/LoginView.h"

namespace {

const QString kAuditText = QStringLiteral("本地日期和营业日期不一致，请及时夜审！");

struct Case {
    const char* name;
    // the workstation's day, from the business day, and its time of day
    // when "确定" is pressed
    int years, months, days;
    QTime time;
    bool warned;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BusinessDayLogin : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        listAllCachedTables = true;
        AppFixture::SetUp();
        StaticVar::setOrvyPlatformURL(server->baseUrl());
    }

    // Logs in through the login panel and stops on the cashier panel with
    // its shifts loaded and one preselected.
    LogoutViewPanel2* toCashierPanel()
    {
        auto* p = panel();
        if (!p)
            return nullptr;
        p->codeInput()->setText("H001");
        p->userInput()->setText("ADMIN");
        p->passwordInput()->setText("123456");
        if (!ui->clickText("登录"))
            return nullptr;
        LogoutViewPanel2* cashier = nullptr;
        until([&] {
            cashier = ui->find<LogoutViewPanel2>().get();
            return cashier && cashier->x() == 0 && cashier->list()->selectedIndex() >= 0;
        });
        return cashier && cashier->list()->selectedIndex() >= 0 ? cashier : nullptr;
    }
    // Presses "确定" and waits for the home frame and the registration read
    // that follows the business date.
    bool confirm(LogoutViewPanel2* cashier)
    {
        if (!ui->click(ui->findByText("确定", cashier)))
            return false;
        const bool home = until([&] {
            for (const auto& c : server->callsTo("getDataBySql"))
                if (c.arg(0).toString().contains("FROM pos_ip"))
                    return ui->find<LoginView>() != nullptr;
            return false;
        });
        // the registration read is answered and its busy mask lifted
        until([] {
            auto* mask = widgets::LoadingView::getInstance();
            return !mask || !mask->isShown();
        });
        ui->advance(100);
        ui->stepFrames(3);
        return home;
    }
};

class BusinessDay : public BusinessDayLogin, public ::testing::WithParamInterface<Case> {};

TEST_P(BusinessDay, TheNightAuditBoxFollowsTheCalendarDay)
{
    const Case& c = GetParam();
    // the server's date, at the hotel's midnight, is the hotel's day on the
    // workstation whatever its zone
    const QDate bizDay = seedBizDate().date();
    const QDateTime biz(bizDay, QTime(0, 0), Qt::LocalTime);
    auto* cashier = toCashierPanel();
    ASSERT_TRUE(cashier) << ui->dump().toStdString();
    EXPECT_TRUE(ui->boxes().empty());
    // the clock moves on while the operator sits on the cashier panel
    const QDate day = bizDay.addYears(c.years).addMonths(c.months).addDays(c.days);
    ui->clock().setWall(QDateTime(day, c.time, Qt::LocalTime));
    ASSERT_TRUE(confirm(cashier)) << ui->dump().toStdString();
    EXPECT_EQ(UserManager::bizDate(), biz);
    // what the workstation writes into its queries is the hotel's day
    EXPECT_EQ(DateUtils::formatDate(UserManager::bizDate()), "2026-12-27");

    if (!c.warned) {
        EXPECT_EQ(ui->boxes(), std::vector<testsupport::Box>{});
        return;
    }
    const testsupport::Box audit{"提示", kAuditText, {"确定"}, nullptr};
    ASSERT_EQ(ui->boxes(), std::vector{audit});
    EXPECT_TRUE(ui->visibleTexts(ui->boxes()[0].node.get()).contains(kAuditText));
    ui->savePng(QStringLiteral("night_audit_box"));
    // shown over the home frame, which stays once the box is answered (after
    // the table map's first load, whose busy mask takes the pointer)
    ASSERT_TRUE(answered("getTableMap", 1));
    ASSERT_TRUE(ui->answer("确定"));
    ui->stepFrames(3);
    EXPECT_EQ(ui->boxes(), std::vector<testsupport::Box>{});
    EXPECT_TRUE(testsupport::UiDriver::isShown(ui->find<LoginView>().get()));
}

INSTANTIATE_TEST_SUITE_P(
    Login, BusinessDay,
    ::testing::Values(Case{"SameDayAfternoon", 0, 0, 0, QTime(14, 0), false},
                      Case{"SameDayJustAfterMidnight", 0, 0, 0, QTime(0, 0, 5), false},
                      Case{"SameDayJustBeforeMidnight", 0, 0, 0, QTime(23, 59, 50), false},
                      Case{"NextDayJustAfterMidnight", 0, 0, 1, QTime(0, 0, 5), true},
                      Case{"DayBeforeJustBeforeMidnight", 0, 0, -1, QTime(23, 59, 50), true},
                      Case{"SameDayOfAnotherMonth", 0, 1, 0, QTime(14, 0), true},
                      Case{"SameDayOfAnotherYear", 1, 0, 0, QTime(14, 0), true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The day compared is the one the server answers to the shift, not any
// day the client held before.
TEST_F(BusinessDayLogin, TheBoxReadsTheDateTheServerAnswers)
{
    auto* cashier = toCashierPanel();
    ASSERT_TRUE(cashier) << ui->dump().toStdString();
    const QDateTime answered(QDate(2027, 3, 1), QTime(0, 0), Qt::LocalTime);
    server->scriptAnswer("setCashier", rt::Value(answered));
    ui->clock().setWall(QDateTime(QDate(2027, 3, 1), QTime(23, 59, 50), Qt::LocalTime));
    ASSERT_TRUE(confirm(cashier)) << ui->dump().toStdString();
    EXPECT_EQ(UserManager::bizDate(), answered);
    EXPECT_EQ(Service::userDto->bizDate(), answered);
    EXPECT_EQ(ui->boxes(), std::vector<testsupport::Box>{});
}

} // namespace
