// The hotel-account routes of the checkout against the faults a shop meets,
// where the cashier meets them: the checkout screen opened on a bill, the
// code chosen on the "转账" tab, the folio or AR account looked up and
// confirmed, the amount typed and "入账" pressed through the UI driver,
// against the test POS server. For each row: the payment lines the server
// kept and what they charged to the account, the text on the stage, the bill
// on the screen after its reload, and input on again; then a retry, which
// posts once what the bill still owes. No row posts a transfer twice or
// leaves half a posting.

#include "view/HotelFixture.h"

#include "view/CheckoutFaultSteps.h"
#include "component/LoadingView.h"
#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "ruvo/component/PageList.h"
#include "runtime/events/InputSwitch.h"
#include "service/RemoteConn.h"
#include "view/checkoutview/hotel/ArListRenderer.h"
#include "view/checkoutview/hotel/FoListRenderer.h"
#include "view/checkoutview/hotel/HotelTransferForm.h"
#include "view/checkoutview/hotel/ModeArViewOne.h"
#include "view/checkoutview/hotel/ModeArViewTwo.h"
#include "view/checkoutview/hotel/ModeFoViewOne.h"
#include "view/checkoutview/hotel/ModeFoViewTwo.h"

namespace {

enum class Fault {
    ServerFault,     // the posting answers a fault, nothing written
    Refusal,         // the posting answers a refusal text, nothing written
    LateKept,        // the server keeps the posting and answers after the client's time-out
    Refused,         // the connection to the server is refused
    DoublePress,     // "入账" twice within the guard
    ReloadBetween,   // the screen reloads while the posting is out; "入账" again
};

// What a row leaves behind on the server and the screen.
struct Kept {
    int lines = 0;     // live payment lines of the bill
    QString charged;   // what those lines charge to the account
    QString paid;      // the screen's "付款：" after the reload
    bool operator==(const Kept& o) const { return lines == o.lines && charged == o.charged && paid == o.paid; }
};
std::ostream& operator<<(std::ostream& os, const Kept& k)
{
    return os << "{lines " << k.lines << ", charged " << k.charged.toStdString() << ", paid " << k.paid.toStdString()
              << "}";
}

// A hotel-account route: the code's tile, the key searched and the account chosen.
struct Route {
    const char* name;
    const char* code;
    const char* key;
    const char* account;   // the folio or AR account the posting carries
    const char* shownAs;   // the cell the row is tapped by
    bool room;
};

const Route kRoom{"room transfer", "挂房账", "8101", "F25001", "8101", true};
const Route kAr{"AR", "挂AR账", "AR25003", "AR25003", "AR25003", false};

class HotelFaultMatrix : public testsupport::CheckoutFaultSteps<HotelFixture> {
protected:
    void TearDown() override
    {
        rt::InputSwitch::setEnabled(true);
        CheckoutFaultSteps::TearDown();
    }

    // A fresh bill of 68.00 and the checkout open on it.
    bool freshBill(const QString& no)
    {
        server->clearRecords();
        seen.clear();
        accnt = no;
        server->db().insertRow("pos_master", billRow(accnt));
        server->db().insertRow("pos_detail", lineRow(accnt, "68"));
        page = openForCheckout(accnt);
        return page != nullptr;
    }
    views::HotelTransferForm* posting(const Route& r) const
    {
        return r.room ? static_cast<views::HotelTransferForm*>(step<views::ModeFoViewTwo>())
                      : static_cast<views::HotelTransferForm*>(step<views::ModeArViewTwo>());
    }
    // The account looked up and confirmed (again when the screen started
    // over), and the amount typed on the posting page.
    void ready(const Route& r, const QString& amount)
    {
        if (!posting(r)) {
            if (r.room) {
                auto* one = step<views::ModeFoViewOne>();
                if (!one) {
                    chooseCode(r.code);
                    one = step<views::ModeFoViewOne>();
                }
                ASSERT_TRUE(one) << boxesText();
                searchFor(one->keyRow(), r.key);
                tapRow<views::FoListRenderer>(one->list(), 1, r.shownAs);
                press(one->okButton());
            } else {
                auto* one = step<views::ModeArViewOne>();
                if (!one) {
                    chooseCode(r.code);
                    one = step<views::ModeArViewOne>();
                }
                ASSERT_TRUE(one) << boxesText();
                searchFor(one->keyRow(), r.key);
                tapRow<views::ArListRenderer>(one->list(), 0, r.shownAs);
                press(one->okButton());
            }
        }
        auto* two = posting(r);
        ASSERT_TRUE(two) << boxesText();
        ASSERT_EQ(two->reasonCode(), r.account);
        retype(two->amountRow(), amount);
    }
    Kept kept(const Route& r) const
    {
        const auto live = db("SELECT COUNT(*), IFNULL(printf('%.2f', SUM(CASE WHEN cardno = ? THEN credit END)), "
                             "'0.00') FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'",
                             {rt::Value(QString::fromUtf8(r.account)), rt::Value(accnt)});
        return {live.at(0).at(0).toInt(), live.at(0).at(1), page->rowText("付款：")};
    }
    void pressOnce(bool wait = true) { pressButton(page->lowerButton(), wait); }
    // Every call answered; the boxes read and closed by their first button.
    // The fault of the row provoked on the press of "入账", and the screen
    // brought back to the server once it has passed.
    void provoke(Fault fault)
    {
        provokePosting(fault, *page, QString("该账户已冻结，不能挂账"), [this](bool wait) { pressOnce(wait); });
        if (HasFatalFailure())
            return;
        finish();
        endPosting(fault, *page, [this] { finish(); });
    }
    bool inputOn() const { return rt::InputSwitch::enabled() && !maskShown(); }

