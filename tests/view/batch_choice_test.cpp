// What the batch screen's operations act on: the lines chosen on the bill on
// screen. A choice made on one bill never reaches another, forms left open
// close with their screen, a choice follows its lines through reloads,
// sorting and the summary, and a summary row acts on every line it sums.
#include "BatchFixture.h"

#include "component/CusTitleLabel.h"
#include "runtime/remoting/RemotingEvents.h"
#include "service/PosPluFacade.h"

#include <functional>

namespace {

using Rows = std::vector<QStringList>;
using testsupport::Box;
using views::OrderBatchView;

class BatchChoice : public BatchFixture {
protected:
    static inline const QString kBill2 = QStringLiteral("P2612271002");
    static inline const QString kTable2 = QStringLiteral("D02");

    void SetUp() override
    {
        BatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        server->db().insertRow("pos_master", {{"id", rt::Value(10002)},
                                              {"hotel_group_id", rt::Value(1)},
                                              {"hotel_id", rt::Value(11)},
                                              {"accnt", rt::Value(kBill2)},
                                              {"tableno", rt::Value(kTable2)},
                                              {"pccode", rt::Value(QString("200"))},
                                              {"sta", rt::Value(QString("I"))},
                                              {"shift", rt::Value(QString("1"))},
                                              {"gsts", rt::Value(QString("2"))},
                                              {"biz_date", rt::Value(QString("2026-12-27 00:00:00"))}});
    }
    // The order screen of the second bill, then its 批量处理.
    OrderBatchView* openSecondBatch()
    {
        auto* v = open(kBill2, kTable2, "200");
        if (!v)
            return nullptr;
        menu(v);
        clickButton(v, "批量处理");
        settle();
        return batch();
    }
    void tapSummary()
    {
        ASSERT_TRUE(ui->click(batch()->sumLabel()));
        settle();
    }
    // The table's tile in the 转菜 form tapped and the question it asks answered 确定.
    void transferTo(views::OrderViewOperationViewNine* f, const QString& code)
    {
        ASSERT_TRUE(f);
        for (const auto& c : *f->grid()->list()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<TableListRenderer*>(c.get()); t && t->row().tableCode() == code) {
                ASSERT_TRUE(ui->click(c)) << code.toStdString();
                settle();
                ui->answerAll("确定");
                settle();
                return;
            }
        FAIL() << "no tile " << code.toStdString();
    }
};

// Lines chosen on one bill, 返回, the batch screen of another bill: nothing
// is chosen there and 删除 deletes nothing; 合计 there shows that bill's
// summary at the first tap. Back on the first bill a choice stays only for
// its lines still on the bill.
TEST_F(BatchChoice, AChoiceOnOneBillNeverReachesAnother)
{
    addLine(20101, false, {});
    addLine(20102, false, {{"tnumber", "3"}});
    addLine(20103, false, {{"tnumber", "4"}});
    addLine(20001, true, {});
    addLine(20201, false, {{"accnt", "P2612271002"}, {"tnumber", "1"}});
    addLine(20202, false, {{"accnt", "P2612271002"}, {"tnumber", "2"}});
    addLine(20301, true, {{"accnt", "P2612271002"}, {"tnumber", "3"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    // the summary shown on the first bill
    tapSummary();
    EXPECT_TRUE(v->summaryShown());
    tapTab(OrderBatchView::kUnplaced);
    tapRows({20101, 20102});
    EXPECT_EQ(selected(v->unplacedList()), (QStringList{"20101", "20102"}));
    tapButton("返回");

    ASSERT_EQ(openSecondBatch(), v);
    EXPECT_EQ(v->accnt, kBill2);
    tapTab(OrderBatchView::kUnplaced);
    EXPECT_EQ(ids(v->unplacedList()), (QStringList{"20201", "20202"}));
    EXPECT_TRUE(selected(v->unplacedList()).isEmpty());
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    EXPECT_FALSE(ui->savePng("batch_other_bill_nothing_chosen").isEmpty());
    pressBatch("删除");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请选择要批量处理的菜项！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCanclePluBatch"), 0);
    EXPECT_EQ(db("SELECT id FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill2)}),
              (Rows{{"20201"}, {"20202"}}));
    tapTab(OrderBatchView::kPlaced);
    tapSummary();
    EXPECT_TRUE(v->summaryShown());
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20301"}));
    tapButton("返回");

    // the first bill again, one of its chosen lines gone meanwhile
    server->db().exec("DELETE FROM pos_order WHERE id = 20101");
    auto* order = open(kBill, kTable, "200");
    ASSERT_TRUE(order);
    clickButton(order, "批量处理");
    settle();
    ASSERT_EQ(batch(), v);
    tapTab(OrderBatchView::kUnplaced);
    EXPECT_EQ(ids(v->unplacedList()), (QStringList{"20102", "20103"}));
    EXPECT_TRUE(selected(v->unplacedList()).isEmpty());
}

// On the same bill a choice of unplaced lines survives leaving and coming
// back for the lines still there, at their new places.
TEST_F(BatchChoice, OnTheSameBillTheChoiceKeepsItsLines)
{
    addLine(20101, false, {{"tnumber", "2"}});
    addLine(20102, false, {{"tnumber", "3"}});
    addLine(20103, false, {{"tnumber", "4"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapTab(OrderBatchView::kUnplaced);
    tapRows({20103, 20102});
    tapButton("返回");
    // another station: one chosen line gone, a line ahead of the others added
    server->db().exec("DELETE FROM pos_order WHERE id = 20102");
    addLine(20104, false, {{"tnumber", "1"}});
    auto* order = open(kBill, kTable, "200");
    ASSERT_TRUE(order);
    clickButton(order, "批量处理");
    settle();
    tapTab(OrderBatchView::kUnplaced);
    EXPECT_EQ(ids(v->unplacedList()), (QStringList{"20104", "20101", "20103"}));
    EXPECT_EQ(selected(v->unplacedList()), (QStringList{"20103"}));
    pressBatch("删除");
    EXPECT_EQ(listArg("updateCanclePluBatch", 3), (QStringList{"20103"}));
    EXPECT_EQ(db("SELECT id FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20101"}, {"20104"}}));
}

// Every form of the panel, open on a line of one bill when its screen is
// left (by 返回, the breadcrumb or the home frame's navigation), is closed when the batch
// screen shows the next bill, with no button highlighted and nothing sent;
// that bill's own choice then opens it afresh on its own lines.
TEST_F(BatchChoice, AFormLeftOpenClosesWithItsScreen)
{
    addLine(20001, true, {});
    addLine(20101, false, {});
    addLine(20301, true, {{"accnt", "P2612271002"}});
    addLine(20302, false, {{"accnt", "P2612271002"}});
    struct Case {
        const char* button;
        bool unplaced;
    };
    const std::vector<Case> cases{{"收服务费", false}, {"折扣", false},   {"冲销菜品", false}, {"厨房消息", false},
                                  {"转菜", false},     {"做法", true}};
    int round = 0;
    for (const Case& c : cases)
        for (const char* leave : {"返回", "breadcrumb", "navigation"}) {
            SCOPED_TRACE(std::string(c.button) + " " + leave);
            auto* order = open(kBill, kTable, "200");
            ASSERT_TRUE(order);
            menu(order);
            clickButton(order, "批量处理");
            settle();
            auto* v = batch();
            ASSERT_TRUE(v);
            if (c.unplaced)
                tapTab(OrderBatchView::kUnplaced);
            tapRow(c.unplaced ? 20101 : 20001);
            pressBatch(c.button);
            ASSERT_TRUE(batchPanel()->currentForm());
            ASSERT_EQ(batchPanel()->highlighted(), c.button);
            if (leave == std::string("返回"))
                tapButton("返回");
            if (leave == std::string("breadcrumb")) {
                auto frame = ui->find<LoginView>();
                ASSERT_TRUE(frame && !frame->crumbs().empty());
                ASSERT_TRUE(ui->click(frame->crumbs().front().get()));
                settle();
                ASSERT_NE(batch(), v);
            }
            ASSERT_EQ(openSecondBatch(), v);
            EXPECT_FALSE(batchPanel()->currentForm());
            EXPECT_EQ(batchPanel()->highlighted(), "");
            if (round++ == 0) {
                EXPECT_FALSE(ui->savePng("batch_other_bill_form_closed").isEmpty());
            }
            if (c.unplaced)
                tapTab(OrderBatchView::kUnplaced);
            EXPECT_TRUE(selected(v->shownList()).isEmpty());
            // leave the second bill by the home frame's navigation
            ASSERT_TRUE(open(kBill2, kTable2, "200"));
        }
    for (const char* operation : {"updateDecPluBatch", "updateDecPluBatch2", "updateRevokePluBatch",
                                  "updateKitchenMsgBatch", "updateZhuanSetailBatch", "updatePluCookPriceBatch"})
        EXPECT_EQ(calls(operation), 0) << operation;

    // the service charge opened afresh on the second bill acts on its line only
    ASSERT_TRUE(openSecondBatch());
    tapRow(20301);
    pressBatch("收服务费");
    ASSERT_TRUE(batchForm<views::OrderViewOperationViewTenForBatch>());
    batchKeyIn("0.1");
    batchKeys({"OK"});
    ASSERT_EQ(calls("updateDecPluBatch"), 1);
    EXPECT_EQ(arg("updateDecPluBatch", 1), kTable2);
    EXPECT_EQ(listArg("updateDecPluBatch", 3), (QStringList{"20301"}));
    EXPECT_EQ(db("SELECT id, srv0 FROM pos_detail WHERE id >= 20000 ORDER BY id"), (Rows{{"20001", ""}, {"20301", "0.10"}}));
}

// The choice follows its lines when the rows are replaced: sorting by either
// column, and the summary and back. A summary row is chosen when all the
// lines it sums were; choosing it chooses them all.
TEST_F(BatchChoice, TheChoiceFollowsItsLinesThroughSortsAndTheSummary)
{
    addLine(20001, true, {{"tnumber", "1"}, {"sort_code", "b"}});
    addLine(20003, true, {{"tnumber", "2"}, {"sort_code", "a"}});
    addLine(20002, true, {{"tnumber", "3"}, {"code", "0302"}, {"descript", "红烧肉"}, {"price", "48.00"},
                          {"number", "1"}, {"amount", "48.00"}, {"sort_code", "c"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20001", "20003", "20002"}));
    tapRows({20002, 20001});
    tapHeader("描述");
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20002", "20001", "20003"}));
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20002", "20001"}));
    tapHeader("序号");
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20002", "20001"}));
    tapRow(20001);

    // 合计: 青岛啤酒 sums 20001 and 20003, 红烧肉 is 20002 alone
    tapSummary();
    ASSERT_EQ(ids(v->placedList()), (QStringList{"20001", "20002"}));
    EXPECT_EQ(shownRows()[1][1], "红烧肉");
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20002"}));
    // 合计 again: the same dish, at its own place among the lines
    tapSummary();
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20001", "20003", "20002"}));
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20002"}));

    // one of the two beers chosen: the beers' summary row is not
    tapRows({20002, 20003});
    tapSummary();
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    // the beers' row chosen: back among the lines both beers are
    tapRow(20001);
    tapSummary();
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20001", "20003"}));
    EXPECT_FALSE(ui->savePng("batch_choice_after_summary").isEmpty());
}

// A summary row acts on every line it sums: the discount rate on each line's
// own amount, the service charge and its waiver, the write-off and the
// transfer on every line with its own quantity.
TEST_F(BatchChoice, ASummaryRowActsOnEachOfItsLines)
{
    addLine(20001, true, {});
    addLine(20002, true, {{"tnumber", "2"}, {"number", "1"}, {"amount", "15.00"}});
    addLine(20003, true, {{"tnumber", "3"}, {"code", "0302"}, {"descript", "红烧肉"}, {"price", "48.00"},
                          {"number", "1"}, {"amount", "48.00"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapSummary();
    ASSERT_EQ(ids(v->placedList()), (QStringList{"20001", "20003"}));
    tapRow(20001);
    pressBatch("折扣");
    ASSERT_TRUE(batchForm<views::OrderViewOperationViewSixForBatch>());
    ASSERT_TRUE(ui->click(batchForm<views::OrderViewOperationViewSixForBatch>()
                              ->reasonList()
                              ->helper()
                              .usedItemRenderers->at(0)));
    batchKeyIn("0.5");
    batchKeys({"OK"});
    ASSERT_EQ(calls("updateDecPluBatch2"), 1);
    EXPECT_EQ(db("SELECT id, dsc, amount5 FROM pos_detail WHERE id >= 20000 ORDER BY id"),
              (Rows{{"20001", "15.00", "0.50"}, {"20002", "7.50", "0.50"}, {"20003", "", ""}}));

    tapSummary();
    tapSummary();
    ASSERT_TRUE(v->summaryShown());
    tapRow(20001);
    pressBatch("收服务费");
    batchKeyIn("0.1");
    batchKeys({"OK"});
    EXPECT_EQ(listArg("updateDecPluBatch", 3), (QStringList{"20001", "20002"}));

    tapSummary();
    tapSummary();
    tapRow(20001);
    pressBatch("转菜");
    auto* f = batchForm<views::OrderViewOperationViewNine>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->quantityRow()->text(), "3");
    ASSERT_NO_FATAL_FAILURE(transferTo(f, "B03"));
    ASSERT_EQ(calls("updateZhuanSetailBatch"), 1);
    EXPECT_EQ(listArg("updateZhuanSetailBatch", 3), (QStringList{"20001", "20002"}));
    EXPECT_EQ(db("SELECT id, accnt, number FROM pos_detail WHERE id IN (20001, 20002) ORDER BY id"),
              (Rows{{"20001", "P2612270004", "2.00"}, {"20002", "P2612270004", "1.00"}}));
}

// A summary newer than the loaded lines (another station ordered the dish
// again meanwhile) sums lines the screen does not know: every operation on
// that row is refused with "请在明细中选择菜品" and sends nothing.
TEST_F(BatchChoice, ASummaryRowOfUnknownLinesIsRefused)
{
    addLine(20001, true, {{"tnumber", "1"}});
    addLine(20002, true, {{"tnumber", "2"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    const int queries = calls("getDataBySql");
    addLine(20004, true, {{"tnumber", "4"}});
    tapSummary();
    ASSERT_EQ(ids(v->placedList()), (QStringList{"20001"}));
    EXPECT_EQ(shownRows().front()[2], "6.00\n15.00/瓶");
    bool first = true;
    for (const char* button : {"转菜", "折扣", "收服务费", "免服务费", "厨房消息", "加菜", "冲销菜品"}) {
        SCOPED_TRACE(button);
        if (selected(v->placedList()).isEmpty())
            tapRow(20001);
        pressBatch(button);
        if (first) {
            EXPECT_FALSE(ui->savePng("batch_summary_row_refused").isEmpty());
            first = false;
        }
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请在明细中选择菜品", {"确定"})}));
        ui->answerAll("确定");
        EXPECT_FALSE(batchPanel()->currentForm());
        EXPECT_EQ(batchPanel()->highlighted(), "");
    }
    for (const char* operation : {"updateDecPluBatch", "updateDecPluBatch2", "updateDecPluArray", "updateRevokePluBatch",
                                  "updateKitchenMsgBatch", "updateZhuanSetailBatch", "savePosOrderBatch"})
        EXPECT_EQ(calls(operation), 0) << operation;
    // nor is the write-off check asked
    EXPECT_EQ(calls("getDataBySql"), queries);
    // among the lines again, loaded afresh, each acts on its own
    tapSummary();
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20001", "20002", "20004"}));
}

// The write-off check still on its way when the screen is left: its answer
// opens no form, neither then nor when the operator comes back to the bill.
TEST_F(BatchChoice, AWriteOffCheckAnsweredAfterLeavingOpensNoForm)
{
    addLine(20001, true, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRow(20001);
    const int asked = calls("getDataBySql");
    bool pressed = false;
    for (const auto& cell : *batchPanel()->buttonList()->helper().usedItemRenderers)
        if (ui->visibleTexts(cell.get()).value(0) == "冲销菜品") {
            ASSERT_TRUE(ui->click(cell));
            pressed = true;
            break;
        }
    ASSERT_TRUE(pressed);
    // the home frame shows the order screen before the answer is read
    ASSERT_TRUE(open(kBill, kTable, "200"));
    // the check was asked and answered meanwhile
    EXPECT_GT(calls("getDataBySql"), asked);
    EXPECT_FALSE(v->panel()->currentForm());
    clickButton(dynamic_cast<views::OrderView*>(current()), "批量处理");
    settle();
    ASSERT_EQ(batch(), v);
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(batchPanel()->highlighted(), "");
    EXPECT_EQ(calls("updateRevokePluBatch"), 0);
}

// The server writes a batch in one transaction: a transfer whose second
// line went meanwhile faults and leaves the first line on its bill. On
// screen the form, the choice and the highlight stay; nothing is reloaded.
TEST_F(BatchChoice, ABatchFaultingPartWayChangesNoLine)
{
    addLine(20001, true, {{"tnumber", "1"}});
    addLine(20002, true, {{"tnumber", "2"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20001, 20002});
    pressBatch("转菜");
    auto* f = batchForm<views::OrderViewOperationViewNine>();
    ASSERT_TRUE(f);
    // another station moves the second line away
    server->db().exec("UPDATE pos_detail SET accnt = 'P2612270004' WHERE id = 20002");
    ASSERT_NO_FATAL_FAILURE(transferTo(f, "B03"));
    ASSERT_EQ(calls("updateZhuanSetailBatch"), 1);
    EXPECT_EQ(db("SELECT id, accnt FROM pos_detail WHERE id IN (20001, 20002) ORDER BY id"),
              (Rows{{"20001", kBill}, {"20002", "P2612270004"}}));
    // the fault goes to the general fault routing
    ui->answerAll("确定");
    EXPECT_EQ(batchForm<views::OrderViewOperationViewNine>(), f);
    EXPECT_EQ(batchPanel()->highlighted(), "转菜");
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20001", "20002"}));
}

// Line ids that are not whole numbers are refused by the server with a
// fault before any line is read or changed.
TEST_F(BatchChoice, TheServerRefusesIdsThatAreNotWholeNumbers)
{
    addLine(20101, false, {});
    addLine(20102, false, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    auto pm = v->posMaster();
    ASSERT_TRUE(pm);
    for (const QStringList& ids : std::vector<QStringList>{{"20101", "20102 OR 1=1"}, {"20101", "20102.0"},
                                                           {"-20101"}, {"20101", ""}}) {
        SCOPED_TRACE(ids.join("|").toStdString());
        bool answered = false, faulted = false;
        service::PosPluFacade::updateCanclePluBatch(
            pm, kTable, "1", ids, QString(), "0", [&](rt::ResultEvent&) { answered = true; },
            [&](rt::FaultEvent*) { faulted = true; });
        settle();
        EXPECT_TRUE(faulted);
        EXPECT_FALSE(answered);
        ui->answerAll("确定");
    }
    EXPECT_EQ(db("SELECT id FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20101"}, {"20102"}}));
}

// 做法, 折扣, 转菜 and 冲销菜品 answer for the lines chosen when the form
// opened: a choice changed while the form is open does not reach the call.
TEST_F(BatchChoice, EachFormAnswersForTheLinesChosenAtItsOpening)
{
    addLine(20101, false, {{"tnumber", "1"}});
    addLine(20102, false, {{"tnumber", "2"}});
    for (int id = 20001; id <= 20006; ++id)
        addLine(id, true, {{"tnumber", QString::number(id - 20000)}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    struct Case {
        const char* button;
        bool unplaced;
        int chosen, later;
        std::function<void()> answer;
        std::function<QStringList()> sent;
    };
    const std::vector<Case> cases{
        {"做法", true, 20101, 20102,
         [&] {
             auto* f = batchForm<views::OrderViewOperationViewSeven>();
             ASSERT_TRUE(f);
             ASSERT_TRUE(ui->click(f->remarkRow()));
             ui->stepFrames(2);
             ui->type("少辣");
             ui->stepFrames(1);
             ASSERT_TRUE(ui->click(ui->findByText("确定", f)));
             settle();
         },
         [&] { return listArg("updatePluCookPriceBatch", 3); }},
        {"折扣", false, 20001, 20002,
         [&] {
             auto* f = batchForm<views::OrderViewOperationViewSixForBatch>();
             ASSERT_TRUE(f);
             ASSERT_TRUE(ui->click(f->reasonList()->helper().usedItemRenderers->at(0)));
             batchKeyIn("0.9");
             batchKeys({"OK"});
         },
         [&] {
             QStringList ids;
             const auto sent = server->callsTo("updateDecPluBatch2");
             if (!sent.isEmpty())
                 if (auto a = sent.back().arg(3).asArray())
                     for (const rt::Value& r : a->items())
                         ids << text(r.get("id"));
             return ids;
         }},
        {"转菜", false, 20003, 20004, [&] { transferTo(batchForm<views::OrderViewOperationViewNine>(), "B03"); },
         [&] { return listArg("updateZhuanSetailBatch", 3); }},
        {"冲销菜品", false, 20005, 20006,
         [&] {
             auto* f = batchForm<views::OrderViewOperationViewRevokePluBatch>();
             ASSERT_TRUE(f);
             ASSERT_TRUE(ui->click(f->reasonGroup()->helper().usedItemRenderers->at(0)));
             settle();
             ui->answerAll("确定");
             settle();
         },
         [&] { return QStringList{arg("updateRevokePluBatch", 1)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tapTab(c.unplaced ? OrderBatchView::kUnplaced : OrderBatchView::kPlaced);
        tapRow(c.chosen);
        pressBatch(c.button);
        ASSERT_TRUE(batchPanel()->currentForm());
        // the operator changes the choice while the form is open
        tapRows({c.chosen, c.later});
        ASSERT_EQ(selected(v->shownList()), (QStringList{QString::number(c.later)}));
        c.answer();
        EXPECT_EQ(c.sent(), (QStringList{QString::number(c.chosen)}));
    }
}

} // namespace
