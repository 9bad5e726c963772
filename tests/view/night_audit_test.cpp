// The page "夜间稽核": its two lists in both deployments, the audit chain
// from "清机关账" to the end of the program with the operations in the order
// the server received them, each stop of the chain with its box, the
// upload "云同步", and the search over the records not yet uploaded.
#include "NightAuditFixture.h"

#include <QCoreApplication>

namespace {

const QStringList kUnsynced = {"PosMaster|P2612260031||O|F|F", "PosAccount|P2612260031||9000|F|F",
                               "PosRes||R2612260008|R|F|F"};
const QString kRegistrationError = QStringLiteral("服务设置错误,请检查pos_ip表设置,夜审未完成");
const QString kOpenBills = QStringLiteral("还有未结账的主单,请先进行结账或临时挂账处理!");
const QString kUnsyncedData = QStringLiteral("有未完成同步的数据,请先进行云同步或者检查PMS网络");
const QString kConfirm = QStringLiteral("是否确定进行夜间稽核？");
const QString kDone = QStringLiteral("稽核完成,请重新登陆系统！");
const QStringList kOkCancel = {"确定", "取消"};

class NightAudit : public NightAuditFixture {};

// A local server: the records not uploaded below the day's check list (its
// first seven rows), "云同步" shown; on the first show both lists load twice
// (the frame's call and the page's own 300 ms later).
TEST_F(NightAudit, LocalServerShowsBothLists)
{
    deployment(false);
    auto* p = openAudit();
    ASSERT_TRUE(p);
    EXPECT_EQ(rowsOf(p->syncList()), kUnsynced);
    EXPECT_EQ(p->data()->length(), 3u);
    EXPECT_EQ(rowsOf(p->auditList()), (QStringList{"1|未结账主单|5", "2|重新结账主单|0", "3|临时挂账主单|1", "4|已结账主单|0",
                                                   "5|作废主单|0", "6|已结账金额|0.00", "7|当日预订|"
                                                   + db("SELECT COUNT(*) FROM pos_res WHERE substr(biz_date, 1, 10) = '2026-12-27'")[0][0]}));
    EXPECT_EQ(server->callsTo("updatePosAuditProcessCkeck").size(), 2);
    EXPECT_EQ(server->callsTo("updatePosAuditProcessCkeck")[0].arg(0).toString(), "2026-12-27");
    EXPECT_EQ(server->callsTo("getPosAccntSyncList").size(), 2);
    EXPECT_TRUE(shown(p->syncButton()));
    EXPECT_TRUE(shown(p->auditButton()));
    EXPECT_TRUE(shown(p->refreshButton()));
    EXPECT_FALSE(ui->savePng("night_audit_local").isEmpty());
    // "刷新" loads both again
    pressButton(p->refreshButton());
    settle();
    EXPECT_EQ(server->callsTo("updatePosAuditProcessCkeck").size(), 3);
    EXPECT_EQ(server->callsTo("getPosAccntSyncList").size(), 3);
}

// The cloud: "云同步" hidden and the records are not asked for.
TEST_F(NightAudit, CloudHidesTheUpload)
{
    deployment(true);
    auto* p = openAudit();
    ASSERT_TRUE(p);
    EXPECT_FALSE(shown(p->syncButton()));
    EXPECT_TRUE(server->callsTo("getPosAccntSyncList").isEmpty());
    EXPECT_TRUE(rowsOf(p->syncList()).isEmpty());
    EXPECT_EQ(rowsOf(p->auditList()).size(), 7);
    EXPECT_FALSE(ui->savePng("night_audit_cloud").isEmpty());
}

// The day's figures come from the server's rows: a settled bill counts once,
// its amount is what its live lines come to (a dish with service charge and
// a discount, a gift, not the cancelled dish), whatever its header holds.
TEST_F(NightAudit, TheSettledAmountIsWhatTheSettledBillsLinesComeTo)
{
    deployment(false);
    auto& d = server->db();
    d.insertRow("pos_master", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                               {"accnt", rt::Value(QStringLiteral("P2612278801"))}, {"tableno", rt::Value(QStringLiteral("A06"))},
                               {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("O"))},
                               {"amount", rt::Value(QStringLiteral("168.00"))}, {"charge", rt::Value(QStringLiteral("168.00"))},
                               {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}});
    const auto line = [&](const char* amount, const char* srv, const char* dsc, const char* sta) {
        d.insertRow("pos_detail", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                   {"accnt", rt::Value(QStringLiteral("P2612278801"))}, {"code", rt::Value(QStringLiteral("0101"))},
                                   {"amount", rt::Value(QString(amount))}, {"srv", rt::Value(QString(srv))},
                                   {"dsc", rt::Value(QString(dsc))}, {"sta", rt::Value(QString(sta))}});
    };
    line("100.00", "10.00", "20.00", "I");  // 90.00
    line("28.00", "0", "28.00", "I");       // given: 0.00
    line("40.00", "0", "0", "X");           // cancelled
    auto* p = openAudit();
    ASSERT_TRUE(p);
    const QStringList rows = rowsOf(p->auditList());
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows[3], "4|已结账主单|1");
    EXPECT_EQ(rows[5], "6|已结账金额|90.00");
}

