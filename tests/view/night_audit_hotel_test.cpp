// The audit closes a day only on that hotel's own checks: a retry after a
// refused flag belongs to the hotel whose run closed the day, an answer that
// is no list stops the chain at its step, the test server keeps its day open
// while records are not uploaded, and a refused run gives "清机关账" back once
// its box is closed.
#include "NightAuditFixture.h"


namespace {

const QString kOpenBills = QStringLiteral("还有未结账的主单,请先进行结账或临时挂账处理!");
const QString kUnsyncedData = QStringLiteral("有未完成同步的数据,请先进行云同步或者检查PMS网络");
const QString kConfirm = QStringLiteral("是否确定进行夜间稽核？");
const QString kDone = QStringLiteral("稽核完成,请重新登陆系统！");

class NightAuditHotel : public NightAuditFixture {
protected:
    // Presses "清机关账", answers the confirmation when it comes, and waits.
    void runAudit(views::SettingViewSyncCheck* p)
    {
        pressButton(p->auditButton());
        settle();
        if (boxShown(kConfirm))
            close("确定");
    }
};

// Hotel 11's flag refused after its run closed its day; hotel 12, on the
// same business date with a bill open, gets its own checks: the open bill
// stops it, and no flag is sent for it.
TEST_F(NightAuditHotel, ARetryBelongsToTheHotelWhoseDayItsRunClosed)
{
    deployment(false);
    dayClosable();
    server->db().exec("INSERT INTO hotel (id, hotel_group_id, code, descript) VALUES (12, 1, 'H002', '泽维二店')");
    server->db().exec("INSERT INTO pos_ip (id, hotel_group_id, hotel_id, code, server_ip) VALUES "
                      "(86, 1, 12, 'LOCAL02', 'http://127.0.0.2/pos')");
    server->db().exec("INSERT INTO pos_master (id, hotel_group_id, hotel_id, accnt, tableno, pccode, sta, shift, gsts, "
                      "biz_date) VALUES (9901, 1, 12, 'P2612279901', 'A01', '100', 'I', '1', '2', '2026-12-27 00:00:00')");
    auto* p = openAudit();
    ASSERT_TRUE(p);
    server->scriptAnswer("updatePosServerRegisterAuditFlag", rt::Value(QStringLiteral("云端连接超时")));
    runAudit(p);
    EXPECT_EQ(boxes(), onlyBox("云端连接超时,云服务器未完成关账,请与客服联系！", "提示"));
    close();
    EXPECT_EQ(daysClosed(), 1);

    grantAudit("12");
    testsupport::loginAs("ADMIN", "12");
    markCalls();
    runAudit(p);
    EXPECT_EQ(boxes(), onlyBox(kOpenBills, "提示"));
    EXPECT_EQ(chainOps(), (QStringList{"getDataBySql", "getDataBySql"}));
    const auto sql = server->callsTo("getDataBySql");
    ASSERT_EQ(sql.size() >= 2, true);
    EXPECT_TRUE(sql.last().arg(0).toString().contains("hotel_id = 12")) << sql.last().arg(0).toString().toStdString();
    EXPECT_TRUE(sql[sql.size() - 2].arg(0).toString().contains("hotel_id = 12"));
    close();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(daysClosed(), 1);

    // hotel 11 again: its retry still only sets its flag
    testsupport::loginAs("ADMIN", "11");
    markCalls();
    runAudit(p);
    EXPECT_EQ(chainOps(), QStringList{"updatePosServerRegisterAuditFlag"});
    EXPECT_EQ(server->callsTo("updatePosServerRegisterAuditFlag").last().arg(1).toString(), "LOCAL01");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box(kDone, "提示", {"确定", "取消"})}));
}

// An answer that is no list at the open-bill step or at the records step
// stops the chain there with that step's message: nothing is run, the day
// stays open (a record is left not uploaded, an answer that hid it).
struct NoList {
    const char* name;
    const char* operation;
    int nth;    // which call of the operation since the page loaded (0 = the first)
    rt::Value answer;
    QString text;
};
class NightAuditNoList : public NightAuditHotel, public ::testing::WithParamInterface<NoList> {};

TEST_P(NightAuditNoList, StopsAtItsStep)
{
    const NoList& c = GetParam();
    SCOPED_TRACE(c.name);
    deployment(false);
    dayClosable();
    server->db().exec("UPDATE pos_sync_record SET is_sync = 'F' WHERE id = 1");
    auto* p = openAudit();
    ASSERT_TRUE(p);
    const QString op = QString::fromUtf8(c.operation);
    const QString dest = op == "getDataBySql" ? "posSystemFacade" : "posMasterFacade";
    const auto original = server->handler(dest, op);
    ASSERT_TRUE(original);
    auto seen = std::make_shared<int>(0);
    server->setHandler(dest, op, [original, seen, c](const fake::PosServer::Call& call) {
        return (*seen)++ == c.nth ? c.answer : original(call);
    });
    // the records as the list showed them, for the open-bill rows
    if (op == "getDataBySql")
        server->db().exec("UPDATE pos_sync_record SET is_sync = 'T'");
    markCalls();
    runAudit(p);
    EXPECT_EQ(boxes(), onlyBox(c.text, "提示"));
    EXPECT_TRUE(server->callsTo("updatePosAuditProcess").isEmpty());
    EXPECT_TRUE(server->callsTo("updatePosServerRegisterAuditFlag").isEmpty());
    EXPECT_EQ(daysClosed(), 0);
    EXPECT_EQ(serverDay(), "2026-12-27");
    close();
    EXPECT_TRUE(shown(p->auditButton()));
}
INSTANTIATE_TEST_SUITE_P(
    Each, NightAuditNoList,
    ::testing::Values(NoList{"open bills null", "getDataBySql", 1, rt::Value::null(), kOpenBills},
                      NoList{"open bills text", "getDataBySql", 1, rt::Value(QStringLiteral("0")), kOpenBills},
                      NoList{"records null", "getPosAccntSyncList", 0, rt::Value::null(), kUnsyncedData},
                      NoList{"records text", "getPosAccntSyncList", 0, rt::Value(QStringLiteral("")), kUnsyncedData}),
    [](const ::testing::TestParamInfo<NoList>& i) { return "case" + std::to_string(i.index); });

// The test server keeps its day open while a record is not uploaded: one
// left by another workstation after the client's own test is refused by the
// close, the refusal read, and "清机关账" given back when its box is closed.
TEST_F(NightAuditHotel, TheServerKeepsItsDayWhileRecordsAreNotUploaded)
{
    deployment(false);
    dayClosable();
    auto* p = openAudit();
    ASSERT_TRUE(p);
    server->setHandler("posMasterFacade", "updatePosAuditBeginCheck", [this](const fake::PosServer::Call&) {
        server->db().exec("UPDATE pos_sync_record SET is_sync = 'F' WHERE id = 2");
        return rt::Value(QStringLiteral("1"));
    });
    runAudit(p);
    EXPECT_EQ(boxes(), onlyBox("0,还有1条记录未上传,不能关账", "提示"));
    EXPECT_FALSE(shown(p->auditButton()));
    EXPECT_EQ(daysClosed(), 0);
    EXPECT_EQ(serverDay(), "2026-12-27");
    close();
    EXPECT_TRUE(shown(p->auditButton()));
}

} // namespace
