// "核对" of the scan-payment records page in the settings module against
// each outcome of the server's check: it succeeds, the channel still reports
// the payment failed, the server faults, the connection is refused, or the
// answer comes after the time-out. Each row reads the record's statuses on
// the server, whether the tab was loaded again, the rows shown and the mask.
#include "ScanRecordsFixture.h"

#include "component/LoadingView.h"
#include "component/YesButton.h"
#include "service/RemoteConn.h"

namespace {

using views::ScanListRenderer;
using views::SettingViewScan;

enum class Outcome { Success, StaysFailed, Fault, Refused, TimedOut };

const char* nameOf(Outcome o)
{
    switch (o) {
    case Outcome::Success: return "success";
    case Outcome::StaysFailed: return "stays failed";
    case Outcome::Fault: return "server fault";
    case Outcome::Refused: return "refused connection";
    case Outcome::TimedOut: return "time-out";
    }
    return "";
}

class ScanCheckReliability : public ScanRecordsFixture {
protected:
    void TearDown() override
    {
        gone.reset();
        ScanRecordsFixture::TearDown();
    }
    // The rows as shown: bill, payment and posting pictures' labels.
    QStringList shownRows(SettingViewScan* p)
    {
        QStringList out;
        for (auto* r : cells(p)) {
            const QStringList t = r->texts();
            if (!t.value(2).isEmpty())
                out << t.value(2) + " " + t.value(5) + " " + t.value(6);
        }
        return out;
    }
    QString shownStatus(SettingViewScan* p, const QString& bill)
    {
        for (const QString& r : shownRows(p))
            if (r.startsWith(bill + " "))
                return r.mid(bill.size() + 1);
        return QString();
    }
    void tapRow(SettingViewScan* p, const QString& bill)
    {
        for (auto* r : cells(p))
            if (r->texts().value(2) == bill) {
                pressButton(r);
                return;
            }
        FAIL() << "no row " << bill.toStdString();
    }
    QString statuses(const QString& bill)
    {
        const auto r = db("SELECT pay_status, account_status FROM pos_scan_pay WHERE rsv_no = ?", {rt::Value(bill)});
        return r.empty() ? QString() : r[0].join(' ');
    }
    bool maskShown() const
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    void arrange(Outcome o)
    {
        switch (o) {
        case Outcome::Success:
        case Outcome::StaysFailed:
            break;
        case Outcome::Fault:
            server->scriptFault("updateScanSat", "Server.Processing", "支付渠道查询失败");
            break;
        case Outcome::Refused:
            gone = std::make_unique<fake::PosServer>();
            ASSERT_TRUE(gone->start());
            RemoteConn::endpoint = gone->endpoint();
            gone->stop();
            Service::clearChannelSet();
            break;
        case Outcome::TimedOut:
            RemoteConn::requestTimeout = 1;
            server->scriptDelay("updateScanSat", 2500);
            break;
        }
    }
    void recover()
    {
        RemoteConn::endpoint = server->endpoint();
        RemoteConn::requestTimeout = 600;
        Service::clearChannelSet();
        gone.reset();
    }

