// Bill printing against the fake print service and the test POS server: the
// kind "2" request as the service received it, the print notice only for a
// print that was queued, dates among the parameters, the one registration
// of the print reply, and the print-server mode with its stored PDF.

#include "DeviceFixture.h"

#include "posInterface/BillUtil.h"
#include "posInterface/PrintUtil.h"
#include "posInterface/PrinterUtil.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "shell/UserManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

class BillPrint : public DeviceFixture {
protected:
    static std::shared_ptr<rt::Object> params(const QString& accnt)
    {
        auto p = rt::Object::make();
        p->set("accnt", rt::Value(accnt));
        p->set("tableNo", rt::Value("A02"));
        return p;
    }
    QString printCount(const QString& accnt)
    {
        return server->db().scalar("SELECT COALESCE(lastpnum, '') FROM pos_master WHERE accnt = ?", {rt::Value(accnt)})
            .toString();
    }
    int notices() { return int(server->callsTo("updatePosMasterByAccnt").size()); }
};

TEST_F(BillPrint, AReceiptReachesThePrintServiceThenTheBillIsMarkedPrinted)
{
    const QString accnt = "P2612270001";
    BillUtil::print(2, "1", "805", {}, {}, params(accnt), "C");
    ASSERT_TRUE(received(1));
    const QStringList f = service.frames().at(0).body.split('|');
    ASSERT_EQ(f.size(), 15);
    EXPECT_EQ(f.mid(0, 11), (QStringList{"107", "2", "1", "11", "501", "POS01", "ADMIN", "1", "805", "", ""}));
    EXPECT_EQ(QJsonDocument::fromJson(f.at(11).toUtf8()).object(),
              (QJsonObject{{"accnt", accnt}, {"tableNo", "A02"}}));
    EXPECT_EQ(f.at(12), "C");
    EXPECT_EQ(f.at(13), "2");
    EXPECT_EQ(f.at(14), server->endpoint());
    ASSERT_TRUE(until([&] { return notices() == 1; }));
    EXPECT_EQ(server->callsTo("updatePosMasterByAccnt").at(0).arg(0).toString(), accnt);
    ASSERT_TRUE(until([&] { return printCount(accnt) == "1"; }));
    ASSERT_EQ(service.printed().size(), 1);
    EXPECT_EQ(service.printed().at(0).code, "805");
    EXPECT_EQ(service.printed().at(0).copies, "2");
}

// A count of copies is a typing error past nine: the service is asked for
// nine at most, and for one on a count below one.
TEST_F(BillPrint, TheServiceIsAskedForOneToNineCopies)
{
    const struct {
        int copies;
        const char* asked;
    } cases[] = {{9, "9"}, {10, "9"}, {100000, "9"}, {2147483647, "9"}, {0, "1"}, {-3, "1"}};
    int n = 0;
    for (const auto& c : cases) {
        BillUtil::print(c.copies, "1", "805", {}, {}, params("P2612270001"), "C");
        ++n;
        ASSERT_TRUE(until([&] { return int(service.printed().size()) == n; })) << c.copies;
        EXPECT_EQ(service.printed().at(n - 1).copies, QString::fromUtf8(c.asked)) << c.copies;
        EXPECT_EQ(service.frames().at(n - 1).body.split('|').value(13), QString::fromUtf8(c.asked)) << c.copies;
    }
}

TEST_F(BillPrint, ARefusedPrintSendsNoPrintNotice)
{
    auto p = params("P2612270001");
    p->set("remark", rt::Value("半份|加辣"));
    BillUtil::print(1, "1", "801", {}, {}, p, "C");
    BillUtil::print(1, "1", "801|x", {}, {}, params("P2612270001"), "C");
    BillUtil::print(1, "1", "../801", {}, {}, params("P2612270001"), "C");
    settle();
    settleDevices();
    EXPECT_EQ(service.connectionCount(), 0);
    EXPECT_EQ(notices(), 0);
    EXPECT_EQ(printCount("P2612270001"), "");

    // the shift-close reports name no bill: the notice goes without one
    BillUtil::print(1, "1", "810", {}, {}, rt::Object::make(), QString());
    ASSERT_TRUE(until([&] { return notices() == 1; }));
    EXPECT_TRUE(server->callsTo("updatePosMasterByAccnt").at(0).arg(0).isNull());
}

TEST_F(BillPrint, ADateParameterTravelsAsItsTextAndIsChangedInPlace)
{
    auto p = params("P2612270001");
    const QDateTime when = QDateTime::fromString("2026-12-28T06:30:00Z", Qt::ISODate);
    p->set("printTime", rt::Value(when));
    BillUtil::print(1, "1", "801", {}, {}, p, "C");
    ASSERT_TRUE(received(1));
    const QString text = BillUtil::dateText(when);
    EXPECT_EQ(p->get("printTime").toString(), text);
    EXPECT_EQ(QJsonDocument::fromJson(service.frames().at(0).body.section('|', 11, 11).toUtf8())
                  .object()
                  .value("printTime")
                  .toString(),
              text);
    const QDateTime local = when.toLocalTime();
    const int off = local.offsetFromUtc() / 60;
    EXPECT_EQ(text, QLocale::c().toString(local, "ddd MMM d HH:mm:ss") +
                        QString(" GMT%1%2%3 ")
                            .arg(off < 0 ? '-' : '+')
                            .arg(std::abs(off) / 60, 2, 10, QChar('0'))
                            .arg(std::abs(off) % 60, 2, 10, QChar('0')) +
                        QString::number(local.date().year()));
}

