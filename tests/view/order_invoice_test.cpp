// 一键开票 of the order screen in check-out mode, on a bill of the day
// settled at its table: the invoice pop-up opens over the screen with the
// bill's invoice items (the lines summed by invoice category as the server
// sums them, with what was invoiced before) and its totals.
#include "view/CheckoutScreenFixture.h"

#include "component/YesButton.h"
#include "renderer/ferrowInvoiceListRenderer.h"
#include "ruvo/component/PageList.h"
#include "view/historyview/FerrowView.h"

#include <algorithm>

namespace {

const QString kBill = QStringLiteral("P2612273301");

class OrderInvoice : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        identifyAs("ADMIN");
        // settled at A09: two dishes of the food category (one with its
        // service charge and discount), a drink, a voided line; 10.00 of
        // the food invoiced before
        server->db().insertRow("pos_master", billRow(kBill, "A09", "O"));
        line("01", "76.00", "5.00", "1.00", "I");
        line("02", "40.00", "0", "0", "I");
        line("03", "25.50", "0", "0", "I");
        line("01", "99.00", "0", "0", "X");
        server->db().insertRow("ferrow_invoice_item", {{"invoice_id", rt::Value(3301)},
                                                       {"pos_accnt", rt::Value(kBill)},
                                                       {"item_code", rt::Value(QString("01"))},
                                                       {"item_desc", rt::Value(QString("餐饮服务"))},
                                                       {"quantity", rt::Value(QString("1"))},
                                                       {"invoice_money", rt::Value(QString("10.00"))}});
    }
    void line(const QString& sort, const QString& amount, const QString& srv, const QString& dsc, const QString& sta)
    {
        auto row = lineRow(kBill, amount, srv, dsc);
        row["sort_code"] = rt::Value(sort);
        row["sta"] = rt::Value(sta);
        row["type"] = rt::Value(QString("1"));
        server->db().insertRow("pos_detail", row);
    }
    views::FerrowView* invoice()
    {
        auto v = ui->find<views::FerrowView>();
        return v && testsupport::UiDriver::isShown(v.get()) ? v.get() : nullptr;
    }
    std::vector<QStringList> items(views::FerrowView* v)
    {
        std::vector<std::shared_ptr<widgets::ferrowInvoiceListRenderer>> cells;
        for (const auto& c : *v->invoceList()->helper().usedItemRenderers)
            if (auto t = std::dynamic_pointer_cast<widgets::ferrowInvoiceListRenderer>(c))
                cells.push_back(t);
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        std::vector<QStringList> out;
        for (const auto& c : cells)
            if (!c->data().isNullOrUndefined())
                out.push_back(c->texts());
        return out;
    }
};

} // namespace

TEST_F(OrderInvoice, OneTouchInvoiceShowsTheBillsItemsAndTotals)
{
    ASSERT_TRUE(openForCheckout(kBill));
    ASSERT_TRUE(order->buttonLabels().contains("一键开票")) << order->buttonLabels().join(",").toStdString();
    EXPECT_FALSE(invoice());
    server->clearRecords();
    // an operator's pace: two presses within 500 ms would be a double click
    ui->advance(600);
    auto* button = order->button("一键开票");
    ASSERT_TRUE(button);
    // the bar shows what fits; the rest stands behind "更多..."
    if (!testsupport::UiDriver::isShown(button)) {
        ASSERT_TRUE(ui->clickText("更多..."));
        ui->stepFrames(2);
    }
    ASSERT_TRUE(ui->click(button));
    ui->stepFrames(2);
    settle();
    auto* v = invoice();
    ASSERT_TRUE(v) << boxesText();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    // the bill of the screen, as it is today
    ASSERT_EQ(server->callsTo("getMakeInvoiceList").size(), 1);
    const auto call = server->callsTo("getMakeInvoiceList")[0];
    EXPECT_EQ(call.arg(0).get("accnt").toString(), kBill);
    EXPECT_EQ(call.arg(2).toString(), "now");
    // 76.00 + 5.00 - 1.00 + 40.00 of food, 25.50 of drinks; the voided line counts nothing
    EXPECT_EQ(items(v), (std::vector<QStringList>{{"0", "餐饮服务", "120.00", "10.00", "110.00"},
                                                   {"1", "酒水", "25.50", "0.00", "25.50"}}));
    EXPECT_EQ(v->totalsTexts(), (QStringList{"消费合计：145.50", "已开发票：10.00", "剩余可开：135.50"}));
    EXPECT_FALSE(ui->savePng("order_invoice").isEmpty());
}
