// The page "扫码记录" of the settings module in the real main class against
// the test server: today's records by channel, a date's records, the search,
// and the check of a record that did not fully succeed.
#include "ScanRecordsFixture.h"

#include "component/CusLabel.h"
#include "component/TitleDateInput.h"
#include "component/YesButton.h"
#include "renderer/RendererItemForIndicate.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

namespace {

using views::ScanListRenderer;
using views::SettingViewScan;

class ScanRecords : public ScanRecordsFixture {
protected:
    std::vector<QStringList> rows(SettingViewScan* p)
    {
        std::vector<QStringList> out;
        for (auto* r : cells(p))
            out.push_back(r->texts());
        return out;
    }
    // The bill numbers shown, rows with a record only.
    QStringList bills(SettingViewScan* p)
    {
        QStringList out;
        for (const auto& r : rows(p))
            if (!r.value(2).isEmpty())
                out << r.value(2);
        return out;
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
    void tapTab(SettingViewScan* p, const QString& label)
    {
        for (const auto& c : ui->findAll<views::TableSelectViewButtonBarButton>(p->tabs()))
            if (c->label() == label) {
                pressButton(c.get());
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }
    QStringList statuses(const QString& bill)
    {
        const auto r = db("SELECT pay_status, account_status FROM pos_scan_pay WHERE rsv_no = ?", {rt::Value(bill)});
        return r.empty() ? QStringList() : r[0];
    }
};

TEST_F(ScanRecords, TodaysRecordsNewestFirstWithChannelAmountAndStatuses)
{
    auto* p = open();
    ASSERT_TRUE(p);
    ASSERT_EQ(server->callsTo("getScanList").size(), 1);
    EXPECT_EQ(server->callsTo("getScanList")[0].arg(0).toString(), "ALL");
    const auto r = rows(p);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0], (QStringList{"1", "微信", "P2612270115", "晚市 C15", "25.00", "成功", "成功", "ADMIN", "WX4200001015"}));
    // the statuses' cells show pictures, not their labels
    auto statusCells = cells(p)[0]->cells();
    EXPECT_EQ(static_cast<widgets::RendererItemForIndicate*>(statusCells[5].get())->pictureFile(), "green3.png");
    // the older records, in the server's order, on the first page
    EXPECT_EQ(bills(p).mid(8), (QStringList{"P2612270107", "P2612270106", "P2612270105", "P2612270104"}));
    const auto failed = std::find_if(r.begin(), r.end(), [](const QStringList& x) { return x[2] == "P2612270105"; });
    EXPECT_EQ(failed->mid(5, 2), (QStringList{"失败", "失败"}));
    const auto other = std::find_if(r.begin(), r.end(), [](const QStringList& x) { return x[2] == "P2612270106"; });
    EXPECT_EQ(other->value(1), "其他");
    EXPECT_TRUE(p->note()->visible());
    EXPECT_EQ(p->note()->text(), "注:只显示近100条交易记录");
    EXPECT_FALSE(p->dateField()->visible());
    EXPECT_TRUE(p->checkButton()->visible());
    EXPECT_TRUE(p->refreshButton()->visible());
    EXPECT_FALSE(p->queryButton()->visible());
    EXPECT_FALSE(ui->savePng("settings_scan_today").isEmpty());

