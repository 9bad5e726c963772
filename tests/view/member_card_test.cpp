// Member-card payments in the checkout screen: the card search with its
// list, info panel and card reads, the two card-password pop-ups, the
// stored-value payment and the QC-card payment, against the test POS
// server's member cards and the fake local interface service's card reader.
#include "view/MemberFixture.h"

#include "posserver/destinations/Kit.h"

#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "component/PageBar.h"
#include "entity/PosMaster.h"
#include "renderer/VipListHeaderRenderer.h"
#include "renderer/VipListRenderer.h"
#include "runtime/core/Trace.h"
#include "runtime/time/Timer.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/member/ModeVipPassWordPyrn.h"
#include "view/checkoutview/member/ModeVipViewPassCheck.h"
#include "view/checkoutview/member/ModeVipViewQC.h"
#include "view/checkoutview/member/ModeVipViewTwo.h"

namespace {

// What the search handed the points or two-account step, in order.
std::vector<QString>& handed()
{
    // The function-local static outlives every step object and each test of the process, so a test
    // that compares the log has to clear it first.
    static std::vector<QString> log;
    return log;
}

// Flattens a handed value into one comparable text. An object becomes its class name, tag and
// balance joined by colons, so an account with tag TREAT and balance 100.00 ends in
// ":TREAT:100.00". Null and undefined both read "null", and anything else is its plain string
// form.
QString described(const rt::Value& v)
{
    if (auto o = v.asObject())
        return o->className() + QLatin1Char(':') + v.get(QStringLiteral("tag")).toString() + QLatin1Char(':') +
               v.get(QStringLiteral("balance")).toString();
    return v.isNullOrUndefined() ? QStringLiteral("null") : v.toString();
}

// Plays a step of another form family under its class name.
template <const char* Name>
class StepStandIn : public views::ModeStepBase, public IOpenerFields {
public:
    // The typed setters and the by-name calls below write to the same log, so its sequence shows
    // the order across both routes.
    void setAccnt(const QString& v) override { log("accnt=" + v); }
    void setAccnts(const QString& v) override { log("accnts=" + v); }
    void setAmount(const QString& v) override { log("amount=" + v); }
    void setTableNo(const QString& v) override { log("tableNo=" + v); }
    void setPm(const std::shared_ptr<model::PosMaster>& v) override { log("pm=" + (v ? v->accnt() : "")); }
    void setTa(const std::shared_ptr<model::CodeTransaction>& v) override { log("ta=" + (v ? v->code() : "")); }
    // Takes any name, so a field the search hands over unexpectedly turns up as one more log
    // entry.
    bool setOpenerField(const QString& name, const rt::Value& value) override
    {
        log(name + "=" + described(value));
        return true;
    }
    bool runOpenerOperation(const QString& name) override
    {
        // The parentheses keep an operation apart from a field of the same name.
        log(name + "()");
        return true;
    }
    void log(const QString& s) { handed().push_back(s); }
};
// A const char* template parameter needs a named object with static storage, since a string
// literal is not allowed there. Each array gives its own StepStandIn type, so the two can be
// registered side by side.
constexpr char kPoints[] = "ModeVipRcpViewTwo";
constexpr char kTwoAccounts[] = "ModeVipRntViewTwo";

using views::ModeVipPassWordPyrn;
using views::ModeVipViewPassCheck;
using views::ModeVipViewQC;
using views::ModeVipViewTwo;

const QString kTip = QStringLiteral("提示");

class MemberCard : public MemberFixture {
protected:
    // The checkout on a fresh bill of 100.00 with the code chosen.
    void openWith(const QString& code, const QStringList& amounts = {"100"}, const QString& accnt = kBill,
                  const QString& dsc = QStringLiteral("0"))
    {
        bill(amounts, accnt, dsc);
        // An ASSERT inside a helper ends only the helper. The calling test goes on, which is why
        // the tests check again that the step they need is there.
        ASSERT_TRUE(openForCheckout(accnt));
        chooseCode(code);
        ASSERT_TRUE(search());
    }
    // Search, pick and take one card.
    void take(const QString& cardNo)
    {
        // Nothing is checked between the three actions. What follows depends on the code and the
        // card (a payment step, a password pop-up or a message), so the caller looks at the
        // outcome.
        searchFor(cardNo);
        pickCard(cardNo);
        takeCard();
    }
    // The texts of the rows of the card list shown, filler rows left out.
    QStringList rowTexts()
    {
        QStringList out;
        for (auto& cell : ui->findAll<widgets::VipListRenderer>(search()->list()))
            if (cell->data().asObject())
                out << cell->shownTexts().join(QLatin1Char('|'));
        // Sorted so that the comparison does not depend on the order in which the renderers are
        // found. The first entry is therefore the one with the lowest text, not necessarily the
        // top row on screen.
        out.sort();
        return out;
    }
    // Reads the inner input when the row has one and the row's own text otherwise, so editable and
    // display rows can be compared in the same way.
    static QString shown(widgets::ModeTitleTextInput* row) { return row->textinput ? row->textinput->text() : row->text(); }
    static QString shown(widgets::ModeTitleTextArea* row) { return row->textinput ? row->textinput->text() : row->text(); }
    // The password pop-up on the stage, if any.
    template <class Pop>
    Pop* popUp()
    {
        // Finding the object is not enough, because a pop-up that exists but is not shown must
        // count as closed. The pointer returned owns nothing.
        auto p = ui->find<Pop>();
        return p && testsupport::UiDriver::isShown(p.get()) ? p.get() : nullptr;
    }
    void typePassword(views::CardPasswordPanel* pop, const QString& text)
    {
        // type() has no target and goes to whatever holds the focus, so the field is clicked first
        // and given a frame to take it.
        ASSERT_TRUE(ui->click(pop->passWordText));
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
    }
};

TEST_F(MemberCard, TheSearchListsTheValidCardsOfTheKeyAndAChosenRowFillsTheInfoPanel)
{
    openWith("储值卡");
    EXPECT_EQ(search()->header()->shownTitles(), (QStringList{"卡ID", "卡号", "姓名", "余额", "积分"}));
    // the checkout's post command does nothing on the search step
    post();
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());

