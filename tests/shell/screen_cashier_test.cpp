// The cashier panel against the test POS server: the shift preselected for
// the time of day, "确定" and what follows the business date (the server
// registration rows).
#include "support/AppFixture.h"

#include "shell/LoginSupport.h"
#include "runtime/time/Clock.h"

#include "dto/UserDto.h"
#include "event/AppEvent.h"
#include "ruvo/component/List.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/value/Collections.h"
#include "shell/LoginSupport.h"

namespace {

using testsupport::loginAs;

class CashierPanel : public testsupport::AppFixture {
protected:
    CashierPanel()
    {
        storeServerAddress = false;
        stepMs = 2;
    }
    void SetUp() override
    {
        AppFixture::SetUp();
        StaticVar::setOrvyPlatformURL(server->baseUrl());
        ASSERT_TRUE(LoginSupport::prepareEndpoints());
        loginAs("ADMIN");
        auto ws = std::make_shared<model::WorkStation>();
        ws->setCode("WS'01");
        UserManager::setWorkStation(ws);
        // the server's station row of that workstation, on both outlets
        server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, ?, '100,200')",
                          {rt::Value("WS'01")});
        cashier = rt::make<LogoutViewPanel2>();
        cashier->setWidth(300);
        cashier->setHeight(450);
        ruvo::PopUpManager::addPopUp(cashier);
        ui->stepFrames(2);
        // the login panel behind lets go of the focus now (a later focus loss
        // would fetch a QR code, which starts over with an empty identity)
        ui->stage().setFocus(nullptr);
        identity = std::make_shared<model::UserDto>();
        Service::userDto = identity;
    }
    void TearDown() override
    {
        ruvo::PopUpManager::removePopUp(cashier.get());
        cashier.reset();
        AppFixture::TearDown();
    }
    QList<fake::PosServer::Call> queries(const QString& table) const
    {
        QList<fake::PosServer::Call> out;
        for (const auto& c : server->callsTo("getDataBySql"))
            if (c.arg(0).toString().contains(table))
                out.push_back(c);
        return out;
    }
    // Loads the shifts and waits for the default-shift answer to select
    // `expected` (for none, a moment for the answer to come).
    void loadShifts(const QString& expected = {})
    {
        server->clearRecords();
        cashier->getCashier();
        ASSERT_TRUE(until([&] { return cashier->list()->dataLength() > 0 && !queries("pos_pccode_shift").isEmpty(); }));
        until([&] { return !expected.isEmpty() && selectedCode() == expected; }, expected.isEmpty() ? 150 : 5000);
    }
    QString selectedCode() const
    {
        const rt::Value item = cashier->list()->selectedItem();
        return item.isNullOrUndefined() ? QString() : item.get("code").toString();
    }

    std::shared_ptr<LogoutViewPanel2> cashier;
    std::shared_ptr<model::UserDto> identity;
};

// The shift whose window [begin, end) holds the local time is preselected.
TEST_F(CashierPanel, ShiftPreselectedForTheTimeOfDay)
{
    const struct {
        QTime time;
        const char* hhmm;
        const char* code;
    } cases[] = {{QTime(6, 0), "0600", "1"},   {QTime(10, 59), "1059", "1"}, {QTime(11, 0), "1100", "2"},
                 {QTime(16, 59), "1659", "2"}, {QTime(17, 0), "1700", "3"},  {QTime(22, 0), "2200", ""},
                 {QTime(3, 5), "0305", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hhmm);
        setWorkstationClock(c.time);
        loadShifts(c.code);
        EXPECT_EQ(cashier->list()->dataLength(), 4);
        EXPECT_EQ(selectedCode(), c.code);
        const QString sql = queries("pos_pccode_shift").front().arg(0).toString();
        EXPECT_TRUE(sql.contains(QStringLiteral("b.begin_time <= '%1' AND b.end_time > '%1'").arg(c.hhmm))) << sql.toStdString();
        EXPECT_TRUE(sql.contains("a.hotel_group_id = 1 AND a.hotel_id = 11 AND a.code = 'WS''01'")) << sql.toStdString();
    }
}

