// The counter's member-card forms, opened where the cashier meets them: the
// counter on a bill of 50.00 (宫保鸡丁 38.00 and 拍黄瓜 12.00), the member
// type tapped under the lines. The card is found by key or by the card
// reader (the fake local interface service), a single hit is taken at once,
// a tap on a row takes that card, the card's discount mode is saved and the
// bill computed again at the test server, and the counter's "确定" posts the
// whole amount from stored value or points; the answer reaches the counter,
// which prints "805" and opens the next bill.
#include "view/FastFoodMemberFixture.h"

#include "service/RemoteConn.h"
#include "view/BillMoney.h"

namespace {

using views::FastFoodModeVipRcpViewTwo;
using views::FastFoodModeVipViewTwo;

class FastFoodMember : public FastFoodMemberFixture {};

} // namespace

// A card with a discount mode, found alone: taken without a tap, the bill
// takes the card's mode (over the one it had), is computed again at the
// server, and the stored-value page offers the new amount due with the
// charge text in its remark; "确定" posts it whole, with coi "0", the card
// pays, the receipt prints and the next bill opens.
TEST_F(FastFoodMember, ASingleCardWithAModeIsTakenAtOnceAndPaysTheRecomputedBill)
{
    sell("快餐储值卡", "M2");
    // the bill's own mode: 10 % off
    EXPECT_EQ(counter->checkOutAmount(), "45.00");
    EXPECT_EQ(counter->posMaster()->mode(), "M2");
    ASSERT_TRUE(search());
    EXPECT_EQ(search()->keyRow()->text(), "");
    shot("fastfood_member_search");
    searchFor("VC2304");
    EXPECT_EQ(calls("getCardFkWithPccodeList"), 1);
    EXPECT_EQ(server->callsTo("getCardFkWithPccodeList").at(0).arg(1).toString(), "100");
    ASSERT_EQ(calls("updateCode"), 1) << boxesText();
    EXPECT_EQ(server->callsTo("updateCode").at(0).arg(0).get("mode").toString(), "M1");
    EXPECT_EQ(billCell(bill, "mode"), "M1");
    auto* two = page<FastFoodModeVipViewTwo>();
    ASSERT_TRUE(two) << boxesText();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(two->amountRow()->text(), "40.00");
    EXPECT_EQ(two->accountRow()->text(), "[VC2304]赵六");
    EXPECT_EQ(two->note(), "消费金额:50.00+服务费:0.00-VIP折扣:10.00 本次余额:600.00");
    shot("fastfood_member_stored_value");

    press(counter->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(calls("updateCheckOut"), 1);
    const auto post = server->callsTo("updateCheckOut").at(0);
    EXPECT_EQ(post.arg(0).toString(), "0");
    EXPECT_EQ(post.arg(3).toString(), bill);
    EXPECT_EQ(post.arg(4).toString(), "9613");
    EXPECT_EQ(post.arg(5).toString(), "40.00");
    EXPECT_EQ(post.arg(7).toString(), "[VC2304]赵六");
    EXPECT_EQ(post.arg(8).toString(), "23104");
    EXPECT_EQ(post.arg(9).toString(), "消费金额:50.00+服务费:0.00-VIP折扣:10.00 本次余额:600.00");
    EXPECT_EQ(post.arg(10).toString(), "600.00");
    EXPECT_EQ(cardBalance("VC2304"), "560.00");
    EXPECT_EQ(billCell(bill, "sta"), "O");
    EXPECT_EQ(plainEvents, 0);
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed().at(0).code, "805");
    EXPECT_NE(counter->accnt, bill);
    EXPECT_FALSE(counter->isRpcCheckOut());
}

