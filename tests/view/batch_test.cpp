// The batch screen opened from the order screen's 批量处理 on lines of the
// test POS server: the lists of both tabs, selection, sorting and totals,
// the panel's buttons and forms, the operations the server receives with
// their arguments and the lines in its database afterwards, and the way
// back to the order screen.
#include "BatchFixture.h"

namespace {

using Rows = std::vector<QStringList>;
using testsupport::Box;
using views::OrderBatchOperationView;
using views::OrderBatchView;

class Batch : public BatchFixture {};

// 批量处理 hands the batch screen the bill; each tab shows its lines in the
// default order with their totals, the panel its buttons; "返回" leads back
// to the order screen of the same bill, which loads it again.
TEST_F(Batch, OpensFromTheOrderScreenShowsBothTabsAndLeadsBack)
{
    addLine(20003, true, {{"tnumber", "3"}, {"descript", "红烧肉"}, {"code", "0302"}, {"price", "48.00"},
                          {"number", "1"}, {"amount", "48.00"}, {"srv", "4.80"}, {"dsc", "2.40"}});
    addLine(20001, true, {{"tnumber", "1"}});
    // a set menu and its detail come after the plain lines
    addLine(20002, true, {{"tnumber", "0"}, {"flag", "1000000000"}, {"inumber", "0"}, {"descript", "商务套餐"}});
    addLine(20101, false, {{"tnumber", "4"}, {"number", "1"}, {"amount", "15.00"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->accnt, kBill);
    EXPECT_EQ(v->tableNo, kTable);
    EXPECT_EQ(v->pcCode, "200");
    EXPECT_EQ(v->title(), "点菜");
    EXPECT_FALSE(v->unplacedTab());
    EXPECT_EQ(ids(v->shownList()), (QStringList{"20001", "20003", "20002"}));
    const Rows placed = shownRows();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].mid(1, 1), QStringList{"青岛啤酒"});
    EXPECT_EQ(placed[1].mid(1, 1), QStringList{"红烧肉"});
    // 2 + 1 + 2; 30 + (48 + 4.80 − 2.40) + 30
    EXPECT_EQ(v->totalQuantityText(), "5.00");
    EXPECT_EQ(v->totalAmountText(), "110.40");
    EXPECT_EQ(panelButtons(), (QStringList{"转菜", "折扣", "收服务费", "免服务费", "厨房消息", "加菜", "冲销菜品"}));
    EXPECT_EQ(v->header()->accntText().contains(kBill), true) << v->header()->accntText().toStdString();
    EXPECT_FALSE(ui->savePng("batch_placed").isEmpty());

    tapTab(OrderBatchView::kUnplaced);
    EXPECT_TRUE(v->unplacedTab());
    EXPECT_TRUE(testsupport::UiDriver::isShown(v->unplacedList()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(v->placedList()));
    EXPECT_EQ(ids(v->shownList()), (QStringList{"20101"}));
    EXPECT_EQ(v->totalQuantityText(), "1.00");
    EXPECT_EQ(v->totalAmountText(), "15.00");
    EXPECT_EQ(panelButtons(), (QStringList{"+1", "-1", "做法", "删除", "加菜", "不出单", "恢复出单"}));
    EXPECT_FALSE(ui->savePng("batch_unplaced").isEmpty());

    const int loads = calls("getPosMasterDtoByAccnt");
    tapButton("返回");
    auto* order = dynamic_cast<views::OrderView*>(current());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accnt, kBill);
    EXPECT_EQ(order->tableNo, kTable);
    EXPECT_EQ(order->pcCode, "200");
    EXPECT_GT(calls("getPosMasterDtoByAccnt"), loads);
    EXPECT_EQ(order->haveOrderData()->length(), 4u);

    // a second opening keeps the screen and starts again on the placed lines
    clickButton(order, "批量处理");
    settle();
    ASSERT_EQ(batch(), v);
    EXPECT_FALSE(v->unplacedTab());
    EXPECT_EQ(ids(v->shownList()), (QStringList{"20001", "20003", "20002"}));
}

// "全选", "反选", taps on rows and tab changes: the placed lines' selection
// goes with a tab change, the unplaced lines' stays.
TEST_F(Batch, SelectionFollowsTheTapsAndTheTabs)
{
    addLine(20001, true, {});
    addLine(20002, true, {});
    addLine(20003, true, {});
    addLine(20101, false, {});
    addLine(20102, false, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20003, 20001});
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20003", "20001"}));
    tapRow(20003);
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20001"}));
    tapButton("反选");
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20002", "20003"}));
    tapButton("全选");
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20001", "20002", "20003"}));
    EXPECT_FALSE(ui->savePng("batch_placed_all_selected").isEmpty());
    tapButton("反选");
    EXPECT_TRUE(selected(v->placedList()).isEmpty());