// The bill's business day prints as the hotel's day at the hotel's midnight
// whatever zone the workstation runs in: as the server sends it, as the
// session holds it, and inside the bill's own record; the print time beside
// it stays the instant it is.
TEST_F(BillPrint, TheBusinessDayTravelsAsTheHotelsDayInAnyZone)
{
    const QTimeZone hotel(8 * 3600);
    const QDateTime sent(QDate(2026, 12, 30), QTime(0, 0), hotel);
    UserManager::setBizDate(sent.toUTC());
    const QString day = QStringLiteral("Wed Dec 30 00:00:00 GMT+0800 2026");
    const struct {
        const char* name;
        QDateTime bizDate;
    } cases[] = {{"the server's date", sent.toUTC()},
                 {"the session's date", UserManager::bizDate()},
                 {"an evening of that day at the hotel", QDateTime(QDate(2026, 12, 30), QTime(21, 30), hotel)}};
    for (const auto& c : cases) {
        const int n = int(service.frames().size());
        auto p = params("P2612270001");
        p->set("bizDate", rt::Value(c.bizDate));
        auto master = rt::Object::make();
        master->set("bizDate", rt::Value(c.bizDate));
        p->set("master", rt::Value(master));
        const QDateTime when = QDateTime::fromString("2026-12-30T06:30:00Z", Qt::ISODate);
        p->set("printTime", rt::Value(when));
        BillUtil::print(1, "1", "801", {}, {}, p, "C");
        ASSERT_TRUE(received(n + 1)) << c.name;
        const QJsonObject sentParams =
            QJsonDocument::fromJson(service.frames().at(n).body.section('|', 11, 11).toUtf8()).object();
        EXPECT_EQ(sentParams.value("bizDate").toString(), day) << c.name;
        EXPECT_EQ(sentParams.value("master").toObject().value("bizDate").toString(), day) << c.name;
        EXPECT_EQ(p->get("bizDate").toString(), day) << c.name;
        EXPECT_EQ(sentParams.value("printTime").toString(), BillUtil::dateText(when)) << c.name;
        settle();
        settleDevices();
    }
}

TEST_F(BillPrint, PrintsShareOneRegistrationAndOneConnectionAndFailuresStaySilent)
{
    BillUtil::print(1, "1", "801", {}, {}, params("P2612270001"), "C");
    ASSERT_TRUE(received(1));
    ui->advance(IntSocketUtil::kPaceMs);
    service.setPrintStatus("FAILED");
    BillUtil::print(1, "1", "801", {}, {}, params("P2612270001"), "C");
    ASSERT_TRUE(received(2));
    settleDevices();
    EXPECT_EQ(service.connectionCount(), 1);
    EXPECT_TRUE(IntSocketUtil::registered("107"));
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_EQ(notices(), 2);
}

TEST_F(BillPrint, ThePrintServerModeStoresTheRenderedPdfAndPrintsItPerCopy)
{
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, "JUSK");
    rt::Folders::setDocumentsDir(dir.path() + "/documents");
    QList<QStringList> requests;
    struct Case {
        const char* what;
        int copies;
        const char* printer1;   // nullptr: no printer row
        int expected;
    };
    const Case cases[] = {
        {"no copies given prints once", 0, "BAR-1", 1},
        {"three copies", 3, "BAR-1", 3},
        {"a count past nine prints nine", 100000, "BAR-1", 9},
        {"the largest count prints nine", 2147483647, "BAR-1", 9},
        {"a negative count prints once", -3, "BAR-1", 1},
        {"no printer named: the workstation's", 1, nullptr, 1},
        {"an empty printer name is passed on", 1, "", 1},
    };
    for (const Case& c : cases) {
        requests.clear();
        PrintUtil::sink = [&](const QStringList& r) { requests << r; };
        server->db().exec("DELETE FROM bill_printer");
        if (c.printer1)
            server->db().insertRow("bill_printer", {{"station_code", rt::Value("POS01")},
                                                    {"bill_code", rt::Value("805")},
                                                    {"printer1", rt::Value(QString::fromUtf8(c.printer1))}});
        BillUtil::print(c.copies, "1", "805", {}, {}, params("P2612270001"), "C");
        ASSERT_TRUE(until([&] { return requests.size() >= c.expected; })) << c.what;
        settle();
        EXPECT_EQ(requests.size(), c.expected) << c.what;
        const QString path = BillUtil::pdfPath("805");
        const QString printer = c.printer1 ? QString::fromUtf8(c.printer1) : PrinterUtil::getPrinter().printerName();
        EXPECT_EQ(requests.at(0), (QStringList{"107", path, printer + "|FILE"})) << c.what;
        const auto pdf = rt::files::readAll(path);
        ASSERT_TRUE(pdf.has_value()) << c.what;
        EXPECT_TRUE(pdf->startsWith("%PDF")) << c.what;
        EXPECT_TRUE(pdf->contains("805 P2612270001")) << c.what;
    }
    EXPECT_EQ(service.connectionCount(), 0) << "the print-server mode does not use the local service";
    EXPECT_EQ(notices(), 0);
}

} // namespace
