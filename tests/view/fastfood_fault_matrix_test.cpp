// Every payment route of the fast-food counter against the faults a shop
// meets, where the cashier meets them: the counter on a bill of 50.00, the
// type tapped under the lines (and for a member card the card found and its
// page shown), "确定" pressed through the UI driver, against the test POS
// server and the fake local interface service as bank-card terminal and
// printer. Each row reads what it left: the purchases the terminal took,
// the payment lines the server kept, the texts shown, the busy mask down
// with input on, and whether the next bill opened; then the cashier presses
// "确定" once more, and the row reads again. No row posts a payment twice or
// charges a card twice.
#include "view/FastFoodMemberFixture.h"
#include "view/RefusedConnections.h"

#include "view/FaultRowSteps.h"
#include "component/LoadingView.h"
#include "posserver/destinations/Destinations.h"
#include "service/RemoteConn.h"
#include "shell/ExceptUtil.h"
#include "view/checkoutview/ModeScanView.h"

namespace {

using Terminal = fake::InterfaceService::Terminal;
using views::TerminalPayment;

enum class Route { Cash, Card, Terminal, Scan, StoredValue, Points };
enum class Fault {
    ServerFault,          // the posting answers a fault, nothing written
    Refused,              // the connection to the server is refused
    LateKept,             // the server keeps the posting and answers after the client's time-out
    EmptyAnswer,          // the posting answers nothing, nothing written
    PrintFault,           // the print data of the settled bill faults
    DoublePress,          // "确定" twice while the posting is out
    Decline,              // the terminal declines
    Silence,              // the terminal does not answer; "确定" again meanwhile
    FaultAfterApproval,   // the posting of the approved charge faults after writing
};

struct Outcome {
    int purchases = 0;   // purchase requests the terminal received
    int lines = 0;       // live payment lines the server kept for the bill
    bool nextBill = false;
    bool operator==(const Outcome& o) const
    {
        return purchases == o.purchases && lines == o.lines && nextBill == o.nextBill;
    }
};
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "{purchases " << o.purchases << ", lines " << o.lines << ", next bill " << o.nextBill << "}";
}

struct Row {
    Route route;
    Fault fault;
    const char* what;
    Outcome after;
    QString shown;     // "" nothing; "?" something; "*" either; else a text among those shown
    Outcome retried;   // after one more press of "确定"
};