    tapRow(20002);
    tapTab(OrderBatchView::kUnplaced);
    tapRow(20102);
    tapTab(OrderBatchView::kPlaced);
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    EXPECT_EQ(selected(v->unplacedList()), (QStringList{"20102"}));
    tapRow(20001);
    // a tap on the tab already chosen rebuilds it and drops the choice
    tapTab(OrderBatchView::kPlaced);
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    tapTab(OrderBatchView::kUnplaced);
    EXPECT_EQ(selected(v->unplacedList()), (QStringList{"20102"}));
}

// "描述" orders by category, descending and ignoring case while the direction
// flag is set; every tap on the header turns the flag; "序号" orders back.
TEST_F(Batch, TheListHeaderSortsThePlacedLines)
{
    addLine(20001, true, {{"sort_code", "b"}, {"tnumber", "1"}});
    addLine(20002, true, {{"sort_code", "A"}, {"tnumber", "2"}});
    addLine(20003, true, {{"sort_code", "c"}, {"tnumber", "3"}});
    addLine(20004, true, {{"sort_code", "B"}, {"tnumber", "4"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRow(20002);
    struct Step {
        const char* column;
        QStringList order;
    };
    const std::vector<Step> steps{
        {"描述", {"20003", "20001", "20004", "20002"}},
        // "总额" only turns the direction
        {"总额", {"20003", "20001", "20004", "20002"}},
        {"描述", {"20003", "20001", "20004", "20002"}},
        // ascending compares case-sensitively: capitals first
        {"描述", {"20002", "20004", "20001", "20003"}},
        {"序号", {"20001", "20002", "20003", "20004"}},
    };
    for (const auto& s : steps) {
        tapHeader(s.column);
        EXPECT_EQ(ids(v->placedList()), s.order) << s.column;
        // the chosen line stays chosen wherever the order puts it
        EXPECT_EQ(selected(v->placedList()), (QStringList{"20002"})) << s.column;
    }
}

// "合计" shows the server's totals per dish in the placed lines' list, the
// totals under it unchanged; a second tap loads the bill again. The page
// buttons scroll the shown list by its height, no further than its ends.
TEST_F(Batch, TheSummaryAndThePageButtons)
{
    for (int i = 0; i < 14; ++i)
        addLine(20001 + i, true, {{"code", i % 2 ? "0302" : "0301"}, {"descript", i % 2 ? "红烧肉" : "青岛啤酒"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->totalQuantityText(), "28.00");
    ASSERT_TRUE(ui->click(v->sumLabel()));
    settle();
    EXPECT_TRUE(v->summaryShown());
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20001", "20002"}));
    EXPECT_EQ(shownRows().size(), 2u);
    EXPECT_EQ(v->totalQuantityText(), "28.00");
    ASSERT_TRUE(ui->click(v->sumLabel()));
    settle();
    EXPECT_FALSE(v->summaryShown());
    EXPECT_EQ(ids(v->placedList()).size(), 14);

    // scroll positions count the bottom edge of the shown window: the top is at the list's height
    ruvo::List* list = v->placedList();
    const double top = list->minVerticalScrollPosition(), end = list->maxVerticalScrollPosition();
    ASSERT_EQ(top, list->height());
    ASSERT_GT(end, top);
    EXPECT_EQ(list->verticalScrollPosition(), top);
    auto tapPage = [&](ruvo::UIComponent* b) {
        ASSERT_TRUE(ui->click(b));
        settle();
        ui->advance(600);
    };
    tapPage(v->pageDown());
    EXPECT_EQ(list->verticalScrollPosition(), std::min(top + list->height(), end));
    for (int i = 0; i < 3; ++i)
        tapPage(v->pageDown());
    EXPECT_EQ(list->verticalScrollPosition(), end);
    EXPECT_FALSE(ui->savePng("batch_placed_scrolled").isEmpty());
    tapPage(v->pageUp());
    EXPECT_EQ(list->verticalScrollPosition(), std::max(top, end - list->height()));
    for (int i = 0; i < 3; ++i)
        tapPage(v->pageUp());
    EXPECT_EQ(list->verticalScrollPosition(), top);
}

// A bill without placed lines: an empty list, totals "0", and every button
// of the placed lines asks for a choice and sends nothing.
TEST_F(Batch, WithoutAChoiceEveryButtonAsksForOne)
{
    addLine(20101, false, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    EXPECT_TRUE(ids(v->placedList()).isEmpty());
    EXPECT_EQ(v->totalQuantityText(), "0");
    EXPECT_EQ(v->totalAmountText(), "0");
    server->clearRecords();
    for (const QString& label : panelButtons()) {
        pressBatch(label);
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请选择要批量处理的菜项！", {"确定"})})) << label.toStdString();
        ui->answerAll("确定");
        EXPECT_EQ(batchPanel()->highlighted(), "") << label.toStdString();
        EXPECT_FALSE(batchPanel()->currentForm()) << label.toStdString();
    }
    tapTab(OrderBatchView::kUnplaced);
    for (const QString& label : panelButtons()) {
        pressBatch(label);
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请选择要批量处理的菜项！", {"确定"})})) << label.toStdString();
        ui->answerAll("确定");
    }
    for (const auto& c : server->calls())
        EXPECT_TRUE(c.operation.startsWith("get") || c.operation == "savePosSelectedObject") << c.operation.toStdString();
}

// +1 and -1 step every chosen unplaced line and ask for their kitchen
// tickets; a set menu among them is refused; 删除 drops them; after each the
// bill is reloaded with nothing chosen.
TEST_F(Batch, QuantityStepsAndDeletionActOnTheChosenUnplacedLines)
{
    addLine(20101, false, {});
    addLine(20102, false, {{"number", "3"}, {"amount", "45.00"}});
    addLine(20103, false, {{"flag", "1"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapTab(OrderBatchView::kUnplaced);
    tapRows({20102, 20101});
    pressBatch("+1");
    EXPECT_EQ(arg("updateDealNumBatch", 0 + 1), kTable);
    EXPECT_EQ(arg("updateDealNumBatch", 2), "1");
    EXPECT_EQ(listArg("updateDealNumBatch", 3), (QStringList{"20102", "20101"}));
    EXPECT_EQ(arg("updateDealNumBatch", 4), "ADD");
    EXPECT_EQ(arg("updateKitchenInputDishcardBatch", 0), kBill);
    EXPECT_EQ(listArg("updateKitchenInputDishcardBatch", 1), (QStringList{"20102", "20101"}));
    EXPECT_EQ(arg("updateKitchenInputDishcardBatch", 2), "1");
    EXPECT_EQ(db("SELECT id, number, amount FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20101", "3.00", "45.00"}, {"20102", "4.00", "60.00"}, {"20103", "2.00", "30.00"}}));
    EXPECT_TRUE(selected(v->unplacedList()).isEmpty());
    EXPECT_EQ(v->totalQuantityText(), "9.00");
    EXPECT_EQ(batchPanel()->highlighted(), "");

    tapRows({20101, 20103});
    pressBatch("-1");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "套餐修改数量请使用'数量'功能按钮！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateDealNumBatch"), 1);
    EXPECT_EQ(batchPanel()->highlighted(), "-1");
    // a tap on the highlighted button only takes the highlight away
    pressBatch("-1");
    EXPECT_EQ(batchPanel()->highlighted(), "");
    EXPECT_TRUE(ui->boxes().empty());

    pressBatch("删除");
    EXPECT_EQ(listArg("updateCanclePluBatch", 3), (QStringList{"20101", "20103"}));
    EXPECT_EQ(arg("updateCanclePluBatch", 4), "");
    EXPECT_EQ(arg("updateCanclePluBatch", 5), "0");
    EXPECT_EQ(db("SELECT id FROM pos_order WHERE accnt = ?", {rt::Value(kBill)}), (Rows{{"20102"}}));
    EXPECT_EQ(ids(v->unplacedList()), (QStringList{"20102"}));
    EXPECT_GE(calls("updateGetPosMasterDtoForCo"), 2);
}

// 做法 sends the request of its form for every chosen unplaced line.
TEST_F(Batch, CookingRequestsGoToEveryChosenUnplacedLine)
{
    addLine(20101, false, {});
    addLine(20102, false, {});
    addLine(20103, false, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapTab(OrderBatchView::kUnplaced);
    tapRows({20103, 20101});
    pressBatch("做法");
    auto* f = batchForm<views::OrderViewOperationViewSeven>();
    ASSERT_TRUE(f);
    EXPECT_EQ(batchPanel()->highlighted(), "做法");
    ASSERT_TRUE(ui->click(f->remarkRow()));
    ui->stepFrames(2);
    ui->type("少辣");
    ui->stepFrames(1);
    ASSERT_EQ(f->remarkRow()->text(), "少辣");
    auto ok = ui->findByText("确定", f);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ui->click(ok));
    settle();
    ASSERT_EQ(calls("updatePluCookPriceBatch"), 1);
    EXPECT_EQ(arg("updatePluCookPriceBatch", 2), "1");
    EXPECT_EQ(listArg("updatePluCookPriceBatch", 3), (QStringList{"20103", "20101"}));
    EXPECT_EQ(arg("updatePluCookPriceBatch", 6), "少辣");
    EXPECT_EQ(arg("updatePluCookPriceBatch", 8), "true");
    EXPECT_EQ(db("SELECT id, IFNULL(remark, '') FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20101", "少辣"}, {"20102", ""}, {"20103", "少辣"}}));
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(batchPanel()->highlighted(), "");
    EXPECT_TRUE(selected(v->unplacedList()).isEmpty());
}

// The discount: the panel sends each chosen line with its own discount at
// one minus the typed rate; several lines open the form without a rate.
TEST_F(Batch, TheDiscountSendsEachLineWithItsAmountAtTheRate)
{
    addLine(20001, true, {{"amount", "50.00"}});
    addLine(20002, true, {{"amount", "80.00"}});
    addLine(20003, true, {{"amount", "20.50"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapButton("全选");
    pressBatch("折扣");
    auto* f = batchForm<views::OrderViewOperationViewSixForBatch>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->flagForOne());
    EXPECT_EQ(f->rateRow()->text(), "");
    EXPECT_EQ(batchPanel()->highlighted(), "折扣");
    EXPECT_FALSE(ui->savePng("batch_form_discount").isEmpty());

    struct Refused {
        const char* typed;
        const char* text;
    };
    ASSERT_TRUE(ui->click(f->reasonList()->helper().usedItemRenderers->at(0)));
    for (const Refused& r : std::vector<Refused>{{"", "折扣比例不能为空"}, {"1.5", "折扣比例必須在0到1之间"}}) {
        batchKeyIn(r.typed);
        batchKeys({"OK"});
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("折扣提醒", r.text, {"确定"})})) << r.typed;
        ui->answerAll("确定");
    }
    EXPECT_EQ(calls("updateDecPluBatch2"), 0);
    batchKeyIn("0.9");
    batchKeys({"OK"});
    ASSERT_EQ(calls("updateDecPluBatch2"), 1);
    EXPECT_EQ(arg("updateDecPluBatch2", 1), kTable);
    EXPECT_EQ(arg("updateDecPluBatch2", 2), "");
    EXPECT_EQ(arg("updateDecPluBatch2", 4), "D01");
    Rows sent;
    if (auto a = server->callsTo("updateDecPluBatch2").back().arg(3).asArray())
        for (const rt::Value& r : a->items())
            sent.push_back({text(r.get("id")), text(r.get("amount")), text(r.get("dsc")), text(r.get("amount5"))});
    EXPECT_EQ(sent, (Rows{{"20001", "50.00", "5.00", "0.10"}, {"20002", "80.00", "8.00", "0.10"},
                          {"20003", "20.50", "2.05", "0.10"}}));
    EXPECT_EQ(db("SELECT id, dsc, amount5, reason FROM pos_detail WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20001", "5.00", "0.10", "D01"}, {"20002", "8.00", "0.10", "D01"}, {"20003", "2.05", "0.10", "D01"}}));
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(batchPanel()->highlighted(), "");
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    // 150.50 − 15.05
    EXPECT_EQ(v->totalAmountText(), "135.45");

    // one line: its own rate; a line of 0.00 reads 1 and divides by nothing
    addLine(20004, true, {{"amount", "0.00"}, {"dsc", "0.00"}, {"price", "0"}});
    v->getMaster();
    settle();
    tapRow(20001);
    pressBatch("折扣");
    EXPECT_TRUE(f->flagForOne());
    EXPECT_EQ(f->rateRow()->text(), "0.90");
    batchKeys({"CE"});
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    tapRow(20004);
    pressBatch("折扣");
    EXPECT_EQ(f->rateRow()->text(), "1");
    batchKeys({"CE"});

    // under role discounts the batch discount is refused altogether
    StaticVar::roleDiscounts = "T";
    tapRow(20002);
    pressBatch("折扣");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示信息:", "启用折扣优惠权限不能进行批量折扣操作！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(calls("updateDecPluBatch2"), 1);
}

