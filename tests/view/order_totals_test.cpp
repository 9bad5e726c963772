// The order screen's totals list behind the label "合计", on a bill of the
// test POS server: the server's total rows in place of the lines, taps that
// do nothing while they are shown, and the ways back to the bill's lines.
#include "OrderFixture.h"

namespace {

using Rows = std::vector<QStringList>;

const QString kBill = QStringLiteral("P2612272201");

// Gives each test a bill whose list has five lines, so that the same list cut down to one row per
// dish looks clearly different. The helpers below open that bill, click the label and tap rows,
// and settle after each click.
class OrderTotals : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would still run on a half-built fixture.
        if (HasFatalFailure())
            return;
        server->db().insertRow("pos_master", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                              {"accnt", rt::Value(kBill)}, {"tableno", rt::Value(QString("A09"))},
                                              {"pccode", rt::Value(QString("100"))}, {"sta", rt::Value(QString("I"))},
                                              {"gsts", rt::Value(QString("2"))}});
        // the same dish sent twice, a beer, a cancelled line, and one unsent dish
        addSentLine(kBill, {{"code", "0101"}, {"descript", "宫保鸡丁"}, {"price", "38.00"}, {"amount", "38.00"},
                            {"srv", "3.80"}, {"tnumber", "1"}, {"sta", "I"}});
        addSentLine(kBill, {{"code", "0301"}, {"descript", "青岛啤酒"}, {"number", "2"}, {"price", "15.00"},
                            {"amount", "30.00"}, {"unit", "瓶"}, {"tnumber", "2"}, {"sta", "I"}});
        // Same code and price as the first line but its own tnumber, so the bill lists it
        // separately while the totals merge the two: 1 + 1 = 2 and 38.00 + 38.00 = 76.00.
        addSentLine(kBill, {{"code", "0101"}, {"descript", "宫保鸡丁"}, {"price", "38.00"}, {"amount", "38.00"},
                            {"tnumber", "3"}, {"sta", "I"}});
        addSentLine(kBill, {{"tnumber", "4"}, {"sta", "X"}});
        server->db().insertRow("pos_order", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                             {"accnt", rt::Value(kBill)}, {"plu_code", rt::Value(QString("0102"))},
                                             {"descript", rt::Value(QString("鱼香肉丝"))},
                                             {"number", rt::Value(QString("1"))}, {"price", rt::Value(QString("32.00"))},
                                             {"amount", rt::Value(QString("32.00"))}, {"unit", rt::Value(QString("份"))},
                                             {"orderno", rt::Value(QString("0"))}, {"tnumber", rt::Value(QString("1"))}});
    }

    // Returns null when the view did not open, so callers assert on the result. The check on index
    // 4 shows that the cancelled line still takes a place in the bill's list: four sent lines come
    // first, then the unsent dish as number 5.
    views::OrderView* openBill()
    {
        auto* v = open(kBill, "A09");
        if (v) {
            EXPECT_EQ(rows(v)[4], (QStringList{"5", "鱼香肉丝", "1.00\n32.00/份", "32.00", "", "red"}));
        }
        return v;
    }
    // A failed assertion here ends only this helper; the calling test carries on with its own
    // checks.
    void clickTotals()
    {
        ASSERT_TRUE(ui->clickText("合计"));
        settle();
    }
    // A tap on the cell of the shown page at that place.
    void tapRow(views::OrderView* v, std::size_t place)
    {
        // The place counts from 0 among the renderers in use, not by the number printed in the
        // row.
        auto& used = *v->lineList()->helper().usedItemRenderers;
        ASSERT_LT(place, used.size());
        ASSERT_TRUE(ui->click(used[place]));
        settle();
    }
    // A panel that was never created counts as not shown.
    bool panelShown(views::OrderView* v) const { return v->operationPanel() && v->operationPanel()->isPopUp(); }
    // Counts every load since the server started recording, so tests compare it with an earlier
    // value.
    int loads() const { return server->callsTo("getPosMasterDtoByAccnt").size(); }
};

QStringList filler(int n) { return {QString::number(n), "", "", "", ""}; }

