// 撤销, 挂S, 重登 and 追回 of the bill list against the server's answers:
// success, a reason in words, a bill no longer in the state the row shows,
// and a server fault. Each row reads the bill on the server, the box on the
// stage, whether the list reloaded and the busy mask, and then retries once.
#include "view/BillListFixture.h"

#include "component/LoadingView.h"
#include "shell/ExceptUtil.h"

namespace {

struct StatusCase {
    const char* name;
    const char* tab;
    const char* button;
    const char* accnt;
    const char* flag;
    // "ok", "reason", "state" (the server's copy changed meanwhile) or "fault"
    const char* outcome;
    const char* staBefore;
    const char* staAfter;     // on the server after the press
    const char* failureTitle; // the box of a failure ("" for none)
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class BillStatus : public BillListFixture, public ::testing::WithParamInterface<StatusCase> {};

bool maskShown()
{
    auto* mask = widgets::LoadingView::getInstance();
    return mask && mask->isShown();
}

} // namespace

TEST_P(BillStatus, TheOutcomeOfOnePress)
{
    const StatusCase& c = GetParam();
    const QString accnt = c.accnt;
    server->db().exec("UPDATE pos_master SET sta = ? WHERE accnt = ?", {rt::Value(QString(c.staBefore)), rt::Value(accnt)});
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab(c.tab);
    choose(accnt);
    ASSERT_EQ(chosenAccnt(), accnt);
    const QString outcome = c.outcome;
    if (outcome == "reason") {
        server->scriptAnswer("updateCheckoutRevoke", rt::Value(QStringLiteral("今日已交班")));
    } else if (outcome == "fault") {
        server->scriptFault("updateCheckoutRevoke", "Server.Processing", "数据库忙");
    } else if (outcome == "state") {
        server->db().exec("UPDATE pos_master SET sta = 'X' WHERE accnt = ?", {rt::Value(accnt)});
    }
    server->clearRecords();
    action(c.button);
    // 撤销 asks before it sends
    if (QString(c.button) == "撤销") {
        ASSERT_TRUE(answer("确定")) << boxesText();
    }
    settle();
    ASSERT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_EQ(server->callsTo("updateCheckoutRevoke")[0].arg(3).toString(), c.flag);
    EXPECT_EQ(staOf(accnt), c.staAfter);
    EXPECT_FALSE(maskShown());
    const auto shown = boxes();
    if (outcome == "ok") {
        // 挂S lists 未结 at once; the others ask whether to check out
        if (QString(c.flag) == "T") {
            EXPECT_TRUE(shown.empty()) << boxesText();
        } else {
            ASSERT_EQ(shown.size(), 1u) << boxesText();
            EXPECT_EQ(shown[0].title, "提示");
            ASSERT_TRUE(answer("取消"));
            settle();
        }
        EXPECT_EQ(server->callsTo("getMasterList").size(), 1);
        return;
    }
    // a fault takes the program's own fault route; the page adds no box
    if (outcome != "fault") {
        ASSERT_EQ(shown.size(), 1u) << boxesText();
        if (outcome == "reason") {
            EXPECT_EQ(shown[0], box("提示信息:今日已交班", c.failureTitle));
        } else {
            EXPECT_EQ(shown[0].title, c.failureTitle);
        }
    }
    ui->answerAll(QStringLiteral("确定"));
    settle();
    // a failure leaves the list as it was
    EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());
    EXPECT_EQ(chosenAccnt(), accnt);
    if (outcome == "state")
        return;
    // the retry acts once and succeeds
    server->clearRecords();
    action(c.button);
    if (QString(c.button) == "撤销") {
        ASSERT_TRUE(answer("确定")) << boxesText();
    }
    settle();
    EXPECT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_NE(staOf(accnt), c.staBefore);
    EXPECT_FALSE(maskShown());
}

