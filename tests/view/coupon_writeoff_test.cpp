// The coupon write-off page of the home rail against the test POS server:
// coupons written off by number, the day's write-offs listed and searched,
// a write-off cancelled with a reason, the statistics pop-up and the audit
// preparation.
#include "view/HomeFixture.h"

#include <QTimeZone>

#include "component/CusTextArea.h"
#include "component/NoButton.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "renderer/OperationListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/List.h"
#include "view/PopUpParts.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/CouponColumns.h"
#include "view/tableselectview/pages/PosCouponStaticView.h"
#include "view/tableselectview/pages/ReasonInfoView.h"
#include "view/tableselectview/pages/TableSelectViewPosCouponView.h"

using views::TableSelectViewPosCouponView;

namespace {

const QString kNoNumber = QStringLiteral("请输入要核销的票券号！");

class CouponWriteOff : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        registerStandIns();
    }
    TableSelectViewPosCouponView* openCoupons()
    {
        if (!enterHome())
            return nullptr;
        // every call carries the operator, as a login leaves it
        Service::userDto = testsupport::requestIdentity(QStringLiteral("ADMIN"));
        ui->stepFrames(2);
        if (!pressRail(QStringLiteral("票券")))
            return nullptr;
        return page();
    }
    // The rail cell of that label pressed; the rail is scrolled as the
    // operator scrolls it when the cell is out of view (票券 stands at its end).
    bool pressRail(const QString& label)
    {
        auto home = ui->find<views::TableSelectView>();
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0 && home && home->operationList) {
                auto& rail = *home->operationList;
                rail.setVerticalScrollPosition(attempt == 1 ? rail.maxVerticalScrollPosition() : 0);
                ui->stepFrames(3);
            }
            for (const auto& c : ui->findAll<OperationListRenderer>())
                if (c->visible() && c->label() == label && testsupport::UiDriver::isShown(c.get()) && ui->click(c.get())) {
                    settle();
                    ui->stepFrames(2);
                    settle();
                    return true;
                }
        }
        ADD_FAILURE() << "no rail cell " << label.toStdString();
        return false;
    }
    TableSelectViewPosCouponView* page()
    {
        return dynamic_cast<TableSelectViewPosCouponView*>(views::TableSelectView::viewNavigator()->currentView());
    }
    // The number typed into the field, ended with the Enter key as a scanner does.
    void scan(const QString& no)
    {
        auto* field = page()->numberField();
        ASSERT_TRUE(ui->click(field->textinput.get()));
        ui->stepFrame();
        ui->type(no);
        ui->stepFrame();
        auto enter = std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, true, false, 13, 13);
        field->textinput->dispatchEvent(enter);
        settle();
    }
    void action(const QString& label)
    {
        auto* b = page()->button(label);
        ASSERT_TRUE(b) << label.toStdString();
        press(b);
        ui->stepFrames(2);
        settle();
    }
    std::vector<std::shared_ptr<views::PosCouponListRenderer>> cells()
    {
        auto out = tiles<views::PosCouponListRenderer>(page()->list());
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a->localToGlobal({0, 0}).y() < b->localToGlobal({0, 0}).y(); });
        return out;
    }
    // The coupon-number column of the rows shown on the current page.
    QStringList numbers()
    {
        QStringList out;
        for (const auto& c : cells())
            if (c->texts().size() > 2 && !c->texts()[2].isEmpty())
                out << c->texts()[2];
        return out;
    }
    QStringList rowTexts(const QString& no)
    {
        for (const auto& c : cells())
            if (c->texts().size() > 2 && c->texts()[2] == no)
                return c->texts();
        return {};
    }
    void choose(const QString& no)
    {
        for (const auto& c : cells())
            if (c->texts().size() > 2 && c->texts()[2] == no) {
                press(c.get());
                ui->stepFrames(1);
                return;
            }
        ADD_FAILURE() << "no row " << no.toStdString();
    }
    QString chosenNo()
    {
        const rt::Value v = page()->list()->selectedItem();
        return v.isNullOrUndefined() ? QString() : views::fieldText(v, "no");
    }
    QStringList writeOff(const QString& no)
    {
        const auto rows = db("SELECT sta, IFNULL(remark, '') FROM pos_coupon_user_detail WHERE no = ? "
                             "ORDER BY id DESC LIMIT 1",
                             {rt::Value(no)});
        return rows.empty() ? QStringList() : rows[0];
    }
    QString couponSta(const QString& no)
    {
        const auto rows = db("SELECT sta FROM pos_coupon WHERE no = ?", {rt::Value(no)});
        return rows.empty() ? QString() : rows[0][0];
    }
    void search(const QString& key)
    {
        page()->doSearch(key);
        ui->stepFrames(2);
    }
};

} // namespace