// On a hung bill the discount, service-charge and waiver buttons need the
// hung-bill right after their own; a refusal keeps the highlight and sends
// nothing. A tap on the panel's own background gives the search box the focus.
TEST_F(Batch, OnAHungBillTheRatesNeedTheHungBillRight)
{
    server->db().exec("UPDATE pos_master SET sta = 'S' WHERE accnt = ?", {rt::Value(kBill)});
    addLine(20001, true, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    const QString refusal = QStringLiteral("您的权限不足！\n权限代码：pos!posCashier!SstaChange 权限描述：S单操作");
    for (const QString& label : {QStringLiteral("折扣"), QStringLiteral("收服务费"), QStringLiteral("免服务费")}) {
        tapRow(20001);
        pressBatch(label);
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示信息:", refusal, {"确定"})})) << label.toStdString();
        ui->answerAll("确定");
        EXPECT_EQ(batchPanel()->highlighted(), label);
        EXPECT_FALSE(batchPanel()->currentForm()) << label.toStdString();
        // the highlighted button only loses its highlight
        pressBatch(label);
        EXPECT_EQ(batchPanel()->highlighted(), "");
        tapRow(20001);
    }
    for (const char* op : {"updateDecPluBatch2", "updateDecPluBatch", "updateDecPluArray"})
        EXPECT_EQ(calls(op), 0) << op;

    auto* search = widgets::AppSearchTextInput::getInstance();
    ASSERT_TRUE(search);
    auto searchFocused = [&] {
        for (const rt::DisplayObject* o = ui->stage().focus(); o; o = o->parent())
            if (o == search)
                return true;
        return false;
    };
    ui->stage().setFocus(nullptr);
    ui->stepFrames(1);
    ASSERT_FALSE(searchFocused());
    const QPointF corner = batchPanel()->localToGlobal(QPointF(40, 400));
    ui->clickAt(corner.x(), corner.y());
    settle();
    EXPECT_TRUE(searchFocused());
}

// A form acts on the lines chosen when it opened, whatever is chosen when it
// answers: the service charge goes to the lines chosen at the tap, and a
// transfer moves each with the quantity it had then.
TEST_F(Batch, AFormActsOnTheLinesChosenWhenItOpened)
{
    addLine(20001, true, {{"amount", "100.00"}});
    addLine(20002, true, {{"amount", "40.00"}});
    addLine(20003, true, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20002, 20001});
    pressBatch("收服务费");
    auto* f = batchForm<views::OrderViewOperationViewTenForBatch>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->amount(), "140");
    EXPECT_FALSE(ui->savePng("batch_form_service_charge").isEmpty());
    // the choice changes while the form is open
    tapRows({20002, 20001, 20003});
    EXPECT_EQ(selected(v->placedList()), (QStringList{"20003"}));
    batchKeys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("服务费提醒", "服务费比例不能为空", {"确定"})}));
    ui->answerAll("确定");
    batchKeyIn("0.1");
    batchKeys({"OK"});
    EXPECT_EQ(arg("updateDecPluBatch", 2), "srv0");
    EXPECT_EQ(listArg("updateDecPluBatch", 3), (QStringList{"20002", "20001"}));
    EXPECT_EQ(arg("updateDecPluBatch", 5), "0.10");
    EXPECT_EQ(db("SELECT id, srv0, srv, substr(flag1, 6, 1) FROM pos_detail WHERE accnt = ? ORDER BY id",
                 {rt::Value(kBill)}),
              (Rows{{"20001", "0.10", "10.00", "1"}, {"20002", "0.10", "4.00", "1"}, {"20003", "", "", "0"}}));

    // the rows replaced and nothing chosen before the answer: the line chosen at the tap goes
    tapRow(20001);
    pressBatch("收服务费");
    tapRow(20001);
    v->placedList()->setDataProvider(rt::Array::make());
    settle();
    batchKeyIn("0.2");
    batchKeys({"OK"});
    EXPECT_EQ(calls("updateDecPluBatch"), 2);
    EXPECT_EQ(listArg("updateDecPluBatch", 3), (QStringList{"20001"}));
    EXPECT_EQ(db("SELECT srv FROM pos_detail WHERE id = 20001"), (Rows{{"20.00"}}));
}

