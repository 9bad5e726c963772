// The bill list in the home frame against the test POS server: its tabs,
// totals, search and sort, and the actions on the chosen bill.
#include "view/BillListFixture.h"
#include "view/historyview/OrderHistoryView.h"

#include <QTimeZone>

using views::TableSelectViewBillView;

namespace {

class BillList : public BillListFixture {};

const QString kTotals = QStringLiteral("合计：");

} // namespace

// Each tab lists the station's bills of its state as the server holds them,
// shows its own buttons and, where the sums are not 0, a totals row summed
// exactly; each tab is drawn.
TEST_F(BillList, EachTabListsItsStateWithItsButtonsAndTotals)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->currentCode(), "yj");
    EXPECT_EQ(bills->buttonLabels(), (QStringList{"详情", "打印", "撤销"}));
    EXPECT_EQ(accounts(), (QStringList{"P2612273401", "P2612273402", "P2612273403", "P2612273405", "P2612273406", kTotals}));
    // the columns of a settled bill: position, account, table with its name,
    // amounts as received, state, remark, payment with its extra text, shift,
    // settler and time of the change
    const QStringList row = rowTexts("P2612273402");
    ASSERT_EQ(row.size(), 11);
    EXPECT_EQ(row[0], "2");
    EXPECT_EQ(row[2], "A03-大厅3号");
    EXPECT_EQ(rt::Decimal::parse(row[3]).toFixed(2), "88.25");
    // the amount cells show the server's values as they came, with no
    // decimals added; only the totals row has two
    EXPECT_EQ(rowTexts("P2612273401").mid(3, 2), (QStringList{"100.5", "100.5"}));
    EXPECT_EQ(rowTexts("P2612273403").mid(3, 2), (QStringList{"36", "36"}));
    EXPECT_EQ(row[5], "O");
    EXPECT_EQ(row[6], "加急");
    EXPECT_EQ(row[7], "国内银行卡6222****1234");
    EXPECT_EQ(row[8], "2");
    EXPECT_EQ(row[9], "WANG");
    // the server's wall time (UTC+8) shown in the workstation's zone
    EXPECT_EQ(row[10], QDateTime(QDate(2026, 12, 27), QTime(13, 5), QTimeZone(8 * 3600))
                           .toLocalTime()
                           .toString("yy-MM-dd HH:mm:ss"));
    // two payment lines come joined
    EXPECT_EQ(rowTexts("P2612273403")[7], "微信支付,人民币");
    // 100.50 + 88.25 + 36 + 58 + 0, to the cent
    const QStringList totals = rowTexts(kTotals);
    EXPECT_EQ(totals[3], "282.75");
    EXPECT_EQ(totals[4], "282.75");
    EXPECT_EQ(totals[5], "");
    EXPECT_FALSE(ui->savePng("bill_list_settled").isEmpty());

    struct Case {
        const char* tab;
        const char* code;
        QStringList buttons;
        QStringList rows;
        const char* png;
    } cases[] = {
        // the seed's open bills come to what their lines hold, with their totals row
        {"未结", "wj", {"详情", "结账", "挂S", "发票", "打印"},
         {"P2612270001", "P2612270002", "P2612270003", "P2612270004", "P2612270006", kTotals}, "bill_list_open"},
        {"撤销", "cx", {"详情", "结账", "重登", "打印"}, {}, "bill_list_revoked"},
        {"消单", "xd", {"详情"}, {"P2612273404"}, "bill_list_voided"},
        {"挂S", "gz", {"详情", "结账", "追回", "打印"}, {"P2612270005", kTotals}, "bill_list_hung"},
        {"所有", "all", {"详情", "打印"},
         {"P2612270001", "P2612270002", "P2612270003", "P2612270004", "P2612270005", "P2612270006", "P2612273401",
          "P2612273402", "P2612273403", "P2612273404", "P2612273405", "P2612273406"},
         "bill_list_all"},
    };
    for (const auto& c : cases) {
        tab(c.tab);
        EXPECT_EQ(bills->currentCode(), c.code) << c.tab;
        EXPECT_EQ(bills->buttonLabels(), c.buttons) << c.tab;
        EXPECT_EQ(accounts(), c.rows) << c.tab;
        EXPECT_TRUE(bills->dateField() && !bills->dateField()->visible());
        // twelve rows a page: the totals row of 所有 opens its second page
        EXPECT_EQ(bills->shownRows().size(), QString(c.code) == "all" ? 13u : std::size_t(c.rows.size())) << c.tab;
        EXPECT_FALSE(ui->savePng(c.png).isEmpty());
    }
    // the open bills' consumption from their lines: 68.00 + 12.00 + 108.00 +
    // 90.00 + 32.00 (an unsent line; the placed one is priced 0)
    tab("未结");
    EXPECT_EQ(rowTexts(kTotals).value(3), "310.00");
    EXPECT_EQ(rowTexts("P2612270006").value(3), "32");
}