// A card's discount mode lowers the amount due (45.00 to 40.00): the counter
// takes the new figure, its tendered field follows it unless the cashier
// typed one of his own, and the receipt tells what the card paid, whatever
// the field was left holding.
TEST_F(FastFoodMember, ACardsModeLowersTheCountersFigureAndTheReceiptTellsThePayment)
{
    struct Case {
        const char* typed;       // what the cashier typed into 收款 before the card, "" nothing
        const char* fieldAfter;  // 收款 once the card is taken
        bool lateAnswer;         // the posting's answer comes after the client's time-out
    };
    struct RestoreTimeout {
        int ms = RemoteConn::requestTimeout;
        ~RestoreTimeout() { RemoteConn::requestTimeout = ms; }
    } savedTimeout;
    for (const Case& c : {Case{"", "40.00", false}, Case{"50", "50", false}, Case{"50", "50", true}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.lateAnswer ? " late" : ""));
        const int before = int(service.printed().size());
        sell("快餐储值卡", "M2");
        EXPECT_EQ(counter->shoukuanInput()->text(), "45.00");
        if (*c.typed)
            tender(QString::fromUtf8(c.typed));
        searchFor("VC2304");
        ASSERT_TRUE(page<FastFoodModeVipViewTwo>()) << boxesText();
        EXPECT_EQ(counter->checkOutAmount(), "40.00");
        EXPECT_TRUE(testsupport::UiDriver::isShown(counter->shoukuanInput()));
        EXPECT_EQ(counter->shoukuanInput()->text(), QString::fromUtf8(c.fieldAfter));
        EXPECT_TRUE(ui->visibleTexts(counter).contains("40.00")) << ui->visibleTexts(counter).join("|").toStdString();
        if (!*c.typed)
            shot("fastfood_member_recomputed");

        if (c.lateAnswer) {
            RemoteConn::requestTimeout = 1;
            server->scriptDelay("updateCheckOut", 2500);
        }
        press(counter->okButton());
        if (c.lateAnswer) {
            // the time-out is told; the bill read again is settled
            ASSERT_TRUE(until([&] { return !boxes().empty(); }, 15000));
            for (int guard = 0; guard < 4 && !boxes().empty(); ++guard) {
                ui->answer(boxes().back().buttons.value(0));
                settle();
            }
        }
        EXPECT_TRUE(boxes().empty()) << boxesText();
        ASSERT_TRUE(until([&] { return int(service.printed().size()) == before + 1; }, 15000));
        if (c.lateAnswer) {
            waitFor([] { return false; }, 2500);
            RemoteConn::requestTimeout = savedTimeout.ms;
            settle();
        }
        EXPECT_EQ(kept(), (std::vector<QStringList>{{"9613", "40.00", "[VC2304]赵六", "23104"}}));
        EXPECT_EQ(service.printed().at(before).code, "805");
        const QJsonObject params = printParams(before);
        EXPECT_EQ(params.value("accnt").toString(), bill);
        EXPECT_EQ(params.value("shouKuan").toString(), "40.00");
        EXPECT_EQ(params.value("zhaoLing").toString(), "0.00");
        EXPECT_NE(counter->accnt, bill);
    }
}

// Several hits: nothing happens until a row is tapped, and the tap alone goes
// on. A card without a mode keeps the bill's amount and mode; the remark
// starts with no figures of an earlier bill. The account row goes back to
// the search; "确定" there with nothing chosen asks for a row.
TEST_F(FastFoodMember, SeveralCardsWaitForATapAndTheTapTakesTheCard)
{
    sell("快餐储值卡");
    searchFor("VC230");
    // the card that ran out is not offered
    EXPECT_EQ(listed(), (QStringList{"VC2301", "VC2302", "VC2303", "VC2304", "VC2306"}));
    EXPECT_EQ(search()->list()->selectedIndex(), -1);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    shot("fastfood_member_list");
    ASSERT_TRUE(ui->click(search()->okButton()));
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("请选择转账记录！", "提示"));
    ui->answerAll("确定");

    tapCard("VC2301");
    auto* two = page<FastFoodModeVipViewTwo>();
    ASSERT_TRUE(two) << boxesText();
    EXPECT_EQ(calls("updateCode"), 0);
    EXPECT_EQ(two->amountRow()->text(), "50.00");
    EXPECT_EQ(two->note(), " 本次余额:800.00");

    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    ASSERT_TRUE(search());
    EXPECT_EQ(listed().size(), 5);
    EXPECT_EQ(search()->list()->selectedIndex(), -1);

    // no card: an empty list and no message
    searchFor("NOSUCH");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(calls("updateCheckOut"), 0);
}

// The stored-value page's refusals, each read from its box, nothing posted;
// the balance message wins when both apply.
TEST_F(FastFoodMember, TheStoredValuePagePaysTheWholeBillOnly)
{
    const struct {
        const char* card;
        const char* amount;
        const char* box;
    } cases[] = {
        {"VC2301", "40", "快餐模式下不允许部分结账"},
        {"VC2301", "60", "快餐模式下不允许部分结账"},
        {"VC24001", "90", "会员卡余额不足"},
        {"VC2301", "abc", "请输入合法的金额！"},
    };
    sell("快餐储值卡");
    for (const auto& c : cases) {
        const QString card = QString::fromUtf8(c.card);
        if (!search()) {
            ASSERT_TRUE(ui->click(page<FastFoodModeVipViewTwo>()->accountRow()));
        }
        ui->stepFrames(2);
        searchFor(card);
        auto* two = page<FastFoodModeVipViewTwo>();
        ASSERT_TRUE(two) << c.card;
        setAmount(two->amountRow(), QString::fromUtf8(c.amount));
        press(counter->okButton());
        EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.box), "提示")) << c.amount;
        ui->answerAll("确定");
        EXPECT_EQ(calls("updateCheckOut"), 0) << c.amount;
        EXPECT_TRUE(page<FastFoodModeVipViewTwo>()) << "the page keeps its state";
    }
    EXPECT_EQ(cardBalance("VC2301"), "800.00");
    EXPECT_TRUE(kept().empty());
}