// 免服务费 needs the chosen lines alike in their own service-charge flag (a
// short flag counts as "0" there); a question, then the waiver or its revoke.
TEST_F(Batch, WaivingTheServiceChargeNeedsLinesAlike)
{
    addLine(20001, true, {{"flag1", "00"}});
    addLine(20002, true, {{"flag1", "0000010000"}, {"srv0", "0.10"}, {"srv", "3.00"}});
    addLine(20003, true, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20001, 20002});
    pressBatch("免服务费");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "请不要同时选择已经免服务费和未免服务费的菜品!", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateDecPluArray"), 0);
    tapRow(20002);
    tapRow(20003);
    pressBatch("免服务费");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "是否确认选中的菜品免服务费?", {"是", "否"})}));
    ui->answerAll("否");
    EXPECT_EQ(calls("updateDecPluArray"), 0);
    pressBatch("免服务费");
    ui->answerAll("是");
    settle();
    EXPECT_EQ(arg("updateDecPluArray", 2), "srv");
    EXPECT_EQ(listArg("updateDecPluArray", 3), (QStringList{"20001", "20003"}));
    EXPECT_EQ(arg("updateDecPluArray", 4), "FreeSrv");
    EXPECT_EQ(db("SELECT id, flag1 FROM pos_detail WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20001", "0000010000"}, {"20002", "0000010000"}, {"20003", "0000010000"}}));
    tapButton("全选");
    pressBatch("免服务费");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "是否撤销选中菜品的单菜免服务费", {"是", "否"})}));
    ui->answerAll("是");
    settle();
    EXPECT_EQ(arg("updateDecPluArray", 4), "revokeFreeSrv");
    EXPECT_EQ(db("SELECT DISTINCT flag1 FROM pos_detail WHERE accnt = ?", {rt::Value(kBill)}), (Rows{{"0000000000"}}));
}