    // A partial key. It covers VC2301 to VC2306, and VC2305 is the one missing from the list
    // below.
    searchFor("VC23");
    const auto calls = server->callsTo("getCardFkWithPccodeList");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).toString(), "VC23");
    EXPECT_EQ(calls[0].arg(1).toString(), "100");
    // the expired card is not among them; no row is chosen
    EXPECT_EQ(listed(), (QStringList{"VC2301", "VC2302", "VC2303", "VC2304", "VC2306"}));
    EXPECT_EQ(search()->list()->selectedIndex(), -1);
    // The cells follow the header order checked above: card id, card number, name, balance,
    // points.
    EXPECT_EQ(rowTexts().at(0), "23101|VC2301|张三|800.00|1500.00");
    EXPECT_FALSE(infoShown());
    EXPECT_FALSE(ui->savePng("member_card_search").isEmpty());

    pickCard("VC2301");
    ASSERT_TRUE(infoPanel());
    EXPECT_TRUE(infoShown());
    // VC2301 has no discount mode, so the empty text for posModeDescript is a real expectation.
    // VC2304 further down is the opposite case.
    const std::pair<const char*, const char*> facts[] = {{"remark", "常客"},           {"posModeDescript", ""},
                                                         {"salesdescript", "王经理"},  {"cardLevelDes", "金卡"},
                                                         {"cardTypeDes", "金卡计划"}, {"tempCardNo", "T2301"}};
    for (const auto& [fact, value] : facts)
        EXPECT_EQ(infoPanel()->fact(fact), QString::fromUtf8(value)) << fact;
    EXPECT_FALSE(ui->savePng("member_card_search_chosen").isEmpty());
    // a card with a discount mode shows its code there
    pickCard("VC2304");
    EXPECT_EQ(infoPanel()->fact("posModeDescript"), "M1");
    // a tap on the chosen row clears the choice and hides the panel
    pickCard("VC2304");
    EXPECT_EQ(search()->list()->selectedIndex(), -1);
    EXPECT_FALSE(infoShown());
    // "确定" without a row
    takeCard();
    EXPECT_EQ(boxes(), onlyBox("请选择转账记录！", kTip));
}

// Enter and the icon treat an empty key differently. Enter stops with a message before any server
// call, while the icon sends the empty key on and gets the whole list.
TEST_F(MemberCard, EnterWithAnEmptyKeyOnlyWarnsTheFindIconSearchesWhateverIsTyped)
{
    openWith("储值卡");
    searchFor("");
    EXPECT_EQ(boxes(), onlyBox("请输入要查询的关键字！", kTip));
    EXPECT_TRUE(server->callsTo("getCardFkWithPccodeList").isEmpty());
    // The message is closed before the icon is clicked, so that the click goes to the form.
    ASSERT_TRUE(answer());
    // the find icon at the row's right end
    auto* row = search()->keyRow();
    // The icon is hit by position: 70 in from the row's right edge and halfway down, converted
    // from the row's coordinates to those of the stage. A change to the row's layout can move the
    // icon away from this point.
    const QPointF icon = row->localToGlobal(QPointF(row->width() - 70, row->height() / 2));
    ui->clickAt(icon.x(), icon.y());
    settle();
    const auto calls = server->callsTo("getCardFkWithPccodeList");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).toString(), "");
    // every card valid in the outlet (besides the VC24 cards of the points,
    // pay-code and two-account tests and the QC9 cards of the quick cashier)
    QStringList cards = listed();
    cards.removeIf([](const QString& c) { return c.startsWith("VC24") || c.startsWith("QC9"); });
    // One more than the five VC23 cards of the test above, because an empty key is not bound to
    // that prefix.
    EXPECT_EQ(cards.size(), 6);
}

TEST_F(MemberCard, NoCardFoundStopsTheTimerUntilTheMessageIsClosed)
{
    openWith("储值卡");
    // Must hold at the start, or a timer that never ran would pass as one that was stopped.
    ASSERT_TRUE(search()->timer()->running());
    // VC2305 exists but has expired, the other key matches nothing. Both have to end in the same
    // message, and the second round also shows that the timer can be stopped again after its
    // restart.
    for (const char* key : {"VC2305", "NOSUCHCARD"}) {
        searchFor(key);
        EXPECT_EQ(boxes(), onlyBox(views::ModeVipViewOne::NO_CARD, kTip)) << key;
        EXPECT_TRUE(listed().isEmpty()) << key;
        EXPECT_FALSE(search()->timer()->running()) << key;
        ASSERT_TRUE(answer());
        EXPECT_TRUE(search()->timer()->running()) << key;
    }
}