    QString accnt;
};

struct Row {
    const char* what;
    Fault fault;
    Kept after;
    const char* shown;
    Kept retried;   // after a retry of 28.00
};

// 40.00 of 68.00 to the account; the retry posts 28.00 more, once.
std::vector<Row> rowsOf(const Route&)
{
    const Kept none{0, "0.00", "0.00"}, once{1, "40.00", "40.00"};
    const Kept retryOnly{1, "28.00", "28.00"}, whole{2, "68.00", "68.00"};
    return {
        {"a fault", Fault::ServerFault, none, "数据库忙", retryOnly},
        {"a refusal text", Fault::Refusal, none, "该账户已冻结，不能挂账", retryOnly},
        {"a time-out after the server kept it", Fault::LateKept, once, "?", whole},
        {"a refused connection", Fault::Refused, none, "?", retryOnly},
        {"a double press", Fault::DoublePress, once, "*", whole},
        {"a reload between two presses", Fault::ReloadBetween, once, "", whole},
    };
}

TEST_F(HotelFaultMatrix, RoomAndArTransfersAgainstEveryFaultPostOnce)
{
    int n = 0;
    for (const Route* r : {&kRoom, &kAr})
        for (const Row& row : rowsOf(*r)) {
            SCOPED_TRACE(std::string(r->name) + ": " + row.what);
            const QString no = QStringLiteral("P26122798%1").arg(++n, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(freshBill(no)) << boxesText();
            ready(*r, "40");
            if (HasFatalFailure())
                return;
            provoke(row.fault);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(kept(*r), row.after) << seen.join(" || ").toStdString();
            expectShown(row.shown);
            EXPECT_TRUE(inputOn());

            // the retry: what the bill still owes
            seen.clear();
            ready(*r, "28");
            if (HasFatalFailure())
                return;
            pressOnce(false);
            finish();
            EXPECT_EQ(kept(*r), row.retried) << "after the retry: " << seen.join(" || ").toStdString();
            EXPECT_TRUE(inputOn());
        }
}

// The lookup of the folio or the AR account fails: nothing is listed and
// nothing posted, the cashier is told; a second lookup finds the account and
// its posting goes once.
TEST_F(HotelFaultMatrix, AFailedLookupPostsNothingAndTheNextLookupPostsOnce)
{
    struct Case {
        const Route* route;
        const char* lookup;
        bool refused;   // the connection refused, else the lookup answers a fault
        const char* shown;
    };
    const Case cases[] = {
        {&kRoom, "getFoFkList", false, "数据库忙"},
        {&kRoom, "getFoFkList", true, "?"},
        {&kAr, "getArFkList", false, "数据库忙"},
        {&kAr, "getArFkList", true, "?"},
    };
    int n = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route->name) + (c.refused ? ": a refused connection" : ": a fault"));
        ASSERT_TRUE(freshBill(QStringLiteral("P26122798%1").arg(++n))) << boxesText();
        chooseCode(c.route->code);
        auto* room = step<views::ModeFoViewOne>();
        auto* ar = step<views::ModeArViewOne>();
        ASSERT_TRUE(c.route->room ? room != nullptr : ar != nullptr) << boxesText();
        if (c.refused) {
            ASSERT_TRUE(refused.refuse());
        } else {
            server->scriptFault(c.lookup, "Server.Processing", "数据库忙");
        }
        searchFor(c.route->room ? room->keyRow() : ar->keyRow(), c.route->key);
        finish();
        expectShown(c.shown);
        const std::size_t listed = c.route->room ? shownRows<views::FoListRenderer>(room->list()).size()
                                                 : shownRows<views::ArListRenderer>(ar->list()).size();
        EXPECT_EQ(listed, 0u);
        EXPECT_FALSE(panelShown());
        EXPECT_TRUE(inputOn());
        // "入账" on the empty search posts nothing
        pressOnce();
        finish();
        EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
        if (c.refused)
            testsupport::RefusedConnections::restore(*server);

        seen.clear();
        ready(*c.route, "40");
        if (HasFatalFailure())
            return;
        pressOnce(false);
        finish();
        EXPECT_EQ(kept(*c.route), (Kept{1, "40.00", "40.00"})) << seen.join(" || ").toStdString();
        EXPECT_TRUE(seen.isEmpty()) << seen.join(" || ").toStdString();
    }
}

} // namespace