// The write-off check asks the server what the bill holds of each chosen dish
// and refuses a dish whose chosen quantity is more than it holds; otherwise
// the form writes off every chosen line.
TEST_F(Batch, TheWriteOffChecksEveryChosenDishOnTheBill)
{
    addLine(20001, true, {});
    addLine(20002, true, {{"number", "-2"}, {"amount", "-30.00"}});
    addLine(20003, true, {{"code", "0302"}, {"descript", "红烧肉"}, {"number", "1"}});
    addLine(20004, true, {{"code", "0302"}, {"descript", "红烧肉"}, {"number", "2"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRow(20001);
    pressBatch("冲销菜品");
    EXPECT_EQ(arg("getDataBySql", 0),
              "SELECT code, descript, number FROM pos_detail WHERE hotel_group_id = 1 AND hotel_id = 11 AND "
              "FIND_IN_SET(code, '0301') AND accnt = 'P2612271001'");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("警告:", "【青岛啤酒】:2不能进行冲销！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_FALSE(batchPanel()->currentForm());

    tapRow(20001);
    tapRows({20003, 20004});
    pressBatch("冲销菜品");
    EXPECT_TRUE(ui->boxes().empty());
    auto* f = batchForm<views::OrderViewOperationViewRevokePluBatch>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(ui->savePng("batch_form_write_off").isEmpty());
    ASSERT_TRUE(ui->click(f->reasonGroup()->helper().usedItemRenderers->at(0)));
    settle();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "是否确认冲销菜品!", {"确定", "取消"})}));
    ui->answerAll("确定");
    settle();
    ASSERT_EQ(calls("updateRevokePluBatch"), 1);
    EXPECT_EQ(arg("updateRevokePluBatch", 0), kBill);
    EXPECT_EQ(arg("updateRevokePluBatch", 1), "20003,20004");
    EXPECT_EQ(db("SELECT number FROM pos_detail WHERE accnt = ? AND code = '0302' AND number < 0 ORDER BY number",
                 {rt::Value(kBill)}),
              (Rows{{"-2.00"}, {"-1.00"}}));
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(batchPanel()->highlighted(), "");
}