// The history tab opens on the session's business date and lists it at
// once; "查询" lists the typed date, and the date goes to the server as a
// literal whatever was typed.
TEST_F(BillList, HistoryListsTheTypedDateAndSendsItAsALiteral)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    server->clearRecords();
    tab("历史");
    EXPECT_EQ(bills->buttonLabels(), (QStringList{"查询", "详情", "打印"}));
    ASSERT_TRUE(bills->dateField()->visible());
    EXPECT_EQ(bills->dateField()->text(), "2026-12-27");
    ASSERT_EQ(server->callsTo("getMasterList").size(), 1);
    EXPECT_TRUE(server->callsTo("getMasterList")[0].arg(0).toString().contains("a.biz_date = '2026-12-27'"));
    EXPECT_TRUE(accounts().isEmpty());

    bills->dateField()->textinput->setText("2026-12-26");
    action("查询");
    EXPECT_EQ(accounts(), (QStringList{"P2612263411", "P2612263412", kTotals}));
    EXPECT_EQ(rowTexts(kTotals)[3], "96.00");
    EXPECT_FALSE(ui->savePng("bill_list_history").isEmpty());

    // a text that names no day is refused before anything is sent: a quote
    // and a backslash never reach the statement
    server->clearRecords();
    bills->dateField()->textinput->setText("2026-12-26\\' or 1=1 -- ");
    action("查询");
    EXPECT_EQ(boxes(), onlyBox("请输入正确的营业日期(YYYY-MM-DD)！", "提示"));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());

    // a day without closed bills after one with: the list empties, without a
    // totals row and without a word
    bills->dateField()->textinput->setText("2026-12-26");
    action("查询");
    ASSERT_EQ(accounts().size(), 3);
    bills->dateField()->textinput->setText("2026-12-01");
    action("查询");
    EXPECT_TRUE(accounts().isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(ui->savePng("bill_list_history_empty").isEmpty());
}

// The date field opens a month calendar; a picked day is written into it.
TEST_F(BillList, TheDateFieldPicksADayFromTheCalendar)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("历史");
    press(bills->dateField()->textinput.get());
    ui->stepFrames(2);
    auto* calendar = bills->dateField()->calendar();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->year(), 2026);
    EXPECT_EQ(calendar->month(), 11);
    EXPECT_FALSE(ui->savePng("bill_list_calendar").isEmpty());
    // the cell of the 26th
    std::shared_ptr<rt::DisplayObject> day;
    for (const auto& c : ui->findAll<ruvo::DateItemRenderer>(calendar)) {
        auto d = c->data().as<ruvo::DateItemData>();
        if (d && !d->isName && d->date.isValid() && d->date.date() == QDate(2026, 12, 26))
            day = c;
    }
    ASSERT_TRUE(day);
    press(day.get());
    ui->stepFrames(2);
    EXPECT_EQ(bills->dateField()->text(), "2026-12-26");
    EXPECT_FALSE(bills->dateField()->calendar());
}

// Searching keeps the loaded rows whose account, table or state holds the
// key, with their own totals; an empty key shows the loaded list again.
TEST_F(BillList, SearchNarrowsTheLoadedRowsWithTheirOwnTotals)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("所有");
    server->clearRecords();
    bills->doSearch("s");
    ui->stepFrames(2);
    // the hung bill by its state only
    EXPECT_EQ(accounts(), (QStringList{"P2612270005", kTotals}));
    bills->doSearch("a0");
    ui->stepFrames(2);
    EXPECT_EQ(accounts(), (QStringList{"P2612270001", "P2612270002", "P2612273401", "P2612273402",
                                       "P2612273404", kTotals}));
    // 68.00 + 12.00 of the open bills, 100.50 + 88.25 + 0 of the day's others
    EXPECT_EQ(rowTexts(kTotals)[3], "268.75");
    bills->doSearch("3403");
    ui->stepFrames(2);
    EXPECT_EQ(accounts(), (QStringList{"P2612273403", kTotals}));
    EXPECT_EQ(rowTexts(kTotals)[4], "36.00");
    bills->doSearch("");
    ui->stepFrames(2);
    EXPECT_EQ(accounts().size(), 12);
    EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());
}

