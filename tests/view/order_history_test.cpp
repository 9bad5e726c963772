// The closed-bill screen "详情" from the bill list's 历史: the tile, the grid
// and the totals of a bill of a closed day, its lines and payments as the
// test server's history tables hold them, the print with its questions and
// right, the way back to the map, and hostile bill numbers in its statements.

#include "OrderHistoryFixture.h"

#include "component/CusAlert.h"
#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtil.h"
#include "entity/SysOption.h"
#include "util/cache/EntityManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/dialogs/AuthorizationWnd.h"
#include "view/tableselectview/TableSelectView.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kBill = QStringLiteral("P2612243301");
const QString kLinked = QStringLiteral("P2612243302");
const QString kLinkedSecond = QStringLiteral("P2612243303");
const QString kPlain = QStringLiteral("P2612243304");
} // namespace

class OrderHistory : public OrderHistoryFixture {};

// The tile, the grid, the totals and the lines of a bill; the payments tab
// lists the payment lines of number 2 of every state, highest id first.
TEST_F(OrderHistory, ShowsTheClosedBillWithItsLinesAndPayments)
{
    auto* v = openDetail(kBill);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->title(), "详情");
    auto* tile = v->tile();
    EXPECT_EQ(tile->tableText(), "A02");
    EXPECT_EQ(tile->tableTextColor(), 0xFFFFFFu);
    EXPECT_EQ(tile->staText(), "O");
    EXPECT_EQ(tile->accntText(), "单号: P2612243301");
    EXPECT_EQ(tile->outletText(), "营业点: 中餐厅-大厅2号");
    EXPECT_EQ(tile->openedText(), "开单时间: " + local("2026-12-24 11:05:00", "MM/dd HH:mm"));
    EXPECT_EQ(tile->settledText(), "结账时间: " + local("2026-12-24 13:40:00", "MM/dd HH:mm"));

    const QStringList expected = {"A02/A03", "4.00", "1.00", "R0001", "", "宴会", "会员九折", "2", "周经理",
                                  "团队", "电话预订", "商务宴请", "0.90", "", "FP001"};
    const auto& labels = views::OrderHistoryViewTableInfoView::labels();
    ASSERT_EQ(labels.size(), expected.size());
    for (int i = 0; i < labels.size(); ++i) EXPECT_EQ(v->grid()->fieldText(labels[i]), expected[i]) << labels[i].toStdString();
    EXPECT_EQ(v->totals()->texts(),
              (QStringList{"消费金额: 146.00", "折扣费: 8.60", "服务费: 12.00", "税费: 3.20", "付款金额: 149.40"}));

    // status I, type 1, in the order of tnumber; the two taxes added, 0 without a sum
    const auto rows = lines();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (QStringList{"1", "A02", "拍黄瓜", "18.00", "1.00", "18.00", "1.00", "1.80", "0.6", "18.8", "", "",
                                    "ADMIN", local("2026-12-24 11:06:30", "MM-dd HH:mm:ss")}));
    EXPECT_EQ(rows[1].mid(0, 12), (QStringList{"2", "A02", "宫保鸡丁", "38.00", "2.00", "76.00", "7.60", "7.60", "2", "76",
                                               "少辣", "先上"}));
    EXPECT_EQ(rows[2].mid(1, 5), (QStringList{"A03", "果盘", "0.00", "1.00", "0.00"}));
    EXPECT_EQ(rows[3].mid(2, 3), (QStringList{"米饭", "2.00", "0.00"}));
    EXPECT_EQ(rows[4].mid(2, 8), (QStringList{"鱼香肉丝", "26.00", "2.00", "52.00", "0.00", "2.60", "0", "54.6"}));
    EXPECT_TRUE(v->linesList()->visible());
    EXPECT_FALSE(v->paymentsList()->visible());
    EXPECT_FALSE(ui->savePng("order_history_lines").isEmpty());

    pressTab("付款方式");
    EXPECT_EQ(v->currentTab(), "fkfs");
    EXPECT_FALSE(v->linesList()->visible());
    const auto pays = payments();
    ASSERT_EQ(pays.size(), 3u);
    EXPECT_EQ(pays[0], (QStringList{kBill, "9200", "微信支付", "49.40", "X", "已撤销", "ADMIN",
                                    local("2026-12-24 13:35:00", "MM-dd HH:mm:ss")}));
    EXPECT_EQ(pays[1].mid(1, 5), (QStringList{"9110", "国内银行卡", "49.40", "O", "6222****1234"}));
    EXPECT_EQ(pays[2].mid(1, 4), (QStringList{"9000", "人民币", "100.00", "O"}));
    EXPECT_FALSE(ui->savePng("order_history_payments").isEmpty());
}