// Each stop before the confirmation: its box, the operations sent, nothing closed.
struct Stop {
    const char* name;
    std::function<void(NightAudit&)> given;
    QString text, title;
    QStringList ops;
};
class NightAuditStops : public NightAudit, public ::testing::WithParamInterface<Stop> {
public:
    void exec(const char* sql) { server->db().exec(QString::fromUtf8(sql)); }
    void as(const QString& user) { userIs(user); }
};

const Stop kStops[] = {
    {"right missing", [](NightAudit& t) { static_cast<NightAuditStops&>(t).as("WANG"); },
     QStringLiteral("您的权限不足！\n权限代码：pos!posCashier!audit 权限描述：夜间稽核"), "提示信息:", {}},
    {"two registration rows",
     [](NightAudit& t) {
         static_cast<NightAuditStops&>(t).exec("INSERT INTO pos_ip (id, hotel_group_id, hotel_id, code, server_ip) VALUES "
                                               "(85, 1, 11, 'CLOUD02', 'http://c.cn/pos')");
     },
     kRegistrationError, "提示信息:", {"getDataBySql"}},
    {"CLOUD inside the code, not at its start",
     [](NightAudit& t) { static_cast<NightAuditStops&>(t).exec("UPDATE pos_ip SET code = 'XCLOUD01' WHERE id = 81"); },
     kRegistrationError, "提示信息:", {"getDataBySql"}},
    {"no registration row", [](NightAudit& t) { static_cast<NightAuditStops&>(t).exec("DELETE FROM pos_ip WHERE id = 81"); },
     kRegistrationError, "提示信息:", {"getDataBySql"}},
    {"an open bill", [](NightAudit& t) { static_cast<NightAuditStops&>(t).exec("UPDATE pos_master SET sta = 'I' WHERE id = 91"); },
     kOpenBills, "提示", {"getDataBySql", "getDataBySql"}},
    {"a reopened bill",
     [](NightAudit& t) { static_cast<NightAuditStops&>(t).exec("UPDATE pos_master SET sta = 'C' WHERE id = 91"); }, kOpenBills,
     "提示", {"getDataBySql", "getDataBySql"}},
    {"a record not uploaded",
     [](NightAudit& t) { static_cast<NightAuditStops&>(t).exec("UPDATE pos_sync_record SET is_sync = 'F' WHERE id = 2"); },
     kUnsyncedData, "提示", {"getDataBySql", "getDataBySql", "updatePrepareBeginAudit", "getPosAccntSyncList"}},
};