class FastFoodFaultMatrix : public testsupport::FaultRowSteps<FastFoodMemberFixture> {
protected:
    void SetUp() override
    {
        FastFoodMemberFixture::SetUp();
        if (HasFatalFailure())
            return;
        ExceptUtil::start();
    }
    void TearDown() override
    {
        RemoteConn::requestTimeout = savedTimeout;
        RemoteConn::endpoint = server->endpoint();
        FastFoodMemberFixture::TearDown();
    }
    static QString typeOf(Route r)
    {
        switch (r) {
        case Route::Cash: return QStringLiteral("人民币现金");
        case Route::Card:
        case Route::Scan: return QStringLiteral("快餐银行卡");
        case Route::Terminal: return QStringLiteral("快餐刷卡终端");
        case Route::StoredValue: return QStringLiteral("快餐储值卡");
        case Route::Points: return QStringLiteral("快餐积分");
        }
        return {};
    }
    static const char* nameOf(Route r)
    {
        switch (r) {
        case Route::Cash: return "cash";
        case Route::Card: return "bank card";
        case Route::Terminal: return "terminal";
        case Route::Scan: return "scan";
        case Route::StoredValue: return "stored value";
        case Route::Points: return "points";
        }
        return "";
    }
    // The counter on a new bill with the route ready for "确定".
    void ready(Route r)
    {
        setOption("scanpay", "wx_pay_code", r == Route::Scan ? "9611" : "");
        if (r == Route::StoredValue || r == Route::Points) {
            sell(typeOf(r));
            if (HasFatalFailure())
                return;
            searchFor("VC2301");
            ASSERT_TRUE(r == Route::Points ? static_cast<rt::DisplayObject*>(page<views::FastFoodModeVipRcpViewTwo>())
                                           : page<views::FastFoodModeVipViewTwo>())
                << boxesText();
            return;
        }
        ASSERT_TRUE(open());
        fillMenu();
        tapDish("0101");
        tapDish("0201");
        tapType(typeOf(r));
        bill = counter->accnt;
        ASSERT_EQ(counter->checkOutAmount(), "50.00") << boxesText();
        if (r == Route::Scan) {
            auto* scan = dynamic_cast<views::ModeScanView*>(counter->formNavigator()->currentDisplayObject());
            ASSERT_TRUE(scan);
            scan->authRow()->textinput->setText(QStringLiteral("134567890123456789"));
            ui->stepFrames(1);
        }
    }
    // "确定" after the button's guard; for the terminal "正常入账" on its choice.
    void pressOk(bool wait = true)
    {
        ui->advance(600);
        ASSERT_TRUE(ui->click(counter->okButton()));
        ui->stepFrames(2);
        if (auto c = ui->find<views::PosCheckOutModeSelected>(); c && testsupport::UiDriver::isShown(c.get())) {
            ASSERT_TRUE(ui->click(c->normalButton()));
            ui->stepFrames(2);
        }
        if (wait)
            settle();
    }
    bool inputOn() const { return rt::InputSwitch::enabled() && !maskShown() && !StaticVar::socket303; }
    // Every request ended; the boxes read and closed by their first button.
    void finish() { FaultRowSteps::finish([] { return !StaticVar::socket303; }); }
    QStringList terminalPurchases() const
    {
        QStringList out;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("303|")) && b.mid(4).split('^').value(8) == QLatin1String("05"))
                out << b.mid(4);
        return out;
    }
    Outcome outcome() const { return {int(terminalPurchases().size()), int(kept().size()), counter->accnt != bill}; }
    void refuseConnections() { ASSERT_TRUE(refused.refuse()); }
    void reconnect() { testsupport::RefusedConnections::restore(*server); }
    void expectShown(const QString& shown) const
    {
        const std::string all = seen.join(" || ").toStdString();
        if (shown.isEmpty()) {
            EXPECT_TRUE(seen.isEmpty()) << all;
        } else if (shown == QLatin1String("?")) {
            EXPECT_FALSE(seen.isEmpty()) << "the cashier is told";
        } else if (shown != QLatin1String("*")) {
            EXPECT_TRUE(seen.join(" || ").contains(shown)) << all;
        }
    }

    void run(const Row& row)
    {
        server->clearRecords();
        service.clearScripts();
        service.clearRecord();
        service.setTerminal(Terminal::Approve);
        TerminalPayment::reset();
        server->db().exec("UPDATE member_card SET amount = 800, point_balance = 1500 WHERE card_no = 'VC2301'");
        seen.clear();
        ui->advance(IntSocketUtil::kPaceMs);
        ready(row.route);
        if (HasFatalFailure())
            return;
        switch (row.fault) {
        case Fault::ServerFault:
            server->scriptFault("updateCheckOut", "Server.Processing", "数据库忙");
            pressOk();
            break;
        case Fault::Refused:
            refuseConnections();
            pressOk();
            break;
        case Fault::LateKept:
            RemoteConn::requestTimeout = 1;
            server->scriptDelay("updateCheckOut", 2500);
            pressOk(false);
            ASSERT_TRUE(until([&] { return !boxes().empty(); }, 15000)) << "the time-out is shown";
            break;
        case Fault::EmptyAnswer:
            server->scriptAnswer("updateCheckOut", rt::Value(QString("")));
            pressOk();
            break;
        case Fault::PrintFault:
            server->scriptFault("getPosBillDtoByAccnt", "Server.Processing", "打印数据错误");
            pressOk();
            break;
        case Fault::DoublePress:
            server->scriptDelay("updateCheckOut", 800);
            pressOk(false);
            ui->advance(600);
            ui->click(counter->okButton());
            ui->stepFrames(2);
            break;
        case Fault::Decline:
            service.setTerminal(Terminal::Decline);
            pressOk();
            break;
        case Fault::Silence:
            service.silence("303");
            pressOk(false);
            ASSERT_TRUE(until([&] { return !terminalPurchases().isEmpty(); }));
            ui->advance(PosMisService::kInputGuardMs);
            pressOk(false);
            for (const auto& b : boxes())
                seen << b.title + "|" + b.text;
            ui->answerAll("确定");
            // the terminal's refusal comes at last and frees it
            service.pushFrame("303|SUCCESS|" +
                              fake::InterfaceService::terminalRecord(terminalPurchases().constLast(), "51", 0));
            break;
        case Fault::FaultAfterApproval:
            ASSERT_TRUE(fake::destinations::installTerminalPostingFault(*server, "after-writing"));
            pressOk();
            break;
        }
        finish();
        if (row.fault == Fault::LateKept) {
            // the late answer arrives and changes nothing
            waitFor([] { return false; }, 2500);
            RemoteConn::requestTimeout = savedTimeout;
            finish();
        }
        if (row.fault == Fault::Refused)
            reconnect();
        EXPECT_EQ(outcome(), row.after);
        expectShown(row.shown);
        EXPECT_TRUE(inputOn());

        // the cashier presses "确定" once more on what the screen now shows
        service.clearScripts();
        service.setTerminal(Terminal::Approve);
        ui->advance(IntSocketUtil::kPaceMs);
        seen.clear();
        pressOk(false);
        finish();
        EXPECT_EQ(outcome(), row.retried) << "after the retry: " << seen.join(" || ").toStdString();
        EXPECT_TRUE(inputOn());
        EXPECT_LE(kept().size(), 1u) << "the bill is paid once";
    }

    testsupport::RefusedConnections refused;
    int savedTimeout = RemoteConn::requestTimeout;
};

