#pragma once
// The posting faults a counter meets, one row each, as the counters' fault
// tables play them: a fault without a detail, a refusal with its detail, a
// time-out after the server kept the posting, a refused connection and a
// double press of 确定. Each row is played by `press` (确定 once, waiting or
// not) on a counter made ready by the table, and read by the table.

#include "view/FaultRowSteps.h"
#include "view/RefusedConnections.h"

#include "service/RemoteConn.h"

#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"

#include <QStringList>

#include <functional>

namespace testsupport {

enum class PostingFault { Fault, Refusal, LateKept, Refused, DoublePress };

struct CounterOutcome {
    int lines = 0;          // live payment lines the server kept for the bill
    bool nextBill = false;  // the counter went on to another bill
    int receipts = 0;       // receipts the fake service printed
    bool operator==(const CounterOutcome& o) const
    {
        return lines == o.lines && nextBill == o.nextBill && receipts == o.receipts;
    }
};
inline std::ostream& operator<<(std::ostream& os, const CounterOutcome& o)
{
    return os << "{lines " << o.lines << ", next bill " << o.nextBill << ", receipts " << o.receipts << "}";
}

struct CounterFaultRow {
    PostingFault fault;
    const char* what;
    CounterOutcome after;
    QString shown;             // a text among those shown; "?" something; "" nothing
    CounterOutcome retried;    // after one more press of 确定
};

// The rows every counter route must pass.
inline std::vector<CounterFaultRow> counterFaultRows()
{
    const CounterOutcome none{0, false, 0}, paid{1, true, 1};
    return {
        {PostingFault::Fault, "a fault without a detail", none, "数据库忙", paid},
        {PostingFault::Refusal, "a refusal with its detail", none, "会员卡状态异常", paid},
        // the bill read again is settled: its receipt and the next bill
        {PostingFault::LateKept, "a time-out after the server kept it", paid, "?", paid},
        {PostingFault::Refused, "a refused connection", none, "?", paid},
        {PostingFault::DoublePress, "a double press", paid, "", paid},
    };
}

// One case of a counter's table, each played on a fresh app: the route and
// the row.
template <class Route>
struct CounterCase {
    Route route;
    std::size_t row;
};
template <class Route>
std::vector<CounterCase<Route>> counterCases(std::initializer_list<Route> routes)
{
    std::vector<CounterCase<Route>> out;
    for (Route r : routes)
        for (std::size_t i = 0; i < counterFaultRows().size(); ++i)
            out.push_back({r, i});
    return out;
}

template <class Fixture>
class CounterFaultTable : public FaultRowSteps<Fixture> {
protected:
    void TearDown() override
    {
        RemoteConn::requestTimeout = m_savedTimeout;
        RemoteConn::endpoint = this->server->endpoint();
        Fixture::TearDown();
    }
    void expectShown(const QString& shown) const
    {
        const std::string all = this->seen.join(" || ").toStdString();
        if (shown.isEmpty())
            EXPECT_TRUE(this->seen.isEmpty()) << all;
        else if (shown == QLatin1String("?"))
            EXPECT_FALSE(this->seen.isEmpty()) << "the cashier is told";
        else
            EXPECT_TRUE(this->seen.join(" || ").contains(shown)) << all;
        for (const QString& s : this->seen)
            EXPECT_FALSE(s.section('|', 1).trimmed().isEmpty()) << "an empty box: " << all;
    }
    // Plays the row: `press(wait)` presses 确定 once; `outcome()` reads the
    // server, the service and the screen.
    void play(const CounterFaultRow& row, const std::function<void(bool)>& press,
              const std::function<CounterOutcome()>& outcome)
    {
        this->seen.clear();
        switch (row.fault) {
        case PostingFault::Fault:
            this->server->scriptFault("updateCheckOut", "Server.Processing", "数据库忙");
            press(true);
            break;
        case PostingFault::Refusal:
            this->server->scriptFault("updateCheckOut", "Server.Processing", "posting failed", "会员卡状态异常");
            press(true);
            break;
        case PostingFault::LateKept:
            RemoteConn::requestTimeout = 1;
            this->server->scriptDelay("updateCheckOut", 2500);
            press(false);
            ASSERT_TRUE(this->until([&] { return !this->boxes().empty(); }, 15000)) << "the time-out is shown";
            break;
        case PostingFault::Refused:
            ASSERT_TRUE(m_refused.refuse());
            press(true);
            break;
        case PostingFault::DoublePress:
            this->server->scriptDelay("updateCheckOut", 800);
            press(false);
            press(false);
            break;
        }
        this->finish();
        if (row.fault == PostingFault::LateKept) {
            // the late answer arrives and changes nothing
            this->waitFor([] { return false; }, 2500);
            RemoteConn::requestTimeout = m_savedTimeout;
            this->finish();
        }
        if (row.fault == PostingFault::Refused)
            RefusedConnections::restore(*this->server);
        EXPECT_EQ(outcome(), row.after);
        expectShown(row.shown);

        // the cashier presses 确定 once more on what the screen now shows
        this->seen.clear();
        press(true);
        this->finish();
        EXPECT_EQ(outcome(), row.retried) << "after the retry: " << this->seen.join(" || ").toStdString();
    }

    // Plays the row with 确定 pressed on `ok()` through the UI driver.
    template <class Ok>
    void playPressing(const CounterFaultRow& row, Ok ok, const std::function<CounterOutcome()>& outcome)
    {
        play(
            row,
            [this, ok](bool wait) {
                this->ui->advance(600);
                // a press the busy mask takes is a press all the same
                this->ui->click(ok());
                this->ui->stepFrames(2);
                if (wait)
                    this->settle();
            },
            outcome);
    }
    // The card paid what the bill's kept payments took, to the cent
    // (`moved`: the card is the one paying, else it keeps its balance).
    void expectCardPaid(const QString& accnt, const QString& card, const QString& before, bool moved) const
    {
        const auto paid = this->db("SELECT printf('%.2f', IFNULL(SUM(credit), 0)) FROM pos_account WHERE accnt = ? "
                                   "AND IFNULL(sta, 'I') <> 'X'",
                                   {rt::Value(accnt)});
        const auto left = this->db("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", {rt::Value(card)});
        EXPECT_EQ((rt::Decimal::parse(before) - rt::Decimal::parse(left.at(0).at(0))).toFixed(2),
                  moved ? paid.at(0).at(0) : QStringLiteral("0.00"))
            << "the balance of " << card.toStdString();
    }

    RefusedConnections m_refused;
    int m_savedTimeout = RemoteConn::requestTimeout;
};

} // namespace testsupport