// The statements as the server received them: the session's ids bare, the
// bill number as a literal.
TEST_F(OrderHistory, SendsTheStatementsOfItsTabsAndTile)
{
    ASSERT_TRUE(openDetail(kPlain));
    server->clearRecords();
    ASSERT_TRUE(openDetail(kBill));
    const QStringList sent = sqlSent();
    EXPECT_TRUE(sent.contains(
        "SELECT '',a.tableno,a.descript,a.price,a.amount,a.dsc,a.srv,IFNULL(a.tax+a.tax0,0),a.amount+a.srv-a.dsc,"
        "a.number,a.cook,a.info,a.create_user,a.create_datetime FROM pos_detail_history a WHERE a.hotel_group_id = 1 "
        "AND a.hotel_id = 11 AND a.sta = 'I' AND a.type = '1' AND a.accnt = 'P2612243301' ORDER BY a.tnumber"))
        << sent.join("\n").toStdString();
    EXPECT_TRUE(sent.contains(" SELECT  CONCAT(b.descript,'-',a.descript) as descript FROM pos_pccode_table a LEFT JOIN "
                              "pos_pccode b ON a.hotel_group_id=b.hotel_group_id AND a.hotel_id=b.hotel_id AND "
                              "a.pccode = b.code   WHERE a.hotel_group_id = 1 AND a.hotel_id = 11 AND a.code = 'A02'"));
    EXPECT_TRUE(sent.contains(" select code, descript from pos_statical_coding  where hotel_group_id = 1 and hotel_id = "
                              "11  and (INSTR(pccodes,'100') > 0 or ifnull(pccodes,'') = '') and is_halt <> 'T'"));
    server->clearRecords();
    pressTab("付款方式");
    EXPECT_EQ(sqlSent(), (QStringList{"SELECT a.accnt,a.paycode,a.descript,a.credit,a.sta,a.info2,a.create_user,"
                                      "a.create_datetime FROM pos_account_history a WHERE a.hotel_group_id = 1 AND "
                                      "a.hotel_id = 11 AND a.number=2 AND a.accnt = 'P2612243301' order by a.id DESC"}));
}

// A linked bill: the table in red; codes no list has and an empty rate show
// blank and 1.00, also where the bill before showed values. A bill without
// payment lines shows an empty tab; a table the map does not have leaves
// the outlet line as it was.
TEST_F(OrderHistory, ALinkedBillAndCodesNoListHas)
{
    auto* v = openDetail(kBill);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->grid()->fieldText("销售员:"), "周经理");
    v = openDetail(kLinked);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tile()->tableText(), "B01");
    EXPECT_EQ(v->tile()->tableTextColor(), 0xFF0000u);
    for (const char* label : {"销售员:", "市场:", "来源:", "优惠模式:", "统计码:"})
        EXPECT_EQ(v->grid()->fieldText(QString::fromUtf8(label)), "") << label;
    EXPECT_EQ(v->grid()->fieldText("餐单类别:"), "酒会");
    EXPECT_EQ(v->grid()->fieldText("联单号:"), kLinked);
    EXPECT_EQ(v->grid()->fieldText("折扣:"), "1.00");
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_FALSE(ui->savePng("order_history_linked").isEmpty());

    v = openDetail(kLinkedSecond);
    pressTab("付款方式");
    EXPECT_TRUE(payments().empty());
    // 点菜明细 and at once 付款方式 again: both lists end with their own rows
    pressTab("点菜明细");
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_TRUE(v->linesList()->visible());

    // the outlet line of the bill before stays for a table without a row
    v = openDetail(kBill);
    const QString before = v->tile()->outletText();
    EXPECT_EQ(before, "营业点: 中餐厅-大厅2号");
    v = openDetail(kPlain);
    EXPECT_EQ(v->tile()->tableText(), "Z99");
    EXPECT_EQ(v->tile()->outletText(), before);
}

// A bill number the server does not know: the tile, grid and totals show
// their first texts, nothing of the bill before.
TEST_F(OrderHistory, AnUnknownBillShowsNothingOfTheBillBefore)
{
    ASSERT_TRUE(openDetail(kBill));
    auto* v = handOver("P0000000000", "A09");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tile()->tableText(), "桌号");
    EXPECT_EQ(v->tile()->accntText(), "单号:");
    EXPECT_EQ(v->grid()->fieldText("主桌/辅桌号:"), "");
    EXPECT_EQ(v->totals()->texts()[0], "消费金额: ");
    EXPECT_TRUE(lines().empty());
}