// Follows one payment through the call's arguments, the line booked on the bill and the card's own
// movement. Bill and card must agree: 800.00 less 100.00 leaves 700.00.
TEST_F(MemberCard, StoredValuePaysFromTheCardAndTheServerKeepsBoth)
{
    openWith("储值卡");
    take("VC2301");
    auto* two = step<ModeVipViewTwo>();
    ASSERT_TRUE(two);
    EXPECT_FALSE(infoShown());
    EXPECT_EQ(two->methodRow()->text(), "储值卡");
    EXPECT_EQ(shown(two->accountRow()), "[VC2301]张三");
    EXPECT_EQ(shown(two->temporaryRow()), "T2301");
    EXPECT_EQ(shown(two->amountInput()), "100.00");
    // Level code and name, then card type code and name, then whether it is the main card, each
    // part closed by "#". The level and type names are those the info panel shows for this card.
    EXPECT_EQ(shown(two->remarkRow()), "G1/金卡#GOLD/金卡计划#主卡#");
    EXPECT_FALSE(ui->savePng("member_stored_value").isEmpty());

    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    const auto calls = server->callsTo("updateCheckOut");
    ASSERT_EQ(calls.size(), 1);
    // coi, table, accounts, code, pay, reason, reason text, card key, remark, balance
    QStringList args;
    // Argument 1 is left out on purpose. The balance in the last place is the one before the
    // payment, 800.00, not the 700.00 that remains.
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        args << calls[0].arg(i).toString();
    EXPECT_EQ(args, (QStringList{"0", "A09", kBill, "2301", "100.00", "", "[VC2301]张三", "23101",
                                 "G1/金卡#GOLD/金卡计划#主卡#", "800.00"}));
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"2301", "100.00", "0", "[VC2301]张三", "23101"}}));
    // Read from the database and not from the form, so it shows what the server made of a payment
    // that covers the whole bill.
    EXPECT_EQ(db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(kBill)}).at(0).at(0), "O");
    EXPECT_EQ(cardBalance("VC2301"), "700.00");
    EXPECT_EQ(db("SELECT card_no, accnt, paycode, printf('%.2f', amount), printf('%.2f', balance) FROM "
                 "member_card_charge"),
              (std::vector<QStringList>{{"VC2301", kBill, "2301", "100.00", "700.00"}}));
}

// The upper limit is the card's balance, not the amount due: 800 is posted on a bill of 100.00,
// 800.01 is refused. The coi sent is "0" when the amount equals the 100.00 due and "1" when it is
// below or above it.
TEST_F(MemberCard, TheStoredValueAmountIsCheckedAgainstTheBalanceAndMustBeLawful)
{
    struct Case {
        const char* typed;
        const char* box;      // "" posts
        const char* credit;
        const char* coi;
    };
    const Case cases[] = {
        {"40", "", "40.00", "1"},           // a part payment
        {"100", "", "100.00", "0"},         // the amount due written without decimals
        {"800", "", "800.00", "1"},         // above the amount due, within the balance
        {"800.01", "会员卡余额不足", "", ""}, // one cent beyond the balance
        {"-10", "请输入合法的金额！", "", ""}, // would credit the card
        {"", "请输入合法的金额！", "", ""},
        {"abc", "请输入合法的金额！", "", ""},
        // the shared amount check: digits and one point, nothing else
        {"5e1", "请输入合法的金额！", "", ""},
        {" 50 ", "请输入合法的金额！", "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own bill by replacing the last two characters of kBill with 10, 11
        // and so on up to 18. Two digits keep the number's length, and payments of one case cannot
        // be counted in the next.
        const QString accnt = kBill.left(kBill.size() - 2) + QString::number(10 + n++);
        // The posted cases lower the balance, and typing 800 empties the card, so it is set back
        // before the search reads it.
        server->db().exec("UPDATE member_card SET amount = 800 WHERE card_no = 'VC2301'");
        openWith("储值卡", {"100"}, accnt);
        take("VC2301");
        auto* two = step<ModeVipViewTwo>();
        ASSERT_TRUE(two) << c.typed;
        // Set directly instead of typed, so that texts such as "abc" reach the check made on
        // posting whatever the input does with single keys.
        two->amountInput()->textinput->setText(QString::fromUtf8(c.typed));
        post();
        if (*c.box) {
            EXPECT_EQ(boxes(), onlyBox(QString::fromUtf8(c.box), kTip)) << c.typed;
            EXPECT_TRUE(payments(accnt).empty()) << c.typed;
            EXPECT_EQ(cardBalance("VC2301"), "800.00") << c.typed;
            // The message has to go before the next case opens its checkout, or onlyBox would find
            // more than its one box.
            answer();
            continue;
        }
        EXPECT_TRUE(boxes().empty()) << c.typed << " " << boxesText();
        ASSERT_EQ(payments(accnt).size(), 1u) << c.typed;
        EXPECT_EQ(payments(accnt)[0].at(1), QString::fromUtf8(c.credit)) << c.typed;
        EXPECT_EQ(payments(accnt)[0].at(2), QString::fromUtf8(c.coi)) << c.typed;
        // Decimal arithmetic keeps the cents exact. For the first case it is 800 - 40.00, so
        // "760.00".
        EXPECT_EQ(cardBalance("VC2301"), (rt::Decimal(800) - rt::Decimal::parse(c.credit)).toFixed(2)) << c.typed;
    }
}

// The form checks against the balance it got with the search. 100.00 is within that 800.00, so the
// posting leaves the form and only the server, which now holds 50.00, can refuse it.
TEST_F(MemberCard, APostingTheCardNoLongerCoversIsRefusedByTheServer)
{
    openWith("储值卡");
    take("VC2301");
    ASSERT_TRUE(step<ModeVipViewTwo>());
    // spent elsewhere since the search
    server->db().exec("UPDATE member_card SET amount = 50 WHERE card_no = 'VC2301'");
    // Started after the search, so it covers the posting and its fault alone.
    rt::TraceCapture trace;
    post();
    // the operator reads the server's whole text; the trace keeps the card number out
    EXPECT_TRUE(boxTexts().join(" ").contains("会员卡[VC2301]余额不足")) << boxesText();
    EXPECT_TRUE(trace.contains("remote fault")) << trace.lines().join("\n").toStdString();
    EXPECT_FALSE(trace.contains("VC2301")) << trace.lines().join("\n").toStdString();
    // The refusal must leave neither side changed: no line on the bill and no deduction from the
    // card.
    EXPECT_TRUE(payments().empty());
    EXPECT_EQ(cardBalance("VC2301"), "50.00");
    // the step stays
    EXPECT_TRUE(step<ModeVipViewTwo>());
}

// Going back shows the five rows of the last search without a new key, but not the choice. The
// operator has to pick a row again before a card can be taken.
TEST_F(MemberCard, TheAccountRowGoesBackToTheSearchWithItsLastRows)
{
    openWith("储值卡");
    searchFor("VC23");
    pickCard("VC2301");
    takeCard();
    auto* two = step<ModeVipViewTwo>();
    ASSERT_TRUE(two);
    ASSERT_TRUE(ui->click(two->accountRow()));
    ui->stepFrames(2);
    ASSERT_TRUE(search());
    EXPECT_EQ(listed().size(), 5);
    EXPECT_EQ(search()->list()->selectedIndex(), -1);
}

// A QC card pays with two lines that add up to the amount due: -12.50 and 100.00 make 87.50. Both
// move the card, so its 1000.00 ends at 912.50.
TEST_F(MemberCard, AQcCardPostsTheBalancingLineThenTheCardLine)
{
    // 100 with 12.50 off: 87.50 due
    openWith("QC卡", {"100"}, kBill, "12.5");
    take("VC2306");
    auto* qc = step<ModeVipViewQC>();
    ASSERT_TRUE(qc);
    // The received row starts at the full 100.00 and not at the 87.50 due, because the discount
    // has its own row. Prefilling it with 87.50 would take the discount off twice.
    EXPECT_EQ(shown(qc->receivedInput()), "100.00");
    EXPECT_EQ(shown(qc->balancingInput()), "12.50");
    EXPECT_EQ(shown(qc->temporaryRow()), "T2306");
    EXPECT_EQ(shown(qc->remarkRow()), "Q1/QC卡#QCCARD/QC卡计划#主卡#");
    EXPECT_FALSE(ui->savePng("member_qc_card").isEmpty());
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // The order matters. The balancing line carries "1" and comes first, the card line is marked
    // "QC" and comes second.
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"2304", "-12.50", "1", "[VC2306]孙八", "23106"},
                                                    {"2304", "100.00", "QC", "[VC2306]孙八", "23106"}}));
    EXPECT_EQ(cardBalance("VC2306"), "912.50");
}