// A header click sorts what is shown, descending first; every click on the
// header turns the next sort, and the totals row stays last.
TEST_F(BillList, HeaderClicksSortWithOneDirectionKeepingTheTotalsLast)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    auto headerCell = [&](const QString& title) -> rt::DisplayObject* {
        for (const auto& c : bills->header()->cells())
            if (c->label() == title)
                return c.get();
        return nullptr;
    };
    EXPECT_TRUE(bills->descending());
    press(headerCell("消费金额"));
    EXPECT_FALSE(bills->descending());
    EXPECT_EQ(accounts(), (QStringList{"P2612273401", "P2612273402", "P2612273405", "P2612273403", "P2612273406", kTotals}));
    press(headerCell("消费金额"));
    EXPECT_EQ(accounts(), (QStringList{"P2612273406", "P2612273403", "P2612273405", "P2612273402", "P2612273401", kTotals}));
    // 账号 sorts nothing and turns the direction: the next sort runs the same way
    press(headerCell("账号"));
    press(headerCell("消费金额"));
    EXPECT_EQ(accounts(), (QStringList{"P2612273406", "P2612273403", "P2612273405", "P2612273402", "P2612273401", kTotals}));
    press(headerCell("修改时间"));
    EXPECT_EQ(accounts(), (QStringList{"P2612273403", "P2612273406", "P2612273405", "P2612273402", "P2612273401", kTotals}));
    // clearing the search shows the loaded order
    bills->doSearch("");
    ui->stepFrames(2);
    EXPECT_EQ(accounts(), (QStringList{"P2612273401", "P2612273402", "P2612273403", "P2612273405", "P2612273406", kTotals}));
}

// 撤销 on the operator's own bill asks the short question under its own
// right; on WANG's bill it names him. The server revokes it by its
// settlement number, which the bill keeps; either answer to the question
// that follows reloads 已结, 确定 also opens the bill for checkout.
TEST_F(BillList, RevokeAsksByWhoSettledAndReloadsTheSettledList)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    choose("P2612273402");
    action("撤销");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{
                           box("该主单是由WANG结账的,\n确定要撤销结账?", "提示", {"确定", "取消"})}));
    EXPECT_FALSE(ui->savePng("bill_list_revoke_question").isEmpty());
    server->clearRecords();
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_TRUE(server->callsTo("updateCheckoutRevoke").isEmpty());
    EXPECT_EQ(staOf("P2612273402"), "O");

    choose("P2612273401");
    action("撤销");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要撤销结账?", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("确定"));
    settle();
    ASSERT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("updateCheckoutRevoke")[0]),
              (QStringList{"2026-12-27", "B2612273401", UserManager::getCashier(), "C", "ADMIN"}));
    EXPECT_EQ(staOf("P2612273401"), "C");
    EXPECT_EQ(db("SELECT billno FROM pos_master WHERE accnt = 'P2612273401'")[0][0], "B2612273401");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("撤销结账成功, 是否重新结账?", "提示", {"确定", "取消"})}));
    server->clearRecords();
    ASSERT_TRUE(answer("确定"));
    settle();
    auto* order = dynamic_cast<OrderStandIn*>(LoginView::show(QStringLiteral("OrderView")));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accnt, "P2612273401");
    EXPECT_EQ(order->tableNo, "A01");
    EXPECT_EQ(order->pcCode, "100");
    EXPECT_EQ(order->checkOuts, 1);
    EXPECT_EQ(server->callsTo("getMasterList").size(), 1);
    EXPECT_EQ(bills->currentCode(), "yj");
    EXPECT_FALSE(bills->loadedRows().empty());
    for (const auto& r : bills->loadedRows())
        EXPECT_NE(views::billlist::text(r, "accnt"), "P2612273401");
}