// 打印: a bill with a zero-price or zero-quantity line asks first; cancel
// sends nothing. A press on the chosen button only clears it. With a line
// chosen that line's table goes to the server, the screen's table without.
TEST_F(OrderHistory, PrintAsksForZeroLinesAndSendsTheTable)
{
    auto* v = openDetail(kBill);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->billSortFlag());
    server->clearRecords();
    pressButton("打印");
    ASSERT_EQ(boxes(), (std::vector<testsupport::Box>{box("有零价格或零数量的菜，确定打印？", "提示", {"确定", "取消"})})) << boxesText();
    EXPECT_FALSE(ui->savePng("order_history_print_question").isEmpty());
    answer("取消");
    settle();
    EXPECT_TRUE(server->callsTo("getPosBillDtoByAccnt").isEmpty());
    EXPECT_EQ(v->barSelection(), "打印");
    pressButton("打印");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(v->barSelection(), "");
    pressButton("打印");
    answer("确定");
    settle();
    auto calls = server->callsTo("getPosBillDtoByAccnt");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(argsOf(calls[0]).mid(0, 2), (QStringList{kBill, "A02"}));

    // the fruit platter's line, on A03
    v->linesList()->setSelectedIndex(2);
    ui->stepFrames(2);
    pressButton("打印");   // clears the choice
    pressButton("打印");
    answer("确定");
    settle();
    calls = server->callsTo("getPosBillDtoByAccnt");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(argsOf(calls[1]).mid(0, 2), (QStringList{kBill, "A03"}));

    // a bill without such lines asks nothing
    v = openDetail(kPlain);
    EXPECT_TRUE(v->billSortFlag());
    server->clearRecords();
    pressButton("打印");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(server->callsTo("getPosBillDtoByAccnt").size(), 1);
    EXPECT_EQ(argsOf(server->callsTo("getPosBillDtoByAccnt")[0]).mid(0, 2), (QStringList{kPlain, "Z99"}));
}

// 打印 on a closed day's bill: the server answers its print data from the
// history tables and the bill list reaches the local print service.
TEST_F(OrderHistory, PrintOfAClosedBillReachesThePrinter)
{
    fake::InterfaceService service;
    ASSERT_TRUE(service.listen());
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
    // the hotel prints bill lists
    auto option = std::make_shared<model::SysOption>();
    option->setId(QStringLiteral("opt-list_print_select"));
    option->setHotelGroupId("1");
    option->setHotelId("11");
    option->setCatalog("pos");
    option->setItem("list_print_select");
    option->setSetValue("F");
    EntityManager::getInstance().saveOrReplace(*option);
    auto* v = openDetail(kPlain);
    ASSERT_TRUE(v);
    pressButton("打印");
    settle();
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed()[0].code, "801");
    const QJsonObject p = QJsonDocument::fromJson(service.printed()[0].params.toUtf8()).object();
    EXPECT_EQ(p.value("accnt").toString(), kPlain);
    EXPECT_EQ(p.value("tableNo").toString(), "Z99");
    EXPECT_EQ(p.value("pccode").toString(), "100");
    service.close();
}

// Without the print right the rights check's text is shown under
// "提示信息:" and nothing is sent.
TEST_F(OrderHistory, PrintWithoutTheRightIsRefused)
{
    auto* v = openDetail(kPlain);
    ASSERT_TRUE(v);
    withoutGrant("pos!posCashier!bill");
    server->clearRecords();
    pressButton("打印");
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << boxesText();
    EXPECT_EQ(shown[0].title, "提示信息:");
    EXPECT_FALSE(shown[0].text.isEmpty());
    EXPECT_TRUE(server->callsTo("getPosBillDtoByAccnt").isEmpty());
}

// 餐位图: the home screen on its first module, the workstation's bill marks
// dropped on the server, the table map shown.
TEST_F(OrderHistory, TheMapButtonGoesBackToTheMap)
{
    ASSERT_TRUE(openDetail(kBill));
    server->clearRecords();
    pressButton("餐位图");
    EXPECT_EQ(server->callsTo("deletePosSelectedObject").size(), 1);
    EXPECT_TRUE(map());
    ASSERT_TRUE(openDetail(kBill));
    server->clearRecords();
    pressButton("返回");
    EXPECT_TRUE(dynamic_cast<views::TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_TRUE(server->callsTo("deletePosSelectedObject").isEmpty());
}

// Hostile bill numbers: the statements carry them as literals the server
// reads as text, so they match no bill; one that cannot be written sends
// nothing.
TEST_F(OrderHistory, HostileBillNumbersMatchNothing)
{
    ASSERT_TRUE(openDetail(kBill));
    struct Case {
        QString accnt;
        bool sent;
    };
    const Case cases[] = {
        {QStringLiteral("x' OR '1'='1"), true},
        {QStringLiteral("x\\' OR 1=1 -- "), true},
        {QStringLiteral("P2612243301\\"), true},
        {QStringLiteral("O'Neil\\'; DELETE FROM pos_detail_history; -- "), true},
        {QStringLiteral("P26122433") + QChar(0) + QStringLiteral("01"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accnt.toStdString());
        server->clearRecords();
        auto* v = handOver(c.accnt, "A02");
        ASSERT_TRUE(v);
        EXPECT_TRUE(lines().empty());
        bool linesSent = false;
        for (const QString& sql : sqlSent()) linesSent |= sql.contains("pos_detail_history");
        EXPECT_EQ(linesSent, c.sent);
        pressTab("付款方式");
        EXPECT_TRUE(payments().empty());
    }
    EXPECT_EQ(server->db().scalar("SELECT COUNT(*) FROM pos_detail_history WHERE accnt = 'P2612243301'").toInt(), 7);
}
