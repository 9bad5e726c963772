// The mall counter: a listed mall bill opened by 点菜, the automatic payment
// type first and preselected, the card bound from the member-card panel and
// the member posting under the automatic type, cash like the counter's, the
// receipt and the next bill; an opening from the list starts afresh, and
// "确定" posts only an amount due computed for the bill as it stands.
#include "view/MallCardSteps.h"

#include "view/checkoutview/ModeScanView.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryView.h"
#include "view/orderview/OrderViewTableHeader.h"

namespace {

class MallCounter : public MallCardSteps {
protected:
    void SetUp() override
    {
        MallCardSteps::SetUp();
        if (HasFatalFailure())
            return;
        seedBill("P2612279102", "I", {{"0301", "2", "30.00"}});
    }
    QString cardRow() const { return mall->cardText(); }
};

} // namespace

// 点菜 on a listed bill: the counter on that bill, the automatic type leading
// the list and preselected without anything sent; a member payment needs a
// bound card; the card panel binds one to the bill, and the posting goes out
// under the automatic type with the card; the receipt, then a new counter bill
// for which the same card can be chosen again.
TEST_F(MallCounter, SettlesAListedBillWithTheBoundCardUnderTheAutomaticType)
{
    ASSERT_TRUE(orderFromList("P2612279101"));
    EXPECT_EQ(mall->title(), "商场");
    EXPECT_EQ(mall->accnt, "P2612279101");
    EXPECT_EQ(mall->tableNo, "9101");
    EXPECT_EQ(mall->accountText(), "P2612279101");
    EXPECT_EQ(mall->totalAmountText(), "50.00");
    EXPECT_EQ(calls("savePosMaster"), 0);
    // the automatic type first, preselected; nothing sent for it
    EXPECT_EQ(typeNames(), (QStringList{"会员自动结账", "人民币现金", "快餐银行卡", "快餐刷卡终端", "快餐储值卡", "快餐积分"}));
    EXPECT_EQ(selectedType(), 0);
    EXPECT_EQ(calls("updateOrderToDetail"), 0);
    shot("mall_counter_opened");

    // preselected is not computed: "确定" posts nothing on lines the kitchen never had
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);

    // the first tap takes the preselection away, the second runs the choice
    tapType("会员自动结账");
    EXPECT_EQ(selectedType(), -1);
    EXPECT_EQ(calls("updateOrderToDetail"), 0);
    tapType("会员自动结账");
    ASSERT_EQ(calls("updateOrderToDetail"), 1);
    // after the order is sent, the reload goes before the amount due
    const auto order = server->calls();
    int sent = -1, load = -1, due = -1;
    for (int i = 0; i < int(order.size()); ++i) {
        const QString op = order[i].operation;
        if (op == "updateOrderToDetail")
            sent = i;
        else if (sent >= 0 && load < 0 && op == "getPosMasterDtoByAccnt")
            load = i;
        else if (sent >= 0 && due < 0 && op == "updateGetPosMasterDtoForCo")
            due = i;
    }
    EXPECT_GT(load, sent);
    EXPECT_GT(due, load);
    EXPECT_EQ(mall->checkOutAmount(), "50.00");
    // no card bound yet
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("当前主单卡号为空不允许使用会员卡结账!", "错误"));
    ui->answerAll("确定");

    // the strip slides the card panel in; the card found there (its
    // salesman S01 王经理) is bound to the bill
    chooseCard("QC9201");
    EXPECT_FALSE(mall->cardPanelOpen());
    EXPECT_EQ(cardRow(), "QC9201");
    ASSERT_EQ(calls("updateCode"), 1);
    EXPECT_EQ(billCell("P2612279101", "cardno"), "QC9201");
    EXPECT_EQ(billCell("P2612279101", "cardinfo"), "吴十");
    EXPECT_EQ(billCell("P2612279101", "saleid"), "S01");
    EXPECT_EQ(billCell("P2612279101", "saleinfo"), "王经理");
    shot("mall_counter_card_bound");
    // the card came after the amount due: the type is tapped again for it
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    tapType("会员自动结账");
    if (selectedType() < 0)
        tapType("会员自动结账");

    mall->setPagerNumber("B9");
    press(mall->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(calls("updateCheckOut"), 1);
    const auto post = server->callsTo("updateCheckOut").at(0);
    QStringList args;
    for (int i : {0, 2, 3, 4, 5, 7, 8, 9, 10})
        args << post.arg(i).toString();
    EXPECT_EQ(args, (QStringList{"0", "9101", "P2612279101", "9615", "50.00", "[QC9201]吴十", "QC9201",
                                 "KCautoCkeckOut", "300.00"}));
    EXPECT_EQ(payments("P2612279101"), (std::vector<QStringList>{{"9615", "50.00"}}));
    EXPECT_EQ(billCell("P2612279101", "sta"), "O");
    expectAddsUp("P2612279101", "50.00");
    EXPECT_EQ(balance("QC9201"), "250.00");
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed().at(0).code, "805");
    EXPECT_EQ(printParams(0).value("foodNo").toString(), "B9");
    // the next bill: a counter bill of the fast-food outlet, no card
    ASSERT_EQ(calls("savePosMaster"), 1);
    EXPECT_NE(mall->accnt, "P2612279101");
    EXPECT_EQ(billCell(mall->accnt, "type1"), "KC");
    EXPECT_EQ(cardRow(), "");
    EXPECT_EQ(mall->cardNoNow, "");
    // the panel forgot the card it passed on: the next customer may show it
    const QString next = mall->accnt;
    chooseCard("QC9201");
    EXPECT_EQ(cardRow(), "QC9201");
    EXPECT_EQ(billCell(next, "cardno"), "QC9201");
}

