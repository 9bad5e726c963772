// Every route of the checkout against the faults a shop meets, where the
// cashier meets them: the checkout screen opened on a bill, the code chosen
// on its tab, the amount typed and "入账" pressed through the UI driver,
// against the test POS server and the fake local interface service as the
// bank-card terminal. For each row: the purchases the terminal received, the
// payment lines the server kept, the text on the stage, the bill on the
// screen after its reload, and input on again, so that a retry posts what is
// still to be posted. No row posts a payment twice, charges a card twice,
// leaves half a posting or an approved charge without a line or a message.

#include "view/TerminalScreenFixture.h"
#include "view/MemberFixture.h"
#include "view/RefusedConnections.h"

#include "interfaceservice/InterfaceService.h"

#include "component/ButtonGroupWithMore.h"
#include "view/CheckoutFaultSteps.h"
#include "component/LoadingView.h"
#include "component/ModeTitleTextInput.h"
#include "entity/CodeTransaction.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "posserver/destinations/Destinations.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "runtime/events/InputSwitch.h"
#include "service/RemoteConn.h"
#include "shell/ExceptUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutPaymentForm.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeCardView.h"
#include "view/checkoutview/ModeFormBase.h"
#include "view/checkoutview/ModeScanView.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/checkoutview/member/ModeVipRcpViewTwo.h"
#include "view/checkoutview/member/ModeVipViewQC.h"
#include "view/checkoutview/member/ModeVipViewTwo.h"

#include <functional>

namespace {

using Terminal = fake::InterfaceService::Terminal;
using views::TerminalPayment;

// What a row leaves behind.
struct Outcome {
    int purchases = 0;   // purchase requests the terminal received
    int lines = 0;       // live payment lines the server kept
    QString paid;        // the screen's "付款：" after the reload
    bool operator==(const Outcome& o) const { return purchases == o.purchases && lines == o.lines && paid == o.paid; }
};
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "{purchases " << o.purchases << ", lines " << o.lines << ", paid " << o.paid.toStdString() << "}";
}

enum class Fault {
    ServerFault,     // the posting answers a fault, nothing written
    Refusal,         // the posting answers a refusal text, nothing written
    LateKept,        // the server keeps the posting and answers after the client's time-out
    Refused,         // the connection to the server is refused
    DoublePress,     // "入账" twice within the guard
    ReloadBetween,   // the screen reloads while the posting is out; "入账" again
    Decline,         // the terminal declines
    NoReply,         // the terminal does not answer; "入账" again meanwhile
    LateReply,       // the terminal approves after its 60 s
    Dropped,         // the terminal drops the connection
    FaultAfterApproval,   // the posting of the approved charge faults after writing
};

struct Route {
    const char* name;
    const char* tab;
    const char* code;
    QString paycode;
    bool terminal;
};

const QString kPayCode = QStringLiteral("286912345678901234");

class FaultMatrix : public testsupport::CheckoutFaultSteps<TerminalScreenFixture> {
protected:
    void SetUp() override
    {
        CheckoutFaultSteps::SetUp();
        if (HasFatalFailure())
            return;
        setOption("scanpay", "alipay_pay_code", "5006");
        setOption("scanpay", "wx_pay_code", "5007");
        TerminalPayment::reset();
    }