// The card line refused after the balancing line was booked: the balancing
// line is withdrawn before the fault is shown, the card gets its movement
// back, and a retry books each line once.
TEST_F(MemberCard, ARefusedQcCardLineWithdrawsItsBalancingLine)
{
    // the server refuses the second posting, the card line
    auto postings = std::make_shared<int>(0);
    // The server's own handler is kept before it is replaced, so the other postings are still
    // booked for real and the balances checked below are true results.
    auto posting = server->handler("posPluFacade", "updateCheckOut");
    server->setHandler("posPluFacade", "updateCheckOut", [postings, posting](const fake::PosServer::Call& c) {
        // Only the second call fails. The first books the balancing line, and the retry's two
        // lines are calls three and four, which pass. The counter is shared because the handler
        // works on its own copy of the captured pointer.
        if (++*postings == 2)
            fake::kit::fail("会员卡状态异常");
        return posting(c);
    });
    openWith("QC卡", {"100"}, kBill, "12.5");
    take("VC2306");
    ASSERT_TRUE(step<ModeVipViewQC>());
    post();
    EXPECT_EQ(*postings, 2);
    EXPECT_EQ(boxes(), onlyBox("会员卡状态异常", kTip));
    EXPECT_FALSE(ui->savePng("member_qc_card_line_refused").isEmpty());
    // no live line, the card as it was
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND sta <> 'X'", {rt::Value(kBill)}).at(0).at(0),
              "0");
    EXPECT_EQ(cardBalance("VC2306"), "1000.00");
    // The form's paid total has to follow the withdrawal too, not just the server's tables.
    EXPECT_EQ(page->rowText("付款："), "0.00");
    // the form's own reading of the bill after the fault runs on its timer
    ui->advance(600);
    settle();
    EXPECT_TRUE(answer());
    settle();

    // the retry
    if (!step<ModeVipViewQC>())
        take("VC2306");
    // After its own reading the form may still stand on this step or be back at the search, in
    // which case the card was taken again. From here on both ways are the same.
    ASSERT_TRUE(step<ModeVipViewQC>());
    post();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // Queried with the filter on sta, so that a line withdrawn in the first attempt does not
    // count, and ordered by id to show the order of booking.
    EXPECT_EQ(db("SELECT paycode, printf('%.2f', credit), flag FROM pos_account WHERE accnt = ? AND sta <> 'X' ORDER BY id",
                 {rt::Value(kBill)}),
              (std::vector<QStringList>{{"2304", "-12.50", "1"}, {"2304", "100.00", "QC"}}));
    EXPECT_EQ(cardBalance("VC2306"), "912.50");
}

// The counterpart of the test above: when the first line fails, the second must not be tried. A
// card line alone would charge 100.00 where 87.50 is due.
TEST_F(MemberCard, ARefusedBalancingLineLeavesNoCardLine)
{
    openWith("QC卡", {"100"}, kBill, "12.5");
    take("VC2306");
    ASSERT_TRUE(step<ModeVipViewQC>());
    server->scriptFault("updateCheckOut", "Server.Processing", "账单正在结账");
    post();
    // A single call means the posting ended at the balancing line.
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
    EXPECT_TRUE(payments().empty());
    EXPECT_EQ(cardBalance("VC2306"), "1000.00");
    // the checkout reads the bill again after the fault, and the card search
    // starts over on what the server holds
    EXPECT_TRUE(until([&] { return step<views::ModeVipViewOne>() != nullptr; }));
    // Still one call, so reading the bill again does not post anything by itself.
    EXPECT_TRUE(server->callsTo("updateCheckOut").size() == 1);
}