// A second bill opened from the list keeps nothing of the first: not its
// card (which would pay the next customer's bill), not the payment choice,
// tendered, change or the settling stage; the card panel forgot it too, so
// the same card may pay the second bill once the cashier takes it for it.
TEST_F(MallCounter, ABillOpenedFromTheListStartsAfresh)
{
    ASSERT_TRUE(orderFromList("P2612279101"));
    chooseCard("VC2301");
    tapType("会员自动结账");
    tapType("会员自动结账");
    ASSERT_EQ(mall->checkOutAmount(), "50.00");

    ASSERT_TRUE(orderFromList("P2612279102"));
    EXPECT_EQ(mall->accnt, "P2612279102");
    EXPECT_EQ(mall->totalAmountText(), "30.00");
    EXPECT_EQ(cardRow(), "");
    EXPECT_EQ(mall->cardNoNow, "");
    EXPECT_FALSE(mall->cardInfoObject->has("cardNo"));
    EXPECT_EQ(selectedType(), 0);
    EXPECT_EQ(mall->shoukuanInput()->text(), "");
    EXPECT_FALSE(mall->shoukuanInput()->visible());
    EXPECT_TRUE(mall->isNowOrder());
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    EXPECT_TRUE(payments("P2612279102").empty());
    // the second bill's own choice and card
    tapType("会员自动结账");
    tapType("会员自动结账");
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("当前主单卡号为空不允许使用会员卡结账!", "错误"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    // the first bill's card, taken for the second: it pays the second bill only
    chooseCard("VC2301");
    EXPECT_EQ(billCell("P2612279102", "cardno"), "VC2301");
    tapType("会员自动结账");
    if (selectedType() < 0)
        tapType("会员自动结账");
    press(mall->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(payments("P2612279102"), (std::vector<QStringList>{{"9615", "30.00"}}));
    EXPECT_TRUE(payments("P2612279101").empty());
    expectAddsUp("P2612279102", "30.00");
    EXPECT_EQ(balance("VC2301"), "770.00");
}

// A dish added after the amount due was computed: "确定" asks for a payment
// type again instead of posting the amount of before the dish.
TEST_F(MallCounter, ADishAddedAfterTheAmountDueAsksForThePaymentTypeAgain)
{
    ASSERT_TRUE(orderFromList("P2612279101"));
    fillMenu();
    tapType("人民币现金");
    ASSERT_EQ(mall->checkOutAmount(), "50.00");
    tapDish("0301");
    EXPECT_EQ(selectedType(), -1);
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    // chosen again: the new amount is posted in cash
    tapType("人民币现金");
    EXPECT_EQ(mall->checkOutAmount(), "65.00");
    press(mall->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(payments("P2612279101"), (std::vector<QStringList>{{"9010", "65.00"}}));
}

// The mall counter's routes by category: a terminal code of category "PO"
// posts like cash with no terminal request; a member category without a
// bound card, or with a tendered amount that is not the amount due, is
// refused; a category of no route posts nothing.
TEST_F(MallCounter, RoutesByCategory)
{
    struct Case {
        const char* type;
        const char* tendered;
        const char* box;
        const char* title;
        bool posts;
    } cases[] = {
        {"快餐刷卡终端", nullptr, "", "", true},
        {"快餐储值卡", nullptr, "当前主单卡号为空不允许使用会员卡结账!", "错误", false},
        {"快餐积分", nullptr, "当前主单卡号为空不允许使用会员卡结账!", "错误", false},
        {"快餐银行卡", nullptr, "", "", false},
    };
    for (const auto& c : cases) {
        const QString accnt = QStringLiteral("P26122792") + QString::number(int(&c - cases) + 10);
        seedBill(accnt, "I", {{"0101", "1", "38.00"}});
        ASSERT_TRUE(orderFromList(accnt));
        tapType(QString::fromUtf8(c.type));
        ASSERT_EQ(mall->checkOutAmount(), "38.00") << c.type;
        if (c.tendered)
            mall->shoukuanInput()->setText(QString::fromUtf8(c.tendered));
        press(mall->okButton());
        EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.box), QString::fromUtf8(c.title))) << c.type;
        ui->answerAll("确定");
        EXPECT_EQ(calls("updateCheckOut"), c.posts ? 1 : 0) << c.type;
        server->clearRecords();
    }
    EXPECT_TRUE(purchases().isEmpty());
}