    // A fresh bill of 68.00 and the screen on it with the route's code chosen.
    bool open(const Route& r)
    {
        accnt = QStringLiteral("P26122790%1").arg(++bills, 2, 10, QLatin1Char('0'));
        server->db().insertRow("pos_master", billRow(accnt));
        server->db().insertRow("pos_detail", lineRow(accnt, "68"));
        page = openForCheckout(accnt);
        if (!page)
            return false;
        choose(r);
        return form() != nullptr;
    }
    void choose(const Route& r)
    {
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), r.tab);
        auto* chosen = page->codeTiles()->selectedItem().as<model::CodeTransaction>().get();
        if (chosen && chosen->code() == r.paycode)
            clickCell<widgets::HandListRenderer2>(page->codeTiles(), r.code);
        clickCell<widgets::HandListRenderer2>(page->codeTiles(), r.code);
    }
    rt::DisplayObject* form() const
    {
        auto* f = page->modeView()->currentDisplayObject();
        return amountRowOf(f) ? f : nullptr;
    }
    static widgets::ModeTitleTextInput* amountRowOf(rt::DisplayObject* f)
    {
        if (auto* plain = dynamic_cast<views::CheckOutPaymentForm*>(f))
            return plain->amountRow();
        if (auto* base = dynamic_cast<views::ModeFormBase*>(f))
            return base->amountRow();
        return nullptr;
    }
    // The amount (and what the route needs besides) typed into the form.
    void fill(const Route& r, const QString& amount)
    {
        auto* f = form();
        ASSERT_TRUE(f);
        amountRowOf(f)->textinput->setText(amount);
        if (auto* card = dynamic_cast<views::ModeCardView*>(f))
            card->cardRow()->textinput->setText("6222021234567890");
        if (auto* scan = dynamic_cast<views::ModeScanView*>(f))
            scan->authRow()->textinput->setText(kPayCode);
        ui->stepFrames(1);
        (void)r;
    }
    // "入账" once the button's guard has passed; for the terminal "正常入账"
    // on the choice when it opens.
    void press(const Route& r, bool wait = true)
    {
        ui->advance(1100);
        ASSERT_TRUE(ui->click(page->lowerButton()));
        ui->stepFrames(2);
        if (r.terminal)
            if (auto c = choice()) {
                ASSERT_TRUE(ui->click(c->normalButton()));
                ui->stepFrames(2);
            }
        if (wait)
            settle();
    }
    QStringList purchases() const
    {
        QStringList out;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("303|")) && b.mid(4).split('^').value(8) == QLatin1String("05"))
                out << b.mid(4);
        return out;
    }
    int lines() const
    {
        return db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'", {rt::Value(accnt)})
            .at(0)
            .at(0)
            .toInt();
    }
    // Every request ended and answered; the boxes read and closed by their first button.
    void finish() { FaultRowSteps::finish([] { return !StaticVar::socket303; }); }
    Outcome outcome() const { return {int(purchases().size()), lines(), page->rowText("付款：")}; }
    bool inputOn() const { return rt::InputSwitch::enabled() && !maskShown() && !StaticVar::socket303; }

    // One row: the fault arranged, "入账" pressed, what it left read; then
    // the retry the cashier makes, and what that left.
    void run(const Route& r, Fault fault, const Outcome& after, const QString& shown, const Outcome& retried)
    {
        server->clearRecords();
        service.clearScripts();
        service.clearRecord();
        service.setTerminal(Terminal::Approve);
        TerminalPayment::reset();
        seen.clear();
        ui->advance(IntSocketUtil::kPaceMs);
        ASSERT_TRUE(open(r)) << boxesText();
        fill(r, "40");
        switch (fault) {
        case Fault::Decline:
            service.setTerminal(Terminal::Decline);
            press(r);
            break;
        case Fault::NoReply:
            service.silence("303");
            press(r, false);
            ASSERT_TRUE(until([&] { return !purchases().isEmpty(); }));
            ui->advance(PosMisService::kInputGuardMs);
            press(r, false);
            ui->stepFrames(2);
            for (const auto& b : boxes())
                seen << b.title + "|" + b.text;
            ui->answerAll("确定");
            // the terminal's refusal comes at last and frees it
            service.pushFrame("303|SUCCESS|" + fake::InterfaceService::terminalRecord(purchases().constLast(), "51", 0));
            break;
        case Fault::LateReply:
            service.silence("303");
            press(r, false);
            ASSERT_TRUE(until([&] { return !purchases().isEmpty(); }));
            ui->advance(PosMisService::kInputGuardMs + 1000);
            service.pushFrame("303|SUCCESS|" + fake::InterfaceService::terminalRecord(purchases().constLast(), "00", 0));
            break;
        case Fault::Dropped:
            service.drop("303");
            press(r);
            break;
        case Fault::FaultAfterApproval:
            ASSERT_TRUE(fake::destinations::installTerminalPostingFault(*server, "after-writing"));
            press(r);
            break;
        default:
            provokePosting(fault, *page, QString("付款码不允许在本营业点使用"), [&](bool wait) { press(r, wait); });
            if (HasFatalFailure())
                return;
        }
        finish();
        endPosting(fault, *page, [this] { finish(); });
        EXPECT_EQ(outcome(), after);
        expectShown(shown);
        EXPECT_TRUE(inputOn());
        // every approved charge has its line, or the cashier was told of it
        if (after.purchases > 0 && after.lines == 0 && fault != Fault::Decline && fault != Fault::Dropped &&
            fault != Fault::NoReply)
            EXPECT_TRUE(TerminalPayment::heldFor(accnt)) << "an approved charge without a line is held";

        // the retry: the rest of the bill, or the held charge, on a terminal that answers
        service.clearScripts();
        service.setTerminal(Terminal::Approve);
        ui->advance(IntSocketUtil::kPaceMs);
        seen.clear();
        fill(r, "28");
        press(r, false);
        finish();
        EXPECT_EQ(outcome(), retried) << "after the retry: " << seen.join(" || ").toStdString();
        EXPECT_TRUE(inputOn());
    }

    // "" nothing shown; "?" something shown; "*" either; else a text among those shown.
    void expectShown(const QString& shown) const
    {
        const std::string all = seen.join(" || ").toStdString();
        if (shown.isEmpty())
            EXPECT_TRUE(seen.isEmpty()) << all;
        else if (shown == QLatin1String("*"))
            return;
        else if (shown == QLatin1String("?"))
            EXPECT_FALSE(seen.isEmpty()) << "the cashier is told";
        else
            EXPECT_TRUE(seen.join(" || ").contains(shown)) << all;
    }

    QString accnt;
    int bills = 0;
};