// The points page (a QC card too): the amount due in points at the hotel's
// rate; too few points come before the full-payment rule; enough points post
// the whole bill with coi "0".
TEST_F(FastFoodMember, ThePointsPagePaysTheWholeBillWithEnoughPoints)
{
    sell("快餐积分");
    const struct {
        const char* card;
        const char* amount;   // nullptr: left at the amount due
        const char* box;      // "" posts
    } cases[] = {
        {"VC2306", nullptr, "会员卡积分余额不足"},
        {"VC2306", "40", "会员卡积分余额不足"},
        {"VC2301", "40", "快餐模式下不允许部分结账"},
        {"VC2301", nullptr, ""},
    };
    for (const auto& c : cases) {
        if (!search()) {
            ASSERT_TRUE(ui->click(page<FastFoodModeVipRcpViewTwo>()->accountRow()));
        }
        ui->stepFrames(2);
        searchFor(QString::fromUtf8(c.card));
        auto* points = page<FastFoodModeVipRcpViewTwo>();
        ASSERT_TRUE(points) << c.card << " " << boxesText();
        EXPECT_EQ(points->amountRow()->text(), "50.00");
        EXPECT_EQ(points->pointsRow()->text(), "500.00");
        if (c.amount) {
            ASSERT_TRUE(ui->click(points->amountRow()->textinput.get()));
            setAmount(points->amountRow(), QString::fromUtf8(c.amount));
            widgets::AppSearchTextInput::getInstance()->setFocus();
            ui->stepFrames(2);
            EXPECT_EQ(points->pointsRow()->text(), "400.00");
        }
        if (*c.box == 0)
            shot("fastfood_member_points");
        press(counter->okButton());
        if (*c.box) {
            EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.box), "提示")) << c.card << " " << (c.amount ? c.amount : "");
            ui->answerAll("确定");
            EXPECT_EQ(calls("updateCheckOut"), 0);
            continue;
        }
        EXPECT_TRUE(boxes().empty()) << boxesText();
        ASSERT_EQ(calls("updateCheckOut"), 1);
        const auto post = server->callsTo("updateCheckOut").at(0);
        EXPECT_EQ(post.arg(0).toString(), "0");
        EXPECT_EQ(post.arg(4).toString(), "9614");
        EXPECT_EQ(post.arg(5).toString(), "50.00");
        EXPECT_EQ(post.arg(8).toString(), "23101");
        EXPECT_EQ(billCell(bill, "sta"), "O");
        EXPECT_NE(counter->accnt, bill);
    }
}

// A recomputation that answers with another bill's header: the message, the
// card not taken, the search stays; no bill back: nothing happens.
TEST_F(FastFoodMember, ARecomputationOfAnotherBillIsRefused)
{
    sell("快餐储值卡");
    auto other = std::make_shared<model::PosMasterDto>();
    auto header = std::make_shared<model::PosMaster>();
    header->setId("999999");
    header->setAccnt("P99999999");
    header->setAmount("1.00");
    other->setPosMaster(header);
    server->scriptAnswer("updateGetPosMasterDtoForCo", rt::Value(other));
    searchFor("VC2304");
    EXPECT_EQ(calls("updateCode"), 1);
    EXPECT_EQ(boxes(), onlyBox("主单会员价重算错误,请重试", "提示信息:"));
    ui->answerAll("确定");
    EXPECT_TRUE(search());

    server->scriptAnswer("updateGetPosMasterDtoForCo", rt::Value::null());
    searchFor("VC2304");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(search());
    EXPECT_EQ(calls("updateCheckOut"), 0);
}