TEST_P(NightAuditStops, TheChainStopsWithItsBox)
{
    const Stop& c = GetParam();
    deployment(false);
    dayClosable();
    // hung, settled and voided bills never stop it
    exec("UPDATE pos_master SET sta = 'S' WHERE id = 92");
    exec("UPDATE pos_master SET sta = 'X' WHERE id = 93");
    auto* p = openAudit();
    ASSERT_TRUE(p);
    c.given(*this);
    markCalls();
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox(c.text, c.title));
    EXPECT_EQ(chainOps(), c.ops);
    close();
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(shown(p->auditButton()));
    EXPECT_EQ(daysClosed(), 0);
    EXPECT_EQ(closed, 0);
}
INSTANTIATE_TEST_SUITE_P(Each, NightAuditStops, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<Stop>& i) { return "case" + std::to_string(i.index); });

// A local server, all settled and uploaded: the whole chain in order, the
// final box, the server's day moved on, and "取消" ends the program as well.
TEST_F(NightAudit, LocalServerClosesTheDay)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    markCalls();
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(kConfirm, "提示", kOkCancel)});
    EXPECT_EQ(db("SELECT biz_date FROM pos_audit_step WHERE step = 'prepare'"), (std::vector<QStringList>{{"2026-12-27"}}));
    close("确定");
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(kDone, "提示", kOkCancel)});
    EXPECT_EQ(chainOps(), (QStringList{"getDataBySql", "getDataBySql", "updatePrepareBeginAudit", "getPosAccntSyncList",
                                       "updatePosAuditBeginCheck", "updatePosAuditProcess",
                                       "updatePosServerRegisterAuditFlag"}));
    const QStringList sql = server->statements().mid(server->statements().size() - 2);
    EXPECT_EQ(sql, (QStringList{"SELECT * FROM pos_ip WHERE hotel_group_id = 1 AND hotel_id = 11 AND (code LIKE 'CLOUD%' OR "
                                "code LIKE 'LOCAL%')",
                                "SELECT id FROM pos_master WHERE hotel_group_id = 1 AND hotel_id = 11 AND (sta = 'I' OR "
                                "sta = 'C')"}));
    const auto begin = server->callsTo("updatePosAuditBeginCheck").last();
    EXPECT_EQ(begin.arg(0).toString() + "," + begin.arg(1).toString() + "," + begin.arg(2).toString(), "1,11,2026-12-27");
    const auto flag = server->callsTo("updatePosServerRegisterAuditFlag").last();
    EXPECT_EQ(flag.arg(0).toString(), "http://127.0.0.1/pos");
    EXPECT_EQ(flag.arg(1).toString(), "LOCAL01");
    EXPECT_TRUE(flag.arg(2).isObject());
    EXPECT_EQ(flag.arg(3).toString(), "F");
    EXPECT_EQ(db("SELECT audit_flag FROM pos_ip WHERE id = 81")[0][0], "F");
    EXPECT_EQ(daysClosed(), 1);
    EXPECT_EQ(serverDay(), "2026-12-28");
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(started.isEmpty());
    close("取消");
    // the program starts anew for the next day's login and this one ends
    const QString self = (QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1)).join(' ');
    EXPECT_EQ(started, QStringList{self});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(boxes().empty());
}