// A scanned number ended with Enter writes the coupon off on the server;
// the list reloads with the day's write-off, and the field is empty and
// focused for the next coupon. An empty list is drawn full, numbered 1 to 12.
TEST_F(CouponWriteOff, AScannedNumberIsWrittenOffAndTheFieldWaitsForTheNext)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->title(), "票券核销");
    // yesterday's write-off is not listed
    EXPECT_TRUE(numbers().isEmpty());
    QStringList firstColumn;
    for (const auto& c : cells())
        firstColumn << c->texts().value(0);
    EXPECT_EQ(firstColumn, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_FALSE(ui->savePng("coupon_empty").isEmpty());

    scan("WX20261227001");
    ASSERT_EQ(server->callsTo("updateCouPonCheckOut").size(), 1);
    EXPECT_EQ(server->callsTo("updateCouPonCheckOut")[0].arg(0).toString(), "WX20261227001");
    EXPECT_EQ(writeOff("WX20261227001"), (QStringList{"I", ""}));
    EXPECT_EQ(couponSta("WX20261227001"), "O");
    EXPECT_EQ(numbers(), (QStringList{"WX20261227001"}));
    const QStringList row = rowTexts("WX20261227001");
    ASSERT_EQ(row.size(), 11);
    EXPECT_EQ(row[1], "微商城50元券");
    EXPECT_EQ(row[3], "I");
    // the hotel's business day, whatever the workstation's zone
    EXPECT_EQ(row[4], "2026-12-27");
    EXPECT_EQ(row[5], "1");
    EXPECT_EQ(row[6], "2");
    EXPECT_EQ(rt::Decimal::parse(row[7]).toFixed(2), "50.00");
    // who wrote it off
    EXPECT_EQ(row[9], "ADMIN");
    EXPECT_EQ(p->numberField()->text(), "");

    // the next scan goes straight into the emptied field
    ui->type("TGab2026x");
    ui->stepFrame();
    auto enter = std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, true, false, 13, 13);
    p->numberField()->textinput->dispatchEvent(enter);
    settle();
    EXPECT_EQ(numbers(), (QStringList{"WX20261227001", "TGab2026x"}));
    EXPECT_FALSE(ui->savePng("coupon_list").isEmpty());
}

// Enter or 核销 with an empty field asks for a number and sends nothing; a
// coupon the server refuses (unknown or used) takes the fault's route and
// the list is not reloaded.
TEST_F(CouponWriteOff, AnEmptyNumberSendsNothingAndARefusedCouponReloadsNothing)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    server->clearRecords();
    scan("");
    EXPECT_EQ(boxes(), onlyBox(kNoNumber, "提示"));
    ASSERT_TRUE(answer());
    action("核销");
    EXPECT_EQ(boxes(), onlyBox(kNoNumber, "提示"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(server->calls().isEmpty());

    for (const char* no : {"WX20261226009", "NOSUCH"}) {
        SCOPED_TRACE(no);
        server->clearRecords();
        scan(no);
        EXPECT_EQ(server->callsTo("updateCouPonCheckOut").size(), 1);
        EXPECT_TRUE(server->callsTo("getposCouponUserDetailList").isEmpty());
        ui->answerAll("确定");
        settle();
    }
    EXPECT_EQ(couponSta("WX20261226009"), "O");
    EXPECT_TRUE(numbers().isEmpty());
}

// 撤销 without a chosen write-off asks for a number; with one the reason
// dialog opens: an empty reason keeps it open, 取消 sends nothing, and a
// reason cancels the write-off on the server, which makes the coupon usable.
TEST_F(CouponWriteOff, CancellingAWriteOffTakesAReason)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    scan("WX20261227001");
    scan("WX20261227002");
    action("撤销");
    EXPECT_EQ(boxes(), onlyBox(kNoNumber, "提示"));
    ASSERT_TRUE(answer());

    choose("WX20261227002");
    action("撤销");
    auto* dialog = p->reasonDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(testsupport::UiDriver::isShown(dialog));
    EXPECT_EQ(dialog->title(), "撤销理由");
    EXPECT_FALSE(ui->savePng("coupon_reason").isEmpty());
    press(dialog->okButton());
    EXPECT_EQ(boxes(), onlyBox("请输入核销理由!", "信息提醒"));
    ASSERT_TRUE(answer());
    EXPECT_TRUE(testsupport::UiDriver::isShown(dialog));
    press(dialog->cancelButton());
    EXPECT_FALSE(testsupport::UiDriver::isShown(dialog));
    EXPECT_TRUE(server->callsTo("updateCancelCouponUseForFB").isEmpty());

    action("撤销");
    dialog = p->reasonDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ui->click(dialog->area()));
    ui->stepFrame();
    // a reason of blanks is handed on as typed
    ui->type("  ");
    ui->stepFrame();
    press(dialog->okButton());
    settle();
    ASSERT_EQ(server->callsTo("updateCancelCouponUseForFB").size(), 1);
    EXPECT_EQ(server->callsTo("updateCancelCouponUseForFB")[0].arg(1).toString(), "  ");
    EXPECT_EQ(writeOff("WX20261227002"), (QStringList{"X", "  "}));
    EXPECT_EQ(writeOff("WX20261227001")[0], "I");
    EXPECT_EQ(couponSta("WX20261227002"), "I");
    EXPECT_EQ(rowTexts("WX20261227002").value(3), "X");
}

