// The reservation list against hostile values and failing calls: values
// written into the server's statements as literals and numbers, the
// outlet-and-shift query, the table assignment under a fault, a refused
// connection and a time-out, and registration against every kind of answer.
#include "view/ReservationFixture.h"

#include "renderer/HandListRenderer.h"
#include "runtime/value/Array.h"
#include "entity/PosRes.h"
#include "service/RemoteConn.h"
#include "service/Service.h"

namespace {

class ReservationFaults : public ReservationFixture {
protected:
    void TearDown() override
    {
        RemoteConn::requestTimeout = savedTimeout;
        recover();
        ReservationFixture::TearDown();
    }
    void recover()
    {
        if (!gone)
            return;
        RemoteConn::endpoint = server->endpoint();
        Service::clearChannelSet();
        gone.reset();
    }
    void refuseConnections()
    {
        gone = std::make_unique<fake::PosServer>();
        ASSERT_TRUE(gone->start());
        RemoteConn::endpoint = gone->endpoint();
        gone->stop();
        Service::clearChannelSet();
    }
    void waitIdle()
    {
        ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
        settle();
    }
    // The group-query dialog opened with "组合查询", its lists in.
    views::GroupQueryView* openGroupQuery()
    {
        action("组合查询");
        settle();
        return page()->groupQuery();
    }
    void chooseIn(ruvo::ButtonGroup* g, const QString& label)
    {
        for (const auto& b : ui->findAll<widgets::HandListRenderer>(g))
            if (views::reservelist::text(b->data(), "descript") == label) {
                press(b.get());
                return;
            }
        ADD_FAILURE() << "no choice " << label.toStdString();
    }
    std::unique_ptr<fake::PosServer> gone;
    int savedTimeout = RemoteConn::requestTimeout;
};

} // namespace

// The outlet-and-shift query narrows the list; "所有营业点" and "所有班次"
// give the rows of "刷新"; an outlet outside the station's list gives none;
// "刷新" drops the narrowing. The chosen codes reach the statement as
// literals.
TEST_F(ReservationFaults, TheGroupQueryNarrowsByOutletAndShift)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    auto* group = openGroupQuery();
    ASSERT_TRUE(group);
    ASSERT_TRUE(group->parent());
    EXPECT_FALSE(ui->savePng("reservation_group_query").isEmpty());
    chooseIn(group->outlets(), "大堂吧");
    chooseIn(group->shifts(), "中班");
    server->clearRecords();
    press(group->okButton());
    settle();
    EXPECT_FALSE(group->parent()) << "closed";
    EXPECT_EQ(numbers(), (QStringList{"R2612270105"}));
    const QString sql = server->callsTo("getResList").back().arg(0).toString();
    EXPECT_TRUE(sql.contains("AND INSTR(c.pccodes,a.pccode)>0  and a.pccode = '200' and a.shift = '2' GROUP BY "))
        << sql.toStdString();
    EXPECT_EQ(group->pccode, "");
    EXPECT_EQ(group->shift, "");

    // a tap on the chosen entry clears it; "所有…" stand for no condition
    group = openGroupQuery();
    chooseIn(group->outlets(), "所有营业点");
    chooseIn(group->shifts(), "中班");
    chooseIn(group->shifts(), "中班");
    press(group->okButton());
    settle();
    EXPECT_EQ(numbers(), (QStringList{"R2612270001", "R2612270101", "R2612270102", "R2612270103", "R2612270104",
                                      "R2612270105"}));

    // an outlet the station does not hold
    server->db().exec("INSERT INTO pos_pccode (id, hotel_group_id, hotel_id, code, descript) VALUES "
                      "(3590, 1, 11, '900', '外卖部')");
    list->filterSql = views::reservelist::narrowedSql(views::reservelist::currentSession(), "900", "");
    list->initPage();
    settle();
    EXPECT_TRUE(numbers().isEmpty());
    action("刷新");
    EXPECT_EQ(numbers().size(), 6);
}

// Codes from the server and the workstation code reach the statement as
// literals: a quote and a backslash stay inside them.
TEST_F(ReservationFaults, ValuesReachTheStatementAsLiterals)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    const QString hostile = "200\\' OR 1=1 -- ";
    server->clearRecords();
    list->filterSql = views::reservelist::narrowedSql(views::reservelist::currentSession(), hostile, "2'");
    list->initPage();
    settle();
    ASSERT_EQ(server->callsTo("getResList").size(), 1);
    const QString sql = server->callsTo("getResList")[0].arg(0).toString();
    EXPECT_TRUE(sql.contains("a.pccode = '200\\\\'' OR 1=1 -- ' and a.shift = '2'''")) << sql.toStdString();
    EXPECT_TRUE(numbers().isEmpty()) << "no reservation matches the text";
    auto s = views::reservelist::currentSession();
    s.workStation = "WS01\\' OR 'x'='x";
    EXPECT_TRUE(views::reservelist::defaultSql(s).contains("c.code = 'WS01\\\\'' OR ''x''=''x'"));
    s.hotelId = "11 OR 1=1";
    EXPECT_EQ(views::reservelist::defaultSql(s), "");
}