TEST_F(MemberCard, TheCardPasswordIsComparedWithoutEverShowingOrTracingIt)
{
    // Opened before the checkout, so the capture spans the search, both wrong entries and the
    // right one.
    rt::TraceCapture trace;
    openWith("储值卡");
    take("VC2302");
    auto* check = popUp<ModeVipViewPassCheck>();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->title(), "请输入密码");
    EXPECT_TRUE(check->passWordText->displayAsPassword());
    // The payment step must not open behind the pop-up while the password is still pending.
    EXPECT_FALSE(step<ModeVipViewTwo>());

    // wrong: the message, the input read-only until it is closed
    typePassword(check, "1234");
    // Enter confirms here and the button does in the later entries, so both ways lead through the
    // same comparison.
    ui->key(13, 13);
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("密码输入不正确", kTip));
    // While the message is up the input is locked, which keeps further keys from changing the
    // entry behind it.
    EXPECT_FALSE(check->passWordText->editable());
    ASSERT_TRUE(answer());
    EXPECT_TRUE(check->passWordText->editable());
    // A wrong entry is wiped. Were it kept, the next typing would be added to it and the right
    // password could not match.
    EXPECT_EQ(check->passWordText->text(), "");
    // case and blanks count
    typePassword(check, "2468 ");
    // The entry differs from the right password only by a trailing blank and is still refused, so
    // nothing is trimmed before the comparison.
    ASSERT_TRUE(ui->click(check->okButton()));
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("密码输入不正确", kTip));
    ASSERT_TRUE(answer());
    typePassword(check, "2468");
    EXPECT_FALSE(ui->savePng("member_password_check").isEmpty());
    ASSERT_TRUE(ui->click(check->okButton()));
    ui->stepFrames(2);
    settle();
    EXPECT_FALSE(popUp<ModeVipViewPassCheck>());
    auto* two = step<ModeVipViewTwo>();
    ASSERT_TRUE(two);
    EXPECT_EQ(shown(two->accountRow()), "[VC2302]李四");
    for (const char* secret : {"2468", "VC2302", "5A17C3E90B4D"})
        EXPECT_FALSE(trace.contains(QString::fromUtf8(secret))) << secret;
}

// Both ways out run in one checkout, which also shows that the pop-up opens again after it was
// closed.
TEST_F(MemberCard, EscapeOrCancelClosesThePasswordCheckSilently)
{
    openWith("储值卡");
    for (const char* how : {"escape", "cancel"}) {
        searchFor("VC2302");
        pickCard("VC2302");
        takeCard();
        auto* check = popUp<ModeVipViewPassCheck>();
        ASSERT_TRUE(check) << how;
        // The right password is typed before leaving, so a close that confirmed the entry by
        // mistake would open the payment step and fail the test.
        typePassword(check, "2468");
        if (QString::fromUtf8(how) == "escape")
            ui->key(27);
        else
            ASSERT_TRUE(ui->click(check->cancelButton()));
        ui->stepFrames(2);
        EXPECT_FALSE(popUp<ModeVipViewPassCheck>()) << how;
        EXPECT_TRUE(boxes().empty()) << how;
        EXPECT_TRUE(search()) << how;
    }
}

// With this code the order is reversed: the password is asked for before the search and travels as
// an argument of the call, so the form does not compare it itself.
TEST_F(MemberCard, APyrnCodeAsksForThePasswordTheServerChecks)
{
    openWith("Pyrn会员卡");
    searchFor("VC2302");
    auto* pyrn = popUp<ModeVipPassWordPyrn>();
    ASSERT_TRUE(pyrn);
    EXPECT_EQ(pyrn->title(), "请输入密码");
    // Nothing may go to the server until the password has been confirmed.
    EXPECT_TRUE(server->callsTo("getCardPyrnList").isEmpty());
    typePassword(pyrn, "2468");
    EXPECT_FALSE(ui->savePng("member_password_pyrn").isEmpty());
    ASSERT_TRUE(ui->click(pyrn->okButton()));
    ui->stepFrames(2);
    settle();
    EXPECT_FALSE(popUp<ModeVipPassWordPyrn>());
    const auto calls = server->callsTo("getCardPyrnList");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).toString(), "VC2302");
    EXPECT_EQ(calls[0].arg(1).toString(), "2468");
    EXPECT_EQ(calls[0].arg(2).toString(), "T");
    EXPECT_EQ(listed(), QStringList{"VC2302"});

    // a wrong password finds nothing; Escape searches nothing
    searchFor("VC2302");
    typePassword(popUp<ModeVipPassWordPyrn>(), "1111");
    ui->key(13, 13);
    ui->stepFrames(2);
    settle();
    // A wrong password looks just like an unknown card to the operator: the list is empty and the
    // message is the same.
    EXPECT_EQ(boxes(), onlyBox(views::ModeVipViewOne::NO_CARD, kTip));
    answer();
    searchFor("VC2302");
    ASSERT_TRUE(popUp<ModeVipPassWordPyrn>());
    ui->key(27);
    ui->stepFrames(2);
    settle();
    EXPECT_FALSE(popUp<ModeVipPassWordPyrn>());
    // Two calls for three searches: the right and the wrong password each made one, Escape made
    // none.
    EXPECT_EQ(server->callsTo("getCardPyrnList").size(), 2);
}