// Dish codes that try to break out of the check's literal: the check finds
// exactly the rows of that dish on this bill, and nothing else changes.
TEST_F(Batch, TheWriteOffCheckKeepsHostileCodesInTheirLiteral)
{
    const QStringList hostile{"O'Brien", "x' OR '1'='1", "\\'", "'; DELETE FROM pos_detail; --"};
    addLine(20090, true, {{"number", "5"}, {"amount", "75.00"}});
    for (int i = 0; i < hostile.size(); ++i) {
        const QString dish = QStringLiteral("菜%1").arg(i);
        addLine(20101 + 2 * i, true, {{"code", hostile[i]}, {"descript", dish}, {"number", "1"}});
        addLine(20102 + 2 * i, true, {{"code", hostile[i]}, {"descript", dish}, {"number", "-1"}});
    }
    const int rows = int(db("SELECT id FROM pos_detail").size());
    auto* v = openBatch();
    ASSERT_TRUE(v);
    for (int i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(hostile[i].toStdString());
        tapRow(20101 + 2 * i);
        pressBatch("冲销菜品");
        // the dish holds nothing more to write off
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("警告:", QStringLiteral("【菜%1】:1不能进行冲销！").arg(i), {"确定"})}));
        ui->answerAll("确定");
        // the same statement through the server finds the two rows of that dish only
        QStringList found;
        PosSystemFacade::getDataBySql(arg("getDataBySql", 0), [&found](rt::ResultEvent& e) {
            if (auto a = e.result().asArray())
                for (const rt::Value& r : a->items())
                    found << text(r.asArray() ? r.asArray()->at(0) : rt::Value());
        });
        settle();
        EXPECT_EQ(found, (QStringList{hostile[i], hostile[i]}));
        tapRow(20101 + 2 * i);
        ui->advance(600);
    }
    EXPECT_EQ(int(db("SELECT id FROM pos_detail").size()), rows);
    EXPECT_FALSE(batchPanel()->currentForm());
}