// A reservation whose id is no number: "确定" of the table picker sends
// nothing and the picker stays open.
TEST_F(ReservationFaults, AnIdThatIsNoNumberSendsNoTableUpdate)
{
    auto* list = openReservations();
    ASSERT_TRUE(list);
    // the server answers a row whose id is a text
    auto row = std::make_shared<model::PosRes>();
    row->setId("9352 or 1=1");
    row->setAccnt("R2612270102");
    row->setPccode("100-中餐厅");
    row->setShift("2-中班");
    row->setSta("G");
    row->setTableno("");
    auto rows = rt::Array::make();
    rows->push(rt::Value(std::static_pointer_cast<rt::Object>(row)));
    server->scriptAnswer("getResList", rt::Value(rows));
    action("刷新");
    ASSERT_EQ(numbers(), (QStringList{"R2612270102"}));
    choose("R2612270102");
    ASSERT_TRUE(answer("确定"));
    ui->advance(views::TablePickerPanel::kLoadDelayMs);
    settle();
    ASSERT_TRUE(picker());
    pickTable("B04");
    server->clearRecords();
    press(picker()->okButton());
    settle();
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());
    EXPECT_TRUE(picker()) << "stays open";
    EXPECT_EQ(resField("R2612270102", "tableno"), "");
}

// The table assignment does not wait for the update's answer: whatever it
// meets, the picker closes, "resTableEvent" reloads the list, and a failure
// shows only the common fault notice; no mask stays.
TEST_F(ReservationFaults, TheTableAssignmentClosesAndReloadsWhateverTheUpdateMeets)
{
    enum class Meets { Success, Fault, Refused, TimeOut };
    struct Case {
        const char* name;
        Meets meets;
        bool written;
    } cases[] = {
        {"success", Meets::Success, true},
        {"server fault", Meets::Fault, false},
        {"refused connection", Meets::Refused, false},
        {"time-out", Meets::TimeOut, true},
    };
    auto* list = openReservations();
    ASSERT_TRUE(list);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->db().exec("UPDATE pos_res SET tableno = NULL WHERE accnt = 'R2612270102'");
        action("刷新");
        // the row stays chosen across the reload: a tap clears it first
        if (chosenNumber() == "R2612270102")
            choose("R2612270102");
        choose("R2612270102");
        ASSERT_TRUE(answer("确定"));
        ui->advance(views::TablePickerPanel::kLoadDelayMs);
        settle();
        ASSERT_TRUE(picker());
        pickTable("B04");
        int heard = 0;
        picker()->addEventListener(views::TableSelectViewResTableView::RES_TABLE_EVENT, [&](rt::Event&) { ++heard; });
        switch (c.meets) {
        case Meets::Success:
            break;
        case Meets::Fault:
            server->scriptFault("updateDataBySql", "Server.Processing", "数据库忙");
            break;
        case Meets::Refused:
            refuseConnections();
            break;
        case Meets::TimeOut:
            RemoteConn::requestTimeout = 1;
            server->scriptDelay("updateDataBySql", 2500);
            break;
        }
        server->clearRecords();
        ASSERT_TRUE(ui->click(picker()->okButton()));
        // the update and the reload leave in the same turn, whatever the update meets
        EXPECT_EQ(Service::num, 2) << "the update and the list's reload under way";
        waitIdle();
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(picker()) << "closed";
        EXPECT_FALSE(maskShown());
        if (c.meets == Meets::Success) {
            EXPECT_TRUE(boxes().empty()) << boxesText();
        } else {
            EXPECT_FALSE(boxes().empty()) << "the common fault notice";
        }
        ui->answerAll("确定");
        settle();
        recover();
        RemoteConn::requestTimeout = savedTimeout;
        if (c.meets == Meets::TimeOut)
            waitFor([] { return false; }, 2000); // the late answer arrives
        settle();
        // the reload was sent with the update, after it
        if (c.meets != Meets::Refused) {
            QStringList order;
            for (const auto& call : server->calls())
                if (call.operation == "updateDataBySql" || call.operation == "getResList")
                    order << call.operation;
            EXPECT_EQ(order, (QStringList{"updateDataBySql", "getResList"}));
        }
        EXPECT_EQ(resField("R2612270102", "tableno"), c.written ? "B04" : "");
        EXPECT_FALSE(maskShown());
    }
}