TEST_F(OrderTotals, TheServersTotalRowsTakeTheListUntilTheLabelIsClickedAgain)
{
    auto* v = openBill();
    ASSERT_TRUE(v);
    // Copied before the label is clicked, to be compared with the list after the return.
    const Rows lines = rows(v);
    const QString quantity = v->totalQuantityText(), amount = v->totalAmountText();

    clickTotals();
    const auto asked = server->callsTo("getPosDetailTotalList");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].destination, "posMasterFacade");
    EXPECT_EQ(text(asked[0].arg(0)), kBill);
    EXPECT_TRUE(v->isTotal());
    // one row per dish of the sent lines, the cancelled one left out
    const Rows shown = rows(v);
    // Two dishes fill two rows and numbered blank rows pad the page to ten.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0].mid(1, 3), (QStringList{"宫保鸡丁", "2.00\n38.00/份", "76.00"}));
    EXPECT_EQ(shown[1].mid(1, 3), (QStringList{"青岛啤酒", "2.00\n15.00/瓶", "30.00"}));
    EXPECT_EQ(shown[2], filler(3));
    // the two sums stay the bill's
    EXPECT_EQ(v->totalQuantityText(), quantity);
    EXPECT_EQ(v->totalAmountText(), amount);
    EXPECT_FALSE(ui->savePng("order_totals_list").isEmpty());

    // a tap on a row opens no line operation
    tapRow(v, 0);
    EXPECT_FALSE(panelShown(v));

    // clicked again: the bill is read again and its lines come back
    const int before = loads();
    clickTotals();
    EXPECT_EQ(loads(), before + 1);
    EXPECT_FALSE(v->isTotal());
    EXPECT_EQ(rows(v), lines);
    EXPECT_EQ(server->callsTo("getPosDetailTotalList").size(), 1);
    // The same tap that did nothing on the totals now opens the panel, which shows that the
    // earlier check did not pass merely because the tap missed.
    tapRow(v, 0);
    EXPECT_TRUE(panelShown(v));
}

TEST_F(OrderTotals, AnEmptyAnswerKeepsTheLinesThatTapsNoLongerOpen)
{
    auto* v = openBill();
    ASSERT_TRUE(v);
    const Rows lines = rows(v);
    // Must be set before the click that sends the request.
    server->scriptAnswer("getPosDetailTotalList", rt::Value::array({}));
    clickTotals();
    EXPECT_EQ(rows(v), lines);
    tapRow(v, 1);
    // The list looks unchanged, yet the totals mode is on, so the tap on the beer line is ignored.
    EXPECT_FALSE(panelShown(v));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    clickTotals();
    EXPECT_FALSE(v->isTotal());
    tapRow(v, 1);
    EXPECT_TRUE(panelShown(v));
}

TEST_F(OrderTotals, ADishAddedEndsTheTotalsList)
{
    auto* v = openBill();
    ASSERT_TRUE(v);
    clickTotals();
    ASSERT_EQ(rows(v)[0][1], "宫保鸡丁");
    // Row 0 names the same dish in both lists; the blank third row is what proves the totals are
    // showing, since the bill has a dish there.
    ASSERT_EQ(rows(v)[2], filler(3));
    menu(v)->tap("0301");
    settle();
    EXPECT_FALSE(v->isTotal());
    const Rows shown = rows(v);
    EXPECT_EQ(shown[4][1], "鱼香肉丝");
    // The new beer gets its own row after the unsent dish instead of joining the two bottles
    // already sent.
    EXPECT_EQ(shown[5], (QStringList{"6", "青岛啤酒", "1.00\n15.00/瓶", "15.00", "", "red"}));
    EXPECT_EQ(v->buttonLabels(), (QStringList{"打印", "确认下单", "取消", "客人清单", "批量处理"}));
}

TEST_F(OrderTotals, InCheckOutModeTheLabelShowsTheTotalsToo)
{
    auto* v = LoginView::show<views::OrderView>();
    ASSERT_TRUE(v);
    // This test opens another bill without openBill, so the fields that name it are filled in
    // before the page is initialised.
    v->accnt = "P2612270001";
    v->tableNo = "A02";
    v->pcCode = "100";
    v->initPageForCo();
    settle();
    ASSERT_FALSE(v->isNowOrder()) << boxesText();
    const Rows lines = rows(v);
    clickTotals();
    ASSERT_EQ(server->callsTo("getPosDetailTotalList").size(), 1);
    EXPECT_TRUE(v->isTotal());
    EXPECT_EQ(rows(v)[0][1], "宫保鸡丁");
    EXPECT_EQ(rows(v)[1][1], "青岛啤酒");
    // Neither turning the totals on nor turning them off may move the view out of check-out mode
    // into ordering.
    EXPECT_FALSE(v->isNowOrder());
    clickTotals();
    EXPECT_FALSE(v->isTotal());
    EXPECT_EQ(rows(v), lines);
    EXPECT_FALSE(v->isNowOrder());
}

} // namespace