// 不出单 and 恢复出单 write each chosen unplaced line's no-ticket flag with
// one statement per line; a short flag is padded before the position is set.
TEST_F(Batch, HeldLinesAreWrittenOneStatementPerLine)
{
    addLine(20101, false, {{"flag1", "00"}});
    addLine(20102, false, {{"flag1", "0000000001"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapTab(OrderBatchView::kUnplaced);
    tapRows({20102, 20101});
    server->clearRecords();
    pressBatch("不出单");

    QStringList statements;
    for (const auto& c : server->callsTo("updateDataBySql"))
        statements << text(c.arg(0));
    EXPECT_EQ(statements, (QStringList{"UPDATE pos_order SET flag1 = '0000001001' WHERE id = 20102",
                                       "UPDATE pos_order SET flag1 = '0000001000' WHERE id = 20101"}));
    EXPECT_EQ(db("SELECT id, flag1 FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20101", "0000001000"}, {"20102", "0000001001"}}));
    EXPECT_TRUE(selected(v->unplacedList()).isEmpty());
    const Rows rows = shownRows();
    ASSERT_EQ(rows.size(), 2u);
    tapRow(20101);
    pressBatch("恢复出单");
    EXPECT_EQ(db("SELECT flag1 FROM pos_order WHERE id = 20101"), (Rows{{"0000000000"}}));
    EXPECT_EQ(calls("updateDataBySql"), 3);
}

// 转菜 moves every chosen line whole, each with its own quantity, to the bill
// of the table chosen in the form; a detail line of a set menu is refused.
TEST_F(Batch, TransferMovesEveryChosenLineWhole)
{
    addLine(20001, true, {{"number", "3"}, {"amount", "45.00"}});
    addLine(20002, true, {});
    addLine(20003, true, {{"inumber", "20002"}, {"flag", "0000000001"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20002, 20001});
    pressBatch("转菜");
    auto* f = batchForm<views::OrderViewOperationViewNine>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->quantityRow()->text(), "5");
    EXPECT_FALSE(ui->savePng("batch_form_transfer").isEmpty());
    auto tapTile = [&](const QString& code) {
        for (const auto& c : *f->grid()->list()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<TableListRenderer*>(c.get()); t && t->row().tableCode() == code) {
                ASSERT_TRUE(ui->click(c)) << code.toStdString();
                settle();
                return;
            }
        FAIL() << "no tile " << code.toStdString();
    };
    tapTile("B03");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "确定要转菜到B03桌？", {"确定", "取消"})}));
    ui->answerAll("确定");
    settle();
    ASSERT_EQ(calls("updateZhuanSetailBatch"), 1);
    EXPECT_EQ(arg("updateZhuanSetailBatch", 2), "0");
    EXPECT_EQ(listArg("updateZhuanSetailBatch", 3), (QStringList{"20002", "20001"}));
    EXPECT_EQ(listArg("updateZhuanSetailBatch", 4), (QStringList{"2.00", "3.00"}));
    EXPECT_EQ(arg("updateZhuanSetailBatch", 5), "P2612270004");
    EXPECT_EQ(arg("updateZhuanSetailBatch", 6), "B03");
    EXPECT_EQ(db("SELECT id, accnt, number FROM pos_detail WHERE id IN (20001, 20002) ORDER BY id"),
              (Rows{{"20001", "P2612270004", "3.00"}, {"20002", "P2612270004", "2.00"}}));
    EXPECT_EQ(ids(v->placedList()), (QStringList{"20003"}));
    EXPECT_FALSE(batchPanel()->currentForm());

    tapRow(20003);
    pressBatch("转菜");
    // the operator's tap is not the second half of a double click on the tile
    ui->advance(600);
    tapTile("B03");
    ASSERT_TRUE(ui->answer("确定"));
    settle();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "明细菜不能单独转菜！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateZhuanSetailBatch"), 1);
    EXPECT_TRUE(batchPanel()->currentForm());
}

// 厨房消息 hands its form the lines chosen at the tap; the form sends the
// message itself and the panel then hides it without loading the bill again.
// "返回" closes the form that is open.
TEST_F(Batch, KitchenMessagesAndLeavingCloseTheirForms)
{
    addLine(20001, true, {});
    addLine(20002, true, {});
    addLine(20003, true, {});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20003, 20001});
    pressBatch("厨房消息");
    auto* f = batchForm<views::OrderViewOperationViewKitchMsgForBatch>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->detailIdArray, (QStringList{"20003", "20001"}));
    EXPECT_FALSE(ui->savePng("batch_form_kitchen_message").isEmpty());
    // the choice changes while the form is open; the form keeps its lines
    tapRow(20002);
    const int loads = calls("getPosMasterDtoByAccnt");
    ASSERT_TRUE(ui->click(f->board()->freeTextInput()));
    ui->stepFrames(2);
    ui->type("八点上菜");
    ui->stepFrames(1);
    auto ok = ui->findByText("确定", f);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ui->click(ok));
    settle();
    ASSERT_EQ(calls("updateKitchenMsgBatch"), 1);
    EXPECT_EQ(listArg("updateKitchenMsgBatch", 3), (QStringList{"20003", "20001"}));
    EXPECT_EQ(arg("updateKitchenMsgBatch", 6), "八点上菜");
    ui->answerAll("确定");
    settle();
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(batchPanel()->highlighted(), "");
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
    EXPECT_EQ(calls("getPosMasterDtoByAccnt"), loads);

    tapRow(20002);
    pressBatch("折扣");
    ASSERT_TRUE(batchForm<views::OrderViewOperationViewSixForBatch>());
    tapButton("返回");
    ASSERT_TRUE(dynamic_cast<views::OrderView*>(current()));
    clickButton(dynamic_cast<views::OrderView*>(current()), "批量处理");
    settle();
    ASSERT_EQ(batch(), v);
    EXPECT_FALSE(batchPanel()->currentForm());
    EXPECT_EQ(batchPanel()->highlighted(), "");
    EXPECT_TRUE(selected(v->placedList()).isEmpty());
}

