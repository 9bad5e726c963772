// The mall counter's postings, in cash and on the card bound from the real
// card panel, against the faults a shop meets: the listed bill of 50.00
// opened by 点菜, the type tapped, 确定 pressed through the UI driver. Each
// row reads the payment lines the server kept, the
// receipt at the fake service, whether the next bill opened and the texts
// shown; then the cashier presses 确定 once more and the row reads again.
#include "view/CounterFaultRows.h"
#include "view/MallCardSteps.h"

#include "shell/ExceptUtil.h"

namespace {

using testsupport::CounterFaultRow;
using testsupport::CounterOutcome;

enum class Route { Cash, Member };

class MallFaultMatrixBase : public testsupport::CounterFaultTable<MallCardSteps> {
protected:
    void SetUp() override
    {
        MallCardSteps::SetUp();
        if (HasFatalFailure())
            return;
        ExceptUtil::start();
    }
    // The listed bill, afresh, with the route ready for 确定.
    void ready(Route r)
    {
        // each row on a listed bill of its own
        bill = QString("P2612279%1").arg(next++);
        seedBill(bill, "I", {{"0101", "1", "38.00"}, {"0201", "1", "12.00"}});
        server->db().exec("UPDATE member_card SET amount = 600 WHERE card_no = 'VC2304'");
        ASSERT_TRUE(orderFromList(bill));
        if (r == Route::Member)
            chooseCard("VC2304");
        const QString type = r == Route::Cash ? "人民币现金" : "会员自动结账";
        tapType(type);
        if (selectedType() < 0)
            tapType(type);
        ASSERT_EQ(mall->checkOutAmount(), r == Route::Cash ? "50.00" : "40.00") << boxesText();
        server->clearRecords();
        service.clearRecord();
    }
    CounterOutcome outcome() const
    {
        const auto lines =
            db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'", {rt::Value(bill)});
        return {lines.at(0).at(0).toInt(), mall->accnt != bill, int(service.printed().size())};
    }
    QString bill;
    int next = 301;
};

class MallFaultMatrix : public MallFaultMatrixBase,
                        public ::testing::WithParamInterface<testsupport::CounterCase<Route>> {};

} // namespace

TEST_P(MallFaultMatrix, PaysOnceAndTellsWhy)
{
    const auto c = GetParam();
    const CounterFaultRow row = testsupport::counterFaultRows().at(c.row);
    SCOPED_TRACE(std::string(c.route == Route::Cash ? "cash: " : "member: ") + row.what);
    ready(c.route);
    if (HasFatalFailure())
        return;
    playPressing(row, [this] { return mall->okButton(); }, [this] { return outcome(); });
    expectCardPaid(bill, "VC2304", "600.00", c.route == Route::Member);
}

INSTANTIATE_TEST_SUITE_P(Postings, MallFaultMatrix,
                         ::testing::ValuesIn(testsupport::counterCases({Route::Cash, Route::Member})));
