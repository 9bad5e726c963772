// What the viewer says when a save or a print does not go as asked: the
// reason a file was not written, the question before a file is replaced,
// the reason a print could not start.
#include "ReportFixture.h"

#include "ruvo/component/TextInput.h"
#include "runtime/storage/Folders.h"

#include <QDir>
#include <QFile>

using namespace reporttest;

class SavePrintMessagesTest : public ReportFixture {
protected:
    void TearDown() override
    {
        rt::Folders::setDocumentsDir(QString());
        ReportFixture::TearDown();
    }
    // 保存, the name typed, the kind pressed.
    void saveAs(const QString& typed, const QString& kind)
    {
        ASSERT_TRUE(ui->click(button(QStringLiteral("save"))));
        ui->stepFrame();
        auto* field = dynamic_cast<ruvo::TextInput*>(ui->findByText(QStringLiteral("report")).get());
        ASSERT_TRUE(field);
        field->setText(typed);
        ASSERT_TRUE(ui->click(findNamed(ui->stagePtr().get(), kind)));
        ui->stepFrame();
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

TEST_F(SavePrintMessagesTest, ASaveThatCannotWriteSaysWhyAndLeavesNoFile)
{
    QTemporaryDir top;
    // a documents folder that cannot be made: a plain file stands where its parent should be
    QFile blocker(top.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString docs = top.filePath(QStringLiteral("blocker/documents"));
    rt::Folders::setDocumentsDir(docs);
    viewer().showReport(demoBills());
    ASSERT_TRUE(settle());
    saveAs(QStringLiteral("账单"), QStringLiteral("pdf"));
    EXPECT_EQ(alertText(), QStringLiteral("报表未能保存到 %1/账单.pdf：文件夹不存在，也无法建立").arg(docs));
    ui->savePng(QStringLiteral("report_save_refused"));
    closeAlert(QStringLiteral("确定"));
    EXPECT_EQ(alertText(), QString());
    EXPECT_EQ(QDir(top.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {QStringLiteral("blocker")});
}

TEST_F(SavePrintMessagesTest, ASaveUnderAnExistingNameAsksBeforeReplacingIt)
{
    QTemporaryDir docs;
    rt::Folders::setDocumentsDir(docs.path());
    const QString path = docs.filePath(QStringLiteral("bills.xls"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("yesterday's bills");
    earlier.close();
    viewer().showReport(demoBills());
    ASSERT_TRUE(settle());
    // declined: the earlier file stays
    saveAs(QStringLiteral("bills"), QStringLiteral("xls"));
    EXPECT_EQ(alertText(), path + QStringLiteral(" 已存在，要替换它吗？"));
    ui->savePng(QStringLiteral("report_save_replace"));
    closeAlert(QStringLiteral("取消"));
    EXPECT_EQ(alertText(), QString());
    EXPECT_EQ(contents(path), QByteArray("yesterday's bills"));
    // agreed: replaced, and the viewer says where it went
    saveAs(QStringLiteral("bills"), QStringLiteral("xls"));
    closeAlert(QStringLiteral("确定"));
    EXPECT_TRUE(contents(path).startsWith("\xD0\xCF\x11\xE0"));
    EXPECT_EQ(alertText(), QStringLiteral("报表已保存到 ") + path);
    closeAlert(QStringLiteral("确定"));
}

TEST_F(SavePrintMessagesTest, APrintThatCannotStartSaysWhy)
{
    // the machine's printing system refuses as it does without a printer
    QString asked;
    rt::PrintJob::setSpooler([&](const rt::PrintJob&, const QString& printer, int, QString& error) {
        asked = printer;
        error = printer.isEmpty() ? QStringLiteral("no default printer") : QStringLiteral("no printer named ") + printer;
        return false;
    });
    const rt::Value data = demoBills();
    EXPECT_EQ(viewer().printReport(data, false, QStringLiteral("All")), QString());
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertText(), QStringLiteral("报表无法打印：本机没有默认打印机"));
    ui->savePng(QStringLiteral("report_print_refused"));
    closeAlert(QStringLiteral("确定"));
    // a printer named in the dialog that the machine does not have
    EXPECT_EQ(viewer().printReport(data, true, QStringLiteral("All")), QString());
    ASSERT_TRUE(settle());
    auto* printer = dynamic_cast<ruvo::TextInput*>(findNamed(ui->stagePtr().get(), QStringLiteral("printerField")));
    ASSERT_TRUE(printer);
    printer->setText(QStringLiteral("前台打印机"));
    ASSERT_TRUE(ui->clickText(QStringLiteral("确定")));
    ui->stepFrame();
    EXPECT_EQ(asked, QStringLiteral("前台打印机"));
    EXPECT_EQ(alertText(), QStringLiteral("报表无法打印：找不到打印机 前台打印机"));
}
