// Vector pages: written as PDF their texts stay texts (read back by
// pdftotext), drawn into a bitmap they show on white, and a spooler set by
// a host receives the jobs print() would send to a printer.
#include "runtime/display/BitmapData.h"
#include "runtime/print/PrintJob.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

PrintPage page(const QString& text)
{
    PrintPage p;
    p.size = QSizeF(300, 200);
    PrintItem t;
    t.box = QRectF(20, 20, 260, 30);
    t.text = text;
    t.fontSize = 14;
    p.items.push_back(t);
    PrintItem line;
    line.kind = PrintItem::Kind::Line;
    line.box = QRectF(20, 60, 260, 0);
    p.items.push_back(line);
    PrintItem box;
    box.kind = PrintItem::Kind::Rect;
    box.box = QRectF(20, 80, 100, 40);
    box.filled = true;
    box.fillColor = 0x000000;
    p.items.push_back(box);
    return p;
}

} // namespace

TEST(VectorPage, APdfInMemoryKeepsItsTextsAsTexts)
{
    PrintJob job(QStringLiteral("报表"));
    job.addPage(page(QStringLiteral("账单合计 308.00")));
    job.addPage(page(QStringLiteral("second page")));
    const QByteArray pdf = job.pdf();
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << job.error().toStdString();
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("pages.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("账单合计 308.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("second page"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << "two pages";

    PrintJob empty;
    EXPECT_TRUE(empty.pdf().isEmpty());
    EXPECT_FALSE(empty.error().isEmpty());
}

TEST(VectorPage, DrawnIntoABitmapAtItsScale)
{
    const auto bitmap = PrintJob::drawPage(page(QStringLiteral("x")), 2.0);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 600);
    EXPECT_EQ(bitmap->height(), 400);
    EXPECT_EQ(bitmap->getPixel(10, 10), 0xffffffu);
    EXPECT_EQ(bitmap->getPixel(2 * 60, 2 * 100), 0x000000u) << "the filled rectangle";
}

TEST(VectorPage, ASpoolerTakesTheJobsWhileSet)
{
    std::vector<std::pair<QString, int>> received;
    qsizetype pages = 0;
    PrintJob::setSpooler([&](const PrintJob& job, const QString& printer, int copies, QString&) {
        received.emplace_back(printer, copies);
        pages = job.pageCount();
        return job.vectorPage(0) != nullptr;
    });
    PrintJob job;
    job.addPage(page(QStringLiteral("a")));
    job.addPage(page(QStringLiteral("b")));
    EXPECT_TRUE(job.print(QStringLiteral("前台"), 0));
    PrintJob::setSpooler({});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::make_pair(QStringLiteral("前台"), 1)) << "at least one copy";
    EXPECT_EQ(pages, 2);
    // without it the system's printers again
    EXPECT_FALSE(job.print(QStringLiteral("no printer of this name")));
}