const QString kBusy = QStringLiteral("数据库忙");
const QString kNoType = QStringLiteral("请先选择付款方式!");

// A route posted by the counter itself or by its forms, against the faults
// of the server and the print.
std::vector<Row> serverRows(Route r)
{
    const Outcome none{0, 0, false}, paid{0, 1, true};
    // a form answered nothing starts again on what is left to pay: its card
    // or code is asked for again before anything is posted
    const bool form = r == Route::Scan || r == Route::StoredValue || r == Route::Points;
    return {
        {r, Fault::ServerFault, "a fault", none, kBusy, paid},
        {r, Fault::Refused, "a refused connection", none, "?", paid},
        // the bill read again is settled: the next bill opens, and the next
        // press asks for a type on it
        {r, Fault::LateKept, "a time-out after the server kept it", paid, "?", paid},
        {r, Fault::EmptyAnswer, "an empty answer", none, "", form ? none : paid},
        {r, Fault::PrintFault, "a print-data fault", paid, "打印数据错误", paid},
        {r, Fault::DoublePress, "a double press", paid, "*", paid},
    };
}

std::vector<Row> terminalRows()
{
    const Route r = Route::Terminal;
    return {
        {r, Fault::ServerFault, "a fault", {1, 0, false}, "?", {1, 1, true}},
        {r, Fault::Refused, "a refused connection", {1, 0, false}, "?", {1, 1, true}},
        {r, Fault::EmptyAnswer, "an empty answer", {1, 0, false}, "*", {1, 1, true}},
        {r, Fault::PrintFault, "a print-data fault", {1, 1, true}, "打印数据错误", {1, 1, true}},
        {r, Fault::DoublePress, "a double press", {1, 1, true}, "*", {1, 1, true}},
        {r, Fault::Decline, "a decline", {1, 0, false}, "*", {2, 1, true}},
        {r, Fault::Silence, "no reply", {1, 0, false}, TerminalPayment::IN_USE, {2, 1, true}},
        // the charge is held; the next press finds it on the bill, posts
        // nothing and opens the next bill
        {r, Fault::FaultAfterApproval, "a posting fault after approval", {1, 1, false}, "数据库连接中断", {1, 1, true}},
    };
}

TEST_F(FastFoodFaultMatrix, EveryRouteAgainstEveryFaultPostsOnceAndChargesOnce)
{
    std::vector<Row> rows;
    for (Route r : {Route::Cash, Route::Card, Route::Scan, Route::StoredValue, Route::Points})
        for (const Row& row : serverRows(r))
            rows.push_back(row);
    for (const Row& row : terminalRows())
        rows.push_back(row);
    const QString only = qEnvironmentVariable("POS_MATRIX_ROW");
    for (const Row& row : rows) {
        const std::string name = std::string(nameOf(row.route)) + ": " + row.what;
        if (!only.isEmpty() && !QString::fromStdString(name).contains(only))
            continue;
        SCOPED_TRACE(name);
        run(row);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
