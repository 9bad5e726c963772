// The audit chain and the upload under a server fault, a refused connection
// and a login marked invalid at each of their remote steps: where the chain
// stopped, the boxes, no mask left on the screen, the operations the server
// received, whether the day moved on (only once the local run answered "1"),
// and a retry that closes exactly one day.
#include "NightAuditFixture.h"

#include <map>
#include <optional>

namespace {

enum class Failure { Fault, Refused, SessionInvalid };
const Failure kFailures[] = {Failure::Fault, Failure::Refused, Failure::SessionInvalid};
const char* nameOf(Failure f)
{
    return f == Failure::Fault ? "server fault" : f == Failure::Refused ? "refused connection" : "session invalid";
}

const QStringList kChainOps = {"getDataBySql",         "updatePrepareBeginAudit", "getPosAccntSyncList",
                               "updatePosAuditBeginCheck", "updatePosAuditProcess", "updatePosServerRegisterAuditFlag",
                               "saveSyncMaster"};
const QStringList kWholeChain = {"getDataBySql",         "getDataBySql",          "updatePrepareBeginAudit",
                                 "getPosAccntSyncList",  "updatePosAuditBeginCheck", "updatePosAuditProcess",
                                 "updatePosServerRegisterAuditFlag"};

// A remote step of the chain: the call that fails (its position in the
// whole chain) and the destination of its operation.
struct Step {
    const char* name;
    int at;    // index into kWholeChain
    const char* destination;
};
const Step kSteps[] = {
    {"registration row", 0, "posSystemFacade"},  {"open bills", 1, "posSystemFacade"},
    {"preparation", 2, "posMasterFacade"},       {"records not uploaded", 3, "posMasterFacade"},
    {"begin-check", 4, "posMasterFacade"},       {"local audit run", 5, "posSystemFacade"},
    {"registration flag", 6, "posSycFacade"},
};

class NightAuditReliability : public NightAuditFixture {
protected:
    void TearDown() override
    {
        recover();
        NightAuditFixture::TearDown();
    }
    void strike(Failure f)
    {
        if (f == Failure::Refused) {
            gone = std::make_unique<fake::PosServer>();
            ASSERT_TRUE(gone->start());
            RemoteConn::endpoint = gone->endpoint();
            gone->stop();
            Service::clearChannelSet();
        } else if (f == Failure::SessionInvalid) {
            Service::session_invalid = true;
        }
    }
    void recover()
    {
        RemoteConn::endpoint = server->endpoint();
        Service::clearChannelSet();
        Service::session_invalid = false;
        gone.reset();
    }
    // Every operation of the chain counted from the arming on; the failure
    // strikes at the call numbered `failAt` (a server fault: that call throws;
    // otherwise after the answer of the call before it).
    void wrap()
    {
        const std::map<QString, QString> destinations = {
            {"getDataBySql", "posSystemFacade"},           {"updatePrepareBeginAudit", "posMasterFacade"},
            {"getPosAccntSyncList", "posMasterFacade"},    {"updatePosAuditBeginCheck", "posMasterFacade"},
            {"updatePosAuditProcess", "posSystemFacade"},  {"updatePosServerRegisterAuditFlag", "posSycFacade"},
            {"saveSyncMaster", "posSycFacade"}};
        for (const auto& [op, dest] : destinations) {
            const auto original = server->handler(dest, op);
            ASSERT_TRUE(original) << op.toStdString();
            server->setHandler(dest, op, [this, original, op = op](const fake::PosServer::Call& c) {
                if (!armed)
                    return original(c);
                const int n = seen++;
                if (n == failAt && *armed == Failure::Fault) {
                    armed.reset();
                    throw std::runtime_error("数据库忙");
                }
                if (op == QLatin1String("updatePosAuditProcess"))
                    unsyncedAtClose.push_back(db("SELECT COUNT(*) FROM pos_sync_record WHERE is_sync <> 'T'")[0][0].toInt());
                rt::Value answer = original(c);
                if (n + 1 == failAt && *armed != Failure::Fault) {
                    const Failure f = *armed;
                    armed.reset();
                    strike(f);
                }
                return answer;
            });
        }
    }
    // Presses "清机关账" (answering the confirmation) and waits for the chain to rest.
    void runAudit(views::SettingViewSyncCheck* p)
    {
        pressButton(p->auditButton());
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
            settle();
            if (!boxShown(QStringLiteral("是否确定进行夜间稽核？")))
                break;
            close("确定");
        }
    }
    void closeAll()
    {
        for (int i = 0; i < 5 && !boxes().empty(); ++i)
            close(boxes().back().buttons.value(0, QStringLiteral("确定")));
    }