// The close moves the day's settled and cancelled bills, with their lines
// and payments, to the history tables, every amount as it was; the hung
// bill stays where it is.
TEST_F(NightAudit, TheClosedDaysBillsGoToTheHistory)
{
    deployment(false);
    dayClosable();
    server->db().exec("UPDATE pos_master SET sta = 'X' WHERE accnt = 'P2612270004'");
    QStringList quoted;
    for (const auto& r : db("SELECT accnt FROM pos_master WHERE sta IN ('O', 'X') AND substr(biz_date, 1, 10) <= "
                            "'2026-12-27'"))
        quoted << "'" + r[0] + "'";
    ASSERT_GE(quoted.size(), 5);
    const QString closed = " WHERE accnt IN (" + quoted.join(',') + ")";
    const QString billCols = "SELECT accnt, sta, charge, credit, gsts, tableno FROM ";
    const QString lineCols = "SELECT accnt, code, number, price, amount FROM ";
    const QString payCols = "SELECT accnt, paycode, credit, number, sta FROM ";
    const QString money = "SELECT IFNULL(SUM(charge), 0), IFNULL(SUM(credit), 0) FROM ";
    const auto bills = db(billCols + "pos_master" + closed + " ORDER BY accnt");
    const auto lines = db(lineCols + "pos_detail" + closed + " ORDER BY accnt, id");
    const auto pays = db(payCols + "pos_account" + closed + " ORDER BY accnt, id");
    const auto sums = db(money + "pos_master" + closed);
    const auto hung = db("SELECT accnt, charge FROM pos_master WHERE sta = 'S'");
    ASSERT_FALSE(hung.empty());
    auto* p = openAudit();
    ASSERT_TRUE(p);
    pressButton(p->auditButton());
    settle();
    close("确定");
    EXPECT_EQ(serverDay(), "2026-12-28");
    EXPECT_EQ(db(billCols + "pos_master_history" + closed + " ORDER BY accnt"), bills);
    EXPECT_EQ(db(lineCols + "pos_detail_history" + closed + " ORDER BY accnt, id"), lines);
    EXPECT_EQ(db(payCols + "pos_account_history" + closed + " ORDER BY accnt, id"), pays);
    EXPECT_EQ(db(money + "pos_master_history" + closed), sums);
    for (const char* table : {"pos_master", "pos_detail", "pos_account"})
        EXPECT_EQ(db(QString("SELECT COUNT(*) FROM ") + table + closed)[0][0], "0") << table;
    EXPECT_EQ(db("SELECT accnt, charge FROM pos_master WHERE sta = 'S'"), hung);
}

// The cloud: from the confirmation straight to the registration's flag.
TEST_F(NightAudit, CloudGoesFromTheConfirmationToTheFlag)
{
    deployment(true);
    dayClosable();
    server->db().exec("UPDATE pos_sync_record SET is_sync = 'F'");   // a cloud holds none of these
    auto* p = openAudit();
    ASSERT_TRUE(p);
    markCalls();
    pressButton(p->auditButton());
    settle();
    close("确定");
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(kDone, "提示", kOkCancel)});
    EXPECT_EQ(chainOps(), (QStringList{"getDataBySql", "getDataBySql", "updatePrepareBeginAudit",
                                       "updatePosServerRegisterAuditFlag"}));
    const auto flag = server->callsTo("updatePosServerRegisterAuditFlag").last();
    EXPECT_EQ(flag.arg(1).toString(), "CLOUD01");
    EXPECT_EQ(flag.arg(3).toString(), "F");
    close("确定");
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(closed, 1);
}

// "取消" at the confirmation: the preparation stays sent, nothing else follows.
TEST_F(NightAudit, CancellingLeavesOnlyThePreparation)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    markCalls();
    pressButton(p->auditButton());
    settle();
    close("取消");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(chainOps(), (QStringList{"getDataBySql", "getDataBySql", "updatePrepareBeginAudit", "getPosAccntSyncList"}));
    EXPECT_EQ(daysClosed(), 0);
    EXPECT_EQ(closed, 0);
}

// The local run's answer: "1" before the first "," is done, whatever follows;
// anything else is shown whole, hides "清机关账" while it is read and reloads the lists.
struct RunAnswer {
    const char* answer;
    bool done;
};
class NightAuditRunAnswer : public NightAudit, public ::testing::WithParamInterface<RunAnswer> {};