const Route kCash{"cash", "现付", "人民币", "5002", false};
const Route kCard{"bank card", "现付", "信用卡", "5003", false};
const Route kScan{"scan", "扫码", "支付宝钱包", "5006", false};
const Route kTerminal{"terminal", "银行卡", "银行卡终端", "5005", true};

struct Row {
    const Route* route;
    Fault fault;
    const char* what;
    Outcome after;
    QString shown;
    Outcome retried;   // after the retry of 28.00 (a held charge posts its own 40.00)
};

const QString kBusy = QStringLiteral("数据库忙");
const QString kNotHere = QStringLiteral("付款码不允许在本营业点使用");
// the second press lands on the busy mask or on the button's guard
const QString kHabit = QStringLiteral("*");

std::vector<Row> plainRows(const Route* r)
{
    return {
        {r, Fault::ServerFault, "a fault", {0, 0, "0.00"}, kBusy, {0, 1, "28.00"}},
        {r, Fault::Refusal, "a refusal text", {0, 0, "0.00"}, kNotHere, {0, 1, "28.00"}},
        {r, Fault::LateKept, "a time-out after the server kept it", {0, 1, "40.00"}, "?", {0, 2, "68.00"}},
        {r, Fault::Refused, "a refused connection", {0, 0, "0.00"}, "?", {0, 1, "28.00"}},
        {r, Fault::DoublePress, "a double press", {0, 1, "40.00"}, kHabit, {0, 2, "68.00"}},
        {r, Fault::ReloadBetween, "a reload between two presses", {0, 1, "40.00"}, "", {0, 2, "68.00"}},
    };
}