TEST_F(MemberCard, TheCardsDiscountModeGoesToTheBillAndTheAmountDueFollows)
{
    // Set before the checkout opens. With this option, taking a card that has a discount mode
    // first writes the mode, card number and holder's name to the bill.
    setOption("pos", "vip_pay_mode", "T");
    openWith("储值卡");
    take("VC2304");
    const auto calls = server->callsTo("updatePosMasterInfo");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).get("mode").toString(), "M1");
    EXPECT_EQ(calls[0].arg(0).get("cardno").toString(), "VC2304");
    EXPECT_EQ(calls[0].arg(0).get("cardinfo").toString(), "赵六");
    EXPECT_EQ(db("SELECT mode, cardno FROM pos_master WHERE accnt = ?", {rt::Value(kBill)}).at(0),
              (QStringList{"M1", "VC2304"}));
    auto* two = step<ModeVipViewTwo>();
    ASSERT_TRUE(two);
    // The mode brings the 100.00 of the bill down to 80.00. The step must therefore be filled
    // after the update; filled earlier it would still offer 100.00.
    EXPECT_EQ(shown(two->amountInput()), "80.00");
}

TEST_F(MemberCard, AModeTheServerDoesNotTakeIsTakenOffTheBillHeaderAgain)
{
    setOption("pos", "vip_pay_mode", "T");
    openWith("储值卡");
    searchFor("VC2304");
    pickCard("VC2304");
    // Scripted only after the card is picked, so that the refusal falls on the update made when
    // the card is taken.
    server->scriptFault("updatePosMasterInfo", "Server.Processing", "账单已锁定");
    takeCard();
    EXPECT_TRUE(boxTexts().contains("更新主单折扣模式失败!")) << boxesText();
    ui->answerAll("确定");
    ui->stepFrames(2);
    ASSERT_TRUE(search());
    ASSERT_TRUE(vip()->pm());
    // The header held by the form is checked as well as the server's row. A mode left in the form
    // alone would make the bill look updated although the server refused it.
    EXPECT_EQ(vip()->pm()->mode(), "");
    EXPECT_EQ(vip()->pm()->cardno(), "");
    EXPECT_EQ(db("SELECT IFNULL(mode, '') FROM pos_master WHERE accnt = ?", {rt::Value(kBill)}).at(0).at(0), "");
    // a second "确定" (the card still chosen) asks the server again instead of
    // paying at the old amount
    takeCard();
    // One refused and one accepted call. The card taken on the second try then pays 80.00, the
    // amount under its mode.
    EXPECT_EQ(server->callsTo("updatePosMasterInfo").size(), 2);
    ASSERT_TRUE(step<ModeVipViewTwo>());
    EXPECT_EQ(shown(step<ModeVipViewTwo>()->amountInput()), "80.00");
}

// The reader delivers "1,2,VC2301,9", and the key becomes the third of the comma-separated fields.
// An empty reader or a reader error leaves the key blank and starts no search.
TEST_F(MemberCard, ReadingACardSearchesTheNumberItCarries)
{
    struct Case {
        const char* name;
        fake::InterfaceService::Card outcome;
        const char* keyShown;
        int searches;
    };
    const Case cases[] = {
        {"a card of the seed", fake::InterfaceService::Card::Read, "VC2301", 1},
        {"no card on the reader", fake::InterfaceService::Card::Empty, "", 0},
        {"a reader error", fake::InterfaceService::Card::Error, "", 0},
    };
    openWith("储值卡");
    rt::TraceCapture trace;
    // A running total, because the recorded calls are not cleared between the cases. It stays at 1
    // after the first case.
    int searches = 0;
    for (const Case& c : cases) {
        // Clears what the last case left. Without it the key and row of VC2301 would still be
        // there when the empty reader is tested.
        search()->initPage();
        service.setCardText("1,2,VC2301,9");
        service.setCard(c.outcome);
        ASSERT_TRUE(ui->clickText("读卡")) << c.name;
        // Waits for the read to finish, whatever its outcome, by watching for its registration to
        // go. Checking sooner could pass the failing cases before the reader had answered.
        ASSERT_TRUE(until([&] { return !IntSocketUtil::registered("208"); })) << c.name;
        settle();
        searches += c.searches;
        EXPECT_EQ(search()->keyRow()->text(), QString::fromUtf8(c.keyShown)) << c.name;
        const auto calls = server->callsTo("getCardFkWithPccodeList");
        ASSERT_EQ(calls.size(), searches) << c.name;
        if (c.searches) {
            EXPECT_EQ(calls.back().arg(0).toString(), "VC2301") << c.name;
        }
        EXPECT_EQ(listed(), c.searches ? QStringList{"VC2301"} : QStringList()) << c.name;
    }
    EXPECT_FALSE(trace.contains("VC2301"));
}

// No button is pressed: the timer starts the read, and since the search returns one card the form
// goes straight on to payment without a row being picked.
TEST_F(MemberCard, TheTimerReadsTheCardAndASingleHitIsTakenAtOnce)
{
    LoadConfig::isAutoControlHotel = "T";
    setOption("pos", "vip_search_view", "T");
    service.setCardText("1,2,VC2301,9");
    service.setCard(fake::InterfaceService::Card::Read);
    openWith("储值卡");
    ASSERT_TRUE(until([&] { return step<ModeVipViewTwo>() != nullptr; }));
    settle();
    const auto calls = server->callsTo("getCardFkWithPccodeList");
    // At least one, since the timer may fire again before the step changes. Only the first call is
    // examined.
    ASSERT_GE(calls.size(), 1);
    // On this path the whole text of the reader is sent with "##" added, unlike the button's read,
    // which sends only the card number.
    EXPECT_EQ(calls[0].arg(0).toString(), "1,2,VC2301,9##");
    EXPECT_EQ(shown(step<ModeVipViewTwo>()->accountRow()), "[VC2301]张三");
    // the search that was left reads no more cards
    auto* one = dynamic_cast<views::ModeVipViewOne*>(vip()->showStep("ModeVipViewOne"));
    ASSERT_TRUE(one);
    // Although the raw text was searched, the step now keeps the plain card number.
    EXPECT_EQ(one->cardNoNow(), "VC2301");
    EXPECT_FALSE(one->timer()->running());
}