const StatusCase kStatusCases[] = {
    {"revoke_ok", "已结", "撤销", "P2612273401", "C", "ok", "O", "C", ""},
    {"revoke_reason", "已结", "撤销", "P2612273401", "C", "reason", "O", "O", "撤销失败"},
    {"revoke_state", "已结", "撤销", "P2612273401", "C", "state", "O", "X", "撤销失败"},
    {"revoke_fault", "已结", "撤销", "P2612273401", "C", "fault", "O", "O", ""},
    {"hang_ok", "未结", "挂S", "P2612270001", "T", "ok", "I", "S", ""},
    {"hang_reason", "未结", "挂S", "P2612270001", "T", "reason", "I", "I", "挂S账失败"},
    {"hang_state", "未结", "挂S", "P2612270001", "T", "state", "I", "X", "挂S账失败"},
    {"hang_fault", "未结", "挂S", "P2612270001", "T", "fault", "I", "I", ""},
    {"reregister_ok", "撤销", "重登", "P2612273402", "I", "ok", "C", "I", ""},
    {"reregister_reason", "撤销", "重登", "P2612273402", "I", "reason", "C", "C", "重新登记失败"},
    {"reregister_state", "撤销", "重登", "P2612273402", "I", "state", "C", "X", "重新登记失败"},
    {"reregister_fault", "撤销", "重登", "P2612273402", "I", "fault", "C", "C", ""},
    {"recover_ok", "挂S", "追回", "P2612270005", "S", "ok", "S", "I", ""},
    {"recover_reason", "挂S", "追回", "P2612270005", "S", "reason", "S", "S", "追回失败"},
    {"recover_state", "挂S", "追回", "P2612270005", "S", "state", "S", "X", "追回失败"},
    {"recover_fault", "挂S", "追回", "P2612270005", "S", "fault", "S", "S", ""},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, BillStatus, ::testing::ValuesIn(kStatusCases),
                         [](const ::testing::TestParamInfo<StatusCase>& i) { return std::string(i.param.name); });

// The same four actions when the server cannot be reached: a refused
// connection (nothing arrives, the bill stays) and a time-out (the server
// acts, its answer comes too late). Each row reads the bill on the server,
// the box on the stage, that the list is not reloaded and no mask stays,
// that the late answer opens nothing, and a retry that sends once.
namespace {

enum class Lost { Refused, TimeOut };

struct LostCase {
    const char* name;
    const char* tab;
    const char* button;
    const char* accnt;
    const char* flag;
    Lost lost;
    const char* staBefore;
    const char* staDone;      // the state the action leaves on the server
    const char* failureTitle; // the box of a refusal in words
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class BillStatusLost : public BillListFixture, public ::testing::WithParamInterface<LostCase> {
protected:
    void SetUp() override
    {
        BillListFixture::SetUp();
        // a login starts the general fault routing, which tells the operator
        ExceptUtil::start();
    }
    void TearDown() override
    {
        reconnect();
        BillListFixture::TearDown();
    }
    // A server that took the address and went away stands in for the real one.
    void refuseConnections()
    {
        gone = std::make_unique<fake::PosServer>();
        ASSERT_TRUE(gone->start());
        RemoteConn::endpoint = gone->endpoint();
        gone->stop();
        Service::clearChannelSet();
    }
    void reconnect()
    {
        RemoteConn::requestTimeout = savedTimeout;
        if (!gone)
            return;
        RemoteConn::endpoint = server->endpoint();
        Service::clearChannelSet();
        gone.reset();
    }
    void pressOnce(const LostCase& c)
    {
        action(c.button);
        if (QString(c.button) == "撤销") {
            ASSERT_TRUE(answer("确定")) << boxesText();
        }
        ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
        settle();
    }
    std::unique_ptr<fake::PosServer> gone;
    int savedTimeout = RemoteConn::requestTimeout;
};

} // namespace

TEST_P(BillStatusLost, TheOutcomeOfOnePress)
{
    const LostCase& c = GetParam();
    const QString accnt = c.accnt;
    server->db().exec("UPDATE pos_master SET sta = ? WHERE accnt = ?", {rt::Value(QString(c.staBefore)), rt::Value(accnt)});
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab(c.tab);
    choose(accnt);
    ASSERT_EQ(chosenAccnt(), accnt);
    server->clearRecords();
    if (c.lost == Lost::Refused) {
        refuseConnections();
    } else {
        RemoteConn::requestTimeout = 1;
        server->scriptDelay("updateCheckoutRevoke", 2500);
    }
    pressOnce(c);
    EXPECT_FALSE(maskShown());
    // the failure is told; nothing reads as a success
    const auto told = boxes();
    EXPECT_FALSE(told.empty()) << "the failure is told";
    for (const auto& b : told)
        EXPECT_FALSE(b.text.contains("成功")) << b;
    if (c.lost == Lost::Refused) {
        EXPECT_TRUE(server->callsTo("updateCheckoutRevoke").isEmpty());
        EXPECT_EQ(staOf(accnt), c.staBefore);
    } else {
        // the server acted; its answer arrives after the client gave up and opens nothing
        EXPECT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
        EXPECT_EQ(staOf(accnt), c.staDone);
        waitFor([] { return false; }, 2000);
        settle();
    }
    ui->answerAll(QStringLiteral("确定"));
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(maskShown());
    // the list stays as it was, the bill still chosen
    EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());
    EXPECT_EQ(chosenAccnt(), accnt);

