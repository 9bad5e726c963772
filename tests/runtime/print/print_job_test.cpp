// Print jobs: PDF output to a file, and the refusals of a job that cannot
// be printed (no page, no such printer).

#include "runtime/print/PrintJob.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// A white page with one coloured block, enough to give a job something to print.
QImage page(QColor colour)
{
    QImage img(400, 600, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(20, 20, 200, 100, colour);
    return img;
}

TEST(PrintJob, WritesEveryPageToAPdfFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/bills/bill.pdf";   // the folder is made
    PrintJob job(QStringLiteral("账单"));
    job.addPage(page(Qt::black));
    job.addPage(page(Qt::red));
    ASSERT_TRUE(job.writePdf(path)) << job.error().toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The character after "/Page" is part of the search, so that the "/Type /Pages" node of the
    // page tree is not counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              2) << "two pages";
}

TEST(PrintJob, RefusesWhatCannotBePrinted)
{
    QTemporaryDir dir;
    PrintJob empty;
    EXPECT_FALSE(empty.writePdf(dir.path() + "/empty.pdf"));
    // The refusal comes before the file is created, so no empty document is left behind.
    EXPECT_FALSE(QFile::exists(dir.path() + "/empty.pdf"));
    EXPECT_FALSE(empty.print());
    EXPECT_FALSE(empty.error().isEmpty());

    PrintJob job;
    job.addPage(page(Qt::black));
    // The job has a page, so the printer's name is the only reason to refuse, and the error has to
    // repeat it.
    EXPECT_FALSE(job.print(QStringLiteral("no printer of this name")));
    EXPECT_TRUE(job.error().contains(QStringLiteral("no printer of this name")));
    // Likewise, only the empty path can be the reason here.
    EXPECT_FALSE(job.writePdf(QString()));
}

TEST(PrintJob, PrintsToTheDefaultPrinterOnlyWhenThereIsOne)
{
    PrintJob job;
    job.addPage(page(Qt::black));
    // With a default printer present, print() would put a real page on paper, so the test is
    // skipped on such a machine.
    if (!PrintJob::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "this machine has a printer; nothing is sent to it";
    EXPECT_FALSE(job.print());
    EXPECT_EQ(job.error(), QStringLiteral("no default printer"));
}

} // namespace
