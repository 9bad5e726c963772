// The fast-food counter: a bill opened by the screen itself, dishes and line
// changes, the payment types of the counter, cash with change, exact
// payments, the bank-card terminal, the receipt "805" and the next bill, the
// revoke, and the double presses that send once.
#include "view/FastFoodFixture.h"

#include "view/checkoutview/ModeScanView.h"
#include "view/fastfood/FastFoodCheckOutViewModeView.h"

namespace {

class FastFoodCounter : public FastFoodFixture {
protected:
    // The counter open on a bill with those dishes, the payment type chosen.
    void sell(const QStringList& dishes, const QString& type)
    {
        ASSERT_TRUE(open());
        fillMenu();
        for (const QString& d : dishes)
            tapDish(d);
        tapType(type);
    }
};

} // namespace

// The whole sale: the bill opened on the fast-food outlet with menu type
// "KC", two dishes, cash with change, one posting of the amount due, the
// receipt with the tendered amount, the change and the pager number, and
// the next bill opened from a header of its own.
TEST_F(FastFoodCounter, SellsTwoDishesInCashWithChangeThenOpensTheNextBill)
{
    ASSERT_TRUE(open());
    ASSERT_EQ(calls("savePosMaster"), 1);
    const QString first = counter->accnt;
    ASSERT_GT(first.size(), 4);
    EXPECT_EQ(billCell(first, "type1"), "KC");
    EXPECT_EQ(billCell(first, "info"), "FastFood");
    EXPECT_EQ(billCell(first, "pccode"), "100");
    EXPECT_EQ(billCell(first, "tableno"), first.right(4));
    EXPECT_EQ(counter->tableNo, first.right(4));
    EXPECT_EQ(counter->accountText(), first);
    ASSERT_TRUE(browser());
    EXPECT_EQ(browser()->pcCode(), "100");
    // the payment types of the counter: the codes marked "K", in list order
    EXPECT_EQ(typeNames(), (QStringList{"人民币现金", "快餐银行卡", "快餐刷卡终端", "快餐储值卡", "快餐积分", "会员自动结账"}));

    fillMenu();
    tapDish("0101");
    tapDish("0201");
    EXPECT_EQ(counter->totalQuantityText(), "2.00");
    EXPECT_EQ(counter->totalAmountText(), "50.00");
    shot("fastfood_counter_ordering");

    counter->setPagerNumber("A17");
    tapType("人民币现金");
    EXPECT_EQ(calls("updateOrderToDetail"), 1);
    EXPECT_EQ(calls("updateGetPosMasterDtoForCo"), 1);
    EXPECT_EQ(counter->checkOutAmount(), "50.00");
    EXPECT_EQ(counter->shoukuanInput()->text(), "50.00");
    EXPECT_TRUE(counter->zhaolingInput()->visible());
    // the reload that follows the choice clears the pager number
    EXPECT_EQ(counter->pagerNumber(), "");
    counter->setPagerNumber("A17");
    tender("100");
    EXPECT_EQ(counter->zhaolingInput()->text(), "50.00");
    shot("fastfood_counter_settling");

    press(counter->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(calls("updateCheckOut"), 1);
    const auto post = server->callsTo("updateCheckOut").at(0);
    EXPECT_EQ(post.arg(0).toString(), "0");
    EXPECT_EQ(post.arg(4).toString(), "9010");
    EXPECT_EQ(post.arg(5).toString(), "50.00");
    EXPECT_EQ(payments(first), (std::vector<QStringList>{{"9010", "50.00"}}));
    EXPECT_EQ(billCell(first, "sta"), "O");

    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed().at(0).code, "805");
    EXPECT_EQ(service.printed().at(0).copies, "1");
    const QJsonObject params = printParams(0);
    EXPECT_EQ(params.value("accnt").toString(), first);
    EXPECT_EQ(params.value("shouKuan").toString(), "100");
    EXPECT_EQ(params.value("zhaoLing").toString(), "50.00");
    EXPECT_EQ(params.value("foodNo").toString(), "A17");

    // the next bill: a new number, nothing of the one before
    ASSERT_EQ(calls("savePosMaster"), 2);
    const rt::Value second = server->callsTo("savePosMaster").at(1).arg(0);
    EXPECT_TRUE(second.get("accnt").isNullOrUndefined()) << second.get("accnt").toString().toStdString();
    EXPECT_NE(counter->accnt, first);
    EXPECT_EQ(counter->accountText(), counter->accnt);
    EXPECT_EQ(counter->haveOrderData()->length(), 0u);
    EXPECT_FALSE(counter->shoukuanInput()->visible());
    EXPECT_EQ(counter->payTypeList()->selectedIndex(), -1);
    EXPECT_EQ(billCell(counter->accnt, "sta"), "I");
}