TEST_P(NightAuditRunAnswer, TheLocalRunsAnswerDecides)
{
    const RunAnswer& c = GetParam();
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    server->scriptAnswer("updatePosAuditProcess", rt::Value(QString::fromUtf8(c.answer)));
    pressButton(p->auditButton());
    settle();
    const int loads = server->callsTo("updatePosAuditProcessCkeck").size();
    close("确定");
    if (c.done) {
        EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(kDone, "提示", kOkCancel)});
        EXPECT_EQ(server->callsTo("updatePosServerRegisterAuditFlag").size(), 1);
        return;
    }
    EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.answer), "提示"));
    EXPECT_TRUE(server->callsTo("updatePosServerRegisterAuditFlag").isEmpty());
    EXPECT_FALSE(shown(p->auditButton()));
    EXPECT_EQ(server->callsTo("updatePosAuditProcessCkeck").size(), loads + 1);
    close();
    // given back once the refusal is read: the audit can be run again
    EXPECT_TRUE(shown(p->auditButton()));
    choose("密码修改");
    choose("夜间稽核");
    settle();
    EXPECT_TRUE(shown(p->auditButton()));
}
INSTANTIATE_TEST_SUITE_P(Each, NightAuditRunAnswer,
                         ::testing::Values(RunAnswer{"1", true}, RunAnswer{"1,2026-12-28", true}, RunAnswer{"1,", true},
                                           RunAnswer{"0,稽核失败", false}, RunAnswer{"10,abc", false},
                                           RunAnswer{"0", false}));

// The test server refuses the day while a bill is open: the refusal the
// operator reads is the server's own.
TEST_F(NightAudit, TheServersRefusalIsShown)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    // a bill opened by another workstation after the open-bill test
    server->setHandler("posMasterFacade", "updatePosAuditBeginCheck", [this](const fake::PosServer::Call&) {
        server->db().exec("UPDATE pos_master SET sta = 'I' WHERE id = 91");
        return rt::Value(QStringLiteral("1"));
    });
    pressButton(p->auditButton());
    settle();
    close("确定");
    EXPECT_EQ(boxes(), onlyBox("0,还有1张未结账的主单,不能关账", "提示"));
    EXPECT_EQ(daysClosed(), 0);
    EXPECT_EQ(serverDay(), "2026-12-27");
}

// Records left since the last load block the audit: the local server is
// asked again at that step, and its answer fills the lower list.
TEST_F(NightAudit, RecordsLeftSinceTheLastLoadBlockTheAudit)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    EXPECT_TRUE(rowsOf(p->syncList()).isEmpty());
    // a bill settled at another workstation since, not uploaded yet
    server->db().exec("UPDATE pos_sync_record SET is_sync = 'F' WHERE id = 1");
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox(kUnsyncedData, "提示"));
    EXPECT_EQ(rowsOf(p->syncList()), QStringList{kUnsynced[0]});
    EXPECT_EQ(p->data()->length(), 1u);
    close();
    EXPECT_TRUE(server->callsTo("updatePosAuditProcess").isEmpty());
    EXPECT_EQ(daysClosed(), 0);

    // and records uploaded since no longer do
    server->db().exec("UPDATE pos_sync_record SET is_sync = 'T'");
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(kConfirm, "提示", kOkCancel)});
    EXPECT_TRUE(rowsOf(p->syncList()).isEmpty());
}

// The flag refused after the local run closed the day: the message, the
// button still there; the next "清机关账" on that day only sets the flag, so
// the server closes one day, not two.
TEST_F(NightAudit, ARetryAfterTheFlagFailedClosesOneDay)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    server->scriptAnswer("updatePosServerRegisterAuditFlag", rt::Value(QStringLiteral("云端连接超时")));
    pressButton(p->auditButton());
    settle();
    close("确定");
    EXPECT_EQ(boxes(), onlyBox("云端连接超时,云服务器未完成关账,请与客服联系！", "提示"));
    close();
    EXPECT_TRUE(shown(p->auditButton()));
    EXPECT_EQ(daysClosed(), 1);
    EXPECT_EQ(closed, 0);

    markCalls();
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), std::vector<testsupport::Box>{box(kDone, "提示", kOkCancel)});
    EXPECT_EQ(chainOps(), QStringList{"updatePosServerRegisterAuditFlag"});
    EXPECT_EQ(server->callsTo("updatePosServerRegisterAuditFlag").last().arg(1).toString(), "LOCAL01");
    EXPECT_EQ(daysClosed(), 1);
    EXPECT_EQ(serverDay(), "2026-12-28");
    close();
    EXPECT_EQ(closed, 1);
}

