// Vector pages: written as PDF their texts stay texts (read back by
// pdftotext), also characters the CJK font lacks (set in a fallback font,
// embedded as pdffonts shows), drawn into a bitmap they show on white, and
// a spooler set by a host receives the jobs print() would send to a printer.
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

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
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

TEST(VectorPage, CharactersTheCjkFontLacksAreDrawnInAnotherFontAndKeptAsText)
{
    // rare ideographs of guests' names (CJK Extension B, one of them also in
    // Noto CJK), an emoji, plain text and bold around them; the last name
    // holds a character no font has: the file is still written, with the rest
    const struct {
        const char* text;
        bool bold;
        bool kept;
    } cases[] = {
        {"张\U00020000三", false, true},
        {"王\U0002A6A5 \U00020BB7野家", true, true},
        {"\U00020000\U00020001 来宾 \U0001F600 ok", false, true},
        {"李\U000F0001四", false, false},
    };
    PrintPage p;
    p.size = QSizeF(400, 300);
    double y = 20;
    for (const auto& c : cases) {
        PrintItem t;
        t.box = QRectF(20, y, 360, 30);
        t.text = QString::fromUtf8(c.text);
        t.fontSize = 14;
        t.bold = c.bold;
        p.items.push_back(t);
        y += 40;
    }
    QTemporaryDir dir;
    PrintJob job(QStringLiteral("来宾"));
    job.addPage(p);
    job.addPage(p);  // the same glyphs again on a second page
    QFile inMemory(dir.filePath(QStringLiteral("memory.pdf")));
    ASSERT_TRUE(inMemory.open(QIODevice::WriteOnly));
    inMemory.write(job.pdf());
    inMemory.close();
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    ASSERT_TRUE(job.writePdf(written)) << job.error().toStdString();

    for (const QString& file : {inMemory.fileName(), written}) {
        SCOPED_TRACE(file.toStdString());
        const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        for (const auto& c : cases) {
            const QString shown = QString::fromUtf8(c.text);
            if (c.kept)
                EXPECT_EQ(text.count(shown), 2) << c.text << " on both pages of\n" << text.toStdString();
            else
                EXPECT_EQ(text.count(QStringLiteral("李")), 2) << "the rest of " << c.text << " in\n" << text.toStdString();
        }
        // every font a text is set in is embedded, the fallback fonts beside the CJK one
        const QStringList fonts = run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QStringList names;
        for (const QString& line : fonts) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_GE(columns.size(), 6) << line.toStdString();
            EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << "embedded: " << line.toStdString();
            names.append(columns.front());
        }
        EXPECT_TRUE(names.contains(QStringLiteral("WenQuanYiMicroHei"))) << names.join(u' ').toStdString();
        EXPECT_GE(names.size(), 2) << "a font besides the CJK one: " << names.join(u' ').toStdString();
    }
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
