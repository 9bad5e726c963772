// The walk of the demo through "更多": logged in through the login panel as
// the demo's operator (hotel H001, ADMIN, the workstation the server gives
// that login), a workstation parameter changed, a limit put on one item and
// lifted from another, a workstation given an outlet; after logging out and
// in again each change is seen on its page.
#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "component/CalculateView.h"
#include "component/CalculatorRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/TextInput.h"
#include "shell/LogoutViewPanel2.h"
#include "view/settingview/PrinterColumnsRenderer.h"
#include "view/settingview/SettingOneRenderer.h"
#include "view/settingview/SettingViewOne.h"
#include "view/settingview/SettingViewOnePanel.h"
#include "view/settingview/SettingViewPrint.h"
#include "view/settingview/SettingViewThree.h"

namespace {

class SettingsDemoWalk : public SettingsFixture {
protected:
    void SetUp() override
    {
        // the demo's server lists every cached table, as the program's server does
        listAllCachedTables = true;
        HomeFixture::SetUp();
        if (HasFatalFailure())
            return;
        installAssets();
        // nothing of a session before the login: the login sets it
        StaticVar::serverCode = QString();
        Service::session_invalid = true;
    }

    // Logs in through the login panel and the cashier panel; the home frame shown.
    void logIn()
    {
        auto* p = panel();
        ASSERT_TRUE(p) << ui->dump().toStdString();
        p->codeInput()->setText("H001");
        p->userInput()->setText("ADMIN");
        p->passwordInput()->setText("123456");
        ASSERT_TRUE(ui->clickText("登录"));
        LogoutViewPanel2* cashier = nullptr;
        ASSERT_TRUE(until([&] {
            cashier = ui->find<LogoutViewPanel2>().get();
            return cashier && cashier->x() == 0 && cashier->list()->selectedIndex() >= 0;
        })) << boxesText();
        ASSERT_TRUE(ui->click(ui->findByText("确定", cashier)));
        ASSERT_TRUE(until([&] {
            auto home = ui->find<LoginView>();
            auto* mask = widgets::LoadingView::getInstance();
            return home && home->visible() && home->stage() && Service::num == 0 && (!mask || !mask->isShown());
        })) << ui->dump().toStdString();
        settle();
        // the home frame's start-up boxes (a night audit due, a version waiting) answered
        ui->answerAll("确定");
        settle();
        frame = ui->find<LoginView>().get();
        ASSERT_TRUE(frame);
    }
    void logOut()
    {
        model::AppEvent logout(model::AppEvent::APP_LOGOUT);
        AppEventDispatcher::getInstance().dispatchEvent(logout);
        ASSERT_TRUE(until([&] {
            auto home = ui->find<LoginView>();
            return !(home && home->visible() && home->stage()) && panel() && panel()->x() == 0;
        })) << ui->dump().toStdString();
        settle();
    }

    views::SettingViewOne* soldOut()
    {
        auto* p = openPage<views::SettingViewOne>("沽清设置");
        EXPECT_TRUE(p);
        settle();
        EXPECT_TRUE(boxes().empty()) << boxesText();
        return p;
    }
    std::shared_ptr<views::SettingOneRenderer> tile(views::SettingViewOne* p, const QString& name)
    {
        for (const auto& t : tiles<views::SettingOneRenderer>(p->grid()))
            if (t->visible() && !t->data().isNullOrUndefined() && t->name() == name)
                return t;
        return nullptr;
    }
    void clickTile(views::SettingViewOne* p, const QString& name)
    {
        auto t = tile(p, name);
        ASSERT_TRUE(t) << name.toStdString();
        pressButton(t.get());
        ASSERT_TRUE(p->chosen());
    }
    QString stationRow(views::SettingViewThree* p, const QString& code)
    {
        for (const auto& r : columnRows(p->stationList()))
            if (r.value(1) == code)
                return r.value(3);
        return QStringLiteral("(none)");
    }
};

TEST_F(SettingsDemoWalk, ChangesMadeInMoreAreSeenAfterTheNextLogin)
{
    logIn();
    if (HasFatalFailure())
        return;
    // the workstation of this login has its station row with outlets
    const QString station = UserManager::getWorkStationCode();
    ASSERT_FALSE(station.isEmpty());
    EXPECT_FALSE(db("SELECT pccodes FROM pos_station WHERE code = ?", {rt::Value(station)}).empty()) << station.toStdString();

    // a workstation parameter: the table map's refresh interval
    auto* params = openPage<views::SettingViewPrint>("本站点参数");
    ASSERT_TRUE(params);
    pressButton(params->button(2));
    ASSERT_TRUE(params->editing(2));
    params->field(2)->setText("90");
    pressButton(params->button(2));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(params->editing(2));

    // a limit put on 麻婆豆腐, the limit of 宫保鸡丁 lifted
    auto* p = soldOut();
    ASSERT_TRUE(p);
    EXPECT_FALSE(ui->savePng("settings_demo_sold_out").isEmpty());
    ASSERT_TRUE(tile(p, "麻婆豆腐"));
    ASSERT_TRUE(tile(p, "宫保鸡丁"));
    EXPECT_EQ(tile(p, "宫保鸡丁")->badge(), "0");
    clickTile(p, "麻婆豆腐");
    clickAction(p, "沽清");
    ASSERT_TRUE(p->panel() && p->panel()->isPopUp());
    for (const char* k : {"8", "OK"})
        soldOutKey(p, k);
    EXPECT_FALSE(p->panel()->isPopUp());
    EXPECT_EQ(tile(p, "麻婆豆腐")->badge(), "8");
    clickTile(p, "宫保鸡丁");
    clickAction(p, "取消沽清");
    EXPECT_EQ(boxes(), onlyBox("取消沽清成功！", "提示"));
    close();
    EXPECT_EQ(tile(p, "宫保鸡丁")->badge(), "");

    // the second workstation given outlet 100
    choose("站点管理");
    auto* stations = page<views::SettingViewThree>();
    ASSERT_TRUE(stations);
    settle();
    EXPECT_FALSE(ui->savePng("settings_demo_station").isEmpty());
    EXPECT_EQ(stationRow(stations, "POS02"), "200,300");
    clickColumnRow(stations->workstationList(), "POS02 /名称:二楼吧台");
    clickColumnRow(stations->outletList(), "100 /名称:中餐厅");
    pressButton(stations->saveButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(stationRow(stations, "POS02"), "200,100,300");

    // out and in again: each change is there
    logOut();
    if (HasFatalFailure())
        return;
    logIn();
    if (HasFatalFailure())
        return;
    params = openPage<views::SettingViewPrint>("本站点参数");
    ASSERT_TRUE(params) << boxesText() << ui->dump().toStdString();
    EXPECT_EQ(params->field(2)->text(), "90");
    p = soldOut();
    ASSERT_TRUE(p);
    ASSERT_TRUE(tile(p, "麻婆豆腐"));
    EXPECT_EQ(tile(p, "麻婆豆腐")->badge(), "8");
    EXPECT_EQ(tile(p, "宫保鸡丁")->badge(), "");
    choose("站点管理");
    stations = page<views::SettingViewThree>();
    ASSERT_TRUE(stations);
    settle();
    EXPECT_EQ(stationRow(stations, "POS02"), "200,100,300");
    EXPECT_FALSE(ui->savePng("settings_demo_station_again").isEmpty());
}

} // namespace
