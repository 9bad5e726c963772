// 打印 on the order screen, in ordering and in check-out mode, against the
// test server and the fake local print service: the bill list reaches the
// printer as the table map sends it, in the copies of the workstation
// setting, and only where the hotel prints bill lists.
#include "view/CheckoutScreenFixture.h"

#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtil.h"
#include "component/YesButton.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kBill = QStringLiteral("P2612276101");

class BillListPrint : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
        identifyAs("ADMIN");
        server->db().insertRow("pos_master", billRow(kBill, "A01"));
        server->db().insertRow("pos_detail", lineRow(kBill, "38.00"));
    }
    void TearDown() override
    {
        CheckoutScreenFixture::TearDown();
        service.close();
    }
    // A button of the order screen's bar, behind "更多..." when it does not fit.
    void clickButton(views::OrderView* v, const QString& label)
    {
        auto* b = v->button(label);
        ASSERT_TRUE(b) << label.toStdString() << " in " << v->buttonLabels().join(",").toStdString();
        if (!testsupport::UiDriver::isShown(b)) {
            ASSERT_TRUE(ui->clickText("更多..."));
            ui->stepFrames(2);
        }
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        ui->stepFrames(2);
    }
    fake::InterfaceService service;
};

TEST_F(BillListPrint, PrintOnTheOrderScreenSendsTheBillListToThePrinter)
{
    // a hotel that does not print bill lists: the data is gathered, nothing printed
    ASSERT_TRUE(openForCheckout(kBill, "A01"));
    clickButton(order, "打印");
    settle();
    EXPECT_EQ(server->callsTo("getPosBillDtoByAccnt").size(), 1);
    ui->advance(500);
    settle();
    EXPECT_TRUE(service.printed().isEmpty());

    setOption("pos", "list_print_select", "F");
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::POS_LIST_NUM, "2");
    clickButton(order, "打印");
    settle();
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; }));
    EXPECT_EQ(service.printed()[0].kind, "2");
    EXPECT_EQ(service.printed()[0].code, "801");
    EXPECT_EQ(service.printed()[0].copies, "2");
    const QJsonObject p = QJsonDocument::fromJson(service.printed()[0].params.toUtf8()).object();
    EXPECT_EQ(p.value("accnt").toString(), kBill);
    EXPECT_EQ(p.value("tableNo").toString(), "A01");
    EXPECT_EQ(p.value("printMode").toString(), "N");
    EXPECT_EQ(p.value("defineCode").toString(), "801");
    ASSERT_TRUE(until([&] { return server->callsTo("updatePosMasterByAccnt").size() == 1; }));

    // back in ordering mode the button prints all the same
    clickButton(order, "点菜");
    settle();
    clickButton(order, "打印");
    settle();
    ASSERT_TRUE(until([&] { return service.printed().size() == 2; }));
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

// "账单" on the checkout screen of a settled bill prints that bill at the
// print service, in the copies of the workstation's setting, whether or not
// the hotel prints bill lists from the map; an open bill's upper button is
// "折扣" and prints nothing.
TEST_F(BillListPrint, TheSettledBillPrintsFromTheCheckoutScreensBillButton)
{
    const QString settled = QStringLiteral("P2612276102");
    auto row = billRow(settled, "A03", "O");
    row["billno"] = rt::Value(QString("B2612270099"));
    server->db().insertRow("pos_master", row);
    server->db().insertRow("pos_detail", lineRow(settled, "52.00"));
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::POS_LIST_NUM, "2");
    auto* page = openForCheckout(settled, "A03");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->upperLabel(), "账单");
    server->clearRecords();
    ASSERT_TRUE(ui->click(page->upperButton()));
    settle();
    ASSERT_TRUE(until([&] { return service.printed().size() == 1; })) << service.printed().size();
    EXPECT_EQ(server->callsTo("getPosBillDtoByAccnt").size(), 1);
    EXPECT_EQ(service.printed()[0].kind, "2");
    EXPECT_EQ(service.printed()[0].code, "801");
    EXPECT_EQ(service.printed()[0].copies, "2");
    const QJsonObject p = QJsonDocument::fromJson(service.printed()[0].params.toUtf8()).object();
    EXPECT_EQ(p.value("accnt").toString(), settled);
    EXPECT_EQ(p.value("tableNo").toString(), "A03");
    EXPECT_EQ(p.value("billNo").toString(), "B2612270099");
    EXPECT_EQ(p.value("printMode").toString(), "N");
    EXPECT_EQ(p.value("isReturn").toString(), "F");
    ASSERT_TRUE(until([&] { return server->callsTo("updatePosMasterByAccnt").size() == 1; }));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(ui->savePng("checkout_settled_bill_printed").isEmpty());

    // the open bill: "折扣", nothing printed
    auto* open = openForCheckout(kBill, "A01");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->upperLabel(), "折扣");
    EXPECT_EQ(service.printed().size(), 1);
}

} // namespace