// 加菜 orders every chosen dish again, a dish chosen twice twice; a timed
// dish among them is refused.
TEST_F(Batch, OrderingAgainSendsTheCodeOfEveryChosenLine)
{
    addLine(20001, true, {});
    addLine(20002, true, {});
    addLine(20003, true, {{"flag", "0000100000"}});
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapRows({20001, 20002});
    pressBatch("加菜");
    EXPECT_EQ(listArg("savePosOrderBatch", 2), (QStringList{"0301", "0301"}));
    EXPECT_EQ(db("SELECT plu_code, number FROM pos_order WHERE accnt = ?", {rt::Value(kBill)}),
              (Rows{{"0301", "1.00"}, {"0301", "1.00"}}));
    EXPECT_EQ(batchPanel()->highlighted(), "");
    tapRows({20003, 20001});
    pressBatch("加菜");
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "加菜时，请不要对计时菜进行操作！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_EQ(calls("savePosOrderBatch"), 1);
}

// The line panel's 计时 hands the timing control the placed line, the bill,
// the table and the line's timing state; 厨房补打 asks, then requests the
// ticket; the role-limited discount closes the panel once the supervisor has
// approved.
TEST_F(Batch, TheLinePanelsTimingReprintAndApprovedDiscount)
{
    addLine(20001, true, {{"flag", "0000100000"}, {"flag1", "001"}, {"descript", "包间计时"}, {"code", "0301"}});
    addLine(20002, true, {{"price", "100"}, {"number", "1"}, {"amount", "100"}, {"dsc", "0"}});
    ASSERT_TRUE(tapLine(20001));
    ASSERT_TRUE(press("计时"));
    auto timing = ui->find<views::TimingFoodControlView>();
    ASSERT_TRUE(timing);
    EXPECT_TRUE(timing->isPopUp());
    ASSERT_TRUE(timing->posDetail);
    EXPECT_EQ(timing->posDetail->id(), "20001");
    EXPECT_EQ(timing->accnt, kBill);
    EXPECT_EQ(timing->tableno, kTable);
    EXPECT_EQ(timing->sta, "1");
    EXPECT_FALSE(timing->isOrder);
    EXPECT_EQ(timing->codeText(), "0301");
    EXPECT_EQ(timing->nameText(), "包间计时");
    EXPECT_FALSE(ui->savePng("lineops_timing").isEmpty());
    ASSERT_TRUE(ui->clickText("取消"));
    settle();
    EXPECT_FALSE(timing->isPopUp());
    EXPECT_TRUE(panelOpen());

    // the kitchen reprint is offered on the fast-food hosts
    panel()->setIsFastFood(true);
    panel()->initPage();
    settle();
    ASSERT_TRUE(tapLine(20002));
    panel()->setIsFastFood(true);
    panel()->initPage();
    settle();
    ASSERT_TRUE(press("厨房补打"));
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "确定要对该菜进行厨房分单补打吗?", {"确定", "取消"})}));
    ui->answerAll("取消");
    settle();
    EXPECT_EQ(calls("updateKitchenInputDishcard"), 0);
    ASSERT_TRUE(press("厨房补打"));
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(lastArgs("updateKitchenInputDishcard", 0), (QStringList{kBill, "20002", "2"}));
    EXPECT_TRUE(panelOpen());
    ruvo::PopUpManager::removePopUp(panel());
    settle();

    // beyond the role's limits the supervisor approves and the server applies the rate
    StaticVar::roleDiscounts = "T";
    ASSERT_TRUE(tapLine(20002));
    panel()->setIsFastFood(false);
    panel()->initPage();
    settle();
    ASSERT_TRUE(press("折扣"));
    auto* f = form<views::OrderViewOperationViewSix2>();
    ASSERT_TRUE(f);
    keypadInto(f->rateRow(), "0.7");
    keys({"OK"});
    auto check = ui->find<views::FunctionPasswordView>();
    ASSERT_TRUE(check && check->isPopUp());
    const int loads = calls("getPosMasterDtoByAccnt");
    for (auto [row, typed] : {std::pair{check->codeRow(), QStringLiteral("boss")},
                              std::pair{check->passwordRow(), QStringLiteral("Boss#2026")}}) {
        ASSERT_TRUE(row && row->textinput);
        row->textinput->setText(QString());
        ui->stepFrame();
        ASSERT_TRUE(ui->click(row->textinput.get()));
        ui->stepFrame();
        ui->type(typed);
        ui->stepFrame();
    }
    ASSERT_TRUE(ui->click(check->okButton()));
    settle();
    EXPECT_FALSE(check->isPopUp());
    EXPECT_TRUE(server->callsTo("updateDecPlu").isEmpty());
    EXPECT_EQ(db("SELECT amount5, dsc FROM pos_detail WHERE id = 20002"), (Rows{{"0.30", "30.00"}}));
    EXPECT_FALSE(panelOpen());
    EXPECT_GT(calls("getPosMasterDtoByAccnt"), loads);
}

} // namespace