    // the retry, the server reachable again, sends once
    reconnect();
    server->clearRecords();
    pressOnce(c);
    EXPECT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_EQ(staOf(accnt), c.staDone);
    EXPECT_FALSE(maskShown());
    const auto shown = boxes();
    if (c.lost == Lost::Refused) {
        // it does what the first press meant to do
        if (QString(c.flag) == "T") {
            EXPECT_TRUE(shown.empty()) << boxesText();
        } else {
            ASSERT_EQ(shown.size(), 1u) << boxesText();
            EXPECT_EQ(shown[0].title, "提示");
            ASSERT_TRUE(answer("取消"));
            settle();
        }
        EXPECT_EQ(server->callsTo("getMasterList").size(), 1);
    } else {
        // the bill already moved on: the server says so in words, nothing is done twice
        ASSERT_EQ(shown.size(), 1u) << boxesText();
        EXPECT_EQ(shown[0].title, c.failureTitle);
        EXPECT_TRUE(shown[0].text.startsWith("提示信息:")) << shown[0];
        ui->answerAll(QStringLiteral("确定"));
        settle();
        EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());
    }
    EXPECT_FALSE(maskShown());
}

const LostCase kLostCases[] = {
    {"revoke_refused", "已结", "撤销", "P2612273401", "C", Lost::Refused, "O", "C", "撤销失败"},
    {"revoke_timeout", "已结", "撤销", "P2612273401", "C", Lost::TimeOut, "O", "C", "撤销失败"},
    {"hang_refused", "未结", "挂S", "P2612270001", "T", Lost::Refused, "I", "S", "挂S账失败"},
    {"hang_timeout", "未结", "挂S", "P2612270001", "T", Lost::TimeOut, "I", "S", "挂S账失败"},
    {"reregister_refused", "撤销", "重登", "P2612273402", "I", Lost::Refused, "C", "I", "重新登记失败"},
    {"reregister_timeout", "撤销", "重登", "P2612273402", "I", Lost::TimeOut, "C", "I", "重新登记失败"},
    {"recover_refused", "挂S", "追回", "P2612270005", "S", Lost::Refused, "S", "I", "追回失败"},
    {"recover_timeout", "挂S", "追回", "P2612270005", "S", Lost::TimeOut, "S", "I", "追回失败"},
};

INSTANTIATE_TEST_SUITE_P(Lost, BillStatusLost, ::testing::ValuesIn(kLostCases),
                         [](const ::testing::TestParamInfo<LostCase>& i) { return std::string(i.param.name); });
