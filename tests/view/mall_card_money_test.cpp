// What the mall counter charges a member card: the card found in the real
// card panel before or after the payment type was tapped pays what the bill
// costs for the card bound at 确定; the bill and its payment agree to the
// cent.
#include "view/MallCardSteps.h"

namespace {

struct Row {
    const char* what;
    const char* before;   // card taken before the type is tapped ("" none)
    const char* after;    // card taken after the tap ("" none)
    const char* card;     // the card charged
    const char* costs;
};

class MallCardRows : public MallCardSteps, public ::testing::WithParamInterface<Row> {};

TEST_P(MallCardRows, TheCardBoundAtConfirmDecidesTheAmount)
{
    const Row& r = GetParam();
    const QString bill = "P2612279101";
    const QString before = balance(r.card);
    ASSERT_TRUE(orderFromList(bill));
    if (*r.before)
        chooseCard(r.before);
    // the preselected type is taken away by the first tap, run by the second
    tapType("会员自动结账");
    if (selectedType() < 0)
        tapType("会员自动结账");
    if (*r.after) {
        chooseCard(r.after);
        // the amount due of the tap was priced for another card
        press(mall->okButton());
        EXPECT_EQ(boxes(), onlyBox("请先选择付款方式!", "提示"));
        ui->answerAll("确定");
        EXPECT_EQ(calls("updateCheckOut"), 0);
        tapType("会员自动结账");
        if (selectedType() < 0)
            tapType("会员自动结账");
        shot("mall_card_after_tap");
    }
    EXPECT_EQ(mall->checkOutAmount(), r.costs);
    press(mall->okButton());
    ASSERT_EQ(calls("updateCheckOut"), 1) << boxesText();
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(5).toString(), r.costs);
    EXPECT_EQ(server->callsTo("updateCheckOut").at(0).arg(8).toString(), r.card);
    EXPECT_EQ(billCell(bill, "sta"), "O");
    expectAddsUp(bill, r.costs);
    // the card bound pays it, to the cent; the other card keeps its balance
    EXPECT_EQ((rt::Decimal::parse(before) - rt::Decimal::parse(balance(r.card))).toFixed(2), r.costs);
    for (const char* other : {r.before, r.after})
        if (*other && QString(other) != r.card)
            EXPECT_EQ(balance(other), QString(other) == "VC2304" ? "600.00" : "800.00") << other;
    ASSERT_TRUE(until([&] { return !service.printed().isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, MallCardRows,
    ::testing::Values(Row{"a card with a mode, taken before the tap", "VC2304", "", "VC2304", "40.00"},
                      Row{"a card with a mode, taken after the tap", "", "VC2304", "VC2304", "40.00"},
                      Row{"a card with a mode replaced by one without", "VC2304", "VC2301", "VC2301", "50.00"}));

} // namespace