// The choice follows the write-off through searches and reloads, and is
// cleared when no row shows it, so 撤销 acts on the record the operator chose.
TEST_F(CouponWriteOff, TheChoiceFollowsTheRecordThroughSearchesAndReloads)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    scan("WX20261227001");
    scan("WX20261227002");
    scan("TGab2026x");
    choose("TGab2026x");
    // letter case does not matter; the chosen record now stands first
    search("tgAB");
    EXPECT_EQ(numbers(), (QStringList{"TGab2026x"}));
    EXPECT_EQ(chosenNo(), "TGab2026x");
    search("");
    EXPECT_EQ(numbers(), (QStringList{"WX20261227001", "WX20261227002", "TGab2026x"}));
    EXPECT_EQ(chosenNo(), "TGab2026x");
    search("tgab");
    action("撤销");
    auto* dialog = p->reasonDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ui->click(dialog->area()));
    ui->type("客人退券");
    ui->stepFrame();
    press(dialog->okButton());
    settle();
    EXPECT_EQ(writeOff("TGab2026x"), (QStringList{"X", "客人退券"}));
    EXPECT_EQ(writeOff("WX20261227001")[0], "I");
    // after the reload the same record stays chosen; a search that hides it clears the choice
    EXPECT_EQ(chosenNo(), "TGab2026x");
    search("wx");
    EXPECT_EQ(chosenNo(), "");
    search("");
    EXPECT_EQ(chosenNo(), "");
}

// A tab changes nothing; every visit chooses the first tab, empties the
// field and reloads the list.
TEST_F(CouponWriteOff, TabsFilterNothingAndEveryVisitStartsAfresh)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    scan("WX20261227001");
    server->clearRecords();
    QStringList labels;
    for (const auto& b : ui->findAll<views::TableSelectViewButtonBarButton>(p->tabs()))
        labels << b->label();
    EXPECT_EQ(labels, (QStringList{"微商城券", "澜屿平台券", "网络平台券", "团购券"}));
    for (const auto& b : ui->findAll<views::TableSelectViewButtonBarButton>(p->tabs()))
        if (b->label() == "团购券")
            press(b.get());
    EXPECT_EQ(p->tabs()->selectedIndex(), 3);
    EXPECT_TRUE(server->calls().isEmpty());
    EXPECT_EQ(numbers(), (QStringList{"WX20261227001"}));

    p->numberField()->setText("WX2");
    ASSERT_TRUE(pressRail("更多"));
    ASSERT_TRUE(pressRail("票券"));
    ASSERT_EQ(page(), p);
    EXPECT_EQ(p->tabs()->selectedIndex(), 0);
    EXPECT_EQ(p->numberField()->text(), "");
    EXPECT_EQ(server->callsTo("getposCouponUserDetailList").size(), 1);
    const auto filter = server->callsTo("getposCouponUserDetailList").last().arg(0);
    EXPECT_EQ(views::fieldText(filter, "hotelGroupId"), "1");
    EXPECT_EQ(views::fieldText(filter, "hotelId"), "11");
    EXPECT_EQ(views::fieldText(filter, "no"), "");
}

