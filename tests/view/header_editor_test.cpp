// The bill header editor on bills of the test POS server, opened from the
// order screen's header strip as the operator does: the fields it shows,
// the saves as the server stores them, the refusals, the cancel, the guest,
// company and member lookups, the invoice records and the remark editor.
#include "HeaderEditorFixture.h"

namespace {

using namespace headereditor;

// Adds nothing to its base; it gives the tests below their suite name and is the class
// MemberLookup builds on. The tests share one pattern: addBill stores the row before the editor
// opens, clearRecords drops the calls made while opening, the fields are driven as a user would,
// and bill() or db() reads back what the server stored.
class BillHeader : public BillHeaderFixture {};

// ---- what the editor shows ----

TEST_F(BillHeader, ShowsTheBillInItsFieldsAndListsAndSlidesOutOnReturn)
{
    // The discount is stored as the part taken off, while the field shows the part that remains:
    // dsc 0.2 appears as 1 - 0.2 = 0.80. The waiters are kept as codes with a comma after each
    // one, the last included.
    addBill({{"exttableno", "C03,C04"}, {"children", "1"}, {"resno", "R2612270001"}, {"pcrec", "P2612278501"},
             {"type1", "BQ"}, {"mode", "M1"}, {"saleid", "SM01"}, {"dsc", "0.2"}, {"reason", "R1"}, {"srv", "0.1"},
             {"market", "M02"}, {"source", "S02"}, {"type3", "T01"}, {"empid", "LIU,CHEN,"},
             {"receipt_no", "FP9"}, {"receipt_amount", "88"}, {"extra", "1000000000"}, {"phone", "13900000000"},
             {"create_user", "ADMIN"}, {"accntinfo", "VIP客人"}, {"info", "少辣"}, {"name", "张三"},
             {"cusinfo", "华联集团"}, {"cardno", "VIP001"}, {"cardinfo", "[*88*]金卡"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    // Some fields are put together from several columns: the table field joins the main table with
    // exttableno by a slash, and the member field joins cardno with cardinfo the same way. Amounts
    // get two decimals, so 88 becomes 88.00. The guest count and the shift are not among the
    // columns given above.
    const std::vector<std::pair<QString, QString>> texts{
        {"主桌/辅桌号:", "C02/C03,C04"}, {"人数:", "4"},           {"儿童数:", "1"},
        {"预订号:", "R2612270001"},      {"联单号:", "P2612278501"}, {"班次:", "1"},
        {"折扣:", "0.80"},               {"服务费率:", "0.1"},       {"发票号:", "FP9"},
        {"发票金额:", "88.00"},          {"手机号:", "13900000000"}, {"开单员:", "ADMIN"},
        {"主单信息:", "VIP客人"},        {"备注信息", "少辣"},       {"宾客:", "张三"},
        {"协议单位:", "华联集团"},       {"会员:", "VIP001/[*88*]金卡"}};
    for (const auto& [label, shown] : texts) {
        ASSERT_TRUE(e->input(label)) << label.toStdString();
        EXPECT_EQ(e->input(label)->text(), shown) << label.toStdString();
    }
    // The pickers show descriptions for the stored codes, so these texts also depend on the code
    // lists being loaded: M1 must resolve to 会员八折, and LIU,CHEN, to two names without the closing
    // comma.
    const std::vector<std::pair<QString, QString>> picks{
        {"餐单类别:", "宴会"}, {"优惠模式:", "会员八折"}, {"销售员:", "周经理"},       {"优惠理由:", "老客户"},
        {"市场:", "团队"},     {"来源:", "到店"},         {"统计码:", "商务宴请"},     {"服务员:", "刘服务,陈服务"},
        {"是否排菜:", "需要厨师长排菜"}};
    for (const auto& [label, shown] : picks)
        EXPECT_EQ(e->picker(label)->text(), shown) << label.toStdString();
    // the statistics codes of the bill's outlet: its own and those of every outlet
    ui->click(e->picker("统计码:"));
    ui->stepFrames(2);
    const auto codes = e->picker("统计码:")->panel()->list()->dataProvider();
    ASSERT_TRUE(codes);
    QStringList listed;
    for (const auto& c : codes->items())
        listed << text(c.get("descript"));
    EXPECT_EQ(listed, (QStringList{"商务宴请", "家庭聚餐"}));
    // The panel is left through its cancel button, so looking at its list changes no choice and
    // the panel no longer covers the editor for the steps that follow.
    ui->click(e->picker("统计码:")->panel()->cancelButton());
    ui->stepFrames(2);
    EXPECT_TRUE(testsupport::UiDriver::isShown(e->button("消单")));
    EXPECT_FALSE(ui->savePng("bill_header_editor").isEmpty());

    // 返回: nothing is sent and the editor slides out
    server->clearRecords();
    // A field is changed before leaving, so the old phone number read from the database at the end
    // proves that the typed text was dropped rather than that there was nothing to save.
    retype(e->input("手机号:"), "1");
    press(e->button("返回"));
    ui->advance(600);
    EXPECT_FALSE(order->headerEditorOpen());
    // The editor object outlives the slide and is merely hidden, which is why the pointer can
    // still be asked here and why the next test can use the same one for a second bill.
    EXPECT_FALSE(e->visible());
    EXPECT_TRUE(server->callsTo("updateCode").isEmpty());
    EXPECT_EQ(bill("phone"), (Rows{{"13900000000"}}));
}

// The lock depends on the bill being shown, not on the editor object. Since one editor serves both
// bills, showing the open bill has to undo what the settled one switched off, including the hidden
// 消单 button.
TEST_F(BillHeader, ASettledBillLocksTheRatesAndTheMemberUntilAnOpenOneIsShown)
{
    addBill({{"sta", "O"}});
    addBill({{"tableno", "C03"}}, "P2612278502");
    auto* e = openEditor();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->button("消单")->visible());
    for (const QString label : {"折扣:", "服务费率:", "会员:"})
        EXPECT_FALSE(e->input(label)->editable()) << label.toStdString();
    // The row gives no dsc, and the field shows the full rate 1.00, not an empty text or 0.
    EXPECT_EQ(e->input("折扣:")->text(), "1.00");
    EXPECT_EQ(e->picker("是否排菜:")->text(), "不需要排菜");

    // focusing the rate with the right makes it editable
    ui->click(e->input("折扣:"));
    ui->stepFrames(2);
    EXPECT_TRUE(e->input("折扣:")->editable());

    // the same editor on an open bill
    press(e->button("返回"));
    ui->advance(600);
    // The order screen is pointed at the other bill by setting accnt and then running initPage.
    // settle() lets the load finish before the strip is tapped; otherwise the editor could open on
    // the data of the settled bill.
    order->accnt = "P2612278502";
    order->initPage();
    settle();
    ui->click(order->header());
    ui->advance(600);
    settle();
    EXPECT_TRUE(e->button("消单")->visible());
    EXPECT_TRUE(e->input("会员:")->editable());
}

// The strip is tapped by hand here, because the timing between the taps is what counts. The second
// tap comes 200 ms after the first, while the slide is still running; if it worked as a toggle,
// the editor would be closed once the further 600 ms have passed.
TEST_F(BillHeader, TwoTapsOnTheStripWithinTheSlideLeaveItOpen)
{
    addBill({});
    order = open(kAccnt, "C02");
    ASSERT_TRUE(order);
    ui->click(order->header());
    ui->advance(200);
    ui->click(order->header());
    ui->advance(600);
    EXPECT_TRUE(order->headerEditorOpen());
}

// ---- 保存 ----

TEST_F(BillHeader, SaveStoresWhatWasTypedAndChosen)
{
    // The starting values differ from what is chosen below, so each expected column shows a real
    // change: the discount starts at 0, the waiter is ZHOU, and a member is set so that it can be
    // taken away.
    addBill({{"dsc", "0"}, {"empid", "ZHOU,"}, {"cardno", "VIP001"}, {"cardinfo", "[*88*]金卡"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    server->clearRecords();
    choose(e->picker("优惠理由:"), {"经理批准"});
    choose(e->picker("市场:"), {"散客"});
    choose(e->picker("销售员:"), {"吴经理"});
    // Both names are picked in one go and replace the former waiter. The column then holds
    // LIU,CHEN, in the same form that it is read in, with the closing comma.
    choose(e->picker("服务员:"), {"刘服务", "陈服务"});
    choose(e->picker("是否排菜:"), {"需要厨师长排菜"});
    retype(e->input("人数:"), "6");
    retype(e->input("儿童数:"), "2");
    // The typed rate is turned round before it is stored: 0.8 is saved as dsc 0.20. The service
    // rate below is stored as typed, 0.15.
    retype(e->input("折扣:"), "0.8");
    retype(e->input("服务费率:"), "0.15");
    retype(e->input("手机号:"), "13800000000");
    // the member's text taken away (a tap opens the lookup, left without a choice)
    ASSERT_TRUE(ui->click(e->input("会员:")));
    settle();
    press(popUp<QueryView>()->button("取消"));
    // The text is set directly because a tap on this field opens the lookup instead of letting the
    // user type in it.
    e->input("会员:")->setText("");
    leaveField(e);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    press(e->button("保存"));

    EXPECT_TRUE(boxes().empty()) << boxesText();
    // Emptying the member's text has to clear the number and the description together. IFNULL lets
    // a NULL and an empty string both count as cleared.
    EXPECT_EQ(bill("printf('%d', gsts), printf('%d', children), printf('%.2f', dsc), reason, printf('%.2f', srv), "
                   "phone, market, saleid, saleinfo, empid, extra, IFNULL(cardno, ''), IFNULL(cardinfo, ''), "
                   "printf('%d', tax)"),
              (Rows{{"6", "2", "0.20", "R2", "0.15", "13800000000", "M01", "SM02", "吴经理", "LIU,CHEN,",
                     "1000000000", "", "", "0"}}));
    // sent one after the other, the reload after them; the editor closes
    QStringList ops;
    // The synchronising call is let through the filter although it is not expected: for an open
    // bill its name would appear in the list and fail the comparison. Other calls made during the
    // save are ignored.
    for (const auto& c : server->calls())
        if (c.operation == "updateCode" || c.operation == "getPosMasterDtoByAccnt" ||
            c.operation == "updatePosAccntSyncByPosMasterChanged")
            ops << c.operation;
    EXPECT_EQ(ops, (QStringList{"updateCode", "getPosMasterDtoByAccnt"}));
    ui->advance(600);
    EXPECT_FALSE(order->headerEditorOpen());
}

// The rate can be typed on a settled bill once it has been focused, but the save keeps the stored
// discount: 0.5 is typed and dsc stays 0.10, while the phone number changes.
TEST_F(BillHeader, ASettledBillKeepsItsDiscountAndIsSynchronisedAfterTheSave)
{
    addBill({{"sta", "O"}, {"dsc", "0.1"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    server->clearRecords();
    // The rate field of a settled bill starts out locked; this first tap makes it editable, so the
    // text typed next does reach it.
    ui->click(e->input("折扣:"));
    ui->stepFrames(2);
    retype(e->input("折扣:"), "0.5");
    retype(e->input("手机号:"), "139");
    leaveField(e);
    press(e->button("保存"));
    EXPECT_EQ(bill("printf('%.2f', dsc), phone"), (Rows{{"0.10", "139"}}));
    QStringList ops;
    for (const auto& c : server->calls())
        if (c.operation.startsWith("update"))
            ops << c.operation;
    // Just the first two names are compared, because the reload of the order screen may add calls
    // that start with "update" too. What matters is that the bill is stored before it is
    // synchronised.
    EXPECT_EQ(ops.mid(0, 2), (QStringList{"updateCode", "updatePosAccntSyncByPosMasterChanged"}));
    const auto sync = server->callsTo("updatePosAccntSyncByPosMasterChanged");
    EXPECT_EQ((QStringList{text(sync[0].arg(0)), text(sync[0].arg(1)), text(sync[0].arg(2))}),
              (QStringList{"1", "11", kAccnt}));
}

TEST_F(BillHeader, InvalidNumbersAreRefusedBeforeAnythingIsSent)
{
    // The bill starts with values of its own in the checked columns, so the last comparison can
    // show that none of the refused saves touched them.
    addBill({{"dsc", "0.1"}, {"children", "1"}, {"srv", "0.1"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    struct Case {
        QString field, typed, refusal, title;
    };
    // Each entry is wrong for one field: a rate above 1, text that is no number, or a negative
    // value. The guest count with quotes matters in particular, because the count becomes part of
    // the text of the per-person statements.
    const std::vector<Case> cases{
        {"折扣:", "1.2", "折扣输入不合法!", "警告"},
        {"折扣:", "abc", "折扣输入不合法!", "警告"},
        {"折扣:", "-0.5", "折扣输入不合法!", "警告"},
        {"人数:", "abc", "人数输入不合法!", "警告"},
        {"人数:", "6' OR '1'='1", "人数输入不合法!", "警告"},
        {"儿童数:", "-1", "儿童数输入不合法!", "警告"},
        {"服务费率:", "x", "服务费率输入不合法!", "警告"},
        {"发票金额:", "abc", "发票金额输入不合法!", "警告"},
    };
    // With this option on, a changed guest count sends per-person statements ahead of the bill
    // itself. Without it the check that no updateDataBySql was sent would pass for a count that
    // was wrongly accepted.
    setOption("gsts_changed_cwf", "T");
    for (const auto& c : cases) {
        server->clearRecords();
        // One editor serves all the cases, so the field's text is kept and put back at the end of
        // the round. A wrong value left behind would make the next case fail on this field instead
        // of its own.
        const QString before = e->input(c.field)->text();
        retype(e->input(c.field), c.typed);
        leaveField(e);
        press(e->button("保存"));
        EXPECT_EQ(boxes(), onlyBox(c.refusal, c.title)) << c.field.toStdString() << c.typed.toStdString();
        ui->answerAll("确定");
        EXPECT_TRUE(server->callsTo("updateCode").isEmpty()) << c.typed.toStdString();
        EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty()) << c.typed.toStdString();
        EXPECT_TRUE(order->headerEditorOpen());
        retype(e->input(c.field), before);
        leaveField(e);
    }
    EXPECT_EQ(bill("printf('%.2f', dsc), printf('%d', gsts), printf('%d', children), printf('%.2f', srv)"),
              (Rows{{"0.10", "4", "1", "0.10"}}));
}

// An empty field means "not changed", not zero. For the rate this matters most: read as 0 it would
// be stored as a discount of 1.00, the whole bill, whereas the bill keeps its 0.10.
TEST_F(BillHeader, EmptyCountsKeepTheBillsValuesAndAnEmptyRateItsDiscount)
{
    addBill({{"dsc", "0.1"}, {"children", "1"}, {"srv", "0.1"}, {"receipt_amount", "20"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    for (const QString label : {"人数:", "儿童数:", "服务费率:", "折扣:", "发票金额:"})
        retype(e->input(label), "");
    leaveField(e);
    press(e->button("保存"));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(bill("printf('%.2f', dsc), printf('%d', gsts), printf('%d', children), printf('%.2f', srv), "
                   "printf('%.2f', receipt_amount)"),
              (Rows{{"0.10", "4", "1", "0.10", "20.00"}}));
}

TEST_F(BillHeader, RequiredStatisticsCodeAndSalesmanFollowTheOption)
{
    addBill({});
    struct Case {
        QString limit, refusal;
    };
    // The option is read by position: a 1 in the fourth place demands the statistics code, a 1 in
    // the fifth the salesman. With 00011 both are missing and the statistics code is refused
    // first; 00001 asks for the salesman alone; 0001 has no fifth place, so a chosen statistics
    // code is enough. An empty refusal stands for a save that goes through.
    for (const Case& c : {Case{"00011", "统计码不能为空!"}, Case{"00001", "销售员不能为空!"}, Case{"0001", ""}}) {
        setOption("open_item_limit", c.limit);
        auto* e = openEditor();
        ASSERT_TRUE(e);
        if (c.refusal.isEmpty())
            choose(e->picker("统计码:"), {"商务宴请"});
        server->clearRecords();
        press(e->button("保存"));
        EXPECT_EQ(boxes(), onlyBox(c.refusal, c.refusal.isEmpty() ? QString() : QStringLiteral("提示")))
            << c.limit.toStdString();
        EXPECT_EQ(server->callsTo("updateCode").size(), c.refusal.isEmpty() ? 1 : 0) << c.limit.toStdString();
        ui->answerAll("确定");
        ui->stepFrames(3);
        // a save that went through slides the editor out
        ui->advance(600);
        settle();
        // A refused save leaves the editor open and an accepted one has already closed it.
        // Returning only when it is still open lets each round begin with openEditor on a closed
        // editor.
        if (order->headerEditorOpen())
            press(e->button("返回"));
        ui->advance(600);
        settle();
    }
}

TEST_F(BillHeader, PerPersonLinesFollowTheGuestsOnlyOnASave)
{
    addBill({});
    // Two lines with different codes show which one is per person: CWF follows the guests, with
    // its amount worked out afresh as 5 x 6 = 30, while 0101 keeps its count of 1 and its 38.
    addSentLine(kAccnt, {{"code", "CWF"}, {"descript", "茶位费"}, {"price", "5"}, {"number", "4"}, {"amount", "20"}});
    addSentLine(kAccnt, {{"code", "0101"}, {"price", "38"}, {"number", "1"}, {"amount", "38"}});
    setOption("gsts_changed_cwf", "T");
    auto* e = openEditor();
    ASSERT_TRUE(e);
    server->clearRecords();
    retype(e->input("人数:"), "6");
    press(e->button("保存"));
    EXPECT_EQ(db("SELECT code, printf('%d', number), printf('%.2f', amount) FROM pos_detail WHERE accnt = ? ORDER BY id",
                 {rt::Value(kAccnt)}),
              (Rows{{"CWF", "6", "30.00"}, {"0101", "1", "38.00"}}));
    QStringList ops;
    for (const auto& c : server->calls())
        if (c.operation.startsWith("update"))
            ops << c.operation;
    // Two per-person statements are expected ahead of updateCode, one for each of the two tables
    // that hold lines; the next check confirms that exactly one of them goes to pos_order.
    EXPECT_EQ(ops.mid(0, 3), (QStringList{"updateDataBySql", "updateDataBySql", "updateCode"}));
    EXPECT_EQ(server->statements().filter("UPDATE pos_order").size(), 1);

    // a save that waits for a supervisor, who is then not asked (the dialog
    // is not there) or cancels: the lines keep the guests of the bill
    StaticVar::roleDiscounts = QStringLiteral("T");
    ui->advance(600);
    ui->click(order->header());
    ui->advance(600);
    settle();
    // The first save has already sent per-person statements. They have to be forgotten here, or
    // the two checks for empty call lists below would fail on them.
    server->clearRecords();
    retype(e->input("人数:"), "8");
    retype(e->input("折扣:"), "0.5");
    leaveField(e);
    press(e->button("保存"));
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());
    EXPECT_TRUE(server->callsTo("updateCode").isEmpty());
    // The count is still 6 from the first save and not the 8 just typed. Lines changed before the
    // approval would no longer agree with a bill whose own save never went out.
    EXPECT_EQ(db("SELECT printf('%d', number) FROM pos_detail WHERE accnt = ? AND code = 'CWF'", {rt::Value(kAccnt)}),
              (Rows{{"6"}}));
    EXPECT_TRUE(order->headerEditorOpen());
}

TEST_F(BillHeader, RoleDiscountsWithinTheLimitMarkTheOperatorAndTheRolesMode)
{
    addBill({{"dsc", "0.1"}, {"reason", "R1"}});
    StaticVar::roleDiscounts = QStringLiteral("T");
    auto role = std::make_shared<model::PosRoleDiscounts>();
    // The role's floor is a rate of 0.7. The rates typed below, 1 and 0.8, are not under it, so
    // they are stored without asking a supervisor.
    role->setFullDsc("0.7");
    role->setMode("M2");
    StaticVar::posRoleDiscounts = role;
    // The stored list holds dsc, reason and mode, in the order of the query below.
    struct Case {
        QString rate;
        QStringList stored;
    };
    // a reason that is no user shows nothing: the operator and the role's mode
    // mark the discount; rate 1 with the operator shown clears both
    for (const Case& c : {Case{"1", {"0.00", "ADMIN", "M2"}}, Case{"0.8", {"0.20", "ADMIN", "M2"}},
                          Case{"1", {"0.00", "", ""}}}) {
        // The rounds build on each other, since each opens the bill the previous one saved. Rate 1
        // occurs twice with different results: the first time the reason is still R1, the last
        // time it is ADMIN from the round before. Changing the order of the cases changes what
        // they must expect.
        auto* e = openEditor();
        ASSERT_TRUE(e);
        retype(e->input("折扣:"), c.rate);
        leaveField(e);
        press(e->button("保存"));
        EXPECT_EQ(bill("printf('%.2f', dsc), reason, mode"), (Rows{c.stored})) << c.rate.toStdString();
        ui->advance(600);
    }
}

// ---- 消单 ----

TEST_F(BillHeader, CancelAsksWithTheSentDishesThenTakesAReason)
{
    addBill({});
    // The sent line is what makes the editor ask the longer question; without one it asks the
    // plain question checked in the next test.
    addSentLine(kAccnt, {});
    // The reasons come from the local cache, so they have to be there before the reason pop-up is
    // opened.
    cacheReason("01", "点错菜");
    cacheReason("02", "客人取消");
    auto* e = openEditor();
    ASSERT_TRUE(e);
    press(e->button("消单"));
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("主单有已经下单的菜品,是否确认消单!", "提示", {"确定", "取消"})}));
    answer("确定");
    settle();
    auto reason = popUp<views::OrderViewTableInfoReasonView>();
    ASSERT_TRUE(reason);
    // The loop looks for the row by its label rather than its position. If the label is missing or
    // the click does not land, chosen stays false and the test stops before pressing OK without a
    // reason.
    bool chosen = false;
    for (const auto& c : ui->findAll<widgets::HandListRenderer>(reason->reasonGroup()))
        if (c->label()->text() == "客人取消")
            chosen = ui->click(c);
    ASSERT_TRUE(chosen);
    ui->stepFrames(2);
    ASSERT_TRUE(ui->click(reason->okButton()));
    settle();
    const auto calls = server->callsTo("updateMasterRevoke");
    // The revoke is sent twice during the whole course. The reason is checked on the second call,
    // where it travels as code and description joined by a slash: 02/客人取消.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(text(calls[1].arg(5)), "02/客人取消");
    EXPECT_EQ(bill("sta"), (Rows{{"X"}}));
    ui->advance(600);
    EXPECT_FALSE(order->headerEditorOpen());
}

// Answering 取消 does more than close the question: the editor slides out as well, while the bill
// keeps its state I.
TEST_F(BillHeader, CancelOnABillWithoutSentDishesAsksPlainlyAndItsCancelClosesTheEditor)
{
    addBill({});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    press(e->button("消单"));
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("是否确认消单!", "提示", {"确定", "取消"})}));
    answer("取消");
    ui->advance(600);
    EXPECT_FALSE(order->headerEditorOpen());
    EXPECT_EQ(bill("sta"), (Rows{{"I"}}));
}

// ---- lookups ----

TEST_F(BillHeader, AGuestChosenFillsTheGuestRemarkAndSalesman)
{
    // The bill has a remark already, because the chosen guest's preference is added to it and does
    // not replace it: 少辣 and 不吃葱 become 少辣不吃葱, with nothing in between.
    addBill({{"info", "少辣"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(ui->click(e->input("宾客:")));
    settle();
    auto q = popUp<QueryView>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->title(), "宾客档案查询");
    // Enter on an empty key
    ASSERT_TRUE(ui->click(q->keyInput()));
    ui->key(rt::Keyboard::ENTER, 13);
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", "提示"));
    answer("确定");
    retype(q->keyInput(), "张三");
    press(q->button("查询"));
    EXPECT_EQ(text(server->callsTo("getGuestFkList").last().arg(0)), "张三");
    const Rows rows = shownRows(q->list());
    // The list is filled up with blank rows to five, so its length says nothing about the number
    // of hits. Two guests are found, and the third row is already empty.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (QStringList{"0", "G0001", "张三", "先生", "I", "", "[SM01]-周经理"}));
    EXPECT_EQ(rows[1], (QStringList{"1", "G0002", "张三丰", "先生", "I", "M1", ""}));
    EXPECT_EQ(rows[2], (QStringList{"", "", "", "", "", "", ""}));
    clickCell(q->list(), 0);
    EXPECT_EQ(q->details(), (std::vector<std::pair<QString, QString>>{{"生日:", "1990-05-01"},
                                                                       {"联系方式:", "13911110001"},
                                                                       {"城市:", "上海"},
                                                                       {"公司单位:", "华联集团"},
                                                                       {"餐饮喜好:", "不吃葱"}}));
    EXPECT_FALSE(ui->savePng("bill_header_lookup").isEmpty());

    // a new answer starts afresh: no choice, an empty detail box
    retype(q->keyInput(), "李四");
    press(q->button("查询"));
    // The choice made in the previous answer must not carry over. If the index stayed at 0, 确定
    // would hand back whichever record now stands in that row, which the user never chose.
    EXPECT_EQ(q->list()->selectedIndex(), -1);
    EXPECT_EQ(q->details()[1].second, "");
    press(q->button("确定"));
    EXPECT_EQ(boxes(), onlyBox("请选择一条记录!", "提示"));
    answer("确定");

    // The refusal left the lookup open, so it can be used again. The key has to be searched once
    // more because the list now belongs to the other search.
    retype(q->keyInput(), "张三");
    press(q->button("查询"));
    clickCell(q->list(), 0);
    press(q->button("确定"));
    EXPECT_FALSE(q->isPopUp());
    EXPECT_EQ(e->input("宾客:")->text(), "张三");
    EXPECT_EQ(e->input("备注信息")->text(), "少辣不吃葱");
    EXPECT_EQ(e->picker("销售员:")->text(), "周经理");
    press(e->button("保存"));
    // The choice sets more than the visible name: the guest's number goes to haccnt, and the
    // salesman is stored as code and name.
    EXPECT_EQ(bill("haccnt, name, info, saleid, saleinfo"), (Rows{{"G0001", "张三", "少辣不吃葱", "SM01", "周经理"}}));
}

TEST_F(BillHeader, ACompanyOrMemberWithAModeReplacesTheModeAGuestDoesNot)
{
    // The bill starts with M2, shown as 协议九折, and the order of the cases relies on it. The guest
    // carries a mode of his own, M1, yet the picker stays as it is; the member then changes it to
    // 会员八折; the company changes it back. With the company first, its effect could not be told from
    // the starting value.
    addBill({{"mode", "M2"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    struct Case {
        QString field, key, title;
        int row;
        QString shown, mode;
    };
    for (const Case& c : {Case{"宾客:", "张三丰", "宾客档案查询", 0, "张三丰", "协议九折"},
                          Case{"会员:", "VIP", "会员查询", 0, "VIP001/金卡", "会员八折"},
                          Case{"协议单位:", "华联", "协议单位查询", 0, "华联集团", "协议九折"}}) {
        ASSERT_TRUE(ui->click(e->input(c.field)));
        settle();
        auto q = popUp<QueryView>();
        ASSERT_TRUE(q);
        EXPECT_EQ(q->title(), c.title);
        retype(q->keyInput(), c.key);
        press(q->button("查询"));
        clickCell(q->list(), c.row);
        press(q->button("确定"));
        EXPECT_EQ(e->input(c.field)->text(), c.shown);
        EXPECT_EQ(e->picker("优惠模式:")->text(), c.mode) << c.field.toStdString();
    }
    // the member search passes the bill's outlet; the chosen card is stored
    EXPECT_EQ(text(server->callsTo("getCardFkWithPccodeList").last().arg(1)), "100");
    press(e->button("保存"));
    // The bracketed part of the card's description is left out of the field when a member is
    // chosen, but it is stored: the field shows VIP001/金卡 and cardinfo keeps [*88*]金卡. The mode is
    // M2 because the company was chosen last.
    EXPECT_EQ(bill("cardno, cardinfo, cusno, cusinfo, mode"),
              (Rows{{"VIP001", "[*88*]金卡", "C0001", "华联集团", "M2"}}));
}

// ---- invoice records ----

TEST_F(BillHeader, InvoiceRecordsTotalTheValidOnesAndHandThemBack)
{
    addBill({{"pcrec", "P2612278501"}});
    // Two valid records and one voided: 100 + 50.5 make the 150.50 expected below, and the 30 of
    // the voided C3 must not count.
    for (const auto& [no, amount, sta] : {std::tuple{"A1", "100", "I"}, std::tuple{"B2", "50.5", "I"},
                                          std::tuple{"C3", "30", "X"}})
        server->db().insertRow("pos_receipt", {{"receipt_id", rt::Value(QString("9") + no)},
                                               {"accnt", rt::Value(kAccnt)},
                                               {"pcrec", rt::Value(kAccnt)},
                                               {"tableno", rt::Value(QString("C02"))},
                                               {"sta", rt::Value(QString(sta))},
                                               {"company_name", rt::Value(QString("华联集团"))},
                                               {"receipt_no", rt::Value(QString(no))},
                                               {"amount", rt::Value(QString(amount))}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    press(e->button("发票"));
    auto list = popUp<PosReceiptListView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->totalText(), "合计：150.50");
    Rows rows = shownRows(list->list());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (QStringList{kAccnt, "C02", "I", "华联集团", "A1", "100.00", ""}));
    // The third row is blank because the voided record is hidden at first; the rest of the seven
    // rows is filling.
    EXPECT_EQ(rows[2], (QStringList{"", "", "", "", "", "", ""}));
    // voided ones too
    toggle(list->voidedToggle(), 0);
    EXPECT_EQ(shownRows(list->list())[2][4], "C3");
    // Showing the voided record does not change the total: the sum follows the state of the
    // records, not what the list displays.
    EXPECT_EQ(list->totalText(), "合计：150.50");
    EXPECT_FALSE(ui->savePng("bill_header_receipts").isEmpty());

    // a new record: an amount that is not a number is refused, a taken number too
    press(list->button("新建"));
    auto form = popUp<PosReceiptEditView>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->statusPicker()->text(), "有效");
    // Cleared once the form is open, so the empty call list below proves that the amount is
    // checked before the server is asked anything.
    server->clearRecords();
    form->input("金额:")->setText("1.2.3");
    retype(form->input("发票号:"), "D4");
    press(form->button("保存"));
    EXPECT_EQ(boxes(), onlyBox("金额输入不合法!", "提示"));
    EXPECT_TRUE(server->calls().isEmpty());
    answer("确定");
    retype(form->input("金额:"), "20");
    retype(form->input("发票号:"), "A1");
    press(form->button("保存"));
    EXPECT_EQ(boxes(), onlyBox("发票号重复！", "提示"));
    // For a number already taken just the storing call has to be missing, a weaker demand than for
    // the wrong amount, where no call at all is allowed.
    EXPECT_TRUE(server->callsTo("updatePosReceiptCashier").isEmpty());
    answer("确定");
    retype(form->input("发票号:"), "D4");
    retype(form->input("抬头:"), "华夏旅行社");
    press(form->button("保存"));
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("发票添加成功，是否返回列表?", "提示", {"确定", "取消"})}));
    EXPECT_FALSE(ui->savePng("bill_header_receipt_form").isEmpty());
    answer("确定");
    settle();
    EXPECT_FALSE(form->isPopUp());
    EXPECT_EQ(db("SELECT accnt, pcrec, tableno, sta, company_name, receipt_no, printf('%.2f', amount) FROM pos_receipt "
                  "WHERE receipt_no = 'D4'"),
              (Rows{{kAccnt, kAccnt, "C02", "I", "华夏旅行社", "D4", "20.00"}}));
    // The list has taken in the new record without being opened again: 150.50 + 20 = 170.50.
    EXPECT_EQ(list->totalText(), "合计：170.50");

    // 返回 hands the total and the numbers to the editor, saved with the header
    press(list->button("返回"));
    EXPECT_EQ(e->input("发票金额:")->text(), "170.50");
    // The numbers are those of the valid records, joined by commas. C3 is left out although the
    // list is showing the voided ones at this point.
    EXPECT_EQ(e->input("发票号:")->text(), "A1,B2,D4");
    press(e->button("保存"));
    EXPECT_EQ(bill("receipt_no, printf('%.2f', receipt_amount)"), (Rows{{"A1,B2,D4", "170.50"}}));
}

// With no valid record left, the total is 0.00 and the numbers are empty, and 返回 must hand over
// both. The voided row also leaves the list, since voided records are hidden until asked for.
TEST_F(BillHeader, VoidingTheOnlyValidRecordLeavesNothingToHandBack)
{
    addBill({});
    server->db().insertRow("pos_receipt", {{"receipt_id", rt::Value(QString("91"))},
                                           {"accnt", rt::Value(kAccnt)},
                                           {"sta", rt::Value(QString("I"))},
                                           {"receipt_no", rt::Value(QString("A1"))},
                                           {"amount", rt::Value(QString("100"))}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    press(e->button("发票"));
    auto list = popUp<PosReceiptListView>();
    ASSERT_TRUE(list);
    clickCell(list->list(), 0);
    press(list->button("作废"));
    EXPECT_EQ(db("SELECT sta FROM pos_receipt WHERE receipt_id = '91'"), (Rows{{"X"}}));
    EXPECT_EQ(list->totalText(), "合计：0.00");
    EXPECT_EQ(shownRows(list->list())[0][0], "");
    press(list->button("返回"));
    EXPECT_EQ(e->input("发票金额:")->text(), "0.00");
    EXPECT_EQ(e->input("发票号:")->text(), "");
}

// A plain TEST is enough, because totalsOf is called without a pop-up: it works on an array of
// records alone and needs neither server nor screen.
TEST(InvoiceTotals, CountValidRecordsCutTheNumbersAndNeverShowNaN)
{
    auto records = [](std::initializer_list<std::tuple<const char*, const char*, const char*>> rows) {
        auto a = rt::Array::make();
        for (const auto& [no, amount, sta] : rows) {
            auto o = rt::Object::make();
            o->set("receiptNo", rt::Value(QString(no)));
            o->set("amount", rt::Value(QString(amount)));
            o->set("sta", rt::Value(QString(sta)));
            a->push(rt::Value(o));
        }
        return a;
    };
    struct Case {
        std::shared_ptr<rt::Array> records;
        QString amount, numbers;
    };
    // An amount that is no number counts as zero, yet its record still gives its number: abc and 5
    // make 5.00 with A1,B2. The joined numbers are cut at 50 characters: three numbers of 20 with
    // two commas would take 62, so the last one keeps 50 - 42 = 8 digits. The cut does not affect
    // the amount.
    const std::vector<Case> cases{
        {records({}), "0.00", ""},
        {records({{"A1", "100", "I"}, {"B2", "50.5", "I"}, {"C3", "30", "X"}}), "150.50", "A1,B2"},
        {records({{"A1", "abc", "I"}, {"B2", "5", "I"}}), "5.00", "A1,B2"},
        {records({{"12345678901234567890", "1", "I"}, {"12345678901234567890", "1", "I"},
                  {"12345678901234567890", "1", "I"}}),
         "3.00", "12345678901234567890,12345678901234567890,12345678"},
    };
    for (const auto& c : cases) {
        const auto t = PosReceiptListView::totalsOf(*c.records);
        EXPECT_EQ(t.amount, c.amount);
        EXPECT_EQ(t.numbers, c.numbers);
    }
}

// ---- the remark editor ----

TEST_F(BillHeader, TheRemarkEditorHandsBackItsTextCutToTheLimit)
{
    // The stored remark is longer than the remark editor allows: of the 250 characters the text
    // area takes over the first 200.
    addBill({{"info", QString(250, QChar(u'辣'))}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(ui->click(e->input("备注信息")));
    ui->stepFrames(2);
    auto r = popUp<RemarkTextView>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title(), "备注信息");
    EXPECT_EQ(r->area()->text().size(), 200);
    // The field behind the pop-up is locked while the pop-up is open, so the remark cannot be
    // edited in two places. Closing the pop-up has to unlock it again, which is checked further
    // down.
    EXPECT_FALSE(e->input("备注信息")->editable());
    r->area()->setText("不要香菜");
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("bill_header_remark").isEmpty());
    ASSERT_TRUE(ui->click(r->okButton()));
    ui->stepFrames(2);
    EXPECT_FALSE(r->isPopUp());
    EXPECT_EQ(e->input("备注信息")->text(), "不要香菜");
    EXPECT_TRUE(e->input("备注信息")->editable());
    press(e->button("保存"));
    EXPECT_EQ(bill("info"), (Rows{{"不要香菜"}}));
}

// ---- auxiliary tables ----

TEST_F(BillHeader, ChosenAuxiliaryTablesLeaveTheBill)
{
    addBill({{"exttableno", "T2,T3,T4"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(ui->click(e->input("主桌/辅桌号:")));
    ui->stepFrames(2);
    auto picker = popUp<widgets::DropDownListPanel2>();
    ASSERT_TRUE(picker && picker->isPopUp());
    EXPECT_EQ(picker->title(), "请选择需要取消的辅桌号");
    // The two clicks add up to a choice of several tables: T2 and T3 are marked, and T4 is left on
    // the bill.
    clickCell(picker->list(), 0);
    clickCell(picker->list(), 1);
    ASSERT_TRUE(ui->click(picker->okButton()));
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{
                           box("是否确定要删除选择的辅桌?如果有已点菜品会自动转入主桌", "提示", {"确定", "取消"})}));
    answer("确定");
    settle();
    // The chosen tables are sent as one text with a comma after each, the last included.
    EXPECT_EQ(text(server->callsTo("updateExtTableno").last().arg(1)), "T2,T3,");
    EXPECT_EQ(bill("exttableno"), (Rows{{"T4"}}));
    EXPECT_EQ(e->input("主桌/辅桌号:")->text(), "C02/T4");
    // Taking tables off works at once and on its own: the server has changed the bill and the
    // field shows C02/T4 while the editor is still open and 保存 has not been pressed.
    EXPECT_TRUE(order->headerEditorOpen());
}

} // namespace

namespace {

// Account numbers that try to leave their literal change the per-person
// lines of their own bill only.
TEST_F(BillHeader, PerPersonStatementsChangeOnlyTheirBillsLines)
{
    // The account is written into the text of the statement, so quotes, backslashes, a comment
    // mark and the wildcards % and _ all have to arrive as plain characters of the value.
    const QStringList accounts{"O'Brien", "x' OR '1'='1", "\\'; DELETE FROM pos_detail; --", "a\\%b_c"};
    // This line belongs to another bill and is the control: it has to keep its 4 guests through
    // all the statements below.
    addSentLine(kAccnt, {{"code", "CWF"}, {"price", "5"}, {"number", "4"}, {"amount", "20"}});
    for (const QString& accnt : accounts) {
        SCOPED_TRACE(accnt.toStdString());
        addSentLine(accnt, {{"code", "CWF"}, {"price", "5"}, {"number", "4"}, {"amount", "20"}});
        for (const QString& table : {QStringLiteral("pos_detail"), QStringLiteral("pos_order")}) {
            const QString sql = OrderViewTableInfoView::perPersonSql(table, accnt, "6");
            ASSERT_FALSE(sql.isEmpty());
            server->runClientSql(sql, fake::PosDatabase::Mode::Update);
        }
        // Exactly one line is expected for the account, with its amount worked out afresh: 6 x 5 =
        // 30.00. No line at all would mean that the condition failed to match the account's own
        // text.
        EXPECT_EQ(db("SELECT printf('%d', number), printf('%.2f', amount) FROM pos_detail WHERE accnt = ?",
                     {rt::Value(accnt)}),
                  (Rows{{"6", "30.00"}}));
    }
    EXPECT_EQ(db("SELECT printf('%d', number) FROM pos_detail WHERE accnt = ?", {rt::Value(kAccnt)}), (Rows{{"4"}}));
    // The total shows that no line was removed or added: 8 that were there before, 1 for the
    // control bill and 1 for each of the 4 accounts, 13 in all.
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_detail").toInt(), 8 + 1 + accounts.size());
}

// ---- the rate right ----

// The rate field of a user without the whole-bill discount right: the
// refusal on focusing it, typing that changes nothing, and a save that
// leaves the bill's discount as it was.
TEST_F(BillHeader, ARefusedRateRightShowsTheRefusalAndSendsNoDiscount)
{
    addBill({{"dsc", "0.1"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    grant("WANG", "pos!posCashier!masterEdit");
    // The user changes after the editor has opened, so the right is tested when the rate field is
    // focused, against whoever is logged in at that moment. WANG is granted the editing of bills
    // but not the whole-bill discount.
    testsupport::loginAs("WANG");
    server->clearRecords();
    auto* rate = e->input("折扣:");
    ASSERT_TRUE(ui->click(rate));
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!pluAllDsc 权限描述：整单折扣", "提示信息:"));
    ui->answerAll("确定");
    ui->stepFrames(2);
    EXPECT_FALSE(rate->editable());
    // The refusal is decided locally; focusing the field sends no request to the server.
    EXPECT_EQ(server->amfRequests(), 0);
    ASSERT_TRUE(ui->click(rate));
    ui->stepFrames(2);
    ui->answerAll("确定");
    ui->type("0.5");
    ui->stepFrames(2);
    // The keys typed after the second refusal go nowhere: the field still shows 1 - 0.1 = 0.90.
    EXPECT_EQ(rate->text(), "0.90");

    // the other fields are saved; the discount stays the bill's
    retype(e->input("手机号:"), "13800000000");
    ui->answerAll("确定");
    press(e->button("保存"));
    ASSERT_EQ(server->callsTo("updateCode").size(), 1);
    // The save always names a discount, so the request has to carry the bill's own 0.10; the
    // stored row alone would not show what was sent.
    EXPECT_EQ(text(server->callsTo("updateCode")[0].arg(0).get("dsc")), "0.10");
    EXPECT_EQ(bill("printf('%.2f', dsc), phone"), (Rows{{"0.10", "13800000000"}}));
}

// ---- the member lookup: card reads and the outside member system ----

class MemberLookup : public BillHeader {
protected:
    void SetUp() override
    {
        BillHeader::SetUp();
        // A failed ASSERT in the base SetUp ends just that function, so this one has to stop by
        // itself before it builds on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        // The address is stored once the service is listening, so the card reader's setting points
        // at a service that can be reached.
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_MEMBERCARD_SERVER, service.hostText());
    }
    void TearDown() override
    {
        // The order is the reverse of SetUp: the fixture goes first, and the service it may still
        // be using is closed after it.
        BillHeader::TearDown();
        service.close();
    }
    // A system option of catalog "member" in the local cache, the only one of its item.
    void setMemberOption(const QString& item, const QString& value)
    {
        // The old entry is deleted before the new one is saved, because the record gets a new id
        // each time and a second value for the same item would otherwise stay beside the first. A
        // failing delete is ignored.
        try {
            EntityManager::getInstance().sqlConnection().execute(
                "DELETE FROM SysOption WHERE catalog = 'member' and item = ?", {item});
        } catch (const std::exception&) {
            // no option kept yet
        }
        auto o = std::make_shared<model::SysOption>();
        o->setId(QString::number(++next));
        o->setHotelGroupId("1");
        o->setHotelId("11");
        o->setCatalog("member");
        o->setItem(item);
        o->setSetValue(value);
        EntityManager::getInstance().save(*o);
    }
    // The member lookup opened from the editor's member field.
    std::shared_ptr<QueryView> openLookup(OrderViewTableInfoView* e)
    {
        // EXPECT is used since an ASSERT cannot stand in a function that returns a value. The
        // callers therefore have to check the pointer before they use it.
        EXPECT_TRUE(ui->click(e->input("会员:")));
        settle();
        auto q = popUp<QueryView>();
        EXPECT_TRUE(q && q->isPopUp());
        return q;
    }
    // A press on 读卡, and the card service's read ended.
    void readCard(QueryView& q)
    {
        // The count is taken before the press and the wait is for two frames more, so frames from
        // earlier reads in the same test cannot end it too soon.
        const int frames = service.frames().size();
        ASSERT_TRUE(ui->click(q.button("读卡")));
        ASSERT_TRUE(until([&] { return service.frames().size() >= frames + 2; }));
        settle();
    }
    // Counts the hotel's own member search; the searches of the outside system go by other
    // operation names and are not included.
    int searches() const { return server->callsTo("getCardFkWithPccodeList").size(); }

    fake::InterfaceService service;
};

TEST_F(MemberLookup, ACardReadFillsTheKeyAndSearchesWithIt)
{
    addBill({{"type1", "BQ"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    auto q = openLookup(e);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->title(), "会员查询");

    // a card of the hotel's members: its number is the key, searched unchanged
    service.setCardText("A,B,VIP001,X");
    readCard(*q);
    EXPECT_EQ(service.frames().at(0).body.section('|', 0, 0), "208");
    EXPECT_EQ(q->keyInput()->text(), "VIP001");
    // The read itself starts the search; 查询 is not pressed. Exactly one search must follow, with
    // the key and the bill's outlet.
    ASSERT_EQ(searches(), 1);
    EXPECT_EQ(text(server->callsTo("getCardFkWithPccodeList")[0].arg(0)), "VIP001");
    EXPECT_EQ(text(server->callsTo("getCardFkWithPccodeList")[0].arg(1)), "100");
    const Rows rows = shownRows(q->list());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"0", "VIP001", "金卡"}));
    EXPECT_EQ(rows[1][1], "");
    clickCell(q->list(), 0);
    EXPECT_EQ(q->details()[0], (std::pair<QString, QString>{"会员计划:", "贵宾计划"}));
    press(q->button("确定"));
    EXPECT_FALSE(q->isPopUp());
    EXPECT_EQ(e->input("会员:")->text(), "VIP001/金卡");

    // an empty read: the key is emptied and nothing is searched
    q = openLookup(e);
    ASSERT_TRUE(q);
    // A key is typed first to tell the two outcomes apart: an empty read wipes it, whereas the
    // failed read further down leaves it in place. Neither may add to the one search made so far.
    retype(q->keyInput(), "VIP");
    service.setCard(fake::InterfaceService::Card::Empty);
    readCard(*q);
    EXPECT_EQ(q->keyInput()->text(), "");
    EXPECT_EQ(searches(), 1);

    // a failed read: the reader's notice, the key kept, nothing searched
    retype(q->keyInput(), "VIP");
    service.setCard(fake::InterfaceService::Card::Error);
    readCard(*q);
    EXPECT_EQ(q->keyInput()->text(), "VIP");
    EXPECT_EQ(searches(), 1);
    ui->answerAll("确定");
    EXPECT_TRUE(q->isPopUp());
    EXPECT_FALSE(ui->savePng("bill_header_member_lookup").isEmpty());
}

TEST_F(MemberLookup, WithoutTypingMembersAreFoundOnlyByTheirCard)
{
    // With this option at F the key field takes no typing: the letters below leave it empty, so
    // Enter is refused as if nothing had been entered. A card read still fills the field and
    // searches.
    setOption("cardno_input_arrow", "F");
    addBill({});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    auto q = openLookup(e);
    ASSERT_TRUE(q);
    ASSERT_TRUE(ui->click(q->keyInput()));
    ui->type("VIP");
    ui->stepFrames(2);
    EXPECT_EQ(q->keyInput()->text(), "");
    ui->key(rt::Keyboard::ENTER, 13);
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(searches(), 0);
    // A card text without commas is taken as the key as a whole, unlike the text in several parts
    // of the previous test.
    service.setCardText("VIP002");
    readCard(*q);
    EXPECT_EQ(q->keyInput()->text(), "VIP002");
    ASSERT_EQ(searches(), 1);
    EXPECT_EQ(text(server->callsTo("getCardFkWithPccodeList")[0].arg(0)), "VIP002");
}

// The outside member system: which search runs, and whether the chosen
// card's discounts are stored on the bill before the card is handed back.
TEST_F(MemberLookup, TheOutsideMemberSystemSearchesAndStoresByItsOptions)
{
    addBill({{"type1", "BQ"}});
    auto* e = openEditor();
    ASSERT_TRUE(e);
    struct Case {
        const char *interfaceMod, *byPos, *dscPosMode;
        QString search;   // the operation asked
        QStringList args; // its arguments
        bool stored;      // updateVeskoraVipInfo sent
    };
    // The outside search needs VESKORA as interface_mod; OTHER falls back to the hotel's search
    // even with T. Under VESKORA an empty value or F searches by key and outlet, and T searches by
    // account, outlet, bill type and key, in that order. X together with mode T uses the hotel's
    // search. The discounts are stored in exactly those cases where the outside system was
    // searched.
    const Case cases[] = {
        {"", "", "", "getCardFkWithPccodeList", {"VIP001", "100"}, false},
        {"VESKORA", "", "", "getVeskoraCardFkList", {"VIP001", "100"}, true},
        {"VESKORA", "F", "F", "getVeskoraCardFkList", {"VIP001", "100"}, true},
        {"VESKORA", "X", "T", "getCardFkWithPccodeList", {"VIP001", "100"}, false},
        {"VESKORA", "T", "", "getVeskoraCardFkListByPos", {kAccnt, "100", "BQ", "VIP001"}, true},
        {"OTHER", "T", "", "getCardFkWithPccodeList", {"VIP001", "100"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interfaceMod) + "/" + c.byPos + "/" + c.dscPosMode);
        // The options are set before the lookup opens. The editor itself stays open across all the
        // cases, so a changed option must take effect without the editor being opened again.
        setMemberOption("interface_mod", c.interfaceMod);
        setOption("vs_cardsearch_by_pos", c.byPos);
        setOption("vs_dsc_pos_mode", c.dscPosMode);
        auto q = openLookup(e);
        ASSERT_TRUE(q);
        server->clearRecords();
        retype(q->keyInput(), "VIP001");
        press(q->button("查询"));
        const auto searched = server->callsTo(c.search);
        ASSERT_EQ(searched.size(), 1);
        QStringList args;
        for (const auto& a : searched[0].args)
            args << text(a);
        EXPECT_EQ(args, c.args);
        clickCell(q->list(), 0);
        press(q->button("确定"));
        EXPECT_FALSE(q->isPopUp());
        const auto stored = server->callsTo("updateVeskoraVipInfo");
        // Both outcomes are checked, so a call sent for the hotel's own members fails here just as
        // a missing one does for the outside system.
        ASSERT_EQ(stored.size(), c.stored ? 1 : 0);
        if (c.stored) {
            QStringList sent;
            for (const auto& a : stored[0].args)
                sent << text(a);
            // The request names the bill and the card; the remaining five arguments are empty for
            // this card.
            EXPECT_EQ(sent, (QStringList{kAccnt, "VIP001", "", "", "", "", ""}));
        }
        // The card reaches the editor in the same form in all the cases, whichever search found it
        // and whether or not its discounts were stored first.
        EXPECT_EQ(e->input("会员:")->text(), "VIP001/金卡");
    }
}

} // namespace