    std::unique_ptr<fake::PosServer> gone;
};

TEST_F(ScanCheckReliability, EachOutcomeOfTheCheckOnTheServerAndTheTab)
{
    struct Row {
        Outcome outcome;
        const char* bill;
        const char* serverAfter;  // the record's statuses on the server afterwards
        bool reaches;             // the check reached the server
        bool reloaded;            // the tab was loaded again
        const char* shownAfter;   // the record's pictures afterwards
    };
    const Row rows[] = {
        {Outcome::Success, "P2612270105", "SUCCESS SUCCESS", true, true, "成功 成功"},
        {Outcome::StaysFailed, "P2612270107", "FAIL FAIL", true, true, "失败 失败"},
        {Outcome::Fault, "P2612270104", "SUCCESS FAIL", true, false, "成功 失败"},
        {Outcome::Refused, "P2612270104", "SUCCESS FAIL", false, false, "成功 失败"},
        // the server finishes its check after the client gave up waiting:
        // the tab stays as it was until the operator loads it again
        {Outcome::TimedOut, "P2612270104", "SUCCESS SUCCESS", true, false, "成功 失败"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.outcome));
        // every row starts from the seeded statuses and today's tab
        server->db().exec("UPDATE pos_scan_pay SET pay_status = 'SUCCESS', account_status = 'FAIL' WHERE rsv_no = 'P2612270104'");
        auto* p = open();
        ASSERT_TRUE(p);
        const QStringList before = shownRows(p);
        ASSERT_EQ(before.size(), 12);
        tapRow(p, row.bill);
        ASSERT_TRUE(p->chosen());
        const auto checks = server->callsTo("updateScanSat").size();
        const auto loads = server->callsTo("getScanList").size();
        arrange(row.outcome);
        pressButton(p->checkButton());
        ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
        settle();
        EXPECT_FALSE(maskShown()) << "no mask left";
        const bool failed = !row.reloaded;
        if (failed) {
            // the fault goes to the common routing; nothing on the stage says it worked
            for (const auto& b : boxes())
                EXPECT_FALSE(b.text.contains("成功") || b.text.contains("完成")) << b;
            ui->answerAll("确定");
            settle();
        } else {
            EXPECT_TRUE(boxes().empty()) << boxesText();
        }
        // a late answer, when one comes, changes nothing on the page
        if (row.outcome == Outcome::TimedOut)
            waitFor([] { return false; }, 3000); // the server's answer, late, on the wire meanwhile
        ui->advance(3000);
        settle();
        EXPECT_FALSE(maskShown());
        EXPECT_EQ(server->callsTo("updateScanSat").size() - checks, row.reaches ? 1 : 0);
        if (row.reaches)
            EXPECT_EQ(server->callsTo("updateScanSat").constLast().arg(0).get("rsv_no").toString(), row.bill);
        EXPECT_EQ(statuses(row.bill), row.serverAfter);
        EXPECT_EQ(server->callsTo("getScanList").size() - loads, row.reloaded ? 1 : 0);
        EXPECT_EQ(shownStatus(p, row.bill), row.shownAfter);
        if (row.reloaded) {
            EXPECT_FALSE(p->chosen()) << "a reload chooses nothing";
        } else {
            // as it was: the same rows, the record still chosen
            EXPECT_EQ(shownRows(p), before);
            ASSERT_TRUE(p->chosen());
            EXPECT_EQ(p->chosen()->get("rsv_no").toString(), row.bill);
        }
        recover();
        if (failed) {
            // the page takes the next press: the check goes out again and the tab is reloaded
            const auto again = server->callsTo("updateScanSat").size();
            const auto reloads = server->callsTo("getScanList").size();
            pressButton(p->checkButton());
            settle();
            EXPECT_EQ(server->callsTo("updateScanSat").size(), again + 1);
            EXPECT_EQ(server->callsTo("getScanList").size(), reloads + 1);
            EXPECT_EQ(statuses(row.bill), "SUCCESS SUCCESS");
            EXPECT_EQ(shownStatus(p, row.bill), "成功 成功");
            EXPECT_FALSE(maskShown());
        }
        if (row.outcome == Outcome::Success)
            EXPECT_FALSE(ui->savePng("settings_scan_checked").isEmpty());
        // back to another page of the module, so the next row opens afresh
        choose("密码修改");
        settle();
    }
}

// A record whose payment and posting both succeeded is never sent, however
// often it is pressed, and the page says so each time.
TEST_F(ScanCheckReliability, ACompleteRecordSendsNothing)
{
    auto* p = open();
    ASSERT_TRUE(p);
    for (const char* bill : {"P2612270115", "P2612270108", "P2612270106"}) {
        SCOPED_TRACE(bill);
        tapRow(p, bill);
        ASSERT_TRUE(p->chosen());
        const auto loads = server->callsTo("getScanList").size();
        pressButton(p->checkButton());
        settle();
        EXPECT_EQ(boxes(), onlyBox("数据完整无需核对", "提示"));
        EXPECT_FALSE(maskShown());
        close();
        EXPECT_TRUE(server->callsTo("updateScanSat").isEmpty());
        EXPECT_EQ(server->callsTo("getScanList").size(), loads);
        // the choice stays; a second press says it again
        pressButton(p->checkButton());
        settle();
        EXPECT_EQ(boxes(), onlyBox("数据完整无需核对", "提示"));
        close();
        EXPECT_TRUE(server->callsTo("updateScanSat").isEmpty());
    }
}

} // namespace