// Where a card goes: a password first when it needs one; a QC card and a
// card with a treat account pay from stored value; the reader's text is
// searched as read, without "##", whatever the member provider.
TEST_F(FastFoodMember, CardsGoToTheStoredValuePageAndTheReaderTextIsSearchedAsRead)
{
    sell("快餐储值卡");
    for (const char* card : {"VC2306", "VC2303"}) {
        if (!search()) {
            ASSERT_TRUE(ui->click(page<FastFoodModeVipViewTwo>()->accountRow()));
        }
        ui->stepFrames(2);
        searchFor(card);
        ASSERT_TRUE(page<FastFoodModeVipViewTwo>()) << card << " " << boxesText();
    }

    ASSERT_TRUE(ui->click(page<FastFoodModeVipViewTwo>()->accountRow()));
    ui->stepFrames(2);
    searchFor("VC2302");
    auto check = views::ModeVipViewPassCheck::getInstance();
    ASSERT_TRUE(check && testsupport::UiDriver::isShown(check.get()));
    EXPECT_TRUE(search()) << "the page waits for the password";
    ASSERT_TRUE(ui->click(check->passWordText));
    ui->stepFrame();
    ui->type("2468");
    ui->stepFrame();
    shot("fastfood_member_password");
    ASSERT_TRUE(ui->click(check->okButton()));
    ui->stepFrames(2);
    settle();
    auto* two = page<FastFoodModeVipViewTwo>();
    ASSERT_TRUE(two) << boxesText();
    EXPECT_EQ(two->accountRow()->text(), "[VC2302]李四");

    setOption("member", "provider", "ZX");
    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    service.setCardText("1,2,VC2301,9");
    service.setCard(fake::InterfaceService::Card::Read);
    ASSERT_TRUE(ui->clickText("读卡"));
    ASSERT_TRUE(until([&] { return !IntSocketUtil::registered("208"); }));
    settle();
    ui->stepFrames(2);
    settle();
    const auto searches = server->callsTo("getCardFkWithPccodeList");
    EXPECT_FALSE(searches.back().arg(0).toString().endsWith("##")) << searches.back().arg(0).toString().toStdString();
    EXPECT_TRUE(page<FastFoodModeVipViewTwo>()) << "a single hit is taken";
}

// Another payment type tapped while a member page is open takes the page
// away: "确定" then posts that type, and the card is not charged.
TEST_F(FastFoodMember, AnotherTypeTappedLeavesTheMemberForm)
{
    sell("快餐储值卡");
    searchFor("VC2301");
    ASSERT_TRUE(page<FastFoodModeVipViewTwo>());
    tapType("人民币现金");
    EXPECT_FALSE(counter->isRpcCheckOut());
    EXPECT_TRUE(browser());
    press(counter->okButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(kept(), (std::vector<QStringList>{{"9010", "50.00", "", ""}}));
    EXPECT_EQ(cardBalance("VC2301"), "800.00");
}

namespace {

struct ReplacedRow {
    const char* what;
    const char* billMode;   // the bill's own mode ("" none)
    const char* costs;
    const char* remark;
};

class FastFoodMemberReplaced : public FastFoodMemberFixture, public ::testing::WithParamInterface<ReplacedRow> {};

} // namespace

// Choosing another card prices the bill for that card: a card with a mode
// found first, the account row pressed back to the search, then a card
// without a mode taken: the bill goes back to its own mode (none, or the one
// it had before the first card), the stored-value page offers that amount,
// and the card taken pays it; bill, payment and balance agree to the cent.
TEST_P(FastFoodMemberReplaced, ACardWithoutAModeTakenAfterOneWithPaysTheBillsOwnPrice)
{
    const ReplacedRow& r = GetParam();
    sell("快餐储值卡", r.billMode);
    searchFor("VC2304");
    auto* two = page<FastFoodModeVipViewTwo>();
    ASSERT_TRUE(two) << boxesText();
    EXPECT_EQ(two->amountRow()->text(), "40.00");
    // back to the search, another card
    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    ASSERT_TRUE(search());
    searchFor("VC2301");
    two = page<FastFoodModeVipViewTwo>();
    ASSERT_TRUE(two) << boxesText();
    EXPECT_EQ(two->accountRow()->text(), "[VC2301]张三");
    EXPECT_EQ(billCell(bill, "IFNULL(mode, '')"), r.billMode);
    EXPECT_EQ(two->amountRow()->text(), r.costs);
    EXPECT_EQ(two->note(), r.remark);
    shot("fastfood_member_card_replaced");
    press(counter->okButton());
    ASSERT_EQ(kept(), (std::vector<QStringList>{{"9613", r.costs, "[VC2301]张三", "23101"}})) << boxesText();
    EXPECT_EQ(billCell(bill, "sta"), "O");
    testsupport::expectBillAddsUp([this](const QString& sql, const std::vector<rt::Value>& p) { return db(sql, p); },
                                  bill, r.costs);
    EXPECT_EQ((rt::Decimal(800) - rt::Decimal::parse(cardBalance("VC2301"))).toFixed(2), r.costs);
    ASSERT_TRUE(until([&] { return !service.printed().isEmpty(); }));
    EXPECT_NE(counter->accnt, bill) << "the next bill";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FastFoodMemberReplaced,
    ::testing::Values(
        ReplacedRow{"a bill without a mode", "", "50.00", "消费金额:50.00+服务费:0.00-VIP折扣:0.00 本次余额:800.00"},
        ReplacedRow{"a bill with its own mode", "M2", "45.00", "消费金额:50.00+服务费:0.00-VIP折扣:5.00 本次余额:800.00"}));
