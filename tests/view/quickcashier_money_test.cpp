// What the quick cashier charges, through its real menu browser, line panel
// and card panel against the test POS server: a card with a discount mode
// bound before or after the payment type was tapped, or taking the place of
// a card without one (or the other way round), is charged what the bill costs
// for the card bound at 确定; a short cash payment is asked about on every
// press; a second 确定 that reaches the button while the posting is out
// posts nothing more.
#include "view/BillMoney.h"
#include "view/QuickCashierFixture.h"

#include "component/TitleTextInput.h"
#include "runtime/events/MouseEvent.h"
#include "view/orderview/OrderViewTableHeader.h"

namespace {

class QuickMoney : public QuickScreenFixture {
protected:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        service.setCardPushOnly(true);
    }
    QString balance(const QString& card)
    {
        return db("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", {rt::Value(card)}).at(0).at(0);
    }
    void expectAddsUp(const QString& accnt, const QString& costs)
    {
        testsupport::expectBillAddsUp([this](const QString& sql, const std::vector<rt::Value>& p) { return db(sql, p); },
                                      accnt, costs);
    }
    // The card laid on the reader and bound; the card of the bill settled
    // last is refused once ("…请F5重置读卡"), then laid again.
    void bindCard(const QString& card)
    {
        ASSERT_TRUE(layCard(card));
        if (!boxes().empty() && boxes().back().text.contains("请F5重置读卡")) {
            ui->answerAll("确定");
            ASSERT_TRUE(layCard(card));
        }
        ASSERT_TRUE(until([&] { return screen->cardNoNow == card && screen->isSaveMasterMode(); })) << boxesText();
        settle();
    }
    void tapStrip()
    {
        ASSERT_TRUE(ui->click(screen->header()));
        ui->stepFrames(2);
        ui->advance(600);
        settle();
    }
    // The card found in the card panel and taken ("是否替换为新卡结账?" 确定).
    void chooseInPanel(const QString& card)
    {
        tapStrip();
        ASSERT_TRUE(screen->cardPanelOpen());
        auto* p = screen->cardPanel();
        p->keywordInput()->setText(card);
        press(p->queryButton());
        ASSERT_TRUE(boxShown("是否替换为新卡结账?")) << boxesText();
        ASSERT_TRUE(answer("确定"));
        ui->advance(600);
        settle();
        ASSERT_EQ(screen->cardNoNow, card);
    }
};

} // namespace

// The amount 确定 posts is the one priced for the card bound now: a card
// bound (or replaced) after the tap leaves no amount due until the type is
// tapped again, and the bill, the payment and the card's balance agree to the
// cent.
TEST_F(QuickMoney, TheCardBoundAtConfirmDecidesTheAmount)
{
    const struct {
        const char* what;
        const char* before;   // card laid before the type is tapped ("" none)
        const char* after;    // card laid on the reader after the tap ("" none)
        const char* panel;    // card then chosen in the card panel ("" none)
        const char* card;     // the card charged
        const char* costs;
    } rows[] = {
        {"a card with a mode, bound before the tap", "VC2304", "", "", "VC2304", "30.40"},
        {"a card with a mode, bound after the tap", "", "VC2304", "", "VC2304", "30.40"},
        {"a card without a mode replaced by one with", "VC2301", "", "VC2304", "VC2304", "30.40"},
        {"a card with a mode replaced by one without", "VC2304", "", "VC2301", "VC2301", "38.00"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        server->db().exec("UPDATE member_card SET amount = 800 WHERE card_no = 'VC2301'");
        server->db().exec("UPDATE member_card SET amount = 600 WHERE card_no = 'VC2304'");
        const QString before = balance(r.card);
        auto* s = screen ? screen : openScreen("T");
        ASSERT_TRUE(s);
        settle();
        const QString bill = s->accnt;
        const int posted = calls("updateCheckOut");
        if (*r.before)
            bindCard(r.before);
        tapDish("0101");
        tapType("快餐储值卡");
        if (*r.after)
            bindCard(r.after);
        if (*r.panel)
            chooseInPanel(r.panel);
        ASSERT_EQ(s->cardNoNow, r.card) << boxesText();
        if (*r.after || *r.panel) {
            // the amount due of the tap was priced for another card
            ok();
            EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
            ui->answerAll("确定");
            EXPECT_EQ(calls("updateCheckOut"), posted);
            // a tap on the chosen type takes the choice away, the next runs it
            tapType("快餐储值卡");
            if (selectedType().isEmpty())
                tapType("快餐储值卡");
        }
        EXPECT_EQ(s->checkOutAmount(), r.costs) << boxesText();
        if (QString(r.what).contains("after"))
            shot("quick_money_card_after_tap");
        ok();
        ASSERT_EQ(calls("updateCheckOut"), posted + 1) << boxesText();
        EXPECT_EQ(server->callsTo("updateCheckOut").back().arg(5).toString(), r.costs);
        EXPECT_EQ(billCell(bill, "sta"), "O");
        expectAddsUp(bill, r.costs);
        EXPECT_EQ((rt::Decimal::parse(before) - rt::Decimal::parse(balance(r.card))).toFixed(2), r.costs);
        ASSERT_TRUE(until([&] { return !service.printed().isEmpty(); }));
        service.clearRecord();
        settle();
        EXPECT_NE(s->accnt, bill) << "the next bill";
    }
}

// A tendered amount short of the amount due is asked about on every press;
// 取消 leaves it unposted however often 确定 is pressed.
TEST_F(QuickMoney, AShortCashPaymentIsAskedAboutOnEveryPress)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    settle();
    tapDish("0101");
    tapType("人民币现金");
    const QString bill = s->accnt;
    tender("30");
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        ok();
        ASSERT_EQ(boxes().size(), 1u) << boxesText();
        EXPECT_EQ(boxes().at(0).text, "找零:-8.00  ,是否继续结账");
        ASSERT_TRUE(answer("取消"));
        settle();
        EXPECT_EQ(calls("updateCheckOut"), 0);
    }
    EXPECT_EQ(billCell(bill, "sta"), "I");
    // the cashier's OK posts the bill's amount due
    ok();
    ASSERT_TRUE(answer("确定"));
    settle();
    ASSERT_EQ(calls("updateCheckOut"), 1);
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), "38.00");
    expectAddsUp(bill, "38.00");
}

// A second 确定 that reaches the button while the posting is out (whatever
// the busy mask does) posts nothing more.
TEST_F(QuickMoney, ASecondConfirmWhileThePostingIsOutPostsNothing)
{
    auto* s = openScreen("T");
    ASSERT_TRUE(s);
    settle();
    tapDish("0101");
    tapType("人民币现金");
    const QString bill = s->accnt;
    server->scriptDelay("updateCheckOut", 1500);
    ui->advance(600);
    ASSERT_TRUE(ui->click(s->okButton()));
    ui->stepFrames(2);
    ASSERT_TRUE(until([&] { return calls("updateCheckOut") == 1; }));
    // the press arrives at the button itself, past any mask
    ui->advance(600);
    s->okButton()->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ui->stepFrames(2);
    settle();
    EXPECT_EQ(calls("updateCheckOut"), 1);
    expectAddsUp(bill, "38.00");
}