// 重登 re-registers a revoked bill by its settlement number and the page
// goes back to 已结 whichever button answers; a row in another state is
// refused without a request, and the server's reason is shown.
TEST_F(BillList, ReRegisterReopensARevokedBillOrShowsWhyNot)
{
    server->db().exec("UPDATE pos_master SET sta = 'C' WHERE accnt = 'P2612273402'");
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("撤销");
    EXPECT_EQ(accounts(), (QStringList{"P2612273402", kTotals}));
    choose("P2612273402");
    server->clearRecords();
    action("重登");
    ASSERT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("updateCheckoutRevoke")[0]).mid(1, 1), QStringList{"B2612273402"});
    EXPECT_EQ(argsOf(server->callsTo("updateCheckoutRevoke")[0])[3], "I");
    EXPECT_EQ(staOf("P2612273402"), "I");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("重新登记成功, 是否重新结账?", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_EQ(bills->currentCode(), "yj");
    EXPECT_EQ(bills->buttonLabels(), (QStringList{"详情", "打印", "撤销"}));

    // the list still shows the bill revoked while the server re-registered it meanwhile
    server->db().exec("UPDATE pos_master SET sta = 'C' WHERE accnt = 'P2612273403'");
    tab("撤销");
    server->db().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = 'P2612273403'");
    choose("P2612273403");
    server->clearRecords();
    action("重登");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("提示信息:账单不是撤销状态,不能重登", "重新登记失败")}));
    ASSERT_TRUE(answer("确定"));
    EXPECT_TRUE(server->callsTo("getMasterList").isEmpty());

    // a row in another state: refused here, nothing sent
    auto stale = std::make_shared<model::PosMaster>();
    stale->setAccnt("P2612273401");
    stale->setBillno("B2612273401");
    stale->setSta("O");
    server->scriptAnswer("getMasterList", rt::Value::array(std::vector<rt::Value>{rt::Value(std::static_pointer_cast<rt::Object>(stale))}));
    tab("撤销");
    choose("P2612273401");
    server->clearRecords();
    action("重登");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("该单不是撤销状态，不能重登!", "重登提醒")}));
    EXPECT_TRUE(server->callsTo("updateCheckoutRevoke").isEmpty());
}

// 挂S asks first when the bill has unsent lines ("取消" sends nothing),
// hangs it by its account and lists 未结 again; 追回 in 挂S brings it back
// and returns to 已结.
TEST_F(BillList, HangAsksAboutUnsentLinesAndRecoverBringsTheBillBack)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("未结");
    choose("P2612270006");
    server->clearRecords();
    action("挂S");
    ASSERT_EQ(server->callsTo("getDataBySql").size(), 1);
    EXPECT_EQ(server->callsTo("getDataBySql")[0].arg(0).toString(),
              " select * from pos_order  where 1=1 AND hotel_group_id = 1 AND hotel_id = 11 and accnt = 'P2612270006'");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("还有未下单的菜品,是否继续挂S账?", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_TRUE(server->callsTo("updateCheckoutRevoke").isEmpty());
    ASSERT_TRUE(answer("确定") == false);

    // no unsent lines: hung at once, 未结 listed again without it
    choose("P2612270001");
    server->clearRecords();
    action("挂S");
    ASSERT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("updateCheckoutRevoke")[0]).mid(1, 1), QStringList{"P2612270001"});
    EXPECT_EQ(argsOf(server->callsTo("updateCheckoutRevoke")[0])[3], "T");
    EXPECT_EQ(staOf("P2612270001"), "S");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(bills->currentCode(), "wj");
    EXPECT_EQ(accounts(), (QStringList{"P2612270002", "P2612270003", "P2612270004", "P2612270006", kTotals}));

    tab("挂S");
    choose("P2612270001");
    server->clearRecords();
    action("追回");
    ASSERT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("updateCheckoutRevoke")[0])[3], "S");
    EXPECT_EQ(staOf("P2612270001"), "I");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("账单追回成功, 是否重新结账?", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_EQ(bills->currentCode(), "yj");
}

// The selection follows the bill through reloads, searches and sorts, and
// is cleared when no row shows it: after 挂S the next press finds no bill.
TEST_F(BillList, TheSelectionFollowsTheBillNotThePosition)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("未结");
    choose("P2612270002");
    action("挂S");
    EXPECT_EQ(staOf("P2612270002"), "S");
    // the row now at that position is another bill, and it is not chosen
    EXPECT_EQ(accounts().value(1), "P2612270003");
    EXPECT_EQ(chosenAccnt(), "");
    server->clearRecords();
    action("挂S");
    EXPECT_TRUE(server->callsTo("getDataBySql").isEmpty());
    EXPECT_TRUE(server->callsTo("updateCheckoutRevoke").isEmpty());

    // through a sort and a search the chosen bill stays chosen
    tab("已结");
    choose("P2612273403");
    bills->doSearch("34");
    ui->stepFrames(2);
    EXPECT_EQ(chosenAccnt(), "P2612273403");
    press(bills->header()->cells()[3].get());
    EXPECT_EQ(chosenAccnt(), "P2612273403");
    bills->doSearch("3401");
    ui->stepFrames(2);
    EXPECT_EQ(chosenAccnt(), "");
}