// "确定" by route: without a type, cash with a change question, and the
// other categories at the exact amount only.
TEST_F(FastFoodCounter, ConfirmRoutes)
{
    ASSERT_TRUE(open());
    press(counter->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);

    const struct {
        const char* type;
        const char* tendered;      // nullptr: left at the amount due
        const char* box;           // "" for none
        const char* title;
        const char* answer;        // the button pressed on the box
        bool posts;
    } cases[] = {
        {"人民币现金", nullptr, "", "", nullptr, true},
        {"人民币现金", "80", "", "", nullptr, true},
        {"人民币现金", "20", "找零:-30.00  ,是否继续结账", "提示", "取消", false},
        {"人民币现金", "20", "找零:-30.00  ,是否继续结账", "提示", "确定", true},
        {"快餐银行卡", nullptr, "", "", nullptr, true},
        {"快餐银行卡", "40", "付款和消费金额不一致,不允许结账!", "错误", "确定", false},
    };
    for (const auto& c : cases) {
        const QString type = QString::fromUtf8(c.type);
        ASSERT_TRUE(open());
        fillMenu();
        tapDish("0101");
        tapDish("0201");
        tapDish("0804");
        tapDish("0804");
        tapType(type);
        // the zero-priced lemonade asks first
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes().at(0).text, "有菜项金额为0，是否继续结账?");
        answer("是");
        settle();
        const QString accnt = counter->accnt;
        EXPECT_EQ(counter->checkOutAmount(), "50.00") << c.type;
        if (c.tendered)
            tender(QString::fromUtf8(c.tendered));
        const int before = calls("updateCheckOut");
        press(counter->okButton());
        if (*c.box) {
            ASSERT_EQ(boxes().size(), 1u) << boxesText();
            EXPECT_EQ(boxes().at(0).text, QString::fromUtf8(c.box)) << c.type;
            EXPECT_EQ(boxes().at(0).title, QString::fromUtf8(c.title)) << c.type;
            answer(QString::fromUtf8(c.answer));
            settle();
        }
        EXPECT_EQ(calls("updateCheckOut") - before, c.posts ? 1 : 0) << c.type << " " << (c.tendered ? c.tendered : "");
        if (c.posts) {
            EXPECT_EQ(payments(accnt), (std::vector<QStringList>{{c.type == QString("人民币现金") ? "9010" : "9611", "50.00"}}));
            EXPECT_NE(counter->accnt, accnt);
        } else {
            EXPECT_TRUE(payments(accnt).empty());
            EXPECT_EQ(counter->accnt, accnt);
            if (type == QString("人民币现金")) {
                EXPECT_EQ(counter->zhaolingInput()->text(), "-30.00");
            }
        }
        ui->answerAll("确定");
        counter->accnt.clear();
    }
}

// 快餐退单 takes back exactly the line's quantity: 1.5 sends -1.5, and the
// server takes the line off the bill, never more than it holds.
TEST_F(FastFoodCounter, ReturnSendsTheExactQuantity)
{
    ASSERT_TRUE(open());
    fillMenu();
    tapDish("0101", "1.5");
    tapDish("0201", "2");
    ASSERT_EQ(counter->haveOrderData()->length(), 2u);
    EXPECT_EQ(counter->totalQuantityText(), "3.50");
    const struct {
        int line;
        const char* sent;
    } cases[] = {{0, "-1.5"}, {0, "-2"}};   // the first line gone, the second is first
    for (const auto& c : cases) {
        const QString id = counter->haveOrderData()->at(std::size_t(c.line)).get("id").toString();
        children().tapLine(counter->lineList(), counter->haveOrderData()->at(std::size_t(c.line)).get("descript").toString());
        ASSERT_TRUE(linePanel());
        children().pressPanel(linePanel(), "快餐退单");
        const auto sent = server->callsTo("updateCahngeNum");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().arg(2).toString(), "1");
        EXPECT_EQ(sent.back().arg(5).toString(), c.sent);
        EXPECT_TRUE(boxes().empty()) << boxesText();
        // the line taken back whole is off the bill: it costs nothing
        EXPECT_TRUE(db("SELECT number FROM pos_order WHERE id = ?", {rt::Value(id)}).empty());
    }
    // the lines as the server now holds them: none
    EXPECT_EQ(counter->haveOrderData()->length(), 0u);
    EXPECT_EQ(rt::Decimal::parse(counter->totalAmountText()).toFixed(2), "0.00");
}

