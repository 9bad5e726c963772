// The quick cashier's postings, in cash and on the bound card, against the
// faults a shop meets, through the real screen: 宫保鸡丁 tapped in the real
// menu, the type tapped, 确定 pressed through the UI driver. Each row reads
// the payment lines the server kept, the card's balance, the receipt at the
// fake service, whether the next bill opened and the texts shown; then the
// cashier presses 确定 once more and the row reads again. No row pays a bill
// twice or shows an empty box.
#include "view/CounterFaultRows.h"
#include "view/QuickCashierFixture.h"

#include "shell/ExceptUtil.h"

namespace {

using testsupport::CounterFaultRow;
using testsupport::CounterOutcome;

enum class Route { Cash, Card };

class QuickFaultMatrixBase : public testsupport::CounterFaultTable<QuickScreenFixture> {
protected:
    void SetUp() override
    {
        QuickScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        service.setCardPushOnly(true);
        ExceptUtil::start();
    }
    // The screen on a new bill of 宫保鸡丁 with the route ready for 确定.
    void ready(Route r)
    {
        server->db().exec("UPDATE member_card SET amount = 600 WHERE card_no = 'VC2304'");
        auto* s = screen ? screen : openScreen("T");
        ASSERT_TRUE(s);
        settle();
        bill = s->accnt;
        if (r == Route::Card) {
            ASSERT_TRUE(layCard("VC2304"));
            if (!boxes().empty() && boxes().back().text.contains("请F5重置读卡")) {
                ui->answerAll("确定");
                ASSERT_TRUE(layCard("VC2304"));
            }
            ASSERT_TRUE(until([&] { return s->cardNoNow == "VC2304" && s->isSaveMasterMode(); })) << boxesText();
        }
        tapDish("0101");
        tapType(r == Route::Cash ? "人民币现金" : "快餐储值卡");
        ASSERT_EQ(s->checkOutAmount(), r == Route::Cash ? "38.00" : "30.40") << boxesText();
    }
    CounterOutcome outcome() const
    {
        const auto lines = db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'",
                              {rt::Value(bill)});
        return {lines.at(0).at(0).toInt(), screen->accnt != bill, int(service.printed().size())};
    }
    QString bill;
};

class QuickFaultMatrix : public QuickFaultMatrixBase,
                        public ::testing::WithParamInterface<testsupport::CounterCase<Route>> {};

} // namespace

TEST_P(QuickFaultMatrix, PaysOnceAndTellsWhy)
{
    const auto c = GetParam();
    const CounterFaultRow row = testsupport::counterFaultRows().at(c.row);
    SCOPED_TRACE(std::string(c.route == Route::Cash ? "cash: " : "card: ") + row.what);
    ready(c.route);
    if (HasFatalFailure())
        return;
    playPressing(row, [this] { return screen->okButton(); }, [this] { return outcome(); });
    expectCardPaid(bill, "VC2304", "600.00", c.route == Route::Card);
}

INSTANTIATE_TEST_SUITE_P(Postings, QuickFaultMatrix,
                         ::testing::ValuesIn(testsupport::counterCases({Route::Cash, Route::Card})));