// "确定" without a shift does nothing; with one it sets the shift on the
// server, completes the session and the request identity and logs in; the
// registration is read only when the answer held a business date.
TEST_F(CashierPanel, ConfirmSetsTheShiftAndLogsIn)
{
    int logins = 0;
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGIN, [&](rt::Event&) { ++logins; });
    setWorkstationClock(QTime(3, 0)); // no shift window
    loadShifts();
    ASSERT_EQ(selectedCode(), "");
    ASSERT_TRUE(ui->click(ui->findByText("确定", cashier.get())));
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(server->callsTo("setCashier").isEmpty());
    EXPECT_EQ(logins, 0);

    const struct {
        bool withDate;
        int index;
        const char* code;
        const char* descript;
    } cases[] = {{false, 0, "1", "早班"}, {true, 2, "3", "晚班"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server->clearRecords();
        if (!c.withDate)
            server->scriptAnswer("setCashier", rt::Value::null());
        cashier->list()->setSelectedIndex(c.index);
        const int before = logins;
        cashier->loginButton_clickHandler();
        ASSERT_TRUE(until([&] { return logins > before; }));
        ASSERT_EQ(server->callsTo("setCashier").size(), 1);
        EXPECT_EQ(server->callsTo("setCashier")[0].arg(0).toString(), c.code);
        EXPECT_EQ(StaticVar::cashierCode, c.code);
        EXPECT_EQ(StaticVar::cashierDescript, c.descript);
        EXPECT_EQ(UserManager::getCashier(), c.code);
        EXPECT_EQ(identity->cashier(), c.code);
        EXPECT_EQ(UserManager::bizDate().isValid(), c.withDate);
        EXPECT_EQ(identity->bizDate().isValid(), c.withDate);
        if (c.withDate) {
            ASSERT_TRUE(until([&] { return !queries("FROM pos_ip").isEmpty(); }));
            EXPECT_TRUE(queries("FROM pos_ip")[0].arg(0).toString().contains("hotel_group_id = 1 AND hotel_id = 11"));
            EXPECT_EQ(StaticVar::roleDiscounts, "F");
        } else {
            waitFor([] { return false; }, 100);
            EXPECT_TRUE(queries("FROM pos_ip").isEmpty());
        }
    }
}

// The shift list sent as a Flex collection and the default shift answered
// in each form a server uses for one column: the row is the value itself, or
// a row of one value.
TEST_F(CashierPanel, ShiftListAsACollectionAndTheDefaultShiftInEveryRowForm)
{
    auto shift = [](const char* code, const char* descript) {
        auto o = rt::Object::make();
        o->set("code", rt::Value(code));
        o->set("descript", rt::Value(descript));
        return rt::Value(o);
    };
    auto one = [](rt::Value v) {
        auto o = rt::Object::make();
        o->set("shift", v);
        return rt::Value(o);
    };
    const struct {
        const char* form;
        rt::Value answer;
    } cases[] = {
        {"bare values", rt::Value::array({rt::Value("3"), rt::Value("1")})},
        {"collection of bare values", rt::Value(rt::ArrayCollection::make({rt::Value("3")}))},
        {"arrays of one", rt::Value::array({rt::Value::array({rt::Value("3")})})},
        {"collections of one", rt::Value(rt::ArrayCollection::make({rt::Value(rt::ArrayCollection::make({rt::Value("3")}))}))},
        {"objects of one", rt::Value(rt::ArrayCollection::make({one(rt::Value("3"))}))},
    };
    setWorkstationClock(QTime(3, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        cashier->list()->setSelectedIndex(-1);
        server->scriptAnswer("getCashierData",
                             rt::Value(rt::ArrayCollection::make({shift("1", "早班"), shift("3", "晚班"), shift("3", "夜班")})));
        server->scriptAnswer("getDataBySql", c.answer);
        loadShifts("3");
        EXPECT_EQ(cashier->list()->dataLength(), 3);
        EXPECT_EQ(cashier->list()->selectedIndex(), 1);   // the first row of that code
    }
    // No row and a null shift select nothing.
    for (const rt::Value& answer : {rt::Value(rt::ArrayCollection::make()), rt::Value::array({rt::Value::null()})}) {
        SCOPED_TRACE(answer.dump().toStdString());
        server->scriptAnswer("getDataBySql", answer);
        loadShifts();
        EXPECT_EQ(cashier->list()->selectedIndex(), -1);
    }
}

rt::Value registrationRow(const QString& code, const QString& url)
{
    return rt::Value::array({rt::Value("81"), rt::Value("1"), rt::Value("11"), rt::Value(code), rt::Value(),
                             rt::Value(url)});
}

// One registration row sets the server code, address and cloud flag; more
// or none leave them and say so.
TEST_F(CashierPanel, RegistrationRows)
{
    const struct {
        rt::Value rows;
        const char* code;
        const char* url;
        bool cloud;
        const char* box;
    } cases[] = {
        {rt::Value::array({registrationRow("HZCLOUD2", "https://cloud.example/pos")}), "HZCLOUD2",
         "https://cloud.example/pos", true, ""},
        {rt::Value::array({registrationRow("LOCAL01", "http://10.0.0.5/pos")}), "LOCAL01", "http://10.0.0.5/pos", false,
         ""},
        {rt::Value::array({registrationRow("LOCAL01", "a"), registrationRow("CLOUD", "b")}), "OLD", "OLD-URL", true,
         "服务注册错误,请检查pos_ip表设置!"},
        {rt::Value::array({}), "OLD", "OLD-URL", true, "服务未注册,请检查pos_ip表设置!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ui->answerAll("确定");
        StaticVar::serverCode = "OLD";
        StaticVar::serverUrl = "OLD-URL";
        StaticVar::isCloud = true;
        server->scriptAnswer("getDataBySql", c.rows);
        LogoutViewPanel2::afterBizDate(seedBizDate());
        ASSERT_TRUE(until([&] { return StaticVar::serverCode != "OLD" || !boxes().empty(); }));
        EXPECT_EQ(StaticVar::serverCode, c.code);
        EXPECT_EQ(StaticVar::serverUrl, c.url);
        EXPECT_EQ(StaticVar::isCloud, c.cloud);
        EXPECT_EQ(boxes(), onlyBox(c.box, "提示"));
    }
}

} // namespace