// The right is still tested on a retry of the flag.
TEST_F(NightAudit, ARetryOfTheFlagTestsTheRightFirst)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    server->scriptAnswer("updatePosServerRegisterAuditFlag", rt::Value(QStringLiteral("0")));
    pressButton(p->auditButton());
    settle();
    close("确定");
    close();
    userIs("WANG");
    markCalls();
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!audit 权限描述：夜间稽核", "提示信息:"));
    EXPECT_TRUE(chainOps().isEmpty());
}

// Hotel ids that are not numbers are never written into a statement: nothing is sent.
TEST_F(NightAudit, IdsThatAreNotNumbersSendNothing)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    // the right held in that session's hotel, so the chain gets past it
    for (const char* id : {"11 OR 1=1", "11'", ""}) {
        SCOPED_TRACE(id);
        grantAudit(QString::fromUtf8(id));
        testsupport::loginAs("ADMIN", QString::fromUtf8(id));
        markCalls();
        pressButton(p->auditButton());
        settle();
        EXPECT_TRUE(chainOps().isEmpty());
        EXPECT_TRUE(boxes().empty()) << boxesText();
    }
    // the group id too
    const int rows = db("SELECT COUNT(*) FROM pos_ip")[0][0].toInt();
    grantAudit("11", "1;DROP TABLE pos_ip");
    testsupport::loginAs("ADMIN", "11", "1;DROP TABLE pos_ip");
    markCalls();
    pressButton(p->auditButton());
    settle();
    EXPECT_TRUE(chainOps().isEmpty());
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_ip")[0][0].toInt(), rows);
}

// "云同步": the right, the upload, its box, and 3000 ms later the lists
// load again, showing what the cloud did not take.
TEST_F(NightAudit, TheUploadReloadsThreeSecondsLater)
{
    deployment(false);
    server->db().exec("UPDATE pos_sync_record SET upload_refused = 'T' WHERE id = 3");
    auto* p = openAudit();
    ASSERT_TRUE(p);
    userIs("WANG");
    pressButton(p->syncButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!syncUp 权限描述：云同步上传", "提示"));
    close();
    EXPECT_TRUE(server->callsTo("saveSyncMaster").isEmpty());

    userIs("ADMIN");
    pressButton(p->syncButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox("数据上传操作,请等待刷新", "提示"));
    close();
    EXPECT_EQ(server->callsTo("saveSyncMaster").size(), 1);
    const int loads = server->callsTo("getPosAccntSyncList").size();
    EXPECT_EQ(rowsOf(p->syncList()), kUnsynced);   // not yet reloaded
    ui->advance(1500);
    settle();
    EXPECT_EQ(server->callsTo("getPosAccntSyncList").size(), loads);
    ui->advance(1600);
    settle();
    EXPECT_EQ(server->callsTo("getPosAccntSyncList").size(), loads + 1);
    EXPECT_EQ(rowsOf(p->syncList()), QStringList{kUnsynced[2]});
}

// The search over the records as loaded: code or description, either case;
// the audit's test still sees them all.
TEST_F(NightAudit, TheSearchFiltersTheRecordsAsLoaded)
{
    deployment(false);
    auto* p = openAudit();
    ASSERT_TRUE(p);
    const struct {
        const char* key;
        QStringList rows;
    } cases[] = {
        {"a05", {kUnsynced[0]}}, {"CASH", {kUnsynced[1]}}, {"现金", {kUnsynced[1]}}, {"wedding", {kUnsynced[2]}},
        {"B0", {kUnsynced[2]}},  {"zzz", {}},             {"", kUnsynced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        module()->doSearch(QString::fromUtf8(c.key));
        ui->stepFrames(2);
        EXPECT_EQ(rowsOf(p->syncList()), c.rows);
        EXPECT_EQ(p->data()->length(), 3u);
    }
    module()->doSearch("zzz");
    ui->stepFrames(2);
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE sta IN ('I', 'C')");
    pressButton(p->auditButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox(kUnsyncedData, "提示"));
}

} // namespace