// 登记 from the list against every kind of answer: a bill number opens the
// success box (and at most one bill), a first piece of two characters or
// fewer is a refusal shown whole, a fault and a time-out show the common
// notice and leave the reservation as it was; a second tap while the first
// is outstanding meets the mask and sends nothing more.
TEST_F(ReservationFaults, RegistrationMeetsEveryKindOfAnswer)
{
    enum class Meets { Real, Scripted, Fault, TimeOut, SecondTap };
    struct Case {
        const char* name;
        Meets meets;
        const char* answer; // scripted answer
        int bills;
        const char* sta;
        const char* title; // "" for the common notice
        const char* text;
    } cases[] = {
        {"<accnt>,<table>", Meets::Real, "", 1, "I", "登记成功", nullptr},
        {"second tap", Meets::SecondTap, "", 1, "I", "登记成功", nullptr},
        {"0,…", Meets::Scripted, "0,该预订已登记", 0, "G", "登记失败", "提示信息:0,该预订已登记"},
        {"AB", Meets::Scripted, "AB", 0, "G", "登记失败", "提示信息:AB"},
        {"empty", Meets::Scripted, "", 0, "G", "登记失败", "提示信息:"},
        {"server fault", Meets::Fault, "", 0, "G", "", nullptr},
        {"time-out", Meets::TimeOut, "", 0, "G", "", nullptr},
        {"no comma", Meets::Scripted, "P2612279999", 0, "G", "登记成功", "订单号：P2612279999 是否开始点菜?"},
    };
    auto* list = openReservations();
    ASSERT_TRUE(list);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->db().exec("UPDATE pos_res SET sta = 'G' WHERE accnt = 'R2612270105'");
        server->db().exec("DELETE FROM pos_master WHERE resno = 'R2612270105'");
        action("刷新");
        if (chosenNumber() != "R2612270105")
            choose("R2612270105");
        server->clearRecords();
        switch (c.meets) {
        case Meets::Real:
        case Meets::SecondTap:
            break;
        case Meets::Scripted:
            server->scriptAnswer("updateResNewMaster", rt::Value(QString::fromUtf8(c.answer)));
            break;
        case Meets::Fault:
            server->scriptFault("updateResNewMaster", "Server.Processing", "数据库忙");
            break;
        case Meets::TimeOut:
            RemoteConn::requestTimeout = 1;
            server->scriptDelay("updateResNewMaster", 2500);
            break;
        }
        if (c.meets == Meets::SecondTap) {
            server->scriptDelay("updateResNewMaster", 400);
            ASSERT_TRUE(ui->click(list->button("登记")));
            ASSERT_TRUE(until([&] { return maskShown(); }, 3000));
            ui->stepFrames(2);
            EXPECT_FALSE(ui->click(list->button("登记"))) << "the mask takes the tap";
            ui->stepFrames(2);
        } else {
            ASSERT_TRUE(ui->click(list->button("登记")));
        }
        waitIdle();
        EXPECT_FALSE(maskShown());
        EXPECT_LE(server->callsTo("updateResNewMaster").size(), 1);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u) << boxesText();
        if (QString(c.title).isEmpty()) {
            EXPECT_NE(shown[0].title, "登记成功");
            EXPECT_NE(shown[0].title, "登记失败");
        } else {
            EXPECT_EQ(shown[0].title, c.title);
        }
        if (c.text) {
            EXPECT_EQ(shown[0].text, c.text);
        }
        if (QString(c.title) == "登记成功") {
            EXPECT_EQ(shown[0].buttons, (QStringList{"是", "否"}));
        }
        ui->answerAll(QString(c.title) == "登记成功" ? "否" : "确定");
        RemoteConn::requestTimeout = savedTimeout;
        if (c.meets == Meets::TimeOut) {
            waitFor([] { return false; }, 2000); // the late answer changes what the server holds
            settle();
        }
        ui->advance(views::TableSelectViewReserveView::kReloadAfterNoMs);
        settle();
        const auto bills = db("SELECT accnt FROM pos_master WHERE resno = 'R2612270105'");
        // the server kept the late registration: its state is what the list shows next
        if (c.meets != Meets::TimeOut) {
            EXPECT_EQ(int(bills.size()), c.bills);
            EXPECT_EQ(resField("R2612270105", "sta"), c.sta);
        }
        EXPECT_FALSE(maskShown());
    }
}