// Without the right the refusal is shown under "提示信息:" and nothing is sent.
TEST_F(BillList, ARefusedRightSendsNothing)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    testsupport::loginAs("WANG");
    struct Case {
        const char* tab;
        const char* button;
        const char* accnt;
    } cases[] = {{"已结", "撤销", "P2612273402"}, {"已结", "打印", "P2612273401"}, {"未结", "挂S", "P2612270001"},
                 {"挂S", "追回", "P2612270005"}, {"未结", "结账", "P2612270001"}};
    for (const auto& c : cases) {
        tab(c.tab);
        choose(c.accnt);
        server->clearRecords();
        action(c.button);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u) << c.button;
        EXPECT_EQ(shown[0].title, "提示信息:") << c.button;
        EXPECT_FALSE(shown[0].text.isEmpty()) << c.button;
        ASSERT_TRUE(answer("确定"));
        settle();
        EXPECT_TRUE(server->calls().isEmpty()) << c.button;
    }
}

// 打印 counts the zero-price or zero-quantity lines of the bill, of its whole
// link group where it has one, asks when there are some, and fetches the
// bill to print it.
TEST_F(BillList, PrintAsksAboutZeroLinesOfTheLinkGroupAndFetchesTheBill)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    choose("P2612273405");
    server->clearRecords();
    action("打印");
    ASSERT_EQ(server->callsTo("getDataBySql").size(), 1);
    EXPECT_EQ(server->callsTo("getDataBySql")[0].arg(0).toString(),
              "select count(*) from pos_detail a,pos_master b where a.hotel_group_id = 1 and a.hotel_id = 11 and "
              "a.sta = 'I' and a.type = '1'  and b.hotel_group_id = a.hotel_group_id and b.hotel_id = a.hotel_id "
              "and b.accnt = a.accnt and b.pcrec = 'P2612273405' and (a.number = 0 or a.price = 0) ;");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("有零价格或零数量的菜，确定打印？", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_TRUE(server->callsTo("getPosBillDtoByAccnt").isEmpty());
    action("打印");
    ASSERT_TRUE(answer("确定"));
    settle();
    ASSERT_EQ(server->callsTo("getPosBillDtoByAccnt").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("getPosBillDtoByAccnt")[0]), (QStringList{"P2612273405", "B04"}));

    // a bill without such lines is fetched at once
    choose("P2612273401");
    server->clearRecords();
    action("打印");
    EXPECT_TRUE(server->callsTo("getDataBySql")[0].arg(0).toString().contains("a.accnt = 'P2612273401'"));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("getPosBillDtoByAccnt").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("getPosBillDtoByAccnt")[0]), (QStringList{"P2612273401", "A01"}));
    // the totals row is no bill
    page()->list()->setSelectedIndex(int(page()->shownRows().size()) - 1);
    server->clearRecords();
    action("打印");
    EXPECT_TRUE(server->calls().isEmpty());
}

// 详情 opens the bill in the order screen for checkout; in 历史 it opens
// the closed-bill screen by name with the bill.
TEST_F(BillList, DetailOpensTheBillForCheckoutOrTheClosedBillScreen)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    choose("P2612273403");
    action("详情");
    auto* order = dynamic_cast<OrderStandIn*>(LoginView::show(QStringLiteral("OrderView")));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accnt, "P2612273403");
    EXPECT_EQ(order->tableNo, "L01");
    EXPECT_EQ(order->pcCode, "200");
    EXPECT_EQ(order->checkOuts, 1);
    EXPECT_EQ(order->pages, 0);

    LoginView::show(QStringLiteral("TableSelectView"));
    ui->stepFrames(2);
    tab("历史");
    bills->dateField()->setText("2026-12-26");
    action("查询");
    choose("P2612263411");
    action("详情");
    auto* closed = dynamic_cast<views::OrderHistoryView*>(LoginView::viewNavigator()->currentView());
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->accnt, "P2612263411");
    EXPECT_EQ(closed->tableNo, "A02");
    EXPECT_EQ(closed->pcCode, "100");
}