// 统计 sums the day's write-offs on the server; a day without any shows an
// empty list and no message. 产生单子 asks for the audit preparation of the
// business date and shows nothing.
TEST_F(CouponWriteOff, StatisticsAndAuditPreparation)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    action("统计");
    auto* stats = p->statistics();
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->rows().empty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(server->callsTo("getDataBySql").last().arg(0).toString(),
              "SELECT pccode_descript as pccodeDescript,shift,coupon_code,coupon_descript,sta,count(*) as number,"
              "SUM(gsts) AS gsts,SUM(amount) AS amount FROM pos_coupon_user_detail WHERE hotel_group_id = 1 AND "
              "hotel_id = 11 AND biz_date = '2026-12-27' GROUP BY pccode,shift,sta,coupon_code,coupon_descript "
              "ORDER BY pccode,shift,sta");
    press(stats->backButton());
    EXPECT_FALSE(testsupport::UiDriver::isShown(stats));

    scan("WX20261227001");
    scan("WX20261227002");
    scan("TGab2026x");
    action("统计");
    stats = p->statistics();
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->rows().size(), 2u);
    EXPECT_EQ(views::fieldText(stats->rows()[0], "pccodeDescript"), "中餐厅");
    EXPECT_EQ(views::fieldText(stats->rows()[0], "couponDescript"), "微商城50元券");
    EXPECT_EQ(views::fieldText(stats->rows()[0], "number"), "2");
    EXPECT_EQ(rt::Decimal::parse(views::fieldText(stats->rows()[0], "amount")).toFixed(2), "100.00");
    EXPECT_EQ(views::fieldText(stats->rows()[1], "pccodeDescript"), "大堂吧");
    EXPECT_FALSE(ui->savePng("coupon_statistics").isEmpty());
    press(stats->backButton());

    server->clearRecords();
    action("产生单子");
    ASSERT_EQ(server->callsTo("updatePrepareBeginAudit").size(), 1);
    EXPECT_TRUE(server->callsTo("updatePrepareBeginAudit")[0].arg(0).isDate());
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// A coupon is written off once. A scanner's two Enters within one frame
// send one write-off; an Enter after the answer emptied the field, before
// any frame has drawn it, finds the field empty and sends nothing; 撤销 of a
// write-off already cancelled is refused on the page.
TEST_F(CouponWriteOff, ACouponIsWrittenOffOnceAndCancelledOnce)
{
    auto* p = openCoupons();
    ASSERT_TRUE(p);
    auto* field = p->numberField();
    ASSERT_TRUE(ui->click(field->textinput.get()));
    ui->stepFrame();
    ui->type("WX20261227001");
    ui->stepFrame();
    server->clearRecords();
    const auto enter = [&] {
        field->textinput->dispatchEvent(
            std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, true, false, 13, 13));
    };
    enter();
    enter();
    // the answer comes at once; no frame passes before the next Enter
    ASSERT_TRUE(until([] { return Service::num == 0; }));
    EXPECT_EQ(field->text(), "");
    enter();
    settle();
    EXPECT_EQ(server->callsTo("updateCouPonCheckOut").size(), 1);
    EXPECT_EQ(boxes(), onlyBox(kNoNumber, "提示"));
    ASSERT_TRUE(answer());
    EXPECT_EQ(db("SELECT COUNT(*), MIN(sta) FROM pos_coupon_user_detail WHERE no = 'WX20261227001'"),
              (std::vector<QStringList>{{"1", "I"}}));
    EXPECT_EQ(couponSta("WX20261227001"), "O");
    EXPECT_EQ(numbers(), (QStringList{"WX20261227001"}));
    // the field takes the next scan
    EXPECT_TRUE(field->editable());

    choose("WX20261227001");
    action("撤销");
    auto* dialog = p->reasonDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ui->click(dialog->area()));
    ui->type("客人退券");
    ui->stepFrame();
    press(dialog->okButton());
    settle();
    EXPECT_EQ(writeOff("WX20261227001"), (QStringList{"X", "客人退券"}));
    EXPECT_EQ(chosenNo(), "WX20261227001");
    server->clearRecords();
    action("撤销");
    EXPECT_EQ(boxes(), onlyBox("该券已撤销核销，不能再次撤销！", "提示"));
    ASSERT_TRUE(answer());
    EXPECT_FALSE(p->reasonDialog() && testsupport::UiDriver::isShown(p->reasonDialog()));
    EXPECT_TRUE(server->callsTo("updateCancelCouponUseForFB").isEmpty());
    EXPECT_EQ(writeOff("WX20261227001"), (QStringList{"X", "客人退券"}));
    EXPECT_EQ(couponSta("WX20261227001"), "I");
}