TEST_F(MemberCard, TheSearchStopsReadingOnceTheCheckoutShowsAnotherForm)
{
    LoadConfig::isAutoControlHotel = "T";
    // An empty reader gives no hit, so the search keeps its place and goes on reading until
    // something else stops it.
    service.setCard(fake::InterfaceService::Card::Empty);
    openWith("储值卡");
    auto* one = search();
    ASSERT_TRUE(one->timer()->running());
    // the member-coupon code replaces the member form in the form area
    for (auto& cell : ui->findAll<widgets::HandListRenderer2>(page->codeTiles()))
        if (cell->labelText() == "会员电子券") {
            ASSERT_TRUE(ui->click(cell));
        }
    settle();
    // The member form must really have left the form area, or the timer would have every reason to
    // keep running.
    ASSERT_FALSE(vip());
    // Leaves time for the timer to fire once more and notice that its form is gone.
    ui->advance(2500);
    settle();
    EXPECT_FALSE(one->timer()->running());
    // Counted only after the timer has stopped. Another 5000 of simulated time must then add no
    // frame to the reader's traffic.
    const auto reads = service.frames().size();
    ui->advance(5000);
    settle();
    EXPECT_EQ(service.frames().size(), reads);
}

TEST_F(MemberCard, TheCodesCategoryAndTheCardChooseTheStepAndWhatItIsHanded)
{
    ScreenRegistry::add<StepStandIn<kPoints>>(kPoints);
    ScreenRegistry::add<StepStandIn<kTwoAccounts>>(kTwoAccounts);
    // the two-account category reaches the member form through the option
    setOption("pos", "paycode_need_reation_pms", "RNT");
    const QString dto = "com.zarvelle.member.dto.CardAccountMasterDto";
    struct Case {
        const char* code;
        const char* card;
        const char* step;   // "" the stored-value step
        std::vector<QString> handed;
    };
    const Case cases[] = {
        {"会员积分", "VC2301", kPoints,
         {"accnt=" + kBill, "accnts=" + kBill, "amount=100.00", "tableNo=A09", "pm=" + kBill, "reason=[VC2301]张三",
          "reasonCode=23101", "balance=800.00", "pointBalance=1500.00", "ta=2302"}},
        {"储值卡", "VC2303", kTwoAccounts,
         {"treatCardInfo=" + dto + ":TREAT:100.00", "baseCardInfo=" + dto + ":BASE:400.00", "accnt=" + kBill,
          "chargeProportion=0.2", "accnts=" + kBill, "amount=100.00", "tableNo=A09", "pm=" + kBill,
          "reason=[VC2303]王五", "reasonCode=23103", "balance=500.00", "ta=2301", "cardInfo=G1/金卡#GOLD/金卡计划#副卡#",
          "init()"}},
        {"双账户卡", "VC2303", kTwoAccounts, {}},
        // a card with one account pays from its stored value
        {"双账户卡", "VC2301", "", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString accnt = n == 0 ? kBill : kBill.left(kBill.size() - 2) + QString::number(40 + n);
        ++n;
        // The log is shared by all cases, so entries of the previous step have to go first.
        handed().clear();
        openWith(QString::fromUtf8(c.code), {"100"}, accnt);
        // Fetched before the card is taken, because the form then leaves the search and its list
        // is still needed for the check at the end of the loop.
        auto* one = search();
        take(c.card);
        if (!*c.step) {
            EXPECT_TRUE(step<ModeVipViewTwo>()) << c.code << " " << c.card;
            continue;
        }
        EXPECT_TRUE(vip()->currentDisplayObject() && ScreenRegistry::isA(vip()->currentDisplayObject(), c.step))
            << c.code << " " << c.card;
        if (!c.handed.empty() && accnt == kBill) {
            EXPECT_EQ(handed(), c.handed) << c.code << " " << c.card;
        }
        // the search's choice is cleared
        EXPECT_EQ(one->list()->selectedIndex(), -1);
    }
    // Four cards are taken but the accounts are asked for three times, so one of the routes goes
    // without this call.
    EXPECT_EQ(server->callsTo("getCardAccountMasterInfoByCardId").size(), 3);
}

// The outside system is used only with the mode VESKORA and a by-POS option that is empty, "F" or
// "T", where "T" selects the variant that carries the bill. "X" falls back to the ordinary
// searches, the Pyrn password included, and "T" without the mode has no effect.
TEST_F(MemberCard, TheOutsideMemberSystemIsSearchedByTheOptions)
{
    struct Case {
        const char* mode;
        const char* byPos;
        const char* code;
        const char* operation;   // "" the Pyrn password pop-up
    };
    const Case cases[] = {
        {"VESKORA", "", "储值卡", "getVeskoraCardFkList"},
        {"VESKORA", "F", "储值卡", "getVeskoraCardFkList"},
        {"VESKORA", "T", "储值卡", "getVeskoraCardFkListByPos"},
        {"VESKORA", "X", "储值卡", "getCardFkWithPccodeList"},
        {"VESKORA", "X", "Pyrn会员卡", ""},
        {"", "T", "储值卡", "getCardFkWithPccodeList"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Both options are set before the checkout opens, and for every case, so that no value is
        // carried over from the one before.
        setOption("member", "interface_mod", c.mode);
        setOption("pos", "vs_cardsearch_by_pos", c.byPos);
        const QString accnt = kBill.left(kBill.size() - 2) + QString::number(60 + n++);
        openWith(QString::fromUtf8(c.code), {"100"}, accnt);
        // Drops the calls made while opening the checkout, so that the count below covers the
        // search alone.
        server->clearRecords();
        searchFor("VC2301");
        const QString what = QString::fromUtf8(c.mode) + "/" + c.byPos + "/" + c.code;
        if (!*c.operation) {
            EXPECT_TRUE(popUp<ModeVipPassWordPyrn>()) << what.toStdString();
            // Closes the pop-up without searching, which clears the stage for the next case.
            ui->key(27);
            ui->stepFrames(2);
            continue;
        }
        // Counts calls of every operation, so a form that asked both member systems would fail
        // here.
        ASSERT_EQ(server->calls().size(), 1) << what.toStdString();
        EXPECT_EQ(server->calls()[0].operation, QString::fromUtf8(c.operation)) << what.toStdString();
        if (QString::fromUtf8(c.operation) == "getVeskoraCardFkListByPos") {
            // The by-POS search sends the bill's number first and the key only as the fourth
            // argument.
            EXPECT_EQ(server->calls()[0].arg(0).toString(), accnt);
            EXPECT_EQ(server->calls()[0].arg(3).toString(), "VC2301");
        }
        // Removes any message the search left behind before the next checkout is opened.
        ui->answerAll("确定");
    }
}

TEST_F(MemberCard, TheReadOptionsMarkAReadCardAndCanLockTheKey)
{
    setOption("member", "provider", "SOMEPROVIDER");
    setOption("pos", "cardno_input_arrow", "F");
    openWith("储值卡");
    // The key row is locked for typing by the option set to "F", yet the read below must still be
    // able to fill it and search.
    EXPECT_FALSE(search()->keyRow()->editable());
    service.setCardText("1,2,VC2301,9");
    service.setCard(fake::InterfaceService::Card::Read);
    ASSERT_TRUE(ui->clickText("读卡"));
    ASSERT_TRUE(until([&] { return !IntSocketUtil::registered("208"); }));
    settle();
    const auto calls = server->callsTo("getCardFkWithPccodeList");
    ASSERT_EQ(calls.size(), 1);
    // The same card text gave a plain "VC2301" in the earlier read test. With a provider set, the
    // number is still cut out of the text first and "##" is added to it, and the server finds the
    // card all the same.
    EXPECT_EQ(calls[0].arg(0).toString(), "VC2301##");
    EXPECT_EQ(listed(), QStringList{"VC2301"});
}

// getInstance() hands out the same object each time without a message. Building a second one
// directly is what brings up the warning, so an instance has to exist before that is tried.
TEST_F(MemberCard, ThePasswordPopUpsAreOneInstanceEach)
{
    auto check = ModeVipViewPassCheck::getInstance();
    EXPECT_EQ(ModeVipViewPassCheck::getInstance(), check);
    EXPECT_TRUE(boxes().empty());
    auto second = rt::make<ModeVipViewPassCheck>();
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("必须为单例", "提醒"));
    // Answered so that the check for the other pop-up again finds exactly one box.
    answer();
    auto pyrn = ModeVipPassWordPyrn::getInstance();
    EXPECT_EQ(ModeVipPassWordPyrn::getInstance(), pyrn);
    auto another = rt::make<ModeVipPassWordPyrn>();
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("必须为单例", "提醒"));
}

