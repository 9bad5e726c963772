// The order screen's linked-bills list behind the header strip's table box,
// on the two linked bills of the test POS server (B02 and B03): the lines of
// every bill of the group, their sums, a row that opens its own bill, the
// refusal of dishes while the list is shown, and check-out mode, where the
// box does nothing.
#include "OrderFixture.h"

#include <QTimeZone>

namespace {

using Rows = std::vector<QStringList>;

const QString kFirst = QStringLiteral("P2612270003");   // B02
const QString kSecond = QStringLiteral("P2612270004");  // B03, linked with the first

class LinkedBills : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        if (HasFatalFailure())
            return;
        // a dish not sent yet on the second bill
        server->db().insertRow("pos_order", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                             {"accnt", rt::Value(kSecond)}, {"plu_code", rt::Value(QString("0201"))},
                                             {"descript", rt::Value(QString("拍黄瓜"))},
                                             {"number", rt::Value(QString("1"))}, {"price", rt::Value(QString("12.00"))},
                                             {"amount", rt::Value(QString("12.00"))}, {"unit", rt::Value(QString("份"))},
                                             {"orderno", rt::Value(QString("0"))}, {"tnumber", rt::Value(QString("1"))},
                                             {"tableno", rt::Value(QString("B03"))}});
    }
    void clickTableBox(views::OrderView* v)
    {
        ASSERT_TRUE(ui->click(v->header()->tableBox()));
        settle();
    }
    int asked() const { return server->callsTo("getPosLinkDtot").size(); }
};

TEST_F(LinkedBills, TheTableBoxShowsTheLinesOfEveryBillOfTheGroup)
{
    auto* v = open(kFirst, "B02");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->header()->tablesText(), "桌数:2");
    const Rows own = rows(v);
    const QString quantity = v->totalQuantityText(), amount = v->totalAmountText();

    clickTableBox(v);
    ASSERT_EQ(asked(), 1);
    const auto call = server->callsTo("getPosLinkDtot")[0];
    EXPECT_EQ(call.destination, "posMasterFacade");
    EXPECT_EQ(text(call.arg(0)), kFirst);
    EXPECT_EQ(text(call.arg(1)), "B02");
    ASSERT_TRUE(call.arg(2).isDate());
    // the hotel's business day
    EXPECT_EQ(call.arg(2).asDate().toTimeZone(QTimeZone(8 * 3600)).date(), seedBizDate().date());
    EXPECT_TRUE(v->isNowsum());
    // the strip's click did not reach the header editor
    EXPECT_FALSE(v->headerEditorOpen());

    const Rows shown = rows(v);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0].mid(1, 3), (QStringList{"宫保鸡丁", "2.00\n38.00/份", "76.00"}));
    EXPECT_EQ(shown[1].mid(1, 3), (QStringList{"鱼香肉丝", "1.00\n32.00/份", "32.00"}));
    EXPECT_EQ(shown[2].mid(1, 3), (QStringList{"青岛啤酒", "6.00\n15.00/瓶", "90.00"}));
    EXPECT_EQ(shown[3], (QStringList{"4", "拍黄瓜", "1.00\n12.00/份", "12.00", "", "red"}));
    EXPECT_EQ(shown[4], (QStringList{"5", "", "", "", ""}));
    // the sums of the rows shown
    EXPECT_EQ(v->totalQuantityText(), "10.00");
    EXPECT_EQ(v->totalAmountText(), "210.00");
    EXPECT_FALSE(ui->savePng("order_linked_bills").isEmpty());

    // the box again: the bill is read again and only its own lines come back
    const int loads = server->callsTo("getPosMasterDtoByAccnt").size();
    clickTableBox(v);
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), loads + 1);
    EXPECT_FALSE(v->isNowsum());
    EXPECT_EQ(rows(v), own);
    EXPECT_EQ(v->totalQuantityText(), quantity);
    EXPECT_EQ(v->totalAmountText(), amount);
}

TEST_F(LinkedBills, ARowOpensItsOwnBillAndDishesWaitForATable)
{
    auto* v = open(kFirst, "B02");
    ASSERT_TRUE(v);
    clickTableBox(v);
    ASSERT_TRUE(v->isNowsum());

    // a dish tapped meanwhile is refused and nothing is added
    menu(v)->tap("0101");
    settle();
    EXPECT_EQ(boxes(), onlyBox("请选择桌号！", "提示"));
    answer();
    EXPECT_TRUE(server->callsTo("savePosOrderNew").isEmpty());

    // the beer belongs to the second bill, on B03
    server->clearRecords();
    auto& used = *v->lineList()->helper().usedItemRenderers;
    ASSERT_GE(used.size(), 3u);
    ASSERT_TRUE(ui->click(used[2]));
    settle();
    EXPECT_EQ(v->accnt, kSecond);
    EXPECT_EQ(v->tableNo, "B03");
    ASSERT_EQ(server->callsTo("savePosSelectedObject").size(), 1);
    EXPECT_EQ(text(server->callsTo("savePosSelectedObject")[0].arg(0)), kSecond);
    ASSERT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), 1);
    const auto load = server->callsTo("getPosMasterDtoByAccnt")[0];
    EXPECT_EQ((QStringList{text(load.arg(0)), text(load.arg(1)), text(load.arg(2))}),
              (QStringList{kSecond, "B03", "I"}));
    EXPECT_FALSE(v->isNowsum());
    EXPECT_TRUE(v->isNowOrder());
    EXPECT_EQ(v->header()->tableText(), "B03");
    EXPECT_EQ(v->header()->accntText(), "单号: " + kSecond);
    const Rows shown = rows(v);
    EXPECT_EQ(shown[0].mid(1, 3), (QStringList{"青岛啤酒", "6.00\n15.00/瓶", "90.00"}));
    EXPECT_EQ(shown[1][1], "拍黄瓜");
    EXPECT_EQ(shown[2], (QStringList{"3", "", "", "", ""}));
    EXPECT_EQ(v->buttonLabels(), (QStringList{"打印", "确认下单", "取消", "客人清单", "批量处理"}));

    // dishes go to the bill opened
    menu(v)->tap("0101");
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(db("SELECT accnt, tableno FROM pos_order WHERE plu_code = '0101'"), (Rows{{kSecond, "B03"}}));
}

TEST_F(LinkedBills, InCheckOutModeTheTableBoxDoesNothing)
{
    auto* v = LoginView::show<views::OrderView>();
    ASSERT_TRUE(v);
    v->accnt = kFirst;
    v->tableNo = "B02";
    v->pcCode = "100";
    v->initPageForCo();
    settle();
    ASSERT_FALSE(v->isNowOrder()) << boxesText();
    const Rows own = rows(v);
    clickTableBox(v);
    EXPECT_EQ(asked(), 0);
    EXPECT_FALSE(v->isNowsum());
    EXPECT_EQ(rows(v), own);
    // a bill of a single table sends no table-box click at all
    auto* single = open("P2612270001", "A02");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->header()->tablesText(), "桌数:1");
    clickTableBox(single);
    EXPECT_EQ(asked(), 0);
}

} // namespace