std::vector<Row> terminalRows()
{
    const Route* r = &kTerminal;
    return {
        {r, Fault::ServerFault, "a fault", {1, 0, "0.00"}, "流水号", {1, 1, "40.00"}},
        {r, Fault::Refusal, "a refusal text", {1, 0, "0.00"}, kNotHere, {1, 1, "40.00"}},
        {r, Fault::LateKept, "a time-out after the server kept it", {1, 1, "40.00"}, "?", {1, 1, "40.00"}},
        // approved while the server is gone: the charge is held and posted once it is back
        {r, Fault::Refused, "a refused connection", {1, 0, "0.00"}, "不会再次扣款", {1, 1, "40.00"}},
        {r, Fault::DoublePress, "a double press", {1, 1, "40.00"}, kHabit, {2, 2, "68.00"}},
        {r, Fault::ReloadBetween, "a reload between two presses", {1, 1, "40.00"}, "", {2, 2, "68.00"}},
        {r, Fault::Decline, "a decline", {1, 0, "0.00"}, "", {2, 1, "28.00"}},
        {r, Fault::NoReply, "no reply", {1, 0, "0.00"}, TerminalPayment::IN_USE, {2, 1, "28.00"}},
        {r, Fault::LateReply, "a late reply", {1, 1, "40.00"}, "", {2, 2, "68.00"}},
        {r, Fault::Dropped, "a dropped connection", {1, 0, "0.00"}, TerminalPayment::NO_RESULT, {2, 1, "28.00"}},
        {r, Fault::FaultAfterApproval, "a posting fault after approval", {1, 1, "40.00"}, "数据库连接中断",
         {1, 1, "40.00"}},
    };
}

TEST_F(FaultMatrix, EveryRouteAgainstEveryFaultPostsOnceAndChargesOnce)
{
    std::vector<Row> rows;
    for (const Route* r : {&kCash, &kCard, &kScan})
        for (const Row& row : plainRows(r))
            rows.push_back(row);
    for (const Row& row : terminalRows())
        rows.push_back(row);
    const QString only = qEnvironmentVariable("POS_MATRIX_ROW");
    for (const Row& row : rows) {
        const std::string name = std::string(row.route->name) + ": " + row.what;
        if (!only.isEmpty() && !QString::fromStdString(name).contains(only))
            continue;
        SCOPED_TRACE(name);
        run(*row.route, row.fault, row.after, row.shown, row.retried);
        if (HasFatalFailure())
            return;
    }
}

// ---- the stored value of a member card ----

// The member card VC2301 (800.00 stored) paying 40.00 of a bill of 100.00
// from its stored value: the card's movements and balance are read at the
// server besides the lines.
class MemberFaultMatrix : public testsupport::CheckoutFaultSteps<MemberFixture> {
protected:
    struct Kept {
        int lines = 0;
        int movements = 0;
        QString balance, paid;
        bool operator==(const Kept& o) const
        {
            return lines == o.lines && movements == o.movements && balance == o.balance && paid == o.paid;
        }
    };
    friend std::ostream& operator<<(std::ostream& os, const Kept& k)
    {
        return os << "{lines " << k.lines << ", movements " << k.movements << ", balance " << k.balance.toStdString()
                  << ", paid " << k.paid.toStdString() << "}";
    }
    Kept kept() const
    {
        return {db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'", {rt::Value(accnt)})
                    .at(0)
                    .at(0)
                    .toInt(),
                db("SELECT COUNT(*) FROM member_card_charge WHERE accnt = ?", {rt::Value(accnt)}).at(0).at(0).toInt(),
                points ? db("SELECT point_balance FROM member_card WHERE card_no = ?", {rt::Value(cardNo)}).at(0).at(0)
                       : cardBalance(cardNo),
                page->rowText("付款：")};
    }
    // The card taken (again when the screen started the search over) and the amount typed.
    void ready(const QString& amount)
    {
        if (!step<views::ModeVipViewTwo>()) {
            ASSERT_TRUE(search()) << boxesText();
            searchFor("VC2301");
            pickCard("VC2301");
            takeCard();
        }
        auto* two = step<views::ModeVipViewTwo>();
        ASSERT_TRUE(two) << boxesText();
        two->amountInput()->textinput->setText(amount);
        ui->stepFrames(1);
    }
    void pressOnce(bool wait = true) { pressButton(page->lowerButton(), wait); }
    // The fault of the row provoked on the press of "入账", and the screen
    // brought back to the server once it has passed.
    void provoke(Fault fault)
    {
        provokePosting(fault, *page, QString("付款码不允许在本营业点使用"), [this](bool wait) { pressOnce(wait); });
        if (HasFatalFailure())
            return;
        finish();
        endPosting(fault, *page, [this] { finish(); });
    }
    // A fresh bill of 100.00 (less the discount) on the card as the row
    // starts it, and the checkout open on it.
    bool freshBill(const char* cardAsSeeded, const QString& accntNo, const QString& dsc = QStringLiteral("0"))
    {
        server->db().exec(QString::fromUtf8(cardAsSeeded));
        server->clearRecords();
        seen.clear();
        accnt = accntNo;
        bill({"100"}, accnt, dsc);
        return openForCheckout(accnt) != nullptr;
    }
    // What the row left: the card, the lines and the text; input on again.
    void expectLeft(const Kept& after, const char* shown)
    {
        EXPECT_EQ(kept(), after);
        expectShown(shown);
        EXPECT_TRUE(rt::InputSwitch::enabled() && !maskShown());
    }
    QString accnt, cardNo = QStringLiteral("VC2301");
    bool points = false;   // the card's points stand for its balance
};