// A part paid by scan leaves the bill open: its amount due is computed
// again and the form offers what is left, so the second scan pays the rest
// and not the whole bill again. A dish added after the choice of a payment
// type drops the choice: "确定" then asks for a type.
TEST_F(FastFoodCounter, APartPaymentComputesAgainAndADishDropsTheChoice)
{
    ASSERT_TRUE(open());
    setOption("scanpay", "wx_pay_code", "9611");
    fillMenu();
    tapDish("0101");
    tapDish("0201");
    tapType("快餐银行卡");
    ASSERT_TRUE(counter->isRpcCheckOut());
    auto* scan = dynamic_cast<views::ModeScanView*>(counter->formNavigator()->currentDisplayObject());
    ASSERT_TRUE(scan);
    EXPECT_TRUE(testsupport::UiDriver::isShown(scan));
    EXPECT_EQ(scan->amountRow()->text(), "50.00");
    const QString accnt = counter->accnt;
    scan->authRow()->setText("134567890123456789");
    scan->amountRow()->setText("20");
    shot("fastfood_counter_scan_form");
    const int computed = calls("updateGetPosMasterDtoForCo");
    press(counter->okButton());
    ASSERT_EQ(calls("updateCheckOut"), 1);
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(0).toString(), "1");
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), "20");
    EXPECT_EQ(calls("updateGetPosMasterDtoForCo"), computed + 1);
    EXPECT_EQ(counter->checkOutAmount(), "30.00");
    EXPECT_EQ(scan->amountRow()->text(), "30.00");
    EXPECT_EQ(billCell(accnt, "sta"), "I");

    scan->authRow()->setText("134567890123456790");
    shot("fastfood_counter_scan_rest");
    press(counter->okButton());
    ASSERT_EQ(calls("updateCheckOut"), 2) << boxesText();
    EXPECT_EQ(server->callsTo("updateCheckOut").at(1).arg(5).toString(), "30.00");
    EXPECT_EQ(billCell(accnt, "sta"), "O");
    EXPECT_EQ(payments(accnt), (std::vector<QStringList>{{"9611", "20.00"}, {"9611", "30.00"}}));
    EXPECT_NE(counter->accnt, accnt);
    EXPECT_FALSE(counter->isRpcCheckOut());
    ASSERT_TRUE(browser());

    fillMenu();
    tapDish("0101");
    tapType("人民币现金");
    EXPECT_EQ(counter->checkOutAmount(), "38.00");
    tapDish("0201");
    EXPECT_EQ(counter->payTypeList()->selectedIndex(), -1);
    EXPECT_EQ(counter->shoukuanInput()->text(), "");
    press(counter->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 2);
}

// A failed print request still opens the next bill: the settled bill takes
// no second posting, and no receipt prints.
TEST_F(FastFoodCounter, APrintFaultStillOpensTheNextBill)
{
    sell({"0101"}, "人民币现金");
    const QString first = counter->accnt;
    server->scriptFault("getPosBillDtoByAccnt", "Server.Processing", "打印数据错误");
    press(counter->okButton());
    ASSERT_EQ(calls("updateCheckOut"), 1);
    EXPECT_EQ(billCell(first, "sta"), "O");
    EXPECT_EQ(calls("savePosMaster"), 2);
    EXPECT_NE(counter->accnt, first);
    ui->answerAll("确定");
    press(counter->okButton());
    EXPECT_EQ(calls("updateCheckOut"), 1);
    settle();
    EXPECT_TRUE(service.printed().isEmpty());
}

// Double presses send once: a dish tapped twice before its answer, and
// "确定" pressed twice.
TEST_F(FastFoodCounter, DoublePressesSendOnce)
{
    ASSERT_TRUE(open());
    fillMenu();
    ASSERT_EQ(children().tapDishTimes(browser(), "0101", 3), 3);
    EXPECT_EQ(calls("savePosOrderNew"), 1);
    EXPECT_EQ(counter->haveOrderData()->length(), 1u);
    tapType("人民币现金");
    // a second press soon after is a double click; a third is a click again
    ui->advance(600);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ui->click(counter->okButton()));
    settle();
    EXPECT_EQ(calls("updateCheckOut"), 1);
    EXPECT_EQ(calls("savePosMaster"), 2);
}

// The terminal route: a tendered amount that differs is refused before any
// request; at the amount due one purchase of its cents, posted once with the
// voucher number, then the receipt and the next bill.
TEST_F(FastFoodCounter, TerminalPaysTheAmountDueOnce)
{
    sell({"0101", "0201"}, "快餐刷卡终端");
    tender("40");
    press(counter->okButton());
    EXPECT_EQ(boxes(), onlyBox("付款和消费金额不一致,不允许结账!", "错误"));
    ui->answerAll("确定");
    EXPECT_TRUE(purchases().isEmpty());

    tender("50.00");
    // back at the amount due, the change follows
    EXPECT_EQ(counter->zhaolingInput()->text(), "0.00");
    press(counter->okButton());
    auto choice = ui->find<views::PosCheckOutModeSelected>();
    ASSERT_TRUE(choice && testsupport::UiDriver::isShown(choice.get()));
    shot("fastfood_counter_terminal_choice");
    ASSERT_TRUE(ui->clickText("正常入账"));
    ui->stepFrames(2);
    finishTerminal();
    ASSERT_EQ(purchases().size(), 1);
    const QStringList record = purchases().at(0).split('^');
    EXPECT_TRUE(record.contains("000000005000")) << purchases().at(0).toStdString();
    ASSERT_EQ(calls("updateCheckOut"), 1);
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), "50.00");
    EXPECT_FALSE(server->callsTo("updateCheckOut").at(0).arg(7).toString().isEmpty());
    EXPECT_EQ(calls("savePosMaster"), 2);
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
}