// "5e1" and "1e1" would be 50 and 10 to a general number parser, and the blanks would be trimmed
// by many. Each case spoils just one of the two rows, so both are shown to be checked.
TEST_F(MemberCard, TheQcAmountsMustBeLawfulBeforeAnythingIsPosted)
{
    openWith("QC卡", {"100"}, kBill, "12.5");
    take("VC2306");
    auto* qc = step<ModeVipViewQC>();
    ASSERT_TRUE(qc);
    struct Case {
        const char* received;
        const char* balancing;
    };
    const Case cases[] = {{"5e1", "12.50"}, {" 50 ", "12.50"}, {"100.00", "1e1"}, {"100.00", " 12.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.received) + "/" + c.balancing);
        // Both rows are written in every case, so the bad value of the last one does not linger.
        qc->receivedInput()->textinput->setText(QString::fromUtf8(c.received));
        qc->balancingInput()->textinput->setText(QString::fromUtf8(c.balancing));
        post();
        EXPECT_EQ(boxes(), onlyBox("请输入合法的金额！", kTip));
        answer();
    }
    // Checked after all cases: a bad received amount must also hold back the balancing line, which
    // would otherwise be posted first.
    EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
    EXPECT_TRUE(payments().empty());
}

// The pair of lines is kept even when there is nothing to balance. 0.00 and 100.00 add up to the
// full amount due, and the first line still goes out as a call of its own.
TEST_F(MemberCard, AQcCardOnABillWithoutDiscountStillPostsAZeroBalancingLine)
{
    openWith("QC卡");
    take("VC2306");
    auto* qc = step<ModeVipViewQC>();
    ASSERT_TRUE(qc);
    EXPECT_EQ(shown(qc->balancingInput()), "0.00");
    EXPECT_EQ(shown(qc->receivedInput()), "100.00");
    post();
    EXPECT_EQ(payments(), (std::vector<QStringList>{{"2304", "0.00", "1", "[VC2306]孙八", "23106"},
                                                    {"2304", "100.00", "QC", "[VC2306]孙八", "23106"}}));
    const auto calls = server->callsTo("updateCheckOut");
    ASSERT_EQ(calls.size(), 2);
    // Argument 5 is the amount paid, and the first call is the balancing line.
    EXPECT_EQ(calls[0].arg(5).toString(), "0.00");
}

} // namespace
