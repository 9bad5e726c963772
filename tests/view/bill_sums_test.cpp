// The sums of one bill after gifts, returns, line discounts, a bill rate and
// a service charge, each done over the wire as the screens do it: the order
// list's 合计, the checkout's 折扣 and 应收 and the lines the server keeps
// agree to the cent, and what is given stays free.
#include "view/CheckoutScreenFixture.h"
#include "view/CheckoutSteps.h"

#include "entity/PosMaster.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "view/orderview/OrderDetailView.h"
#include "view/checkoutview/PriceDecView.h"
#include "component/CheckoutButton.h"
#include "ruvo/component/ButtonGroup.h"

#include <functional>

namespace {

// Plants one dine-in bill with three lines straight into the test server's database, then changes
// it through the service facades and compares what the checkout page, the order list and the
// stored lines say. The first test walks a table of cases on one fixture, so each round wipes and
// replants the lines before its steps run. Every step goes through one helper that lets the answer
// arrive before the next step starts, since the order of gift and rate is part of what is tested.
// The second test changes the bill from the checkout page instead, using the lines planted at
// set-up.
const QString kBill = QStringLiteral("P2612276001");
// 宫保鸡丁 38.00, 青岛啤酒 2 × 15.00, 清蒸鲈鱼 170.00: 238.00
constexpr int kChicken = 96001, kBeer = 96002, kFish = 96003;

class BillSums : public CheckoutSteps<CheckoutScreenFixture> {
protected:
    void SetUp() override
    {
        CheckoutSteps::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        identifyAs("ADMIN");
        server->db().insertRow("pos_master", billRow(kBill, "A01"));
        line(kChicken, "0101", "宫保鸡丁", "1", "38.00");
        line(kBeer, "0301", "青岛啤酒", "2", "15.00");
        line(kFish, "0105", "清蒸鲈鱼", "1", "170.00");
    }

public:
    // the operations the cases run, each over the wire
    void line(int id, const QString& code, const QString& name, const QString& number, const QString& price)
    {
        auto row = lineRow(kBill, price);
        row["id"] = rt::Value(id);
        row["code"] = rt::Value(code);
        row["descript"] = rt::Value(name);
        row["number"] = rt::Value(number);
        // The amount is worked out in decimals and must match number and price, as the sums add up
        // amount and not price: 2 × 15.00 is stored as 30.00.
        row["amount"] = rt::Value((rt::Decimal::parse(number) * rt::Decimal::parse(price)).toFixed(2));
        row["flag1"] = rt::Value(QString("0000000000"));
        row["tableno"] = rt::Value(QString("A01"));
        server->db().insertRow("pos_detail", row);
    }
    static Rec header()
    {
        auto pm = std::make_shared<model::PosMaster>();
        pm->setAccnt(kBill);
        pm->setTableno("A01");
        return pm;
    }
    // One operation on the wire; its answer must not be a fault.
    void done(const std::function<void(ResultHandler, FaultHandler)>& call)
    {
        // The fault handler writes to this local by reference, so the answer has to come in during
        // settle(), before the function returns. The content of a result is ignored; the sums
        // checked later show whether the operation took effect.
        bool faulted = false;
        call([](rt::ResultEvent&) {}, [&faulted](rt::FaultEvent*) { faulted = true; });
        settle();
        EXPECT_FALSE(faulted);
    }
    void give(int id, const QString& number)
    {
        done([&](ResultHandler ok, FaultHandler bad) {
            service::PosPluFacade::updateFreePlu(header(), "A01", "0", id, "[D01]老板请客", number, ok, bad);
        });
    }
    void giveBack(int id)
    {
        done([&](ResultHandler ok, FaultHandler bad) {
            service::PosPluFacade::updateCancleFreePlu(header(), "A01", "0", QString::number(id), "", ok, bad);
        });
    }
    void returnOf(int id, const QString& number)
    {
        // What is returned leaves the amount itself, unlike a gift, which stays in it and is
        // discounted. With 1 of 2 beers returned at 0.9 the lines come to 223.00, the discount to
        // 22.30 and the due to 200.70.
        done([&](ResultHandler ok, FaultHandler bad) {
            service::PosPluFacade::updateCanclePlu(header(), "A01", "0", QString::number(id), "[R02]客人不要", number, ok, bad);
        });
    }
    void lineRate(int id, const QString& off, const QString& money)
    {
        // The fraction is the part taken off and the caller supplies the matching money: 0.20 of
        // 170.00 is 34.00.
        done([&](ResultHandler ok, FaultHandler bad) {
            service::PosPluFacade::updateDecPlu(header(), "A01", "0", QString::number(id), "D01", off, money, ok, bad);
        });
    }
    void billRate(const QString& rate)
    {
        // Here the rate is the part still paid, so 0.9 takes 10 per cent off, the reverse of the
        // fractions lineRate and modeCalc take.
        done([&](ResultHandler ok, FaultHandler bad) { PosMasterFacade::updatePosDec(kBill, rate, "", "", ok, bad); });
    }
    void modeCalc(const QString& dsc, const QString& srv)
    {
        done([&](ResultHandler ok, FaultHandler bad) {
            // The statement comes from the order screen's own builder, so the case follows its
            // formula. Service is charged on the price before the discount and not on what is
            // given: with the beer free it is 3.80 + 17.00 = 20.80, and 238.00 - 50.80 + 20.80 =
            // 208.00.
            PosSystemFacade::updateDataBySql(views::OrderDetailView::recalculationSql(kBill, "M01", dsc, srv), ok, bad);
        });
    }
    // The Part's sum of the lines the server keeps: amount + srv - dsc of each live line.
    QString serverLineSum()
    {
        rt::Decimal sum;
        for (const auto& r : server->db()
                                 .query("SELECT amount, srv, dsc FROM pos_detail WHERE accnt = ? AND IFNULL(sta,'I') <> 'X'",
                                        {rt::Value(kBill)})
                                 .rows) {
            for (int i = 0; i < 3; ++i) {
                const rt::Decimal d = rt::Decimal::parse(text(r[i]));
                // A cell that does not parse as a number is skipped, because one NaN would spoil
                // the whole sum.
                if (!d.isNaN())
                    sum += i == 2 ? -d : d;
            }
        }
        return sum.toFixed(2);
    }
    QString lineDsc(int id)
    {
        return text(server->db().scalar("SELECT dsc FROM pos_detail WHERE id = ?", {rt::Value(id)}));
    }
};

TEST_F(BillSums, TheListTheCheckoutAndTheLinesAgreeAndWhatIsGivenStaysFree)
{
    struct Case {
        const char* name;
        // The steps take the fixture as BillSums&, and a test body, being in a derived class,
        // cannot reach protected members through that type; the helpers they call must stay
        // public.
        std::function<void(BillSums&)> steps;
        const char* discount;   // the checkout's 折扣
        const char* due;        // 应收 and the list's 合计
        // Empty when the line has no discount stored, as in the fish case.
        const char* beerDsc;    // the beer line's discount
    };
    // At 0.9 the chicken gives 3.80, the fish 17.00 and the beer 3.00, together 23.80. A beer
    // given whole counts 30.00 instead of 3.00, making 50.80; one of two given counts 15.00 plus
    // 1.50 on the paid one, making 37.30. Either order of gift and rate must end at the same
    // figures.
    const Case cases[] = {
        {"given whole, then a bill rate of 0.9", [](BillSums& t) { t.give(kBeer, "2"), t.billRate("0.9"); },
         "50.80", "187.20", "30.00"},
        {"a bill rate of 0.9, then given whole", [](BillSums& t) { t.billRate("0.9"), t.give(kBeer, "2"); },
         "50.80", "187.20", "30.00"},
        {"1 of 2 given, then a bill rate of 0.9", [](BillSums& t) { t.give(kBeer, "1"), t.billRate("0.9"); },
         "37.30", "200.70", "16.50"},
        {"a bill rate of 0.9, then 1 of 2 given", [](BillSums& t) { t.billRate("0.9"), t.give(kBeer, "1"); },
         "37.30", "200.70", "16.50"},
        {"a gift taken back under the rate", [](BillSums& t) { t.billRate("0.9"), t.give(kBeer, "2"), t.giveBack(kBeer); },
         "23.80", "214.20", "3.00"},
        {"1 of 2 returned under the rate", [](BillSums& t) { t.billRate("0.9"), t.returnOf(kBeer, "1"); },
         "22.30", "200.70", "1.50"},
        {"a line discount of 20 per cent on the fish", [](BillSums& t) { t.lineRate(kFish, "0.20", "34.00"); },
         "34.00", "204.00", ""},
        {"a mode of 10 per cent off and 10 per cent service, the beer given",
         [](BillSums& t) { t.give(kBeer, "2"), t.modeCalc("0.10", "0.10"); }, "50.80", "208.00", "30.00"},
        {"1 of 2 given, then the mode", [](BillSums& t) { t.give(kBeer, "1"), t.modeCalc("0.10", "0.10"); }, "37.30",
         "223.00", "16.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same bill and line ids, so lines, gift records and the bill's rates
        // and mode from the round before must go first, or a 0.9 set earlier would discount the
        // next case too.
        server->db().exec("DELETE FROM pos_detail WHERE accnt = ?", {rt::Value(kBill)});
        server->db().exec("DELETE FROM pos_line_given");
        server->db().exec("UPDATE pos_master SET dsc = NULL, srv = NULL, dscamount = NULL, srvamount = NULL, mode = NULL "
                          "WHERE accnt = ?",
                          {rt::Value(kBill)});
        line(kChicken, "0101", "宫保鸡丁", "1", "38.00");
        line(kBeer, "0301", "青岛啤酒", "2", "15.00");
        line(kFish, "0105", "清蒸鲈鱼", "1", "170.00");
        c.steps(*this);
        // Read before the checkout opens, so it shows what the steps alone left on the line.
        EXPECT_EQ(lineDsc(kBeer), c.beerDsc);
        auto* page = openForCheckout(kBill, "A01");
        ASSERT_TRUE(page);
        ASSERT_TRUE(order);
        EXPECT_EQ(page->rowText("折扣："), c.discount);
        EXPECT_EQ(page->rowText("应收："), c.due);
        EXPECT_EQ(order->totalAmountText(), c.due);
        EXPECT_EQ(serverLineSum(), c.due);
        ui->answerAll("是");
        settle();
    }
}

// A mode chosen at the checkout's 折扣 (优惠模式, 确定) gives the bill its
// rate: the amounts change on the checkout and in the order list alike, and
// the given beer stays free.
TEST_F(BillSums, AModeChosenAtTheCheckoutDiscountsTheBill)
{
    give(kBeer, "2");
    auto* page = openForCheckout(kBill, "A01");
    ASSERT_TRUE(page);
    // Only the gift counts so far: 238.00 - 30.00.
    EXPECT_EQ(page->rowText("应收："), "208.00");
    ui->answerAll("是");
    settle();
    ASSERT_NO_FATAL_FAILURE(chooseDiscountMode(page, "会员九折"));
    EXPECT_EQ(server->callsTo("updatePosMode").size(), 1);
    EXPECT_EQ(page->rowText("折扣："), "50.80");
    EXPECT_EQ(page->rowText("应收："), "187.20");
    EXPECT_EQ(order->totalAmountText(), "187.20");
    // The rate adds 20.80 from the chicken and the fish only; the beer's discount stays at its
    // full 30.00.
    EXPECT_EQ(lineDsc(kBeer), "30.00");
    EXPECT_FALSE(ui->savePng("checkout_after_gift_and_mode").isEmpty());
}

} // namespace