// Rights: without "pos!posOrder!create" no bill is opened and a dish adds
// nothing; the revoke asks for "pos!posCashier!revoke".
TEST_F(FastFoodCounter, RightsRefusedAndGranted)
{
    withdraw("ADMIN", "pos!posOrder!create");
    ASSERT_TRUE(open());
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).title, "提示信息:");
    EXPECT_TRUE(boxes().at(0).text.contains("pos!posOrder!create")) << boxesText();
    ui->answerAll("确定");
    EXPECT_EQ(calls("savePosMaster"), 0);
    EXPECT_EQ(counter->accountText(), "第一次进入");
    // without a bill no dish reaches the server, offered or not
    children().tapDishTimes(browser(), "0101", 1);
    EXPECT_EQ(calls("savePosOrderNew"), 0);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    shot("fastfood_counter_no_right");

    grant("ADMIN", "pos!posOrder!create");
    withdraw("ADMIN", "pos!posCashier!revoke");
    ASSERT_TRUE(open());
    press(counter->revokeButton());
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).title, "提示信息:");
    EXPECT_TRUE(boxes().at(0).text.contains("pos!posCashier!revoke")) << boxesText();
    EXPECT_EQ(calls("updateMasterRevoke"), 0);
}

// 消单: confirmed and answered "1", the bill is voided; "确定" goes on with a
// new bill, "取消" ends the counter work, and the next visit opens a bill.
TEST_F(FastFoodCounter, RevokeThenGoOnOrEnd)
{
    for (const char* choice : {"确定", "取消"}) {
        ASSERT_TRUE(open());
        fillMenu();
        tapDish("0101");
        const QString accnt = counter->accnt;
        press(counter->revokeButton());
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes().at(0).text, "是否确认消单?");
        answer("是");
        settle();
        EXPECT_EQ(billCell(accnt, "sta"), "X");
        EXPECT_EQ(server->callsTo("updateMasterRevoke").back().arg(5).toString(), "KC-消单");
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes().at(0).text, "消单成功,选择确定继续收银,选择取消结束收银?");
        const int opened = calls("savePosMaster");
        answer(choice);
        settle();
        if (QString(choice) == "确定") {
            EXPECT_EQ(calls("savePosMaster"), opened + 1);
            EXPECT_NE(counter->accnt, accnt);
        } else {
            EXPECT_EQ(calls("savePosMaster"), opened);
            EXPECT_EQ(counter->accnt, "");
            EXPECT_TRUE(dynamic_cast<views::TableSelectView*>(LoginView::viewNavigator()->currentView()));
        }
    }
}

// The rail entry: the first visit opens a bill; a visit while the counter
// holds one shows "原单收银" and sends nothing.
// The menu grid's columns: the setting "KAICAN_ORDER_NUM" as stored, its
// whole part; empty gives 4.
TEST_F(FastFoodCounter, MenuColumnsFollowTheSetting)
{
    EncryptedLocalStoreUtil::setItem("KAICAN_ORDER_NUM", "5.0");
    ASSERT_TRUE(open());
    ASSERT_TRUE(browser());
    EXPECT_EQ(browser()->columns(), 5);
}

TEST_F(FastFoodCounter, MenuColumnsDefaultToFour)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(browser());
    EXPECT_EQ(browser()->columns(), 4);
}

TEST_F(FastFoodCounter, RailEntryOpensOnceThenGoesOnWithTheBill)
{
    auto ws = std::make_shared<model::WorkStation>();
    ws->setId("77");
    ws->setCode("POS01");
    ws->setDescript("一楼收银台");
    UserManager::setWorkStation(ws);
    tapRail("快餐");
    counter = dynamic_cast<views::FastFoodView*>(LoginView::viewNavigator()->currentView());
    ASSERT_TRUE(counter);
    EXPECT_EQ(calls("savePosMaster"), 1);
    const QString accnt = counter->accnt;
    EXPECT_FALSE(accnt.isEmpty());
    LoginView::show(QStringLiteral("TableSelectView"));
    settle();
    tapRail("账单");
    tapRail("快餐");
    EXPECT_EQ(boxes(), onlyBox("原单收银", "提示"));
    EXPECT_EQ(calls("savePosMaster"), 1);
    EXPECT_EQ(counter->accnt, accnt);
}