// The rail gives the bill list its entry call each time: the list starts
// again on 已结. The map is only shown again.
TEST_F(BillList, TheRailStartsTheBillListAfreshAndOnlyShowsTheMap)
{
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    tab("未结");
    choose("P2612270003");
    const int maps = server->callsTo("getTableMap").size();
    ASSERT_TRUE(pressRail("餐位图"));
    EXPECT_TRUE(map());
    EXPECT_EQ(server->callsTo("getTableMap").size(), maps);
    server->clearRecords();
    ASSERT_TRUE(pressRail("账单"));
    EXPECT_EQ(page(), bills);
    EXPECT_EQ(bills->currentCode(), "yj");
    EXPECT_EQ(bills->buttonLabels(), (QStringList{"详情", "打印", "撤销"}));
    EXPECT_EQ(server->callsTo("getMasterList").size(), 1);
    EXPECT_EQ(accounts().value(0), "P2612273401");
    // 交班关账 shows its own page
    ASSERT_TRUE(pressRail("交班关账"));
    EXPECT_NE(page(), bills);
}

// Outside hotel mode the bill list is the first page and lists 已结 once;
// the self-load after building is skipped when the list was loaded.
TEST_F(BillList, OutsideHotelModeTheBillListStartsOnceOnItsOwn)
{
    LoadConfig::isHotel = "F";
    ASSERT_TRUE(enterHome());
    ui->stepFrames(2);
    settle();
    LoadConfig::isHotel = "T";
    ASSERT_TRUE(page());
    ui->advance(TableSelectViewBillView::kSelfLoadMs + 100);
    settle();
    EXPECT_EQ(server->callsTo("getMasterList").size(), 1);
    EXPECT_EQ(page()->currentCode(), "yj");
    EXPECT_EQ(accounts().size(), 6);
}

// The totals row adds each bill's amounts rounded to the cent, half away from
// zero, as the rows come from the server: three bills of 10.005 charged and
// 0.004 paid add 10.01 and 0.00 each.
TEST_F(BillList, TheTotalsAddEachBillRoundedToTheCent)
{
    for (int i = 0; i < 3; ++i) {
        const QString accnt = QStringLiteral("P261227341%1").arg(i);
        server->db().insertRow("pos_master", {{"id", rt::Value(3410 + i)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"accnt", rt::Value(accnt)}, {"tableno", rt::Value(QStringLiteral("A0%1").arg(5 + i))}, {"pccode", rt::Value(QStringLiteral("100"))}, {"sta", rt::Value(QStringLiteral("O"))}, {"charge", rt::Value(QStringLiteral("10.005"))}, {"credit", rt::Value(QStringLiteral("0.004"))}, {"amount", rt::Value(QStringLiteral("10.005"))}, {"modify_user", rt::Value(QStringLiteral("ADMIN"))}, {"create_user", rt::Value(QStringLiteral("ADMIN"))}, {"billno", rt::Value(QStringLiteral("B261227341%1").arg(i))}, {"shift", rt::Value(QStringLiteral("1"))}, {"modify_datetime", rt::Value(QStringLiteral("2026-12-27 16:00:00"))}, {"biz_date", rt::Value(QStringLiteral("2026-12-27 00:00:00"))}, {"gsts", rt::Value(QStringLiteral("2"))}});
    }
    auto* bills = openBillList();
    ASSERT_TRUE(bills);
    EXPECT_EQ(accounts(), (QStringList{"P2612273401", "P2612273402", "P2612273403", "P2612273405", "P2612273406",
                                       "P2612273410", "P2612273411", "P2612273412", kTotals}));
    EXPECT_EQ(rowTexts("P2612273410")[3], "10.005");
    // 282.75 + 3 × 10.01 and 282.75 + 3 × 0.00
    const QStringList totals = rowTexts(kTotals);
    ASSERT_GE(totals.size(), 5);
    EXPECT_EQ(totals[3], "312.78");
    EXPECT_EQ(totals[4], "282.75");
    // a search keeps the rule on the rows it finds
    bills->doSearch("341");
    ui->stepFrames(2);
    EXPECT_EQ(accounts(), (QStringList{"P2612273410", "P2612273411", "P2612273412", kTotals}));
    EXPECT_EQ(rowTexts(kTotals)[3], "30.03");
    EXPECT_EQ(rowTexts(kTotals)[4], "0.00");
}