TEST_F(MemberFaultMatrix, StoredValueAgainstEveryFaultPostsAndMovesTheCardOnce)
{
    struct Row {
        const char* what;
        Fault fault;
        Kept after;
        const char* shown;   // "?" any text
        Kept retried;        // after a retry of 10.00
    };
    const Row rows[] = {
        {"a fault", Fault::ServerFault, {0, 0, "800.00", "0.00"}, "数据库忙", {1, 1, "790.00", "10.00"}},
        {"a refusal text", Fault::Refusal, {0, 0, "800.00", "0.00"}, "付款码不允许在本营业点使用", {1, 1, "790.00", "10.00"}},
        {"a time-out after the server kept it", Fault::LateKept, {1, 1, "760.00", "40.00"}, "?", {2, 2, "750.00", "50.00"}},
        {"a refused connection", Fault::Refused, {0, 0, "800.00", "0.00"}, "?", {1, 1, "790.00", "10.00"}},
        {"a double press", Fault::DoublePress, {1, 1, "760.00", "40.00"}, "*", {2, 2, "750.00", "50.00"}},
        {"a reload between two presses", Fault::ReloadBetween, {1, 1, "760.00", "40.00"}, "", {2, 2, "750.00", "50.00"}},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString no = QStringLiteral("P26122795%1").arg(++n, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(freshBill("UPDATE member_card SET amount = 800 WHERE card_no = 'VC2301'", no));
        chooseCode("储值卡");
        ready("40");
        if (HasFatalFailure())
            return;
        provoke(row.fault);
        if (HasFatalFailure())
            return;
        expectLeft(row.after, row.shown);

        seen.clear();
        ready("10");
        if (HasFatalFailure())
            return;
        pressOnce(false);
        finish();
        EXPECT_EQ(kept(), row.retried) << "after the retry: " << seen.join(" || ").toStdString();
    }
}

// The QC card VC2306 (1,000.00 stored) paying a bill of 100.00 with 12.50
// off: the balancing line of -12.50 and the card line of 100.00 go as two
// postings. A fault on either leaves neither; a retry books each once.
TEST_F(MemberFaultMatrix, QcCardAgainstEveryFaultPostsBothLinesOnceAndMovesTheCardOnce)
{
    cardNo = QStringLiteral("VC2306");
    struct Row {
        const char* what;
        Fault fault;
        Kept after;
        const char* shown;
        Kept retried;   // after a retry, when the bill still owes
    };
    // each line moves the card: 12.50 back, 100.00 off
    const Kept none{0, 0, "1000.00", "0.00"}, both{2, 2, "912.50", "87.50"};
    const Row rows[] = {
        {"a fault", Fault::ServerFault, none, "数据库忙", both},
        {"a refusal text", Fault::Refusal, none, "付款码不允许在本营业点使用", both},
        // the balancing line the server kept unanswered is found and withdrawn
        {"a time-out after the server kept it", Fault::LateKept, {0, 2, "1000.00", "0.00"}, "?", {2, 4, "912.50", "87.50"}},
        {"a refused connection", Fault::Refused, none, "?", both},
        {"a double press", Fault::DoublePress, both, "*", both},
        {"a reload between two presses", Fault::ReloadBetween, both, "", both},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString no = QStringLiteral("P26122796%1").arg(++n, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(freshBill("UPDATE member_card SET amount = 1000 WHERE card_no = 'VC2306'", no, "12.5"));
        chooseCode("QC卡");
        ASSERT_TRUE(search());
        searchFor("VC2306");
        pickCard("VC2306");
        takeCard();
        ASSERT_TRUE(step<views::ModeVipViewQC>()) << boxesText();
        provoke(row.fault);
        if (HasFatalFailure())
            return;
        expectLeft(row.after, row.shown);

        // what the bill still owes, posted again
        seen.clear();
        if (kept().paid != both.paid) {
            if (!step<views::ModeVipViewQC>()) {
                chooseCode("QC卡");
                if (search()) {
                    searchFor("VC2306");
                    pickCard("VC2306");
                    takeCard();
                }
            }
            ASSERT_TRUE(step<views::ModeVipViewQC>()) << boxesText();
            pressOnce(false);
            finish();
        }
        EXPECT_EQ(kept(), row.retried) << "after the retry: " << seen.join(" || ").toStdString();
    }
}

// The member card VC24001 (300 points, 10 points a yuan) paying 20.00 of a
// bill of 100.00 in points (积分付款, on the 现付 tab): the card's points and
// movements are read besides the lines.
class PointsFaultMatrix : public MemberFaultMatrix {
protected:
    PointsFaultMatrix() { alsoKept = 24101; }
};

TEST_F(PointsFaultMatrix, PointsAgainstEveryFaultPostAndTakeThePointsOnce)
{
    cardNo = QStringLiteral("VC24001");
    points = true;
    setOption("member", "point_money_rate", "10");
    struct Row {
        const char* what;
        Fault fault;
        Kept after;
        const char* shown;
        Kept retried;   // after a retry of 5.00
    };
    const Kept none{0, 0, "300.00", "0.00"}, once{1, 1, "100.00", "20.00"}, then{2, 2, "50.00", "25.00"};
    const Row rows[] = {
        {"a fault", Fault::ServerFault, none, "数据库忙", {1, 1, "250.00", "5.00"}},
        {"a refusal text", Fault::Refusal, none, "付款码不允许在本营业点使用", {1, 1, "250.00", "5.00"}},
        {"a time-out after the server kept it", Fault::LateKept, once, "?", then},
        {"a refused connection", Fault::Refused, none, "?", {1, 1, "250.00", "5.00"}},
        {"a double press", Fault::DoublePress, once, "*", then},
        {"a reload between two presses", Fault::ReloadBetween, once, "", then},
    };
    auto choose = [this] {
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), "现付");
        chooseCode("积分付款");
    };
    // the card found and taken (again when the screen started over), the amount typed and Enter
    auto ready = [this](const QString& amount, const QString& pointsDue) {
        if (!step<views::ModeVipRcpViewTwo>()) {
            ASSERT_TRUE(search()) << boxesText();
            searchFor("VC24001");
            pickCard("VC24001");
            takeCard();
        }
        auto* form = step<views::ModeVipRcpViewTwo>();
        ASSERT_TRUE(form) << boxesText();
        ASSERT_TRUE(ui->click(form->amountRow()->textinput));
        ui->stepFrame();
        form->amountRow()->textinput->setText(QString());
        ui->stepFrame();
        ui->type(amount);
        ui->key(13);
        ui->stepFrames(2);
        settle();
        ASSERT_EQ(form->pointsRow()->text(), pointsDue);
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString no = QStringLiteral("P26122797%1").arg(++n, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(freshBill("UPDATE member_card SET point_balance = 300 WHERE card_no = 'VC24001'", no));
        choose();
        ready("20", "200.00");
        if (HasFatalFailure())
            return;
        provoke(row.fault);
        if (HasFatalFailure())
            return;
        expectLeft(row.after, row.shown);

        seen.clear();
        if (!step<views::ModeVipRcpViewTwo>() && !search())
            choose();
        ready("5", "50.00");
        if (HasFatalFailure())
            return;
        pressOnce(false);
        finish();
        EXPECT_EQ(kept(), row.retried) << "after the retry: " << seen.join(" || ").toStdString();
    }
}

} // namespace