// With a card bound, a member payment needs the tendered amount to be the
// amount due; an empty amount-due answer is reported and changes nothing.
TEST_F(MallCounter, MemberPostingNeedsTheFullAmountAndAnAmountDue)
{
    ASSERT_TRUE(orderFromList("P2612279101"));
    chooseCard("VC2302");
    tapType("快餐储值卡");
    mall->shoukuanInput()->setText("40");
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("付款和消费金额不一致,不允许结账!", "错误"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);

    // the amount due cannot be computed: the previous amount stays
    tapType("快餐储值卡");
    server->scriptAnswer("updateGetPosMasterDtoForCo", rt::Value::null());
    tapType("快餐储值卡");
    EXPECT_EQ(boxes(), onlyBox("自动结账主单信息出错,请重试!", ""));
    ui->answerAll("确定");
    EXPECT_EQ(mall->checkOutAmount(), "50.00");
    press(mall->okButton());
    EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(calls("updateCheckOut"), 0);
    EXPECT_TRUE(payments("P2612279101").empty());
    EXPECT_EQ(balance("VC2302"), "300.00");
}

// A fault of the member posting shows its detail; the bill stays open and
// may be posted again.
TEST_F(MallCounter, AFaultOfTheMemberPostingShowsItsDetail)
{
    ASSERT_TRUE(orderFromList("P2612279101"));
    chooseCard("VC2301");
    tapType("会员自动结账");
    tapType("会员自动结账");
    server->scriptFault("updateCheckOut", "Server.Processing", "posting failed", "会员卡状态异常");
    press(mall->okButton());
    ASSERT_TRUE(boxShown("会员卡状态异常")) << boxesText();
    ui->answerAll("确定");
    EXPECT_TRUE(payments("P2612279101").empty());
    EXPECT_EQ(balance("VC2301"), "800.00");
    EXPECT_EQ(mall->accnt, "P2612279101");
    press(mall->okButton());
    EXPECT_EQ(payments("P2612279101"), (std::vector<QStringList>{{"9615", "50.00"}}));
    expectAddsUp("P2612279101", "50.00");
    EXPECT_EQ(balance("VC2301"), "750.00");
}

// The strip opens the quick cashier's member-card panel.
TEST_F(MallCounter, TheStripOpensTheQuickCashiersCardPanel)
{
    ASSERT_TRUE(orderFromList("P2612279101"));
    tapStrip();
    ASSERT_TRUE(mall->cardPanel());
    EXPECT_TRUE(dynamic_cast<views::FastFoodVipAutoQueryView*>(mall->cardPanel()));
    EXPECT_TRUE(mall->cardPanelOpen());
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// 点菜 on a tile whose bill is gone from the list's states opens nothing.
TEST_F(MallCounter, TheRowChecksOfTheHomeScreen)
{
    auto* list = openList();
    ASSERT_TRUE(list);
    pressBar(list, "刷新");
    EXPECT_EQ(list->buttonLabels(), (QStringList{"开新单", "刷新"}));
    // no tile chosen: no 点菜 to press, the home screen's check says so
    views::TableSelectView* home = nullptr;
    for (auto* p = list->parent(); p && !home; p = p->parent())
        home = dynamic_cast<views::TableSelectView*>(p);
    ASSERT_TRUE(home);
    list->dispatchEvent(std::make_shared<rt::Event>(views::TableSelectViewTakeAwayView::TAKE_AWAY_EVENT));
    settle();
    EXPECT_EQ(boxes(), onlyBox("请先选择桌号", "提示"));
}