    // the refunded record's amount in red, the others in green
    p->doSearch("P2612270103");
    ui->stepFrames(2);
    ASSERT_EQ(bills(p), QStringList{"P2612270103"});
    EXPECT_EQ(cells(p)[0]->cells()[4]->color(), 0xFF0000u);
    p->doSearch("P2612270102");
    ui->stepFrames(2);
    EXPECT_EQ(cells(p)[0]->cells()[4]->color(), 0x00BB00u);
}

TEST_F(ScanRecords, TabsLoadTheirChannelAndTheHistoryTabADate)
{
    auto* p = open();
    ASSERT_TRUE(p);
    tapTab(p, "支付宝");
    ASSERT_EQ(server->callsTo("getScanList").size(), 2);
    EXPECT_EQ(server->callsTo("getScanList")[1].arg(0).toString(), "ALIPAY");
    for (const auto& r : rows(p))
        if (!r[2].isEmpty())
            EXPECT_EQ(r[1], "支付宝") << r.join(' ').toStdString();
    EXPECT_EQ(bills(p).size(), 7);
    // the selected tab pressed again loads again
    tapTab(p, "支付宝");
    EXPECT_EQ(server->callsTo("getScanList").size(), 3);

    tapTab(p, "历史");
    EXPECT_EQ(server->callsTo("getScanList").size(), 3);
    EXPECT_TRUE(bills(p).isEmpty());
    EXPECT_TRUE(p->dateField()->visible());
    EXPECT_FALSE(p->note()->visible());
    EXPECT_TRUE(p->queryButton()->visible());
    EXPECT_FALSE(p->checkButton()->visible());
    EXPECT_FALSE(p->refreshButton()->visible());
    // an empty date asks nothing
    pressButton(p->queryButton());
    settle();
    EXPECT_TRUE(server->callsTo("getScanListWithDate").isEmpty());
    p->dateField()->setText("2026-12-20");
    pressButton(p->queryButton());
    settle();
    ASSERT_EQ(server->callsTo("getScanListWithDate").size(), 1);
    const auto call = server->callsTo("getScanListWithDate")[0];
    EXPECT_EQ(call.arg(0).toString(), "ALL");
    ASSERT_TRUE(call.arg(1).isDate());
    EXPECT_EQ(call.arg(1).asDate().toLocalTime().toString("yyyy-MM-dd HH:mm"), "2026-12-20 00:00");
    EXPECT_EQ(bills(p), (QStringList{"P2612200202", "P2612200201"}));
    EXPECT_FALSE(ui->savePng("settings_scan_history").isEmpty());

    // back through the frame: today's tab and its form, the date kept
    choose("密码修改");
    choose("扫码记录");
    settle();
    EXPECT_EQ(p->currentCode(), "ALL");
    EXPECT_EQ(p->tabs()->selectedIndex(), 0);
    EXPECT_FALSE(p->dateField()->visible());
    EXPECT_TRUE(p->note()->visible());
    EXPECT_EQ(p->dateField()->text(), "2026-12-20");
    EXPECT_EQ(bills(p).size(), 12);
}

TEST_F(ScanRecords, CheckSendsOnlyARecordThatDidNotFullySucceed)
{
    auto* p = open();
    ASSERT_TRUE(p);
    // nothing chosen: nothing happens
    pressButton(p->checkButton());
    settle();
    EXPECT_TRUE(server->callsTo("updateScanSat").isEmpty());
    EXPECT_TRUE(boxTexts().isEmpty()) << boxesText();

    // a complete record is never sent
    tapRow(p, "P2612270115");
    pressButton(p->checkButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox("数据完整无需核对", "提示"));
    close();
    EXPECT_TRUE(server->callsTo("updateScanSat").isEmpty());

    // paid but not posted: checked, and the tab reloaded with the new statuses
    tapRow(p, "P2612270104");
    pressButton(p->checkButton());
    settle();
    ASSERT_EQ(server->callsTo("updateScanSat").size(), 1);
    EXPECT_EQ(server->callsTo("updateScanSat")[0].arg(0).get("trade_no").toString(), "AL2026122700004");
    EXPECT_EQ(statuses("P2612270104"), (QStringList{"SUCCESS", "SUCCESS"}));
    EXPECT_EQ(server->callsTo("getScanList").size(), 2);
    const auto r = rows(p);
    const auto row = std::find_if(r.begin(), r.end(), [](const QStringList& x) { return x[2] == "P2612270104"; });
    ASSERT_NE(row, r.end());
    EXPECT_EQ(row->mid(5, 2), (QStringList{"成功", "成功"}));
    // the reload chose nothing
    EXPECT_FALSE(p->chosen());

    // a record the channel still reports failed stays failed after its check
    tapRow(p, "P2612270107");
    pressButton(p->checkButton());
    settle();
    EXPECT_EQ(server->callsTo("updateScanSat").size(), 2);
    EXPECT_EQ(statuses("P2612270107"), (QStringList{"FAIL", "FAIL"}));
}

// The search over bill number, amount and transaction number, in any letter
// case; the choice stays on its record while the search shows it and is
// cleared when it does not, so "核对" never acts on a record nobody chose.
TEST_F(ScanRecords, SearchFindsByBillAmountOrTransactionAndKeepsTheChoiceOnItsRecord)
{
    auto* p = open();
    ASSERT_TRUE(p);
    struct Case {
        const char* key;
        QStringList bills;
    };
    const Case cases[] = {
        {"al20261227000", {"P2612270114", "P2612270112", "P2612270110", "P2612270108", "P2612270107",
                           "P2612270104", "P2612270102"}},
        {"wx4200001003", {"P2612270103"}},
        {"19.9", {"P2612270105"}},
        {"p2612270106", {"P2612270106"}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        p->doSearch(c.key);
        ui->stepFrames(2);
        EXPECT_EQ(bills(p), c.bills) << c.key;
    }
    p->doSearch("");
    ui->stepFrames(2);
    EXPECT_EQ(bills(p).size(), 12);

    tapRow(p, "P2612270104");
    ASSERT_TRUE(p->chosen());
    p->doSearch("AL");
    ui->stepFrames(2);
    ASSERT_TRUE(p->chosen());
    EXPECT_EQ(p->chosen()->get("rsv_no").toString(), "P2612270104");
    EXPECT_EQ(p->list()->selectedItem().get("rsv_no").toString(), "P2612270104");
    EXPECT_FALSE(ui->savePng("settings_scan_search").isEmpty());
    // the chosen record is no longer shown: nothing is chosen
    p->doSearch("WX");
    ui->stepFrames(2);
    EXPECT_FALSE(p->chosen());
    EXPECT_EQ(p->list()->selectedIndex(), -1);
    pressButton(p->checkButton());
    settle();
    EXPECT_TRUE(server->callsTo("updateScanSat").isEmpty());
}

TEST_F(ScanRecords, AnEmptyAnswerShowsTwelveNumberedEmptyRows)
{
    server->db().exec("DELETE FROM pos_scan_pay");
    auto* p = open();
    ASSERT_TRUE(p);
    const auto r = rows(p);
    ASSERT_EQ(r.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(r[i].value(0), QString::number(i + 1));
        EXPECT_EQ(r[i].mid(1).join(""), "");
        EXPECT_TRUE(static_cast<widgets::RendererItemForIndicate*>(cells(p)[i]->cells()[5].get())->pictureFile().isEmpty());
    }
    // an empty row cannot be chosen
    ui->advance(600);
    ui->click(cells(p)[0]);
    settle();
    EXPECT_FALSE(p->chosen());
    EXPECT_EQ(p->list()->selectedIndex(), -1);
}

} // namespace