    std::unique_ptr<fake::PosServer> gone;
    std::optional<Failure> armed;
    int seen = 0, failAt = -1;
    std::vector<int> unsyncedAtClose;
};

class NightAuditChainFailures : public NightAuditReliability,
                                public ::testing::WithParamInterface<std::tuple<Step, Failure>> {};

TEST_P(NightAuditChainFailures, StopAndRetry)
{
    const Step& s = std::get<0>(GetParam());
    const Failure f = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(s.name) + " / " + nameOf(f));
    wrap();
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    markCalls();
    seen = 0;
    failAt = s.at;
    if (s.at == 0 && f != Failure::Fault)
        strike(f);
    else
        armed = f;
    runAudit(p);
    EXPECT_FALSE(maskShown());
    EXPECT_FALSE(armed) << "the chain did not reach the step";
    // the chain stopped at the step: the calls before it, and the step itself only when the server faulted
    const QStringList expected = kWholeChain.mid(0, s.at + (f == Failure::Fault ? 1 : 0));
    EXPECT_EQ(chainOps(), expected);
    for (const auto& b : boxes())
        EXPECT_FALSE(b.text.contains("稽核完成") || b.text.contains("云服务器未完成关账")) << b;
    EXPECT_EQ(closed, 0);
    // the day moved on only when the local run had answered "1"
    const bool moved = s.at > 5;
    EXPECT_EQ(daysClosed(), moved ? 1 : 0);
    EXPECT_EQ(serverDay(), moved ? "2026-12-28" : "2026-12-27");
    closeAll();
    EXPECT_TRUE(shown(p->auditButton()));

    // the retry, once the server answers again, closes exactly one day
    recover();
    runAudit(p);
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("稽核完成,请重新登陆系统！", "提示", {"确定", "取消"})}));
    EXPECT_EQ(daysClosed(), 1);
    EXPECT_EQ(serverDay(), "2026-12-28");
    close();
    EXPECT_EQ(closed, 1);
    for (int unsynced : unsyncedAtClose)
        EXPECT_EQ(unsynced, 0) << "a day closed while records were not uploaded";
}
INSTANTIATE_TEST_SUITE_P(EachStep, NightAuditChainFailures,
                         ::testing::Combine(::testing::ValuesIn(kSteps), ::testing::ValuesIn(kFailures)),
                         [](const ::testing::TestParamInfo<std::tuple<Step, Failure>>& i) {
                             return "step" + std::to_string(std::get<0>(i.param).at) + "_failure" +
                                    std::to_string(int(std::get<1>(i.param)));
                         });

// "云同步": a failed upload shows no success and reloads nothing; the
// records stay; the retry uploads them.
class NightAuditUploadFailures : public NightAuditReliability, public ::testing::WithParamInterface<Failure> {};

TEST_P(NightAuditUploadFailures, StopAndRetry)
{
    const Failure f = GetParam();
    SCOPED_TRACE(nameOf(f));
    wrap();
    deployment(false);
    auto* p = openAudit();
    ASSERT_TRUE(p);
    markCalls();
    if (f == Failure::Fault) {
        seen = 0;
        failAt = 0;
        armed = f;
    } else {
        strike(f);
    }
    const int loads = server->callsTo("getPosAccntSyncList").size();
    pressButton(p->syncButton());
    ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
    settle();
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(chainOps(), f == Failure::Fault ? QStringList{"saveSyncMaster"} : QStringList{});
    EXPECT_FALSE(boxShown("数据上传操作,请等待刷新"));
    closeAll();
    ui->advance(3100);
    settle();
    EXPECT_EQ(server->callsTo("getPosAccntSyncList").size(), loads);
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_sync_record WHERE is_sync <> 'T'")[0][0], "3");

    recover();
    pressButton(p->syncButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox("数据上传操作,请等待刷新", "提示"));
    close();
    ui->advance(3100);
    settle();
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_sync_record WHERE is_sync <> 'T'")[0][0], "0");
    EXPECT_TRUE(rowsOf(p->syncList()).isEmpty());
}
INSTANTIATE_TEST_SUITE_P(EachFailure, NightAuditUploadFailures, ::testing::ValuesIn(kFailures));

} // namespace
